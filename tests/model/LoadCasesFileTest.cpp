/*
 * Checks how load cases and load combinations are written to their two sections of the input file
 * and read back. The tests fill the tables of MainTables, call Save, and compare the section line
 * by line, or read the file again and look at the tables. Those tables are shared: ReadModelFile
 * refills the same ones, so after a read they stand for the file and no longer for the model that
 * was saved. Nested reaches the tables held in cells of the load case table, and a
 * TRecordingMessageSink made before a read collects its messages.
 */
#include "ModelFileSupport.h"
#include "model/InputFileWriter.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string kCases = "* Load Cases";
const std::string kCombs = "* Load Combinations";

// Pairs cols[i] with values[i]. The loop runs over cols, so values must be at least as long.
void SetRow(TGridTable& table, int row, const std::vector<int>& cols,
            const std::vector<double>& values) {
    for (size_t i = 0; i < cols.size(); ++i)
        table.SetFloatValue(cols[i], row, values[i]);
}

void SetInts(TGridTable& table, int row, const std::vector<int>& cols,
             const std::vector<int>& values) {
    for (size_t i = 0; i < cols.size(); ++i)
        table.SetIntValue(cols[i], row, values[i]);
}

// Both ends are included: Range(7, 10) gives 7, 8, 9, 10. A last below first gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> cols;
    for (int col = first; col <= last; ++col)
        cols.push_back(col);
    return cols;
}

// Looks the table up in the shared load case table at each call. The column must be one that holds
// tables and the row must exist, as the result is dereferenced.
TGridTable& Nested(int col, int row = 0) {
    return *MainTables().LoadCases->GetDataValue(col, row);
}

// A three-dimensional model with a flexible cap and one load case that uses
// every part of its block.
std::unique_ptr<TGroupData> FullCaseModel(const std::string& path) {
    auto model = NewFileModel(path);
    model->K2D3D = 3;
    model->FLEXCAP = 1;
    model->NLCASES = 1;
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetRowCount(1);
    // Column 1 gets 3 so that the reading test can tell that this value is dropped: it is written
    // as 3 and comes back as 0.
    SetInts(cases, 0, Range(0, 6), {1, 3, 2, 0, 5, 200, 300});
    SetRow(cases, 0, Range(7, 10), {0.001, 0.0002, 0.5, 0.25});
    cases.SetStringValue(11, 0, "Wind 1");
    SetInts(cases, 0, Range(12, 18), {1, 2, 1, 0, 1, 1, 1});
    // Columns 47, 49, 53, 57 and 61 are those a rigid cap leaves out of the option line. Each is 1
    // here, and the tables beside them, in columns 48, 50, 54, 58 and 62, get values in one row
    // each.
    SetInts(cases, 0, {22, 23, 25, 28, 29, 31, 33, 34, 35, 45, 47, 49, 53, 57, 61},
            {2, 3, 1, 1, 1, 1, 0, 1, 7, 1, 1, 1, 1, 1, 1});
    SetRow(cases, 0, {24, 26, 27}, {1.5, 0.001, 0.002});
    SetInts(Nested(30), 0, Range(25, 28), {1, 0, 1, 0});
    SetRow(Nested(19), 0, Range(0, 8), {1000, 2000, 3000, -4, 5, 6, 0.1, 0.2, 0.3});
    TGridTable& dist = Nested(20);
    SetInts(dist, 0, {0, 1, 3, 4, 5, 7}, {1, 0, 0, 0, 1, 2});
    dist.SetStringValue(2, 0, "pset");
    SetRow(dist, 0, {6, 8}, {2.5, 0.5});
    TGridTable& stiff = Nested(21);
    EXPECT_EQ(stiff.RowCount(), 10);
    for (int row = 0; row < 10; ++row)
        stiff.SetFloatValue(0, row, (row + 1) / 10.0);
    TGridTable& disp = Nested(32);
    SetInts(disp, 0, Range(0, 5), {1, 0, 1, 0, 0, 0});
    SetRow(disp, 0, {6, 7, 8, 9, 18, 19, 20}, {0.01, 100, 0.02, 200, 1.5, 2.5, 3.5});
    TGridTable& push = Nested(36);
    for (int row = 0; row < 10; ++row)
        push.SetFloatValue(0, row, row + 1);
    SetInts(cases, 0, Range(37, 44), {1, 0, 1, 0, 1, 0, 1, 0});
    TGridTable& move = Nested(46);
    SetInts(move, 0, {0, 1, 3, 4, 5, 7}, {2, 1, 1, 5, 3, 4});
    move.SetStringValue(2, 0, "s1");
    SetRow(move, 0, {6, 8}, {1.25, 0.75});
    TGridTable& nodalDisp = Nested(48);
    nodalDisp.SetStringValue(0, 0, "n3");
    // In this table the switches stand in the odd columns from 3 to 13 and the value of each in
    // the column after it: switch 3 with value 4, 7 with 8, 13 with 14.
    SetInts(nodalDisp, 0, {1, 2, 3, 7, 13}, {5, 1, 1, 1, 1});
    SetRow(nodalDisp, 0, {4, 8, 14}, {0.01, 0.02, 0.003});
    TGridTable& plates = Nested(50);
    plates.SetStringValue(0, 0, "plates");
    SetRow(plates, 0, Range(3, 8), {1, 2, 3, 4, 5, 6});
    TGridTable& nodal = Nested(54);
    nodal.SetStringValue(0, 0, "n1");
    SetRow(nodal, 0, Range(3, 8), {10, 20, 30, 40, 50, 60});
    TGridTable& beams = Nested(58);
    beams.SetStringValue(0, 0, "b1");
    SetInts(beams, 0, {1, 2, 9}, {2, 1, 1});
    SetRow(beams, 0, Range(3, 8), {1, 2, 3, 4, 5, 6});
    TGridTable& beamLoads = Nested(62);
    beamLoads.SetStringValue(0, 0, "b2");
    SetRow(beamLoads, 0, {3, 4, 5, 6, 7, 8, 10}, {1, 2, 3, 4, 5, 6, 0.5});
    return model;
}

