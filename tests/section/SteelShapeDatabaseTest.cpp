/*
 * Checks the steel-shape database from its bytes upward. The first tests decode single
 * length-prefixed records. The fixture tests then write small files into a temporary folder and
 * read them through TSteelShapeDatabase, which groups records into families and finds shapes by
 * name. The last tests read the full database from the program folder and run the writing tool as
 * a separate process. Each fixture test has to write and read its file before it queries the
 * database.
 */
#include "NonlinearSectionSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/TextFile.h"
#include "section/SteelShapeDatabase.h"
#include "section/SteelShapeFile.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Appends byte by byte, so zeros and control characters survive: Bytes({0}) is a string of length
// one, where a literal taken as a C string would be empty.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += static_cast<char>(v);
    return bytes;
}

// A record starts with a count of length bytes, and the decimal texts of those bytes are joined to
// give the text's length. {3, 3, 5, 2} means three bytes, "3", "5" and "2", so 352. {2, 1, 27}
// means two bytes, "1" and "27", so 127: a length byte may hold more than one digit. The encoder
// writes single digits.
TEST(SteelShapeFile, LengthIsTheJoinedDecimalTextsOfTheLengthBytes) {
    const std::string text(352, 'x');
    const std::string bytes =
        Bytes({3, 3, 5, 2}) + text + Bytes({2, 1, 27}) + std::string(127, 'y');
    std::string record;
    // The result is the position just after the record, here 4 length-prefix bytes plus 352 of
    // text, and is passed back in to read the next record.
    std::size_t pos = ReadDecryptBinary(bytes, record, 0);
    EXPECT_EQ(record, text);
    EXPECT_EQ(pos, 4u + 352u);
    pos = ReadDecryptBinary(bytes, record, pos);
    EXPECT_EQ(record, std::string(127, 'y'));
    EXPECT_EQ(pos, bytes.size());
    EXPECT_EQ(EncodeSteelShapeRecord(text).substr(0, 4), Bytes({3, 3, 5, 2}));
}

// Every malformed record must raise ESteelShapeFileError, and the message must tell which limit or
// format rule was broken.
TEST(SteelShapeFile, RefusesRecordsItCannotTake) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Fault;
    };
    // The twenty bytes of value 9 join to a twenty-digit number, which exceeds a 64-bit integer,
    // yet must still be reported as too long. "W,W1" has four characters where nine are announced,
    // and {3, 1} announces three length bytes but holds one.
    const TCase cases[] = {
        {"no length bytes", Bytes({0}) + "W,", "not a number"},
        {"longer than 32768", Bytes({5, 3, 2, 7, 6, 9}) + std::string(32769, ','), "longer than"},
        {"a length of many digits", Bytes({20}) + std::string(20, '\x09'), "longer than"},
        {"text cut short", Bytes({1, 9}) + "W,W1", "cut short"},
        {"length bytes cut short", Bytes({3, 1}), "cut short"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string record;
        try {
            ReadDecryptBinary(c.Bytes, record, 0);
            ADD_FAILURE() << "accepted";
        } catch (const ESteelShapeFileError& error) {
            EXPECT_NE(error.Message().find(c.Fault), std::string::npos) << error.Message();
        }
    }
    // 32768 is the longest text accepted, one less than the refused case above. Its prefix takes
    // six bytes: the count and five digits.
    std::string record;
    EXPECT_EQ(ReadDecryptBinary(Bytes({5, 3, 2, 7, 6, 8}) + std::string(32768, ','), record, 0),
              6u + 32768u);
}

// Gives each test its own folder and an empty database, so no shapes carry over from one test to
// the next.
class SteelShapeDatabase : public ::testing::Test {
protected:
    // Returns the path so that the call can stand inside ReadAISCProperties. A second call in the
    // same test writes to the same path.
    std::string Write(const std::vector<std::string>& records) {
        WriteShapeDatabase(File, records);
        return File;
    }
    // Must stay declared before File, whose initializer calls it: members are initialized in the
    // order of declaration.
    TTempDir Dir;
    std::string File = Dir.File("shapes.csb");
    TSteelShapeDatabase Database;
};

