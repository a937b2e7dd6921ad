#include "cap/CapBeamLayout.h"

#include "cap/PileGrid.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::vector<int>>;

class CapBeamLayout : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->NBSection = 2;
    }
    void TearDown() override {
        Heads.SetRowCount(2);
        MainTables().PileGroup3D->SetRowCount(1);
        GroupData.reset();
    }
    void SetHeads(const std::vector<std::pair<double, double>>& yz) {
        Heads.SetRowCount(static_cast<int>(yz.size()));
        MainTables().PileGroup3D->SetRowCount(static_cast<int>(yz.size()));
        for (size_t r = 0; r < yz.size(); ++r) {
            Heads.SetFloatValue(1, static_cast<int>(r), yz[r].first);
            Heads.SetFloatValue(2, static_cast<int>(r), yz[r].second);
        }
        GroupData->NPILEST = static_cast<int>(yz.size());
    }
    std::string Layout() {
        return ComputeBeamsLayout(*GroupData, ComputePileGridsYZ(), Heads, Heads.RowCount(),
                                  Definition, Connect);
    }
    // Start pile, end pile, section of each GridBeamConnect row.
    Pairs Connections() const {
        Pairs rows;
        for (int r = 0; r < Connect.RowCount(); ++r)
            rows.push_back({Connect.GetIntValue(0, r), Connect.GetIntValue(1, r),
                            Connect.GetIntValue(2, r)});
        return rows;
    }
    void SetConnections(const Pairs& rows) {
        Connect.SetRowCount(static_cast<int>(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 3; ++c)
                Connect.SetIntValue(c, static_cast<int>(r), rows[r][c]);
    }

    TGridTable& Heads = *MainTables().Pile3Dxyzt;
    TGridTable& Definition = *MainTables().BeamDefinition;
    TGridTable& Connect = *MainTables().GridBeamConnect;
};

TEST_F(CapBeamLayout, FourPilesOnTwoLinesEachWay) {
    SetHeads({{0, 0}, {6, 0}, {0, 6}, {6, 6}});
    EXPECT_EQ(Layout(), "");
    // The lines of constant Y (Z ascending) first, then those of constant Z.
    EXPECT_EQ(Connections(), (Pairs{{1, 3, 2}, {2, 4, 2}, {1, 2, 2}, {3, 4, 2}}));
    ASSERT_EQ(Definition.RowCount(), 4);
    EXPECT_EQ(Definition.GetFloatValue(0, 1), 0.0);
    EXPECT_EQ(Definition.GetFloatValue(1, 1), 6.0);
    EXPECT_EQ(Definition.GetFloatValue(2, 1), 0.0);
    EXPECT_EQ(Definition.GetFloatValue(4, 1), 6.0);
    EXPECT_EQ(Definition.GetFloatValue(5, 1), 6.0);
    EXPECT_EQ(Definition.GetIntValue(6, 1), 2);
}

TEST_F(CapBeamLayout, GapsAreSkippedAndLonePilesGetNone) {
    // Three piles on Y = 0 with the grid point Z = 3 empty there; a lone
    // pile at (9, 3) makes that point of the grid.
    SetHeads({{0, 0}, {0, 6}, {0, 9}, {9, 3}});
    EXPECT_EQ(Layout(), "");
    EXPECT_EQ(Connections(), (Pairs{{1, 2, 2}, {2, 3, 2}}));
}

TEST_F(CapBeamLayout, ManualPairsAndTheGridDefinition) {
    SetHeads({{0, 0}, {6, 0}, {0, 6}});
    GroupData->GBAuto = 1;
    SetConnections({{1, 2, 3}, {3, 1, 1}});
    EXPECT_EQ(Layout(), "");
    EXPECT_EQ(Definition.RowCount(), 2);
    EXPECT_EQ(Definition.GetFloatValue(4, 0), 6.0);
    EXPECT_EQ(Definition.GetIntValue(6, 1), 1);
    EXPECT_EQ(Connections(), (Pairs{{1, 2, 3}, {3, 1, 1}}));
    // Again: the same two beams.
    EXPECT_EQ(Layout(), "");
    EXPECT_EQ(Definition.RowCount(), 2);

    // A pile the model lacks stops the layout; both tables are kept.
    SetConnections({{1, 2, 3}, {2, 7, 1}});
    EXPECT_EQ(Layout(), "Beam connectivity row 2: pile 7 is not a pile of the model (1 to 3)");
    EXPECT_EQ(Definition.RowCount(), 2);
    EXPECT_EQ(Definition.GetIntValue(6, 1), 1);

    GroupData->GBNumber = 1;
    GroupData->GBAuto = 0;
    EXPECT_EQ(Layout(), "");
    EXPECT_EQ(Connections(), (Pairs{{1, 2, 3}, {2, 7, 1}}));
}

TEST_F(CapBeamLayout, TheListOfLinearSections) {
    TGridTable& sections = *MainTables().Sections;
    sections.SetRowCount(3);
    for (int row = 0; row < 3; ++row) {
        sections.SetStringValue(2, row, "S" + std::to_string(row + 1));
        sections.SetIntValue(44, row, row == 1 ? 1 : 0);
    }
    const TBeamSectionList list = BeamSectionList(sections);
    EXPECT_EQ(list.Texts, (std::vector<std::string>{"Section 1,S1", "Section 3,S3"}));
    EXPECT_EQ(list.Index, (std::vector<int>{1, 3}));
    EXPECT_EQ(list.Item, (std::vector<int>{0, -1, 1}));
    EXPECT_EQ(list.Selected(3), 1);
    EXPECT_EQ(list.Selected(0), 0);
    // Section 2 is not listed, 9 does not exist: the first item.
    EXPECT_EQ(list.Selected(2), 0);
    EXPECT_EQ(list.Selected(9), 0);

    for (int row = 0; row < 3; ++row)
        sections.SetIntValue(44, row, 1);
    const TBeamSectionList none = BeamSectionList(sections);
    EXPECT_EQ(none.Texts, (std::vector<std::string>{"Section 0"}));
    EXPECT_EQ(none.nsec(), 0);
    sections.SetRowCount(1);
}

} // namespace
