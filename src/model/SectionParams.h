#pragma once

// Operations on rows of the Sections table.

// Makes the elastic columns of the 1-based section row and its nested
// nonlinear definition (column 45) agree.
void AdjustSectionParams(int Section);
// The modulus of prestressing strands where a record does not store it:
// 28500 ksi or 196 GPa in the units of the section tables (lbs/in^2, kN/m^2),
// whether or not the loading is shown in kips.
double DefaultStrandModulus(bool SIUnits);
// Copies every column of the source row of Sections into the destination row
// (both 0-based), the nested nonlinear definition with all its tables.
void CopySections(int Destination, int Source);