TEST_F(SteelShapeDatabase, EmptyFileHoldsNoShapesButOffersTheSixFamilies) {
    Database.ReadAISCProperties(Write({}));
    EXPECT_EQ(Database.nprop(), 0);
    // -1 marks a family without records. Zero could not, because it is the row of the first
    // record.
    for (int family = 0; family < SteelShapeFamilyCount; ++family)
        EXPECT_EQ(Database.AISCindex(family), -1);
    EXPECT_TRUE(Database.Names(sfW).empty());
    const auto& shown = TSteelShapeDatabase::AISCshow();
    // The list holds the family numbers on offer and ends with -1. The numbers are not
    // consecutive: 11 and 12 follow 3.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 7),
              (std::vector<int>{0, 1, 2, 3, 11, 12, -1}));
    EXPECT_EQ(TSteelShapeDatabase::AISCtype()[sfHSS], "HSS");
}

// The unknown family "XX" at row 3 sits between M and PIPE. M must still count one record: taking
// the distance to the next family's first row, 4 - 2, would wrongly give two.
TEST_F(SteelShapeDatabase, FamiliesIndexTheirFirstRecordAndCountTheirOwnRecords) {
    Database.ReadAISCProperties(Write({
        ShapeRecordText("W", {{1, "W1"}}),
        ShapeRecordText("W", {{1, "W2"}}),
        ShapeRecordText("M", {{1, "M1"}}),
        ShapeRecordText("XX", {{1, "odd"}}),
        ShapeRecordText("PIPE", {{1, "P1"}}),
        ShapeRecordText("PIPE", {{1, "P2"}}),
    }));
    EXPECT_EQ(Database.nprop(), 6);
    EXPECT_EQ(Database.AISCindex(sfW), 0);
    EXPECT_EQ(Database.AISCindex(sfM), 2);
    EXPECT_EQ(Database.AISCindex(sfS), -1);
    EXPECT_EQ(Database.AISCindex(sfPIPE), 4);
    EXPECT_EQ(Database.AISCindex(13), -1);
    EXPECT_EQ(Database.Names(sfW), (std::vector<std::string>{"W1", "W2"}));
    EXPECT_EQ(Database.Names(sfM), (std::vector<std::string>{"M1"}));
    EXPECT_EQ(Database.Names(sfPIPE), (std::vector<std::string>{"P1", "P2"})); // the last family
    EXPECT_TRUE(Database.Names(sfS).empty());
    EXPECT_EQ(Database.AISCproperties()[3][0], "XX"); // kept, indexes nothing
    // Row adds the position to the family's first row, 4 + 1 = 5. Position 2 would be row 6, past
    // the six records, and M at -1 would land on a W record, so both give -1. Record throws for a
    // position or family that has no row.
    EXPECT_EQ(Database.Row(sfPIPE, 1), 5);
    EXPECT_EQ(Database.Row(sfPIPE, 2), -1);
    EXPECT_EQ(Database.Row(sfM, -1), -1);
    EXPECT_EQ(Database.Row(sfS, 0), -1);
    EXPECT_THROW(Database.Record(sfW, 2), ESteelShapeDatabaseError);
    EXPECT_THROW(Database.Record(40, 0), ESteelShapeDatabaseError);
}

// A record's text has 120 fields, of which 85 are kept. Fields 0 to 42 stay in place, and from 43
// on the kept field c comes from text field c + 35: 43 from 78, 84 from 119.
TEST_F(SteelShapeDatabase, TakesOnlyCommaTerminatedFieldsInTheirPlaces) {
    std::string text = "W,";
    for (int field = 1; field < 120; ++field)
        text += "f" + std::to_string(field) + ",";
    Database.ReadAISCProperties(Write({text, "HP,H1,2,3,tail"}));
    const auto& full = Database.AISCproperties()[0];
    EXPECT_EQ(full[1], "f1");
    EXPECT_EQ(full[42], "f42");
    EXPECT_EQ(full[43], "f78"); // fields 43 to 77 are skipped
    EXPECT_EQ(full[84], "f119");
    // A text that ends early leaves its remaining fields empty instead of being refused.
    const auto& cut = Database.AISCproperties()[1];
    EXPECT_EQ(cut[0], "HP");
    EXPECT_EQ(cut[2], "2");
    EXPECT_EQ(cut[3], "3");
    EXPECT_EQ(cut[4], ""); // "tail" has no comma after it
    EXPECT_EQ(cut[84], "");
}

