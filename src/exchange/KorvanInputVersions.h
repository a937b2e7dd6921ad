#pragma once

#include <string>
#include <vector>

// How the versions of the single-pile input file differ, as data: the
// import reads every version with one reader and asks its version where
// the files part ways.

// A soil code of a version's files: the soil type it gives (current
// numbering) and the property columns one line of it holds, in order.
struct TKorvanSoilCode {
    int FileCode = 0;
    int SoilType = 1;
    std::vector<int> Columns;
};

struct TKorvanInputVersion {
    // The product whose files these are, as the open dialog names it.
    std::string Product;
    // Versions 8 and 9 write the older section records: core pipes without
    // a core line, bars without the "No rebar" line and the rectangular and
    // manual layouts, no confinement lines, and no records of their own for
    // the steel codes 15 to 18.
    bool OlderSectionRecords = false;
    // Nonlinear records close with the two option lines (elastoplastic
    // equivalent, smoothing); without them Equiv Elastoplastic is 0 and
    // Smooth 1.
    bool OptionLines = true;
    // A code not listed gives soil type 1 and reads no property line.
    std::vector<TKorvanSoilCode> SoilCodes;
};

// The version that the file type of a filter index of the open dialog
// reads: 1 (or less) version 12, 2 version 11, 3 version 10, 4 version 9, 5
// (or more) version 8.
const TKorvanInputVersion& KorvanInputVersion(int filterIndex);

// The soil code of the version; nullptr for a code it does not list.
const TKorvanSoilCode* FindSoilCode(const TKorvanInputVersion& version, int fileCode);

// The soil type the user p-y code of every version gives.
inline constexpr int kUserPYSoilType = 18;

// The message that stops an import whose section record runs into a block
// keyword: the file was written in another version than the one chosen.
std::string WrongVersionMessage(const TKorvanInputVersion& version);
