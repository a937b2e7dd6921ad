#pragma once

#include <string>

// The counts of a nonlinear section that tables bound: its thrusts (one set
// of moment-curvature results each), its bars and its strands (a row each in
// the section's record). A section holds no more than these tables store and
// the input file reads back, so the limits follow the table definitions.
enum class TSectionCount { Thrusts, Bars, Strands };

// The largest count of the kind a section may hold.
int SectionCountLimit(TSectionCount kind);

// Whether count fits; the message of a count that does not, empty when it
// fits: "Please define at most 25 Thrust Values: ...", naming the limit and
// the table that sets it.
bool SectionCountFits(TSectionCount kind, int count);
std::string SectionCountRefusal(TSectionCount kind);
// The same for a count read from a file: "The count 26 of Thrust Values lies
// above 25: ...".
std::string SectionCountFileRefusal(TSectionCount kind, int count);
