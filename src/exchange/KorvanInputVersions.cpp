/*
 * Holds the differences between the input file versions as tables: a filter index picks a version,
 * and a file's soil code is then looked up in that version's list to get the soil type and the
 * property columns to read. The newest version gives its soil types directly, while the older ones
 * go through GetNewSoilType. The tables are built once and handed out by reference or pointer, so
 * callers share them and must not outguess their order.
 */
#include "exchange/KorvanInputVersions.h"

#include "model/GrpData.h"

#include <algorithm>
#include <array>

namespace {

// The property columns of one line (0 unit weight, 1 cohesion or strength,
// 2 friction angle, 3 p-y modulus, 4 Young's modulus, 5 strain factor, 6
// RQD or J, 7 test or rock type, 8 blow count, 9 cone tip resistance, 10
// residual strength, 11 Poisson's ratio, 12 GSI, 13 and 14 the moduli).
const std::vector<int> kClay = {0, 1, 5};
const std::vector<int> kClayJ = {0, 1, 5, 6};
// The order within a list is the reading order, not the column order: here the strain factor (5)
// stands on the line before the p-y modulus (3). Sorting such a list would put values into the
// wrong columns.
const std::vector<int> kClayK = {0, 1, 5, 3};
const std::vector<int> kSand = {0, 2, 3};
const std::vector<int> kWeightOnly = {0};
const std::vector<int> kHybridSand = {0, 8, 10, 11};
// RQD (6) comes before the strain factor (5) on this line.
const std::vector<int> kWeakRock = {0, 1, 4, 6, 5};
const std::vector<int> kStrongRock = {0, 1};
const std::vector<int> kPiedmont = {0, 7, 8, 9, 13, 14};
// The same as kPiedmont without column 14; only the version 8 table uses it.
const std::vector<int> kPiedmontNoPressuremeter = {0, 7, 8, 9, 13};
const std::vector<int> kMassiveRock = {0, 1, 7, 11, 12, 13, 14};
const std::vector<int> kLoess = {0, 9};
const std::vector<int> kSilt = {0, 1, 2, 5, 3};
const std::vector<int> kSubgrade = {0, 3};
// The point count and the points follow the unit weight.
const std::vector<int> kUserPY = {0};

// A row of an older version's table: the file code, the code of the
// model's older soil numbering it stands for, and its columns.
struct TOlderCode {
    int FileCode;
    int OlderCode;
    // A reference is enough because a row lives only while its table is built; the columns are
    // copied into the resulting TKorvanSoilCode.
    const std::vector<int>& Columns;
};

std::vector<TKorvanSoilCode> ThroughOlderNumbering(std::initializer_list<TOlderCode> rows) {
    std::vector<TKorvanSoilCode> codes;
    for (const TOlderCode& row : rows)
        codes.push_back({row.FileCode, TGroupData::GetNewSoilType(row.OlderCode), row.Columns});
    return codes;
}

// These codes are already in the current numbering, but they are not equal to the types
// throughout: file code 3 gives type 4, and codes 7 and 8 both give type 8.
std::vector<TKorvanSoilCode> Version12Codes() {
    return {{1, 1, kClay},         {2, 2, kClayJ},         {3, 4, kClayK},
            {4, 5, kClay},         {5, 6, kClayK},         {6, 7, kSand},
            {7, 8, kSand},         {8, 8, kSand},          {9, 9, kWeightOnly},
            {10, 10, kWeightOnly}, {11, 11, kWeakRock},    {12, 12, kStrongRock},
            {13, 13, kPiedmont},   {14, 14, kMassiveRock}, {15, 15, kLoess},
            {16, 16, kSilt},       {17, 17, kSubgrade},    {18, kUserPYSoilType, kUserPY}};
}

// Versions 9 to 11 share their codes; version 9's hybrid liquefied sand
// reads its own values.
std::vector<TKorvanSoilCode> Versions9To11Codes(const std::vector<int>& hybridSand) {
    // The second number is an older soil code, not a soil type. File code 2, for example, gives
    // the type that GetNewSoilType returns for 13.
    return ThroughOlderNumbering({{1, 1, kClay},
                                  {2, 13, kClayJ},
                                  {3, 2, kClayK},
                                  {4, 3, kClay},
                                  {5, 10, kClayK},
                                  {6, 4, kSand},
                                  {7, 8, kSand},
                                  {8, 11, kWeightOnly},
                                  {9, 15, hybridSand},
                                  {10, 9, kWeakRock},
                                  {11, 6, kStrongRock},
                                  {12, 16, kPiedmont},
                                  {13, 17, kMassiveRock},
                                  {14, 18, kLoess},
                                  {15, 7, kSilt},
                                  {16, 12, kSubgrade},
                                  {17, 5, kUserPY}});
}

std::vector<TKorvanSoilCode> Version8Codes() {
    // The same file code can mean another soil here than in versions 9 to 11: code 2 stands for
    // older code 2 with the kClayK columns, there for older code 13 with kClayJ. The tables
    // therefore cannot be exchanged.
    return ThroughOlderNumbering({{1, 1, kClay},
                                  {15, 13, kClayJ},
                                  {2, 2, kClayK},
                                  {3, 3, kClay},
                                  {4, 10, kClayK},
                                  {5, 4, kSand},
                                  {6, 8, kSand},
                                  {7, 11, kWeightOnly},
                                  {8, 9, kWeakRock},
                                  {9, 6, kStrongRock},
                                  {10, 16, kPiedmontNoPressuremeter},
                                  {16, 17, kMassiveRock},
                                  {12, 18, kLoess},
                                  {11, 7, kSilt},
                                  {13, 12, kSubgrade},
                                  {14, 5, kUserPY}});
}

const std::array<TKorvanInputVersion, 5>& Versions() {
    // The rows must stay in the order of the filter indexes, since the lookup goes by position.
    // They copy the column lists above, so the first call has to come after this file's constants
    // have been constructed.
    static const std::array<TKorvanInputVersion, 5> versions = {{
        {"Korvan 2022", false, true, Version12Codes()},
        {"Korvan 2019", false, true, Versions9To11Codes(kWeightOnly)},
        {"Korvan 2018", false, false, Versions9To11Codes(kWeightOnly)},
        {"Korvan 2016", true, false, Versions9To11Codes(kHybridSand)},
        {"Korvan 2015", true, false, Version8Codes()},
    }};
    return versions;
}

} // namespace

const TKorvanInputVersion& KorvanInputVersion(int filterIndex) {
    // Filter index 0 is raised to 1 and gives position 0, the newest version; 7 is lowered to 5
    // and gives position 4, the oldest.
    const int at = std::clamp(filterIndex, 1, 5) - 1;
    return Versions()[static_cast<std::size_t>(at)];
}

// The pointer leads into the version's own list, so it is valid as long as that version object is.
const TKorvanSoilCode* FindSoilCode(const TKorvanInputVersion& version, int fileCode) {
    for (const TKorvanSoilCode& code : version.SoilCodes)
        if (code.FileCode == fileCode)
            return &code;
    return nullptr;
}

std::string WrongVersionMessage(const TKorvanInputVersion& version) {
    return "The file does not read as a " + version.Product +
           " input file\rPlease check the file type chosen";
}