// Fields 1, 2 and 43 all serve as names, so the same shape is found by either US spelling or by
// its SI name.
TEST_F(SteelShapeDatabase, FindsShapesByAnyOfTheirNames) {
    Database.ReadAISCProperties(Write({
        ShapeRecordText("W", {{1, "W10X12"}, {2, "W10X12"}, {43, "W250X17.9"}}),
        ShapeRecordText("HSS", {{1, "HSS1.9X.120"}, {2, "HSS1.900X0.120"}, {43, "HSS48.3X3.2"}}),
    }));
    struct TCase {
        const char* Name;
        int Family, Position;
    };
    // Positions count within the family: the HSS is the second record of the file but has position
    // 0.
    for (const TCase& c : {TCase{"W10X12", sfW, 0}, TCase{"HSS1.9X.120", sfHSS, 0},
                           TCase{"HSS1.900X0.120", sfHSS, 0}, TCase{"W250X17.9", sfW, 0}}) {
        SCOPED_TRACE(c.Name);
        const auto found = Database.Find(c.Name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Family, c.Family);
        EXPECT_EQ(found->Position, c.Position);
    }
    EXPECT_FALSE(Database.Find("W44X335"));
    EXPECT_FALSE(Database.Find(""));
    EXPECT_FALSE(Database.Find("None"));
}

// Reading must be all or nothing. A failure partway through the file may not replace or mix with
// the shapes read earlier.
TEST_F(SteelShapeDatabase, AFaultyFileIsRefusedWithItsNameAndTheHeldShapesKept) {
    Database.ReadAISCProperties(Write({ShapeRecordText("W", {{1, "W1"}})}));
    // The first record is sound and the second announces 99 characters but has two. This puts the
    // failure after W2 has already been decoded.
    WriteFileBytesAtomically(File, EncodeSteelShapeRecord("W,W2,") + Bytes({2, 9, 9}) + "M,");
    try {
        Database.ReadAISCProperties(File);
        ADD_FAILURE() << "accepted";
    } catch (const ESteelShapeDatabaseError& error) {
        EXPECT_NE(error.Message().find(File), std::string::npos);
        EXPECT_NE(error.Message().find("cut short"), std::string::npos);
    }
    // Still W1 and not W2: the records decoded before the fault were dropped.
    EXPECT_EQ(Database.Names(sfW), (std::vector<std::string>{"W1"}));
    try {
        Database.ReadAISCProperties(Dir.File("missing.csb"));
        ADD_FAILURE() << "accepted";
    } catch (const ESteelShapeDatabaseError& error) {
        EXPECT_EQ(error.Message(),
                  "The steel-shape database\r" + Dir.File("missing.csb") + "\rcannot be opened");
    }
}

// Unit system 1 reads the field itself, and system 2 reads the one 42 places later, so field 5
// comes from 5 or from 47. Field 6 was not given a value, and asking for its number throws instead
// of yielding zero.
TEST_F(SteelShapeDatabase, FieldsAndNumbersFollowTheUnitSystem) {
    Database.ReadAISCProperties(Write({ShapeRecordText("W", {{5, "98.5"}, {47, "63500"}})}));
    const auto& record = Database.Record(sfW, 0);
    EXPECT_EQ(TSteelShapeDatabase::Field(record, 5, 1), "98.5");
    EXPECT_DOUBLE_EQ(TSteelShapeDatabase::Number(record, 5, 2), 63500.0);
    EXPECT_THROW(TSteelShapeDatabase::Number(record, 6, 1), EConvertError);
}

