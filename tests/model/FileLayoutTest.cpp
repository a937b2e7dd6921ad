/*
 * Checks the sections for pile layout, pile properties, distributed loads and soil movements,
 * mostly by comparing complete lines and then reading them back. The writers also work on the
 * model: they set its counts, bring tables to equal length and reset cells that the options switch
 * off. Tests therefore look at the tables after writing as well as after reading. Where a
 * following header is added to the input, it must be all that remains unread.
 */
#include "SectionFileSupport.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

class FileLayout : public ::testing::Test {
protected:
    TSectionFixture f;
    // Refers to the tables of f and so must be declared after it.
    TMainTables& t = f.Tables();
};

TEST_F(FileLayout, TwoDimensionalTablesEndWithTheLargerRowCount) {
    struct TCase {
        int Piles;
        int Heads;
    };
    // Both directions are tried, so neither table can be the one that decides. The shorter one is
    // extended to 5 rows, and no pile of the longer one is lost.
    for (const TCase c : {TCase{3, 5}, TCase{5, 3}}) {
        f.Model().K2D3D = 2;
        t.PileGroup2D->SetRowCount(c.Piles);
        t.Pile2DXY->SetRowCount(c.Heads);
        const TLines lines = f.Written(WritePileGroupConfiguration);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "5");
        // The count, then three lines for each pile.
        EXPECT_EQ(lines.size(), 1u + 5 * 3);
        EXPECT_EQ(f.Model().NPILESG, 5);
        EXPECT_EQ(t.PileGroup2D->RowCount(), 5);
        EXPECT_EQ(t.Pile2DXY->RowCount(), 5);
    }
}

TEST_F(FileLayout, TwoDimensionalRowsAndTheCellsTheOptionsSwitchOff) {
    TGroupData& m = f.Model();
    m.K2D3D = 2;
    m.IFA = 0;
    m.RFAL = 1;
    m.IFAD = 1;
    m.KAX = 0;
    t.PileGroup2D->SetRowCount(1);
    t.Pile2DXY->SetRowCount(1);
    TGridTable& g = *t.PileGroup2D;
    g.SetIntValue(0, 0, 2);
    g.SetIntValue(1, 0, 3);
    g.SetIntValue(2, 0, 1);
    g.SetIntValue(3, 0, -2);
    g.SetIntValue(4, 0, 4);
    g.SetFloatValue(5, 0, 1500.5);
    g.SetFloatValue(6, 0, 3);
    g.SetFloatValue(7, 0, 0.8);
    g.SetFloatValue(8, 0, 0.7);
    g.SetFloatValue(9, 0, 0.9);
    g.SetIntValue(10, 0, 2);
    g.SetIntValue(12, 0, 7);
    t.Pile2DXY->SetFloatValue(2, 0, -14.5);
    // The curve set 4 in column 4 is written as 0, and the factors 0.8 and 0.7 as 1, while 0.9
    // stays. The checks that follow show that the table cells themselves were changed, not just
    // the text.
    const TLines expected = {"1", "2 3 1 -2 0 2 7  ", "1500.5 3 1 1 0.9  ", "0 0 -14.5 0  "};
    EXPECT_EQ(f.Written(WritePileGroupConfiguration), expected);
    EXPECT_EQ(g.GetFloatValue(7, 0), 1.0);
    EXPECT_EQ(g.GetIntValue(4, 0), 0);

    // The reader resets the factors again but keeps the curve set.
    const TLines file = {"1", "2 3 1 -2 4 2 7  ", "1500.5 3 0.8 0.7 0.9  ", "0 0 -14.5 0  ",
                         "* Pile Properties"};
    EXPECT_EQ(f.Read(ReadPileGroupConfiguration, file), TLines{"* Pile Properties"});
    EXPECT_EQ(g.GetIntValue(4, 0), 4);
    EXPECT_EQ(g.GetFloatValue(7, 0), 1.0);
    EXPECT_EQ(g.GetFloatValue(8, 0), 1.0);
    EXPECT_EQ(g.GetFloatValue(9, 0), 0.9);
    EXPECT_EQ(g.GetFloatValue(5, 0), 1500.5);
    EXPECT_EQ(t.Pile2DXY->GetFloatValue(2, 0), -14.5);
}

