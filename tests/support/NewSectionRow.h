#pragma once

class TGridTable;

// Gives row of Sections the values the list of sections gives a new section:
// a general section named "Section ", diameter, width and depth 1, flange and
// web thickness 0.1, shear modulus 1 and the other properties 0.
void SetNewSectionRow(TGridTable& sections, int row);
