/*
 * Checks the pile cross sections of a model file in their elastic and nonlinear forms, including
 * the shorter lines of older files. The fixture sets up one section, Written gives its lines, and
 * ReadBack clears the tables and reads the lines again, so what is found afterwards came from the
 * file. Column 44 of the section table selects the nonlinear form, whose data sit in a nested
 * table in column 45.
 */
#include "SectionFileSupport.h"
#include "model/SectionParams.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

class FileCrossSections : public ::testing::Test {
protected:
    // The section count of the model and the rows of the table are set together, so that one
    // section is written.
    void SetUp() override {
        f.Model().NSECTPR = 1;
        sections.SetRowCount(1);
    }
    // Looks the nested table up at each call, so checks made after ReadBack do not rely on a
    // reference taken before the tables were reset.
    TGridTable& Record() { return *sections.GetDataValue(45, 0); }
    TLines Written() { return f.Written(WritePileCrossSections); }
    // Adds the next header behind the lines and expects it to be all that is left. A reader that
    // takes one line too many or too few fails here, before any value is compared.
    void ReadBack(const TLines& lines) {
        f.ResetTables();
        TLines file = lines;
        file.push_back("* Soil Layers");
        EXPECT_EQ(f.Read(ReadPileCrossSections, file), TLines{"* Soil Layers"});
    }

    // Must be declared before sections, which is initialised from it.
    TSectionFixture f;
    TGridTable& sections = *f.Tables().Sections;
};

// The lines of a nonlinear section: 0 count, 1 head, 2 name, 3 summary,
// 4 and 5 the record, 6 the steel shape, 7 and 8 the record, then the
// lists and lines 9 to 11.
TEST_F(FileCrossSections, SteelShapeDesignationOfNonlinearSections) {
    struct TCase {
        int Kind;
        int Steel;
        const char* Name;
        const char* Written;
    };
    // Kind 3 depends on the steel code: 0 gives "None", 1 "Pipe", and 2 the name, or "AISC" when
    // that is empty. Kind 9 uses the name whatever the code, and kind 1 gives "None". The text
    // written replaces the name on reading, so "W14X90" with code 0 comes back as "None".
    const TCase cases[] = {
        {3, 0, "W14X90", "None"},       {3, 1, "W14X90", "Pipe"}, {3, 2, "", "AISC"},
        {3, 2, "HP14X117", "HP14X117"}, {9, 0, "", "AISC"},       {9, 0, "W8X31", "W8X31"},
        {1, 1, "W8X31", "None"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Written);
        sections.SetIntValue(44, 0, 1);
        Record().SetIntValue(0, 0, c.Kind);
        Record().SetIntValue(17, 0, c.Steel);
        Record().SetStringValue(21, 0, c.Name);
        const TLines lines = Written();
        // Guards the access to lines[6] below.
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(lines[6], c.Written);
        ReadBack(lines);
        EXPECT_EQ(Record().GetStringValue(21, 0), c.Written);
        EXPECT_EQ(Record().GetIntValue(0, 0), c.Kind);
    }
}

