#pragma once

// Operations on rows of the Sections table.

// Makes the elastic columns of the 1-based section row and its nested
// nonlinear definition (column 45) agree.
void AdjustSectionParams(int Section);
// Copies every column of the source row of Sections into the destination row
// (both 0-based), the nested nonlinear definition with all its tables.
void CopySections(int Destination, int Source);
