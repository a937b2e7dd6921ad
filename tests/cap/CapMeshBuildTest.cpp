#include "CapTablesFixture.h"
#include "cap/CapMeshBuild.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::Each;

namespace {

using TCodes = std::vector<std::array<int, 4>>;

class CapMeshBuild : public TCapTablesTest {
protected:
    // Four plates on a 3 x 3 grid of nodes, all numbered counter-clockwise.
    static void SetTwoByTwoPlates() {
        SetGridNodes(3, 3);
        SetPlates({{11, 1, 2, 5, 4}, {12, 2, 3, 6, 5}, {13, 4, 5, 8, 7}, {14, 5, 6, 9, 8}});
    }
};

TEST_F(CapMeshBuild, TwoByTwoPlatesShareTheirInteriorEdgesOnce) {
    SetTwoByTwoPlates();
    AutoFEM(Mesh, *GroupData);
    ASSERT_EQ(Mesh.nnodes, 9);
    ASSERT_EQ(Mesh.nelemns, 4);
    EXPECT_EQ(Mesh.ntbeams, 0);
    EXPECT_EQ(Mesh.EdgeCodes, (TCodes{{0, 1, 1, 0}, {0, 0, 1, 2}, {2, 1, 0, 0}, {2, 0, 0, 2}}));
    EXPECT_THAT(Mesh.NodeElemNumber, ElementsAre(1, 2, 1, 2, 4, 2, 1, 2, 1));
    EXPECT_THAT(Mesh.NodeElemIndex[4], ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Mesh.NodeElemIndex[5], ElementsAre(1, 3));
    // Plates and no beams: no node has a beam.
    EXPECT_THAT(Mesh.NodeBeamNumber, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(Mesh.ElemIndex, ElementsAre(11, 12, 13, 14));
    EXPECT_EQ(Mesh.ElemConnect[3], (std::array{4, 5, 8, 7}));
    EXPECT_EQ((std::array{Mesh.CapYMin, Mesh.CapYMax, Mesh.CapZMin, Mesh.CapZMax}),
              (std::array{0.0, 2.0, 0.0, 2.0}));
    EXPECT_EQ((std::array{Mesh.nmxnodes, Mesh.nmnnodes}), (std::array{9, 1}));
}

TEST_F(CapMeshBuild, OnlyEdgesRunInOppositeDirectionsAreShared) {
    SetGridNodes(3, 2);
    struct TCase {
        const char* Name;
        std::vector<TPlate> Plates;
        TCodes Codes;
    };
    const TCase cases[] = {
        {"one plate turned the other way", {{1, 1, 2, 5, 4}, {2, 5, 6, 3, 2}},
         {{0, 0, 0, 0}, {0, 0, 0, 0}}},
        // The search goes on after the first partner: both later plates
        // that run the edge 2-5 backwards are partners.
        {"two partners", {{1, 1, 2, 5, 4}, {2, 5, 2, 3, 6}, {3, 3, 6, 5, 2}},
         {{0, 1, 0, 0}, {2, 0, 0, 0}, {0, 0, 2, 0}}},
        // Plate 3 runs 2-5 as plate 1 does; its partner on plate 2 is taken.
        {"a partner pairs once", {{1, 1, 2, 5, 4}, {2, 5, 2, 3, 6}, {3, 2, 5, 6, 3}},
         {{0, 1, 0, 0}, {2, 1, 1, 1}, {0, 2, 2, 2}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetPlates(c.Plates);
        AutoFEM(Mesh, *GroupData);
        EXPECT_EQ(Mesh.EdgeCodes, c.Codes);
    }
}

TEST_F(CapMeshBuild, BeamsAloneSpanTheExtentWithTheNodesTheyUse) {
    SetNodes({{1, 0, -3, 1}, {2, 0, 4, 1}, {3, 0, 4, 6}, {4, 0, 50, -50}});
    SetBeams({{7, 1, 2}, {8, 2, 3}});
    GroupData->NPLATES = 0;
    AutoFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.nelemns, 0);
    EXPECT_THAT(Mesh.NodeElemNumber, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(Mesh.NodeBeamNumber, ElementsAre(1, 2, 1, 0));
    EXPECT_THAT(Mesh.NodeBeamIndex[1], ElementsAre(0, 1));
    EXPECT_EQ(Mesh.BeamsConnect[1], (std::array{1, 2}));
    // Node 4 is used by nothing and does not widen the extent.
    EXPECT_EQ((std::array{Mesh.CapYMin, Mesh.CapYMax, Mesh.CapZMin, Mesh.CapZMax}),
              (std::array{-3.0, 4.0, 1.0, 6.0}));

    // The last beam deleted: no beams, though the arrays keep them; an
    // extent of no node used stays as it was.
    GroupData->NBEAMS = 0;
    AutoFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.ntbeams, 0);
    EXPECT_EQ(Mesh.BeamsConnect.size(), 2u);
    EXPECT_THAT(Mesh.NodeBeamNumber, Each(0));
    EXPECT_EQ(Mesh.CapYMax, 4.0);
}

TEST_F(CapMeshBuild, NodeNumbersThatNoNodeHasAreLeftOut) {
    std::vector<TNode> nodes;
    for (int n = 1; n <= 10; ++n)
        nodes.push_back({n, 0.0, double(n), 0.0});
    nodes.push_back({5, 0.0, 100.0, 100.0}); // a second node 5
    SetNodes(nodes);
    SetPlates({{1, 2, 3, 99, 4}, {2, 4, 99, 3, 5}});
    SetBeams({{1, 99, 6}, {2, 5, 9}});
    AutoFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.ElemConnect[0], (std::array{1, 2, -1, 3}));
    EXPECT_EQ(Mesh.BeamsConnect[0], (std::array{-1, 5}));
    // Node 0 is not touched by the missing node; number 5 means its first row.
    EXPECT_EQ(Mesh.NodeElemNumber[0], 0);
    EXPECT_EQ(Mesh.NodeBeamNumber[0], 0);
    EXPECT_EQ(Mesh.BeamsConnect[1], (std::array{4, 8}));
    EXPECT_EQ(Mesh.NodeElemNumber[10], 0);
    // The edges through the missing node are nobody's partners.
    EXPECT_EQ(Mesh.EdgeCodes, (TCodes{{0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ((std::array{Mesh.CapYMin, Mesh.CapYMax}), (std::array{2.0, 9.0}));
}

TEST_F(CapMeshBuild, InitFEMAlsoSetsTheSectionsBeamsMayUse) {
    SetTwoByTwoPlates();
    GroupData->NSECTPR = 3;
    MainTables().Sections->SetRowCount(3);
    GroupData->NPLATEPR = 2;
    MainTables().PlateSectionProps->SetRowCount(2);
    Mesh.nelemip = 9;
    InitFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.nsectpr, 3);
    EXPECT_EQ(Mesh.nmater, 2);
    EXPECT_EQ(Mesh.nelemip, 4);
    EXPECT_EQ(Mesh.nelemns, 4);

    GroupData->NSECTPR = 5;
    AutoFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.nsectpr, 3);
    GroupData->NSECTPR = 0;
    InitFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.nsectpr, 0);
}

TEST_F(CapMeshBuild, ResetFEMZeroesTheCountsAndKeepsTheArrays) {
    SetTwoByTwoPlates();
    AutoFEM(Mesh, *GroupData);
    Mesh.nmater = 1;
    ResetFEM(Mesh);
    EXPECT_EQ((std::array{Mesh.nnodes, Mesh.nelemns, Mesh.nmater, Mesh.ntbeams}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ(Mesh.NodeCoords.size(), 9u);

    // A model without nodes builds no node part; plates then name no node.
    GroupData->NNODESC = 0;
    AutoFEM(Mesh, *GroupData);
    EXPECT_EQ(Mesh.nnodes, 0);
    EXPECT_EQ(Mesh.nelemns, 4);
    EXPECT_EQ(Mesh.ElemConnect[0], (std::array{-1, -1, -1, -1}));
    EXPECT_EQ(Mesh.CapYMax, 2.0);
}

} // namespace