TEST_F(FileLayout, ThreeDimensionalRowsReadBackWithTheStatusCleared) {
    TGroupData& m = f.Model();
    m.K2D3D = 3;
    m.IFA = 2;
    m.RFAL = m.IFAD = m.KAX = m.KTM = 1;
    t.PileGroup3D->SetRowCount(2);
    t.Pile3Dxyzt->SetRowCount(2);
    TGridTable& g = *t.PileGroup3D;
    for (int col = 0; col <= 18; ++col) {
        // Columns 6 to 12 hold decimals, the others whole numbers. Nearly every column gets a
        // value made from its own number, so a misplaced one is visible in the line.
        if (col >= 6 && col <= 12)
            g.SetFloatValue(col, 1, col + 0.25);
        else
            g.SetIntValue(col, 1, col == 0 || col == 1 ? 2 : col);
    }
    for (int col = 0; col <= 6; ++col)
        t.Pile3Dxyzt->SetFloatValue(col, 1, -col * 1.5);
    const TLines lines = f.Written(WritePileGroupConfiguration);
    ASSERT_EQ(lines.size(), 7u);
    // The second pile starts at index 4, behind the count and three lines of the first. Columns 15
    // and 16 are missing from the line, which is why column 15 comes back as 0.
    EXPECT_EQ(lines[4], "2 2 2 3 4 5 13 14 17 18  ");
    EXPECT_EQ(lines[5], "6.25 7.25 8.25 9.25 10.25 11.25 12.25  ");
    EXPECT_EQ(lines[6], "0 -1.5 -3 -4.5 -6 -7.5 -9  ");

    f.ResetTables();
    EXPECT_TRUE(f.Read(ReadPileGroupConfiguration, lines).empty());
    EXPECT_EQ(m.NPILEST, 2);
    EXPECT_EQ(g.GetIntValue(18, 1), 18);
    EXPECT_EQ(g.GetIntValue(15, 1), 0);
    EXPECT_EQ(g.GetFloatValue(12, 1), 12.25);
    EXPECT_EQ(t.Pile3Dxyzt->GetFloatValue(6, 1), -9.0);
}

TEST_F(FileLayout, OtherAnalysisModesHaveNoLayoutRows) {
    f.Model().K2D3D = 2;
    t.PileGroup3D->SetRowCount(4);
    t.PileGroup2D->SetRowCount(2);
    t.Pile2DXY->SetRowCount(2);
    // The four rows of the 3D table do not count in 2D mode: two piles give 1 + 6 lines. With
    // K2D3D 0 not even a count is written.
    EXPECT_EQ(f.Written(WritePileGroupConfiguration).size(), 1u + 2 * 3);
    f.Model().K2D3D = 0;
    EXPECT_TRUE(f.Written(WritePileGroupConfiguration).empty());
}

