/*
 * Loads the steel-shape file into memory and answers lookups by family, position or name.
 * ReadAISCProperties splits each record into its strings and notes in fIndex the row where each
 * family starts. The family queries rest on that index: FamilyRecordCount walks on from the first
 * row, and Row, Record, Names and Find build on the two. Until a file has been read, the lookups
 * find nothing.
 */
#include "section/SteelShapeDatabase.h"

#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "section/SteelShapeFile.h"

#include <string_view>

namespace {

// Fields of a record text: the family code, 42 US strings, 35 US strings the
// program does not use, 42 SI strings.
constexpr int kUsStrings = 42;
constexpr int kSkippedFields = 35;

// Takes the text before the next comma and removes it with its comma. Where
// no comma is left the field is empty and the text stays as it is.
std::string TakeField(std::string_view& text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {};
    std::string field(text.substr(0, comma));
    text.remove_prefix(comma + 1);
    return field;
}

void SplitRecord(std::string_view text, TSteelShapeDatabase::TRecord& record) {
    record[0] = TakeField(text);
    for (int j = 1; j <= kUsStrings; ++j)
        record[j] = TakeField(text);
    // The unused fields still have to be taken, as fields are found only by counting commas. The
    // code, 42 US strings and these 35 make 78 fields, so the 79th lands in record[43], the SI
    // counterpart of string 1.
    for (int j = 0; j < kSkippedFields; ++j)
        TakeField(text);
    for (int j = 1; j <= SteelShapeSIOffset; ++j)
        record[kUsStrings + j] = TakeField(text);
}

// The match is exact, case included. An unknown code gives -1; its record is kept but belongs to
// no family.
int FamilyOfCode(const std::string& code) {
    const auto& codes = TSteelShapeDatabase::AISCtype();
    for (int k = 0; k < SteelShapeFamilyCount; ++k)
        if (codes[k] == code)
            return k;
    return -1;
}

ESteelShapeDatabaseError Unreadable(const std::string& fileName, const std::string& why) {
    return ESteelShapeDatabaseError("The steel-shape database\r" + fileName +
                                    "\rcannot be read: " + why);
}

} // namespace

std::string TSteelShapeDatabase::DefaultFileName() {
    return ProgramFile(SteelShapeDatabaseName);
}

const std::array<std::string, SteelShapeFamilyCount>& TSteelShapeDatabase::AISCtype() {
    static const std::array<std::string, SteelShapeFamilyCount> codes = {
        "W", "M", "S", "HP", "C", "MC", "L", "WT", "MT", "ST", "2L", "HSS", "PIPE"};
    return codes;
}

// The entries are family indices, not list positions: position 4 of the type list holds 11, the
// index of HSS. Check for -1 before using an entry as a family.
const std::array<int, SteelShapeFamilyCount>& TSteelShapeDatabase::AISCshow() {
    static const std::array<int, SteelShapeFamilyCount> shown = {
        sfW, sfM, sfS, sfHP, sfHSS, sfPIPE, -1, -1, -1, -1, -1, -1, -1};
    return shown;
}

void TSteelShapeDatabase::ReadAISCProperties(const std::string& fileName) {
    std::string bytes;
    try {
        bytes = ReadFileBytes(fileName);
    } catch (const EFileError&) {
        throw ESteelShapeDatabaseError("The steel-shape database\r" + fileName +
                                       "\rcannot be opened");
    }
    // The first pass finds the records, the second splits them into their
    // strings in place.
    std::vector<TRecord> records;
    std::string text;
    try {
        // ReadDecryptBinary returns the position just after the record it read, so feeding it back
        // in walks the file. An empty file gives no records and no error.
        std::size_t count = 0;
        for (std::size_t pos = 0; pos < bytes.size(); ++count)
            pos = ReadDecryptBinary(bytes, text, pos);
        records.resize(count);
        std::size_t pos = 0;
        for (TRecord& record : records) {
            pos = ReadDecryptBinary(bytes, text, pos);
            SplitRecord(text, record);
        }
    } catch (const ESteelShapeFileError& error) {
        throw Unreadable(fileName, error.Message());
    }
    // Reached only when both passes have succeeded. Until here the work is done on locals, so an
    // exception leaves the old records and their index untouched.
    fRecords = std::move(records);
    fIndex.fill(-1);
    for (int r = 0; r < nprop(); ++r) {
        const int family = FamilyOfCode(fRecords[r][0]);
        // Only the first record of a family sets its index; later ones find it already filled.
        if (family >= 0 && fIndex[family] == -1)
            fIndex[family] = r;
    }
}

int TSteelShapeDatabase::AISCindex(int family) const {
    // The test for no records is needed because fIndex starts out as zeros, which would otherwise
    // read as row 0 for each family.
    if (family < 0 || family >= SteelShapeFamilyCount || fRecords.empty())
        return -1;
    return fIndex[family];
}

int TSteelShapeDatabase::FamilyRecordCount(int family) const {
    const int first = AISCindex(family);
    if (first < 0)
        return 0;
    int last = first;
    // Stops at the first different code, so records of the same family further down, behind
    // another family, are not counted.
    while (last < nprop() && fRecords[last][0] == fRecords[first][0])
        ++last;
    return last - first;
}

std::vector<std::string> TSteelShapeDatabase::Names(int family) const {
    std::vector<std::string> names;
    const int first = AISCindex(family);
    // For an absent family first is -1, but the count is then 0 and the loop does not run.
    for (int i = 0; i < FamilyRecordCount(family); ++i)
        names.push_back(fRecords[first + i][1]);
    return names;
}

int TSteelShapeDatabase::Row(int family, int position) const {
    // An absent family has a count of 0 and so fails here for every position; the sum below always
    // starts from a real row. A family starting at row 10 has its position 3 at row 13.
    if (position < 0 || position >= FamilyRecordCount(family))
        return -1;
    return AISCindex(family) + position;
}

const TSteelShapeDatabase::TRecord& TSteelShapeDatabase::Record(int family, int position) const {
    const int row = Row(family, position);
    if (row < 0)
        throw ESteelShapeDatabaseError("The steel-shape database holds no shape at position " +
                                       std::to_string(position) + " of the family " +
                                       std::to_string(family));
    // The reference points into fRecords and does not outlive the next successful
    // ReadAISCProperties.
    return fRecords[row];
}

std::optional<TSteelShapePosition> TSteelShapeDatabase::Find(const std::string& name) const {
    if (name.empty())
        return std::nullopt;
    // String 1 is the name the editors store; the other names find shapes
    // stored under the manual label or the SI name.
    for (int column : {1, 2, 1 + SteelShapeSIOffset, 2 + SteelShapeSIOffset}) {
        for (int family = 0; family < SteelShapeFamilyCount; ++family) {
            const int first = AISCindex(family);
            for (int i = 0; i < FamilyRecordCount(family); ++i)
                if (fRecords[first + i][column] == name)
                    return TSteelShapePosition{family, i};
        }
    }
    return std::nullopt;
}

const std::string& TSteelShapeDatabase::Field(const TRecord& record, int c, int kodeunits) {
    // With kodeunits 2 the area, string 5, is read from string 47; other values of kodeunits give
    // the US string. An index beyond the record raises std::out_of_range.
    return record.at(kodeunits == 2 ? c + SteelShapeSIOffset : c);
}

double TSteelShapeDatabase::Number(const TRecord& record, int c, int kodeunits) {
    return TextToFloat(Field(record, c, kodeunits));
}