// The database the build writes into the program's folder.
TEST(SteelShapeDatabaseFile, HoldsEveryShapeWithFamiliesInOrder) {
    // ReadAISCProperties without a path looks in the program folder, so the folder has to be set
    // first. It is emptied again once the shapes have been read.
    SetProgramFolder(BuildProgramFolder());
    TSteelShapeDatabase database;
    database.ReadAISCProperties();
    SetProgramFolder("");
    EXPECT_EQ(database.nprop(), 2091);
    int total = 0;
    // Each family must start where the counts of the earlier ones add up to. Together with the
    // final total this proves that the families are in order, without gaps, and that no record
    // lies outside them.
    for (int family = 0; family < SteelShapeFamilyCount; ++family) {
        SCOPED_TRACE(TSteelShapeDatabase::AISCtype()[family]);
        EXPECT_EQ(database.AISCindex(family), total);
        EXPECT_GT(database.FamilyRecordCount(family), 0);
        total += database.FamilyRecordCount(family);
    }
    EXPECT_EQ(total, 2091);
    EXPECT_EQ(database.FamilyRecordCount(sfPIPE), 51);

    // W44X335: area, depth, flange width, web, flange, Ix, Iy in US units,
    // and the SI name and area.
    const auto& w = database.Record(sfW, 0);
    EXPECT_EQ(w[1], "W44X335");
    // Values are compared as text, so "44" would not match "44.0". The columns above 42 are the SI
    // counterparts, 42 places on: 47 for area 5, 80 for 38 and 84 for 42.
    for (auto [c, value] : std::initializer_list<std::pair<int, const char*>>{{5, "98.5"},
                                                                              {6, "44"},
                                                                              {11, "15.9"},
                                                                              {16, "1.03"},
                                                                              {19, "1.77"},
                                                                              {38, "31100"},
                                                                              {42, "1200"},
                                                                              {43, "W1100X499"},
                                                                              {47, "63500"},
                                                                              {80, "12900"},
                                                                              {84, "499"}})
        EXPECT_EQ(w[c], value) << c;
    const auto c15 = database.Find("C15X50");
    ASSERT_TRUE(c15);
    EXPECT_EQ(c15->Family, sfC);
    EXPECT_EQ(database.Record(sfC, c15->Position)[27], "0.799");
    // A round tube has its diameter in field 10 and leaves field 13 empty, the field in which the
    // rectangular tube of the outline tests has its width.
    const auto round = database.Find("HSS1.9X.120");
    ASSERT_TRUE(round);
    EXPECT_EQ(database.Record(sfHSS, round->Position)[13], "");
    EXPECT_EQ(database.Record(sfHSS, round->Position)[10], "1.9");
}

// The tool that writes the database refuses tables that do not list the same
// shapes in both units.
TEST(SteelShapeDatabaseTool, RefusesTablesOfDifferentShapes) {
    TTempDir dir;
    std::string header = "EDI_Std_Nomenclature,AISC_Manual_Label,Type";
    // Together with the three names above, the two loops give 78 columns, 0 to 77.
    for (int c = 3; c <= 42; ++c)
        header += c == 42 ? ",Iy" : ",c" + std::to_string(c);
    for (int c = 43; c <= 77; ++c)
        header += ",c" + std::to_string(c);
    const std::string emptyValues(75, ','); // columns 3 to 77
    // Writes a table with the single shape X1 in the given family. The 75 commas after the family
    // leave columns 3 to 77 empty.
    auto table = [&](const std::string& name, const std::string& family) {
        const std::string file = dir.File(name);
        WriteFileBytesAtomically(file, header + "\nX1,X1," + family + emptyValues + "\n");
        return file;
    };
    const std::string us = table("us.csv", "W");
    const std::string database = dir.File("shapes.csb");
    // Returns the status of the shell command, zero on success. The paths are quoted so that they
    // may contain spaces, and the tool's error text is discarded. TORVI_STEELSHAPES has to be a
    // string literal, since it is joined to its neighbours.
    auto run = [&](const std::string& si) {
        return std::system(("\"" TORVI_STEELSHAPES "\" \"" + us + "\" \"" + si + "\" \"" +
                            database + "\" 2>/dev/null")
                               .c_str());
    };
    // The tables differ in nothing but the family of X1, W against M. A refusal must also leave no
    // output file behind.
    EXPECT_NE(run(table("si-other.csv", "M")), 0);
    EXPECT_FALSE(std::filesystem::exists(database));
    // The same call with matching tables succeeds, which shows that the empty values were not the
    // cause of the refusal. An assertion is used because the read below needs the file.
    ASSERT_EQ(run(table("si.csv", "W")), 0);
    TSteelShapeDatabase read;
    read.ReadAISCProperties(database);
    EXPECT_EQ(read.Names(sfW), (std::vector<std::string>{"X1"}));
}

} // namespace
