#include "CapTablesFixture.h"
#include "cap/CapDeletion.h"
#include "cap/CapMeshBuild.h"
#include "cap/CapModel.h"
#include "cap/SetKinds.h"
#include "support/RecordingMainServices.h"

namespace {

class CapDeletion : public TInstalledCapModelTest {
protected:
    // Five 3-D piles whose head X is 10 times their number.
    static void FivePiles() {
        TMainTables& t = MainTables();
        GroupData->K2D3D = 3;
        t.PileGroup3D->SetRowCount(5);
        t.Pile3Dxyzt->SetRowCount(5);
        for (int row = 0; row < 5; ++row)
            t.Pile3Dxyzt->SetFloatValue(0, row, 10.0 * (row + 1));
        GroupData->NPILEST = 5;
    }

    static std::vector<double> HeadX() {
        const TGridTable& heads = *MainTables().Pile3Dxyzt;
        std::vector<double> x;
        for (int row = 0; row < heads.RowCount(); ++row)
            x.push_back(heads.GetFloatValue(0, row));
        return x;
    }

    static std::vector<int> Numbers(const TGridTable& table) {
        std::vector<int> numbers;
        for (int row = 0; row < table.RowCount(); ++row)
            numbers.push_back(table.GetIntValue(0, row));
        return numbers;
    }
};

TEST_F(CapDeletion, PilesGoFromBothTablesAndTheRestMoveUp) {
    FivePiles();
    DeleteObjects(TDeletion::Piles, Mesh, {{2, 4}, {}, {}, {}});
    EXPECT_EQ(HeadX(), (std::vector<double>{10, 30, 50}));
    EXPECT_EQ(MainTables().PileGroup3D->RowCount(), 3);
    EXPECT_EQ(GroupData->NPILEST, 3);
    EXPECT_EQ(Services.Calls.back(), "SetDataChanged(1)");

    // Every pile, below the tables' least row count.
    DeleteObjects(TDeletion::Piles, Mesh, {{1, 2, 3}, {}, {}, {}});
    EXPECT_EQ(MainTables().PileGroup3D->RowCount(), 0);
    EXPECT_EQ(MainTables().Pile3Dxyzt->RowCount(), 0);
    EXPECT_EQ(GroupData->NPILEST, 0);
}

// A node goes only while no plate and no beam of the mesh as it stood before
// the command uses it.
TEST_F(CapDeletion, NodesInUseStay) {
    SetGridNodes(3, 2); // 1 to 6
    SetPlates({{1, 1, 2, 5, 4}});
    SetBeams({{1, 2, 3}});
    Build();
    // What went is what is told, not what was selected.
    EXPECT_EQ(DeletionStatusText(DeleteObjects(TDeletion::Nodes, Mesh, {{}, {1, 3, 6}, {}, {}})),
              "1 node deleted");
    EXPECT_EQ(Numbers(*MainTables().NodeCoordinates), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(GroupData->NNODESC, 5);
    EXPECT_EQ(Mesh.nnodes, 5);

    // The plate and its corners together: the corners stay, unconnected,
    // until "Delete Unconnected Nodes"; the beam keeps 2 and 3.
    EXPECT_EQ(DeletionStatusText(
                  DeleteObjects(TDeletion::AllSelected, Mesh, {{}, {1, 2, 4, 5}, {1}, {}})),
              "1 plate deleted");
    EXPECT_EQ(MainTables().PlateConnect->RowCount(), 0);
    EXPECT_EQ(Numbers(*MainTables().NodeCoordinates), (std::vector<int>{1, 2, 3, 4, 5}));
    DeleteObjects(TDeletion::UnconnectedNodes, Mesh, {});
    EXPECT_EQ(Numbers(*MainTables().NodeCoordinates), (std::vector<int>{2, 3}));
    EXPECT_EQ(Mesh.nnodes, 2);
    EXPECT_EQ(Mesh.BeamsConnect[0], (std::array{0, 1}));
}

TEST_F(CapDeletion, PlatesAndBeamsKeepTheNumbersTheyStore) {
    SetGridNodes(3, 2);
    SetPlates({{1, 1, 2, 5, 4}, {2, 2, 3, 6, 5}});
    SetBeams({{5, 1, 2}, {6, 2, 3}, {7, 3, 6}});
    Build();
    DeleteObjects(TDeletion::Plates, Mesh, {{}, {}, {1}, {}});
    DeleteObjects(TDeletion::Beams, Mesh, {{}, {}, {}, {1, 3}});
    EXPECT_EQ(Numbers(*MainTables().PlateConnect), (std::vector<int>{2}));
    EXPECT_EQ(Numbers(*MainTables().BeamConnect), (std::vector<int>{6}));
    EXPECT_EQ(GroupData->NPLATES, 1);
    EXPECT_EQ(GroupData->NBEAMS, 1);
    EXPECT_EQ(Mesh.nelemns, 1);
    EXPECT_EQ(Mesh.ntbeams, 1);
}

TEST(DeletionStatus, NamesEachKindThatWentWithItsCount) {
    const std::pair<TDeletionCounts, const char*> cases[] = {
        {{2, 0, 0, 0}, "2 piles deleted"},
        {{1, 0, 0, 0}, "1 pile deleted"},
        {{0, 0, 1, 1}, "1 plate, 1 beam deleted"},
        {{3, 4, 2, 1}, "3 piles, 2 plates, 1 beam, 4 nodes deleted"},
        {{0, 0, 0, 0}, "Nothing deleted"},
    };
    for (const auto& [counts, text] : cases)
        EXPECT_EQ(DeletionStatusText(counts), text);
}

// A named pile set that names a pile the deletion renumbers is listed under
// the question; sets that name only piles before it are not.
TEST_F(CapDeletion, TheQuestionListsSetsThatWouldNameOtherPiles) {
    FivePiles();
    TGridTable& sets = SetTable(0);
    sets.SetRowCount(3);
    sets.SetStringValue(SetColumn::Name, 1, "FRONT");
    sets.SetStringValue(SetColumn::Name, 2, "BACK");
    auto members = [&](int row, std::vector<int> numbers) {
        TGridTable& list = *sets.GetDataValue(SetColumn::Members, row);
        list.SetRowCount(static_cast<int>(numbers.size()));
        for (int m = 0; m < list.RowCount(); ++m)
            list.SetIntValue(0, m, numbers[m]);
    };
    members(1, {1, 2});
    members(2, {4, 5});

    const std::string question = "Click OK if you want to proceed with pile(s) deletion";
    EXPECT_EQ(DeletionQuestion(TDeletion::Piles, {{4}, {}, {}, {}}),
              question + "\r\rThese name piles by number and will name other piles after the "
                         "deletion:\rPile set 3 (BACK)");
    EXPECT_EQ(DeletionQuestion(TDeletion::Piles, {{5, 6}, {}, {}, {}}).find("FRONT"),
              std::string::npos);
    EXPECT_EQ(DeletionQuestion(TDeletion::Plates, {{1}, {}, {1}, {}}),
              "Click OK if you want to proceed with deletion of selected Plates");
}

} // namespace
