/*
 * Produces steel-shape databases in two stages: a record is first laid out as comma-separated
 * text, then encoded, joined with the others and written to disk. The sample shapes pass through
 * the same two stages, so a test can write its own records or take the ready-made set. Numeric
 * values stay strings throughout, and nothing here checks or converts them.
 */
#include "support/SteelShapeFixture.h"

#include "platform/TextFile.h"
#include "section/SteelShapeFile.h"

// Lays the strings out over 120 fields. Field 0 is the family, strings 1 to 42 keep their own
// number, and strings 43 to 84 move up by 35: 43 lands in field 78 and 84 in field 119, the last
// one. Fields 43 to 77 therefore stay empty. Keys must lie within 1 to 84, since the index is not
// checked and key 0 would replace the family.
std::string ShapeRecordText(const std::string& family, const std::map<int, std::string>& strings) {
    std::vector<std::string> fields(120);
    fields[0] = family;
    for (const auto& [j, value] : strings)
        fields[j <= 42 ? j : j + 35] = value; // SI strings follow the 35 skipped fields
    std::string text;
    // Every field ends with a comma, the last one included, so empty fields keep their place.
    // Values are not quoted, and a comma inside one would shift all the fields after it.
    for (const std::string& field : fields)
        text += field + ',';
    return text;
}

void WriteShapeDatabase(const std::string& fileName, const std::vector<std::string>& records) {
    std::string bytes;
    // Nothing is put between the records; what separates them has to come from the encoding
    // itself.
    for (const std::string& record : records)
        bytes += EncodeSteelShapeRecord(record);
    WriteFileBytesAtomically(fileName, bytes);
}

namespace {

// Name, area, depth, flange width, web, flange, Ix, Iy.
std::string IShape(const std::string& family, const std::string& name, const char* area,
                   const char* depth, const char* width, const char* web, const char* flange,
                   const char* ix, const char* iy) {
    // The name fills both string 1 and string 2. No string above 42 is given, so such a record has
    // no SI values.
    return ShapeRecordText(family, {{1, name},
                                    {2, name},
                                    {5, area},
                                    {6, depth},
                                    {11, width},
                                    {16, web},
                                    {19, flange},
                                    {38, ix},
                                    {42, iy}});
}

} // namespace

// In the W8X10 record each SI string sits 42 places after its counterpart: the area is "2.96" in
// string 5 and "1910" in string 47, which ShapeRecordText puts in field 82. The families fill
// different strings: the rectangular HSS uses 8, 9, 13 and 14, while the round one has its
// diameter in string 10, as the pipes do.
std::vector<std::string> TestShapeRecords() {
    return {
        ShapeRecordText("W", {{1, "W8X10"},
                              {2, "W8X10"},
                              {5, "2.96"},
                              {6, "7.89"},
                              {11, "3.94"},
                              {16, "0.17"},
                              {19, "0.205"},
                              {38, "30.8"},
                              {42, "2.09"},
                              {43, "W200X15"},
                              {44, "W200X15"},
                              {47, "1910"},
                              {48, "200"},
                              {53, "100"},
                              {58, "4.32"},
                              {61, "5.21"},
                              {80, "12.8"},
                              {84, "0.87"}}),
        IShape("W", "W8X15", "4.44", "8.11", "4.01", "0.245", "0.315", "48", "3.41"),
        IShape("W", "W6X9", "2.68", "5.9", "3.94", "0.17", "0.215", "16.4", "2.2"),
        IShape("M", "M6X4.4", "1.29", "6", "1.84", "0.114", "0.171", "7.23", "0.165"),
        ShapeRecordText("L", {{1, "L4X4X1/2"},
                              {5, "3.75"},
                              {6, "4"},
                              {14, "4"},
                              {21, "0.5"},
                              {38, "5.52"},
                              {42, "5.52"}}),
        ShapeRecordText("2L", {{1, "2L4X4X1/2"},
                               {5, "7.5"},
                               {6, "4"},
                               {14, "8"},
                               {21, "0.5"},
                               {38, "11"},
                               {42, "24.2"}}),
        ShapeRecordText("HSS", {{1, "HSS6X4X1/4"},
                                {5, "4.3"},
                                {8, "6"},
                                {9, "5.3"},
                                {13, "4"},
                                {14, "3.3"},
                                {23, "0.233"},
                                {38, "20.9"},
                                {42, "11.1"}}),
        ShapeRecordText("HSS", {{1, "HSS5.000X0.250"},
                                {5, "3.37"},
                                {10, "5"},
                                {23, "0.233"},
                                {38, "9.4"},
                                {42, "9.4"}}),
        ShapeRecordText("PIPE", {{1, "Pipe2STD"},
                                 {5, "1.02"},
                                 {10, "2.38"},
                                 {15, "2.07"},
                                 {23, "0.143"},
                                 {38, "0.627"},
                                 {42, "0.627"}}),
        ShapeRecordText("PIPE", {{1, "Pipe3STD"},
                                 {5, "2.07"},
                                 {10, "3.5"},
                                 {15, "3.07"},
                                 {23, "0.201"},
                                 {38, "2.85"},
                                 {42, "2.85"}}),
    };
}

void WriteTestShapeDatabase(const std::string& fileName) {
    WriteShapeDatabase(fileName, TestShapeRecords());
}