TEST_F(FileCrossSections, NonlinearSectionWithBarsStrandsAndThrusts) {
    sections.SetIntValue(0, 0, 4);
    sections.SetIntValue(44, 0, 1);
    sections.SetStringValue(2, 0, "  Drilled shaft 36 in ");
    sections.SetFloatValue(52, 0, 1.5e7);
    TGridTable& record = Record();
    record.SetIntValue(0, 0, 2);
    record.SetFloatValue(12, 0, 4500);
    // Columns 26, 48 and 55 hold the numbers of bars, strands and thrusts. These counts decide how
    // many rows are stored, not the size of the nested tables.
    record.SetIntValue(26, 0, 2);
    TGridTable& bars = *record.GetDataValue(74, 0);
    bars.SetRowCount(3); // more rows than bars: only two are stored
    bars.SetIntValue(0, 1, 9);
    bars.SetFloatValue(2, 1, -12.25);
    record.SetIntValue(48, 0, 1);
    record.GetDataValue(75, 0)->SetFloatValue(1, 0, 0.153);
    record.SetIntValue(55, 0, 3);
    TGridTable& thrusts = *record.GetDataValue(60, 0);
    thrusts.SetRowCount(3);
    thrusts.SetFloatValue(0, 2, -250000);
    record.SetFloatValue(78, 0, 28000000);
    record.SetIntValue(79, 0, 1);
    record.SetFloatValue(3, 0, 36);
    // Has to follow the setting of column 3, since the 36 at the start of the summary line comes
    // from there.
    AdjustSectionParams(1); // the section's type and diameter from the record
    const TLines lines = Written();
    const TLines head = {"1", "0 4 1 1  ", "  Drilled shaft 36 in "};
    // Nine lines up to the end of the first record part, two bars, one strand, three thrusts and
    // three more record lines make 18.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(TLines(lines.begin(), lines.begin() + 3), head);
    EXPECT_EQ(lines[3], "36 0 0 0 0 0 0 29000000 0 15000000 0  ");
    EXPECT_EQ(lines[10], "9 0 -12.25 0 0  ");
    EXPECT_EQ(lines[16], "-250000  ");
    EXPECT_EQ(lines.back(), "0 0 0 0 0 0 1 0 0.0125 0.09 1.25 0 0 0 28000000 1  ");

    // The name keeps its leading and trailing blanks through the file, and the bar table returns
    // with 2 rows instead of 3.
    ReadBack(lines);
    EXPECT_EQ(sections.GetStringValue(2, 0), "  Drilled shaft 36 in ");
    EXPECT_EQ(sections.GetFloatValue(52, 0), 1.5e7);
    EXPECT_EQ(Record().GetFloatValue(12, 0), 4500.0);
    EXPECT_EQ(Record().GetDataValue(74, 0)->RowCount(), 2);
    EXPECT_EQ(Record().GetDataValue(74, 0)->GetIntValue(0, 1), 9);
    EXPECT_EQ(Record().GetDataValue(75, 0)->GetFloatValue(1, 0), 0.153);
    EXPECT_EQ(Record().GetDataValue(60, 0)->GetFloatValue(0, 2), -250000.0);
    EXPECT_EQ(Record().GetFloatValue(78, 0), 28000000.0);
    EXPECT_EQ(Record().GetIntValue(79, 0), 1);
    // Writing again must give the same lines, which also covers the columns not compared one by
    // one.
    EXPECT_EQ(Written(), lines);
}

// Line 11 of older files ends before the strand modulus. The default is in
// the units of the section tables (lbs/in^2 or kN/m^2), also when the
// loading is shown in kips.
TEST_F(FileCrossSections, StrandModulusOfOlderNonlinearRecords) {
    struct TCase {
        bool SI;
        int Kips;
        int Words;
        double Modulus;
    };
    // Word 15 is the modulus and word 16 the flag of column 79. With 14 words the default applies,
    // 28500000 or 1.96e8 in SI units; with 15 the stored 27000000 is kept and the flag becomes 0.
    const TCase cases[] = {{false, 0, 14, 28500000},
                           {false, 1, 14, 28500000},
                           {true, 0, 14, 1.96e8},
                           {false, 1, 15, 27000000},
                           {false, 1, 16, 27000000}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Words);
        f.Model().SetSIUnits(c.SI);
        f.Model().UseKipsLoading = c.Kips;
        sections.SetIntValue(44, 0, 1);
        Record().SetFloatValue(78, 0, 27000000);
        Record().SetIntValue(79, 0, 1);
        TLines lines = Written();
        std::string& last = lines.back();
        // Lines end in two blanks. Each cut removes the last word together with them and puts them
        // back, because the next search looks for the modulus followed by two blanks.
        if (c.Words < 16)
            last = last.substr(0, last.rfind(" 1  ")) + "  ";
        if (c.Words < 15)
            last = last.substr(0, last.rfind(" 27000000  ")) + "  ";
        ReadBack(lines);
        EXPECT_EQ(Record().GetFloatValue(78, 0), c.Modulus);
        EXPECT_EQ(Record().GetIntValue(79, 0), c.Words > 15 ? 1 : 0);
        f.Model().SetSIUnits(false);
    }
}