TEST(LoadCasesFile, BlockOfACaseLineByLine) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    model->Save();
    // Apart from the first, each line ends in one or two blanks, which count in the comparison.
    // The line order is not the column order throughout. After N3 come columns 1 and 2 (5 1), then
    // the switches 3, 5, 7, 9, 11, 13 (1 0 1 0 0 1), and then the values 4, 6, 8, 10, 12, 14 (0.01
    // 0 0.02 0 0 0.003).
    const std::vector<std::string> expected = {
        "1 0 1 1 0",
        "1 3 2 0 5 200 300  ",
        "0.001 0.0002 0.5 0.25  ",
        "Wind 1 ",
        "1 2 1 0 1 1 1 1  ",
        "2 3 1.5 1 0.001 0.002 1 1 0 1 7 1 1 1 1 1 1  ",
        "1 ",
        "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 1 0 1 0 ",
        "1 ",
        "1000 2000 3000 -4 5 6 0.1 0.2 0.3  ",
        "1 ",
        "1 0 PSET  ",
        "0 0 1 2.5 2 0.5  ",
        "10 ",
        "0.1 ",
        "0.2 ",
        "0.3 ",
        "0.4 ",
        "0.5 ",
        "0.6 ",
        "0.7 ",
        "0.8 ",
        "0.9 ",
        "1 ",
        "1 0 1 0 0 0  ",
        "0.01 100 0.02 200 0 0  ",
        "0 0 0 0 0 0  ",
        "1.5 2.5 3.5  ",
        "10 ",
        "1 ",
        "2 ",
        "3 ",
        "4 ",
        "5 ",
        "6 ",
        "7 ",
        "8 ",
        "9 ",
        "10 ",
        "1 0 1 0 1 0 1 0  ",
        "1 ",
        "2 1 S1  ",
        "1 5 3 1.25 4 0.75  ",
        "1 ",
        "N3  ",
        "5 1 1 0 1 0 0 1 0.01 0 0.02 0 0 0.003  ",
        "1 ",
        "PLATES  ",
        "0 0 1 2 3 4 5 6  ",
        "1 ",
        "N1  ",
        "0 0 10 20 30 40 50 60  ",
        "1 ",
        "B1  ",
        "2 1 1 2 3 4 5 6 1  ",
        "1 ",
        "B2  ",
        "0 0 1 2 3 4 5 6 0 0.5  ",
    };
    EXPECT_EQ(SectionLines(FileLines(model->FileName), kCases), expected);
    // The stored references keep their case.
    EXPECT_EQ(Nested(20).GetStringValue(2, 0), "pset");
    EXPECT_EQ(Nested(54).GetStringValue(0, 0), "n1");
}

