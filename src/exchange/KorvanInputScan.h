#pragma once

#include <string>

// What a first look at a single-pile input file finds: its block of pile
// sections, its block of soil layers (each with its count) and its unit code.
struct TKorvanInputScan {
    bool SectionsFound = false;
    bool SoilFound = false;
    int Sections = 0;
    int Layers = 0;
    // The two characters after "Units " ("SI" or "US"); empty when the scan
    // met no "Units" line.
    std::string UnitCode;
    // The text-file error that stopped the scan (a count that is not an
    // integer); empty when the scan ran through.
    std::string Error;
};

// Reads the file line by line: a line beginning "SECTIONS" or "SOIL LAYERS"
// opens its block, whose count is the first integer after that line (blank
// lines before it passed over); the rest of the line that holds the count is
// then taken as a line of its own. A line beginning "Units" gives the unit
// code. Any other line ends the scan once both blocks have been found.
TKorvanInputScan ReadingSP(const std::string& fileName);
TKorvanInputScan ScanKorvanInput(std::string bytes);
