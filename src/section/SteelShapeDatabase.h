#pragma once

#include "platform/Exception.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The database of standard steel shapes supplied with the program, read by the
// moment-curvature engine and by both section editors.
//
// Each record holds 85 strings: string 0 the family code, strings 1 to 42 the
// shape's name and values in US units, strings 43 to 84 the same 42 in SI
// units (string j + 42 is the SI counterpart of string j). String 1 is the
// name shown in the name lists. SI values keep the database's units: mm, mm^2
// and 10^6 mm^4 for the moments of inertia.
//
// Positions of the values (add 42 for SI): 5 area, 6 depth d, 8 height Ht,
// 9 h, 10 outside diameter, 11 flange width bf, 13 width B (empty for a round
// tube), 14 leg b, 15 inside diameter, 16 web tw, 19 flange tf, 21 angle
// thickness t, 23 design wall thickness, 27 and 28 the centroid offsets x and
// y, 38 Ix, 42 Iy.

// The file's name; it lies in the program's folder.
inline constexpr char SteelShapeDatabaseName[] = "AISC Shapes Database v14.1.csb";

inline constexpr int SteelShapeFamilyCount = 13;
inline constexpr int SteelShapeStringCount = 85;
inline constexpr int SteelShapeSIOffset = 42;

// The families by index: 0 "W", 1 "M", 2 "S", 3 "HP", 4 "C", 5 "MC", 6 "L",
// 7 "WT", 8 "MT", 9 "ST", 10 "2L", 11 "HSS", 12 "PIPE".
enum TSteelShapeFamily {
    sfW,
    sfM,
    sfS,
    sfHP,
    sfC,
    sfMC,
    sfL,
    sfWT,
    sfMT,
    sfST,
    sf2L,
    sfHSS,
    sfPIPE
};

// The database could not be read, or a shape asked for is not in it. The
// message is the text shown to the user.
class ESteelShapeDatabaseError : public EFileError {
public:
    using EFileError::EFileError;
};

// Where a shape stands: its family index and its position in the family.
struct TSteelShapePosition {
    int Family = 0;
    int Position = 0;
};

class TSteelShapeDatabase {
public:
    using TRecord = std::array<std::string, SteelShapeStringCount>;

    // The full name of the database supplied with the program.
    static std::string DefaultFileName();

    // Reads the whole file, replacing what was held. Raises
    // ESteelShapeDatabaseError, naming the file, when it cannot be opened, when
    // a length is not a number, a record is longer than 32768 characters or
    // the last record is cut short; what was held is then kept.
    void ReadAISCProperties(const std::string& fileName = DefaultFileName());

    // The family codes by index, and the families offered to the user in the
    // order of the type lists: W, M, S, HP, HSS, PIPE. AISCshow holds the six
    // offered families, then -1 for the other seven entries.
    static const std::array<std::string, SteelShapeFamilyCount>& AISCtype();
    static const std::array<int, SteelShapeFamilyCount>& AISCshow();
    static int OfferedFamilyCount() { return 6; }

    int nprop() const { return static_cast<int>(fRecords.size()); }
    const std::vector<TRecord>& AISCproperties() const { return fRecords; }
    // The row of the first record of a family; -1 when the database has none
    // or the family index is outside 0 to 12.
    int AISCindex(int family) const;

    // The records of a family: those that follow its first one with the same
    // family code.
    int FamilyRecordCount(int family) const;
    // String 1 of each record of the family, in order.
    std::vector<std::string> Names(int family) const;

    // The row of the shape at a position of a family; -1 when there is none.
    int Row(int family, int position) const;
    // The record of the shape at a position of a family; raises
    // ESteelShapeDatabaseError when there is none.
    const TRecord& Record(int family, int position) const;

    // Finds a shape by name: string 1 first, then its other names (the manual
    // label and the SI names) in record order. Nothing when no record of a
    // known family holds it.
    std::optional<TSteelShapePosition> Find(const std::string& name) const;

    // String c of a record in the model's units (c + 42 in SI, kodeunits 2).
    static const std::string& Field(const TRecord& record, int c, int kodeunits);
    // The same as a number with "." as the decimal separator; raises
    // EConvertError when it is not one (an empty string included).
    static double Number(const TRecord& record, int c, int kodeunits);

private:
    std::vector<TRecord> fRecords;
    std::array<int, SteelShapeFamilyCount> fIndex{};
};