TEST_F(FileLayout, PilePropertiesWithTheirSegments) {
    TGroupData& m = f.Model();
    m.KodeNprop = true;
    TGridTable& types = *t.PileType;
    types.SetRowCount(2);
    types.SetIntValue(1, 0, 120);
    types.SetFloatValue(2, 0, 65.5);
    types.SetIntValue(3, 0, 2);
    TGridTable& segments = *types.GetDataValue(0, 0);
    segments.SetRowCount(2);
    segments.SetFloatValue(1, 0, 20);
    segments.SetFloatValue(1, 1, 65.5);
    segments.SetIntValue(2, 1, 2);
    // A last type without segments: its reader must leave the next header.
    types.GetDataValue(0, 1)->SetRowCount(0);
    // Each type has a line with its index and segment count, a line of its own values, and then
    // its segments. The second segment starts at 20, the end of the first, although the test did
    // not set that start.
    const TLines expected = {"2",           "0 2 ", "120 65.5 2  ", "0 20 1  ",
                             "20 65.5 2  ", "1 0 ", "100 0 1  "};
    const TLines lines = f.Written(WritePileProperties);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(m.NPILEPR, 2);

    f.ResetTables();
    TLines file = lines;
    // A wrong index must not move the data: the type still lands in row 0.
    file[1] = "7 2 "; // the index is not used
    file.push_back("* Pile Cross Sections");
    EXPECT_EQ(f.Read(ReadPileProperties, file), TLines{"* Pile Cross Sections"});
    EXPECT_EQ(types.RowCount(), 2);
    EXPECT_EQ(types.GetIntValue(1, 0), 120);
    EXPECT_EQ(types.GetIntValue(3, 0), 2);
    ASSERT_EQ(types.GetDataValue(0, 0)->RowCount(), 2);
    EXPECT_EQ(types.GetDataValue(0, 0)->GetFloatValue(0, 1), 20.0);
    EXPECT_EQ(types.GetDataValue(0, 0)->GetIntValue(2, 1), 2);
    EXPECT_EQ(types.GetDataValue(0, 1)->RowCount(), 0);
}

// KodeNprop decides, not the table: three rows are present, yet the count written and NPILEPR are
// both 0.
TEST_F(FileLayout, PilePropertiesAreNotWrittenBeforeAnyIsEntered) {
    f.Model().KodeNprop = false;
    t.PileType->SetRowCount(3);
    EXPECT_EQ(f.Written(WritePileProperties), TLines{"0"});
    EXPECT_EQ(f.Model().NPILEPR, 0);
}

TEST_F(FileLayout, DistributedLoadAndSoilMovementSets) {
    TGroupData& m = f.Model();
    m.NDLSETS = 1;
    t.DistLoadDataSet->SetRowCount(1);
    TGridTable& loads = *t.DistLoadDataSet->GetDataValue(0, 0);
    loads.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        loads.SetFloatValue(0, row, row * 2.5);
        // Row 0 gives -100.0 * 0, a negative zero, which the file must show as a plain 0.
        loads.SetFloatValue(1, row, -100.0 * row);
    }
    const TLines expected = {"1", "3", "0 0", "2.5 -100", "5 -200"};
    EXPECT_EQ(f.Written(WriteDistributedLoadSets), expected);

    m.NSMSETS = 0;
    EXPECT_EQ(f.Written(WriteSoilMovementSets), TLines{"0"});

    f.ResetTables();
    // The second set has no rows, so the reader must go on to the header without taking it for
    // data.
    TLines file = {"2", "1", "3 0.01", "0", "* Pile Group Configuration"};
    EXPECT_EQ(f.Read(ReadSoilMovementSets, file), TLines{"* Pile Group Configuration"});
    EXPECT_EQ(m.NSMSETS, 2);
    ASSERT_EQ(t.SoilMoveDataSet->RowCount(), 2);
    EXPECT_EQ(t.SoilMoveDataSet->GetDataValue(0, 0)->GetFloatValue(1, 0), 0.01);
    EXPECT_EQ(t.SoilMoveDataSet->GetDataValue(0, 1)->RowCount(), 0);
}

TEST_F(FileLayout, CountsBeyondTheTablesAreInvalidData) {
    // The first file is a pile count of 2501; the second holds one load set that claims 102 rows.
    // The number of lines selects the reader below.
    for (const TLines& file : {TLines{"2501"}, TLines{"1", "102", "0 0"}}) {
        f.Model().K2D3D = 2;
        try {
            if (file.size() == 1)
                f.Read(ReadPileGroupConfiguration, file);
            else
                f.Read(ReadDistributedLoadSets, file);
            // Reached only when the reader accepted the count without an exception.
            ADD_FAILURE() << file[0];
        } catch (const EInOutError& error) {
            EXPECT_NE(error.Message().find("lies outside 0 to"), std::string::npos);
        }
    }
}

} // namespace