TEST(LoadCasesFile, CaseReadsBackWithStatusZeroAndReferencesInCapitals) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    model->Save();
    TRecordingMessageSink messages;
    auto read = ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    TGridTable& cases = *MainTables().LoadCases;
    ASSERT_EQ(cases.RowCount(), 1);
    EXPECT_EQ(cases.GetIntValue(1, 0), 0);
    EXPECT_EQ(cases.GetIntValue(6, 0), 300);
    EXPECT_EQ(cases.GetFloatValue(8, 0), 0.0002);
    EXPECT_EQ(cases.GetStringValue(11, 0), "Wind 1");
    EXPECT_EQ(cases.GetFloatValue(27, 0), 0.002);
    EXPECT_EQ(cases.GetIntValue(61, 0), 1);
    EXPECT_EQ(cases.GetIntValue(43, 0), 1);
    EXPECT_EQ(Nested(19).GetFloatValue(3, 0), -4.0);
    EXPECT_EQ(Nested(20).GetStringValue(2, 0), "PSET");
    EXPECT_EQ(Nested(20).GetFloatValue(8, 0), 0.5);
    EXPECT_EQ(Nested(21).RowCount(), 10);
    EXPECT_EQ(Nested(32).GetFloatValue(20, 0), 3.5);
    EXPECT_EQ(Nested(36).GetFloatValue(0, 9), 10.0);
    EXPECT_EQ(Nested(46).GetStringValue(2, 0), "S1");
    EXPECT_EQ(Nested(48).GetFloatValue(14, 0), 0.003);
    EXPECT_EQ(Nested(48).GetIntValue(13, 0), 1);
    EXPECT_EQ(Nested(50).GetStringValue(0, 0), "PLATES");
    EXPECT_EQ(Nested(58).GetIntValue(9, 0), 1);
    EXPECT_EQ(Nested(62).GetFloatValue(10, 0), 0.5);
}

// The last four output switches are written and read back; a file of an
// older release with 25 switches leaves them as a new case holds them.
TEST(LoadCasesFile, OutputSwitches25To28) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    SetInts(Nested(30), 0, Range(25, 28), {1, 1, 0, 1});
    model->Save();
    ReadModelFile(model->FileName);
    EXPECT_EQ(Nested(30).GetIntValue(25, 0), 1);
    EXPECT_EQ(Nested(30).GetIntValue(26, 0), 1);
    EXPECT_EQ(Nested(30).GetIntValue(27, 0), 0);
    EXPECT_EQ(Nested(30).GetIntValue(28, 0), 1);

    auto lines = FileLines(model->FileName);
    // Offset 7 skips the opening line of the section and six lines of the case, the last of them
    // the count before the switches.
    std::string& switches = lines[LineAfterHeader(lines, kCases) + 7];
    // A switch takes two characters, a digit and a blank, so 50 characters keep 25 switches and
    // cut the last four.
    switches = switches.substr(0, 50);
    ASSERT_EQ(Words(switches).size(), 25u);
    WriteFileLines(model->FileName, lines);
    TRecordingMessageSink messages;
    ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Nested(30).GetIntValue(24, 0), 1);
    // The first file held 1 in columns 25, 26 and 28, so zeros here cannot be left over from the
    // read before.
    for (int col = 25; col <= 28; ++col)
        EXPECT_EQ(Nested(30).GetIntValue(col, 0), 0) << col;
}

TEST(LoadCasesFile, EnvelopeSwitchesOnlyWhenTheEnvelopeIsCalculated) {
    // With env 0 the file has no switch line, with env 1 it has one in each section; the print
    // values 111 and 5 are written either way.
    for (int env : {0, 1}) {
        SCOPED_TRACE(env);
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->KodeCASESEnv = env;
        model->KodeCASESEnvPrint = 111;
        model->KodeCASESEnvPrintInc = 5;
        model->KodeCOMBSEnv = env;
        TGridTable& envelopes = *MainTables().EnvelopesPrintTable;
        // Column 0 holds the switches for the cases, column 1 those for the combinations. Setting
        // the first switch in one and clearing the 25th in the other makes the two lines differ,
        // so swapped tables would show.
        envelopes.GetDataValue(0, 0)->SetIntValue(0, 0, 1);
        envelopes.GetDataValue(1, 0)->SetIntValue(24, 0, 0);
        model->Save();
        const auto lines = FileLines(model->FileName);
        const auto cases = SectionLines(lines, kCases);
        const auto combs = SectionLines(lines, kCombs);
        if (env == 0) {
            EXPECT_EQ(cases, std::vector<std::string>{"0 0 111 5 0"});
            EXPECT_EQ(combs, std::vector<std::string>{"0 0 1 1 0"});
        } else {
            EXPECT_EQ(cases,
                      (std::vector<std::string>{
                          "0 1 111 5 1", "1 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 "}));
            EXPECT_EQ(combs,
                      (std::vector<std::string>{
                          "0 1 1 1 1", "0 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 0 "}));
        }
        // The shared tables get the opposite values before the read, so what is found afterwards
        // for env 1 must come from the file.
        envelopes.GetDataValue(0, 0)->SetIntValue(0, 0, 0);
        envelopes.GetDataValue(1, 0)->SetIntValue(24, 0, 1);
        TRecordingMessageSink messages;
        auto read = ReadModelFile(model->FileName);
        EXPECT_TRUE(messages.Texts().empty());
        EXPECT_EQ(read->KodeCASESEnvPrint, 111);
        EXPECT_EQ(read->KodeCASESEnvPrintInc, 5);
        ASSERT_EQ(envelopes.RowCount(), 2);
        // For env 1 the file gives 1 and 0. For env 0 it holds no switches and the result is 0 and
        // 1, hence env here and 1 - env below.
        EXPECT_EQ(envelopes.GetDataValue(0, 0)->GetIntValue(0, 0), env);
        EXPECT_EQ(envelopes.GetDataValue(1, 0)->GetIntValue(24, 0), 1 - env);
    }
}

