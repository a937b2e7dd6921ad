#pragma once

#include <string>

// The numbers in the model that name a cross section (a 1-based row of
// Sections): the sections of the pile property types' segments, the sections
// of the flexible cap's beam elements, of its beam layout by coordinates, by
// pile heads and by grid lines, and the section of automatically laid-out
// beams (NBSection). Sections are numbered by their rows, so these numbers
// must follow a section when rows are inserted or deleted.

// The first user of the section, as the user knows it ("pile property type 2,
// segment 1"), empty when nothing uses it. Rows that only stand in for an
// empty table (the pile types and beam elements before any are entered) use
// nothing.
std::string SectionUser(int section);

// Every section number from first on moves by shift: +1 after a section was
// inserted at first, -1 with first one above a deleted section. Numbers below
// first, and 0 (no section), stay.
void ShiftSectionReferences(int first, int shift);
