// The rigid links of the flexible cap: master to slaves named by number,
// "ALL" or a node set.

#include "CapScene.h"
#include "ViewFixture.h"

#include "model/MainServices.h"

#include <set>
#include <string>
#include <utility>

using namespace CapScene;

namespace {

// Checks which rigid links the view draws from a master node to its slaves. SetRigidSets and
// AddNodeSet write the tables, and Links() draws and turns the recorded shapes back into pairs of
// node numbers, which works because each node's Y equals its number. The number of sets to draw is
// held apart from the table, in MainServices, so it has to be kept in step with the rows.
class Dlg3DViewRigidLinksTest : public TViewFixture {
protected:
    void SetUp() override {
        TViewFixture::SetUp();
        // Links() needs Y to come back unscaled, since it reads it as a node number.
        GroupData->SetSIUnits(true);
        // Nodes 1 to 10 at Y = their number.
        for (int n = 1; n <= 10; ++n)
            AddNode(CapModel().Mesh(), n, 0.0, n, 0.0);
        MainTables().RigidSet->SetRowCount(0);
        MainTables().NOdeSets2->SetRowCount(1);
        MainTables().NOdeSets2->SetStringValue(0, 0, "ALL");
        View().ShowPileCapRigidLinks = true;
    }
    void TearDown() override {
        // The count lives outside the fixture, so it is reset here to keep it from reaching the
        // next test.
        MainServices().Setntlinks(0);
        TViewFixture::TearDown();
    }
    // Rigid set rows of a master and its slave entries; ntlinks their count.
    void SetRigidSets(const std::vector<std::pair<int, std::vector<std::string>>>& sets) {
        TGridTable& table = *MainTables().RigidSet;
        table.SetRowCount(static_cast<int>(sets.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            const auto& [master, slaves] = sets[static_cast<std::size_t>(row)];
            table.SetIntValue(0, row, master);
            TGridTable& entries = *table.GetDataValue(1, row);
            // The slaves are a table nested in column 1 of the master's row, one text entry for
            // each slave.
            entries.SetRowCount(static_cast<int>(slaves.size()));
            for (int s = 0; s < entries.RowCount(); ++s)
                entries.SetStringValue(0, s, slaves[static_cast<std::size_t>(s)]);
        }
        MainServices().Setntlinks(table.RowCount());
    }
    void AddNodeSet(const std::string& name, const std::vector<int>& members, int count) {
        TGridTable& sets = *MainTables().NOdeSets2;
        const int row = sets.RowCount();
        sets.SetRowCount(row + 1);
        sets.SetStringValue(0, row, name);
        // The count is stored apart from the member list, so a test can give a set members and
        // still a count of 0.
        sets.SetIntValue(1, row, count);
        TGridTable& list = *sets.GetDataValue(2, row);
        list.SetRowCount(static_cast<int>(members.size()));
        for (int r = 0; r < list.RowCount(); ++r)
            list.SetIntValue(0, r, members[static_cast<std::size_t>(r)]);
    }
    // The links drawn, as (from Y, to Y), i.e. node numbers here.
    std::multiset<std::pair<int, int>> Links() {
        GL.ClearGeometry();
        View().DrawRigidLinks();
        // A multiset keeps duplicates, so a link drawn twice would show. The 16 points are eight
        // separate segments, of which the first and last points are the link's ends.
        std::multiset<std::pair<int, int>> links;
        for (const auto& shape : GL.Shapes) {
            EXPECT_EQ(shape.Mode, static_cast<unsigned>(GLC::LINES));
            EXPECT_EQ(shape.Points.size(), 16u);
            EXPECT_EQ(shape.Colour, (TGeometryGlWindow::TColour{0, 0.5, 0.5, 1}));
            links.insert({static_cast<int>(shape.Points.front()[1]),
                          static_cast<int>(shape.Points.back()[1])});
        }
        return links;
    }
};

TEST_F(Dlg3DViewRigidLinksTest, AllLinksTheMasterToEveryOtherNode) {
    SetRigidSets({{5, {"ALL"}}});
    const auto links = Links();
    EXPECT_EQ(links.size(), 9u);
    EXPECT_EQ(links.count({5, 5}), 0u);
    EXPECT_EQ(links.count({5, 10}), 1u);
}

TEST_F(Dlg3DViewRigidLinksTest, ANodeSetLinksItsMembersButNotTheMaster) {
    // Three sets share the name. The first has a count of 0 and is passed over, the second is
    // used, and the third adds nothing, so node 9 isn't linked.
    AddNodeSet("EDGE", {1, 2}, 0);
    AddNodeSet("EDGE", {5, 6, 7}, 3);
    AddNodeSet("EDGE", {9}, 1);
    SetRigidSets({{5, {"EDGE"}}});
    EXPECT_EQ(Links(), (std::multiset<std::pair<int, int>>{{5, 6}, {5, 7}}));
}

TEST_F(Dlg3DViewRigidLinksTest, EntriesAreNumbersOnlyWhenAllDigits) {
    AddNodeSet("+7", {8}, 1);
    // Naming the master by number draws a link to itself, whereas "ALL" or a set leaves the master
    // out.
    SetRigidSets({{5, {"7", "+7", "all", "", "99", "5"}}});
    // "+7" is a set name; "all" no set; the empty entry and node 99 draw
    // nothing; "5" is a link of no length.
    EXPECT_EQ(Links(), (std::multiset<std::pair<int, int>>{{5, 7}, {5, 8}, {5, 5}}));
}

TEST_F(Dlg3DViewRigidLinksTest, MastersOfZeroOrBelowAndRowsBeyondTheCountDrawNothing) {
    // An invalid master skips its own row only; the third row is still drawn.
    SetRigidSets({{0, {"7"}}, {-3, {"ALL"}}, {2, {"3"}}});
    EXPECT_EQ(Links(), (std::multiset<std::pair<int, int>>{{2, 3}}));
    MainServices().Setntlinks(0);
    EXPECT_TRUE(Links().empty());
    // The count is restored so that the switched-off flag alone explains the empty result.
    MainServices().Setntlinks(3);
    View().ShowPileCapRigidLinks = false;
    EXPECT_TRUE(Links().empty());
}

TEST_F(Dlg3DViewRigidLinksTest, WithTheDeformedShapeTheLinksFollowTheNodes) {
    TCapMesh& mesh = CapModel().Mesh();
    mesh.NodeResults.assign(10, std::vector<double>(6, 0.0));
    // Row 6 is node 7 and column 1 its Y displacement. Scaled by dFactor, the link's end moves to
    // 7 + 2 * 0.5 = 8.
    mesh.NodeResults[6][1] = 0.5;
    mesh.NodeResultsKode.assign(10, 1);
    mesh.nnodesres = 10;
    View().ShowDeformedShape = true;
    View().dFactor = 2.0;
    SetRigidSets({{5, {"7"}}});
    GL.ClearGeometry();
    View().DrawRigidLinks();
    ASSERT_EQ(GL.Shapes.size(), 1u);
    EXPECT_DOUBLE_EQ(GL.Shapes[0].Points.back()[1], 8.0);
}

} // namespace