TEST(LoadCasesFile, CaseNameKeepsLeadingBlanksAndLosesTrailingOnes) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    MainTables().LoadCases->SetStringValue(11, 0, " Wind 1  ");
    model->Save();
    // The two blanks at the end of the name and the one the line form adds make three in the file.
    // The reader has no way to tell them apart and drops all three, while the blank in front
    // stays.
    EXPECT_EQ(SectionLines(FileLines(model->FileName), kCases)[3], " Wind 1   ");
    ReadModelFile(model->FileName);
    EXPECT_EQ(MainTables().LoadCases->GetStringValue(11, 0), " Wind 1");
}

// The count columns decide how many rows are written, whatever the nested
// tables hold; the factor counts are the tables' rows when the option is on.
TEST(LoadCasesFile, CountsOfTheNestedTables) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetIntValue(16, 0, 0); // one row held, none counted
    cases.SetIntValue(13, 0, 0); // ten factors held, none counted
    cases.SetIntValue(35, 0, 0); // the same for push-over
    Nested(20).SetRowCount(3);   // three rows held, one counted
    for (int row = 1; row < 3; ++row)
        Nested(20).SetStringValue(2, row, "p");
    model->Save();
    const auto section = SectionLines(FileLines(model->FileName), kCases);
    // The table in column 19 writes no row, so the lines after its count move up by one against
    // the full block: the count of the table in column 20 is at 9 instead of 10.
    EXPECT_EQ(section[8], "0 ");
    EXPECT_EQ(section[9], "1 ");
    EXPECT_EQ(section[10], "1 0 PSET  ");
    EXPECT_EQ(section[12], "0 ");
    EXPECT_EQ(section[13], "1 0 1 0 0 0  ");
    EXPECT_EQ(section[17], "0 ");
    EXPECT_EQ(section[18], "1 ");

    TRecordingMessageSink messages;
    ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(Nested(19).RowCount(), 0);
    EXPECT_EQ(Nested(20).RowCount(), 1);
    EXPECT_EQ(Nested(21).RowCount(), 0);
    EXPECT_EQ(Nested(36).RowCount(), 0);
}

TEST(LoadCasesFile, RigidCapWritesNoLoadsOfAFlexibleCap) {
    TTempDir dir;
    auto model = FullCaseModel(dir.File("m.tv12d"));
    model->FLEXCAP = 0;
    model->Save();
    const auto section = SectionLines(FileLines(model->FileName), kCases);
    // Twelve values instead of seventeen: columns 47, 49, 53, 57 and 61 are missing, and the
    // section ends with the soil movement because the rows they count are left out too.
    EXPECT_EQ(section[5], "2 3 1.5 1 0.001 0.002 1 1 0 1 7 1  ");
    EXPECT_EQ(section.back(), "1 5 3 1.25 4 0.75  ");

    TRecordingMessageSink messages;
    ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    for (int col : {47, 49, 53, 57, 61})
        EXPECT_EQ(MainTables().LoadCases->GetIntValue(col, 0), 0) << col;
    EXPECT_EQ(Nested(54).GetStringValue(0, 0), "");
}