TEST_F(FileCrossSections, ElasticSections) {
    struct TCase {
        int Type;
        int Tapered;
        const char* ShapeLine;
        size_t Lines;
    };
    // Type 5 keeps its shape name while type 2 writes "None". A tapered section adds two lines, 9
    // instead of 7.
    const TCase cases[] = {{5, 0, "W12X65", 7}, {2, 0, "None", 7}, {5, 1, "W12X65", 9}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        sections.SetIntValue(1, 0, c.Type);
        sections.SetIntValue(20, 0, c.Tapered);
        sections.SetStringValue(42, 0, "W12X65");
        sections.SetFloatValue(57, 0, 0.3);
        sections.SetFloatValue(58, 0, 0.2);
        sections.SetIntValue(41, 0, 17);
        const TLines lines = Written();
        ASSERT_EQ(lines.size(), c.Lines);
        EXPECT_EQ(lines[4],
                  "1 0 0 0 0 0 0 0 29000000 0 0 0 0 0 0 0.3 " + std::to_string(c.Tapered) + "  ");
        EXPECT_EQ(lines.back(), c.ShapeLine);
        sections.SetStringValue(42, 0, "old");
        ReadBack(lines);
        EXPECT_EQ(sections.GetStringValue(42, 0), c.ShapeLine);
        EXPECT_EQ(sections.GetIntValue(41, 0), 17);
        // Column 58 is stored for tapered sections only; otherwise the saved 0.2 is lost and 0.25
        // stands there after reading.
        EXPECT_EQ(sections.GetFloatValue(58, 0), c.Tapered ? 0.2 : 0.25);
    }
}

TEST_F(FileCrossSections, OlderElasticLinesLeaveTheLaterColumnsAlone) {
    const TLines file = {"1",
                         "0 0 1 0  ",
                         "Pile",
                         "2 0 1 1 0 0 0.1 0.1  ",
                         "1 3.14 0.785 0.785 1.57 5 6 7 2900 0 0 0  ",
                         "0 0 0 0 0 0  ",
                         "None"};
    // Preset so that a column the short lines do not carry can be told from one that was read.
    // Columns 52 and 57 must keep 99 and 0.4, while the 1 in column 20 must turn into 0.
    sections.SetFloatValue(52, 0, 99);
    sections.SetFloatValue(57, 0, 0.4);
    sections.SetIntValue(20, 0, 1);
    // Reads directly, not through ReadBack, which would reset the tables and wipe these presets.
    f.Read(ReadPileCrossSections, file);
    EXPECT_EQ(sections.GetFloatValue(52, 0), 99.0);
    EXPECT_EQ(sections.GetFloatValue(57, 0), 0.4);
    EXPECT_EQ(sections.GetFloatValue(49, 0), 0.0);
    EXPECT_EQ(sections.GetFloatValue(38, 0), 2900.0);
    EXPECT_EQ(sections.GetIntValue(20, 0), 0);
}

TEST_F(FileCrossSections, NoSectionsIsTheCountAlone) {
    f.Model().NSECTPR = 0;
    EXPECT_EQ(Written(), TLines{"0"});
    f.Read(ReadPileCrossSections, {"0", "* Soil Layers"});
    EXPECT_EQ(sections.RowCount(), 0);
}

TEST_F(FileCrossSections, ListCountsBeyondTheirTablesAreInvalidData) {
    sections.SetIntValue(44, 0, 1);
    TLines lines = Written();
    // The fifth word, 1001, is a list count larger than its table allows. The exception leaves
    // ReadBack before its own comparison is made.
    lines[7] = "0 0 0 0 1001 0 0 3 29000000 60000 0  ";
    ASSERT_THROW(ReadBack(lines), EInOutError);
}

} // namespace
