#pragma once

class TGridTable;

// Operations on rows of the Sections table.

// Gives row i (0-based) of a Sections table the values of a new section: its
// position as Index, a general section named "Section ", diameter, width and
// depth 1, flange and web thickness 0.1 and the other properties of columns
// 3 to 16 zero; its shear modulus follows from E and Poisson's ratio 0.3 on
// both sides (a fixed modulus of 1 would make a steel pile thousands of times
// too soft in torsion). The other columns keep their values.
void InitSectionValues(TGridTable& Sections, int i);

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