TEST(LoadCasesFile, ReferencesThatAreNotOneWordAreRefused) {
    struct Case {
        int table;
        int col;
        const char* reference;
        const char* message;
    };
    // The messages number the load and its case from 1 and quote the case name. The last entry
    // expects a capital B for a reference stored with a small one, so the message shows the name
    // in the form meant for the file.
    const Case cases[] = {
        {20, 2, "P 1",
         "The model cannot be saved: the name \"P 1\" of the pile or set of distributed load 1 "
         "of load case 1 (\"Wind 1\") holds a blank."},
        {46, 2, "",
         "The model cannot be saved: the pile or set of soil movement 1 of load case 1 "
         "(\"Wind 1\") has no name."},
        {62, 0, "b\t2", "\"B\t2\" of the beam or set of concentrated beam load 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        TTempDir dir;
        auto model = FullCaseModel(dir.File("m.tv12d"));
        Nested(c.table).SetStringValue(c.col, 0, c.reference);
        try {
            model->Save();
            ADD_FAILURE() << "saved";
        } catch (const EInvalidName& error) {
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        }
        // The refusal has to come before anything reaches the disk.
        EXPECT_FALSE(std::filesystem::exists(model->FileName));
    }
}

TEST(LoadCasesFile, CountsBeyondTheirTablesStopReading) {
    struct Case {
        size_t line; // after the header
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, "201 0 1 1 0", "Error on Line 8 Item 1\rThe count 201 of "},
        {8, "101 ", "Error on Line 16 Item 1\rThe count 101 of "},
        {13, "26 ", "Error on Line 21 Item 1\rThe count 26 of "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TTempDir dir;
        auto model = FullCaseModel(dir.File("m.tv12d"));
        std::unique_ptr<TGroupData> read;
        const auto messages = ReadWithLine(*model, kCases, c.line, c.text, read);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind(c.message, 0), 0u) << messages[0];
        EXPECT_EQ(read->K2D3D, 3);
        EXPECT_EQ(read->NLCOMBS, 0);
    }
}

TEST(LoadCombinationsFile, BlockOfACombinationReadsBack) {
    TTempDir dir;
    auto model = NewFileModel(dir.File("m.tv12d"));
    model->NLCOMBS = 2;
    TGridTable& combs = *MainTables().LoadComb;
    // Row 0 keeps its initial values. The checks look at row 1, which shows that a block after the
    // first is read from the right place.
    combs.SetRowCount(2);
    SetInts(combs, 1, Range(0, 6), {2, 4, 1, 0, 3, 50, 60});
    SetRow(combs, 1, Range(7, 10), {0.01, 0.02, 0.5, 0.1});
    combs.SetStringValue(11, 1, "Dead + wind");
    SetRow(combs, 1, {12, 13, 19, 20}, {0.9, 0.75, 0.003, 0.004});
    // Column 14 is the number of combined cases and agrees with the two rows given below to the
    // table in column 15.
    SetInts(combs, 1, {14, 16, 17, 18, 21, 22, 24}, {2, 11, 2, 1, 0, 1, 1});
    combs.GetDataValue(23, 1)->SetIntValue(0, 0, 1);
    TGridTable& combined = *combs.GetDataValue(15, 1);
    combined.SetRowCount(2);
    SetInts(combined, 0, {0}, {1});
    SetInts(combined, 1, {0}, {3});
    SetRow(combined, 0, {1}, {1.35});
    SetRow(combined, 1, {1}, {-0.5});
    model->Save();
    const auto section = SectionLines(FileLines(model->FileName), kCombs);
    // Skips nine lines: the opening line of the section and eight for the first combination, which
    // are seven fixed lines and a count of combined cases with no rows after it.
    const std::vector<std::string> second(section.begin() + 9, section.end());
    EXPECT_EQ(second, (std::vector<std::string>{
                          "2 4 1 0 3 50 60  ",
                          "0.01 0.02 0.5 0.1  ",
                          "Dead + wind ",
                          "0.9 0.75 2 ",
                          "11 2 1 0.003 0.004 0 1 1  ",
                          "1 ",
                          "1 1 1 0 0 0 0 0 1 1 0 1 1 0 1 1 0 0 1 1 1 0 0 1 1 ",
                          "2 ",
                          "1 1.35  ",
                          "3 -0.5  ",
                      }));

    TRecordingMessageSink messages;
    auto read = ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(read->NLCOMBS, 2);
    ASSERT_EQ(combs.RowCount(), 2);
    EXPECT_EQ(combs.GetIntValue(1, 1), 0);
    EXPECT_EQ(combs.GetStringValue(11, 1), "Dead + wind");
    EXPECT_EQ(combs.GetFloatValue(13, 1), 0.75);
    EXPECT_EQ(combs.GetIntValue(24, 1), 1);
    EXPECT_EQ(combs.GetDataValue(23, 1)->GetIntValue(0, 0), 1);
    ASSERT_EQ(combs.GetDataValue(15, 1)->RowCount(), 2);
    EXPECT_EQ(combs.GetDataValue(15, 1)->GetIntValue(0, 1), 3);
    EXPECT_EQ(combs.GetDataValue(15, 1)->GetFloatValue(1, 1), -0.5);
}

} // namespace
