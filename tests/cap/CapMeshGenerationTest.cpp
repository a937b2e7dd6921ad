/*
 * Checks how GenerFEM turns the two tables of grid lines into the nodes, plates and beams of a
 * cap, for rectangular and circular layouts. A test fills the Y and Z tables with SetGrids, runs
 * Generate, then reads the connectivity back through Plates and Beams and the counts and cap sizes
 * from GroupData. The grids have to be set first, because the arguments of Generate carry no line
 * coordinates. The tables outlive a call, so a second Generate in one test must replace what the
 * first one left.
 */
#include "CapTablesFixture.h"
#include "cap/CapMeshGeneration.h"

#include <cmath>
#include <numbers>

namespace {

class CapMeshGeneration : public TCapTablesTest {
protected:
    // In a circular layout Coordinate is not a Y or Z value: the Y list then holds the centre and
    // the radii, and the Z list holds angles in radians.
    struct TLine {
        double Coordinate;
        int Internal;
    };

    static void SetGrid(TGridTable& table, const std::vector<TLine>& lines) {
        // The rows must exist before their cells are written; sizing the table also drops rows
        // left by a longer list.
        table.SetRowCount(static_cast<int>(lines.size()));
        for (int row = 0; row < table.RowCount(); ++row) {
            table.SetFloatValue(0, row, lines[row].Coordinate);
            table.SetIntValue(1, row, lines[row].Internal);
        }
    }
    static void SetGrids(const std::vector<TLine>& ys, const std::vector<TLine>& zs) {
        SetGrid(*MainTables().GridCoordinatesY, ys);
        SetGrid(*MainTables().GridCoordinatesZ, zs);
    }

    // Corners or ends as node numbers, row by row, from column 2.
    template <size_t N> static std::vector<std::array<int, N>> Connect(const TGridTable& table) {
        // Sized by the rows of the table, not by NPLATES or NBEAMS, so the placeholder row of an
        // empty table comes back as a row of zeros.
        std::vector<std::array<int, N>> rows(table.RowCount());
        for (int row = 0; row < table.RowCount(); ++row)
            for (size_t k = 0; k < N; ++k)
                rows[row][k] = table.GetIntValue(2 + static_cast<int>(k), row);
        return rows;
    }
    static std::vector<std::array<int, 4>> Plates() { return Connect<4>(*MainTables().PlateConnect); }
    static std::vector<std::array<int, 2>> Beams() { return Connect<2>(*MainTables().BeamConnect); }

    // The fixed arguments all differ, so a value in the wrong place shows up: 2 is the plate
    // section, 3 the beam section, -1.5 the X of the nodes, 2.5 the thickness CapD, and 0.25 and
    // -0.75 go to column 6 of the plates and of the beams.
    static bool Generate(int shape, int plates, int beams, int intbeam) {
        return GenerFEM(*GroupData, shape, plates, beams, intbeam, 2, 3, -1.5, 2.5, 0.25, -0.75);
    }
};

TEST_F(CapMeshGeneration, ARectangularGridWithPlatesAndAllBeams) {
    SetGrids({{0, 0}, {1, 1}, {3, 0}}, {{0, 0}, {2, 1}, {4, 1}, {5, 0}});
    ASSERT_TRUE(Generate(1, 1, 1, 1));
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    ASSERT_EQ(nodes.RowCount(), 12);
    EXPECT_EQ(GroupData->NNODESC, 12);
    // Z varies fastest.
    EXPECT_EQ(nodes.GetIntValue(0, 5), 6);
    EXPECT_EQ(nodes.GetFloatValue(1, 5), -1.5);
    EXPECT_EQ(nodes.GetFloatValue(2, 5), 1.0);
    EXPECT_EQ(nodes.GetFloatValue(3, 5), 2.0);

    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 6u);
    // Corners go along Z first, then across to the next Y line, which is 4 numbers further on.
    EXPECT_EQ(plates[0], (std::array{1, 2, 6, 5}));
    EXPECT_EQ(plates[5], (std::array{7, 8, 12, 11}));
    const TGridTable& plateTable = *MainTables().PlateConnect;
    EXPECT_EQ(plateTable.GetIntValue(0, 5), 6);
    EXPECT_EQ(plateTable.GetIntValue(1, 5), 2);
    EXPECT_EQ(plateTable.GetFloatValue(6, 5), 0.25);
    EXPECT_EQ(plateTable.GetFloatValue(7, 5), 0.0);

    const auto beams = Beams();
    // Three beams along Z on each of 3 Y lines make 9, and two along Y on each of 4 Z lines make
    // 8. The Z beams come first, so the Y beams start at index 9.
    ASSERT_EQ(beams.size(), 17u);
    EXPECT_EQ(GroupData->NBEAMS, 17);
    EXPECT_EQ(std::vector(beams.begin(), beams.begin() + 5),
              (std::vector<std::array<int, 2>>{{1, 2}, {2, 3}, {3, 4}, {5, 6}, {6, 7}}));
    EXPECT_EQ(std::vector(beams.begin() + 9, beams.begin() + 14),
              (std::vector<std::array<int, 2>>{{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}}));
    const TGridTable& beamTable = *MainTables().BeamConnect;
    EXPECT_EQ(beamTable.GetIntValue(1, 16), 3);
    EXPECT_EQ(beamTable.GetFloatValue(6, 16), -0.75);
    EXPECT_EQ(beamTable.GetFloatValue(9, 16), 0.0);

    // Length and width are the spans between the outer lines: 3 - 0 in Y and 5 - 0 in Z.
    EXPECT_EQ((std::array{GroupData->CapL, GroupData->CapW, GroupData->CapD}),
              (std::array{3.0, 5.0, 2.5}));
    EXPECT_TRUE(GroupData->KodeNnodes && GroupData->KodeNplate && GroupData->KodeNbeams);
}

// The centre node 5 of the 3 x 3 grid has neither a plate nor a boundary beam, so it goes and the
// numbers after it move down by one, in the beams as well: 7-8 becomes 6-7. The plate set
// beforehand must disappear too.
TEST_F(CapMeshGeneration, BoundaryBeamsWithoutPlatesDropTheInnerNodes) {
    SetGrids({{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}, {2, 0}});
    SetPlates({{1, 1, 2, 3, 4}});
    ASSERT_TRUE(Generate(1, 0, 1, 0));
    EXPECT_EQ(Beams(), (std::vector<std::array<int, 2>>{
                           {1, 2}, {2, 3}, {6, 7}, {7, 8}, {1, 4}, {3, 5}, {4, 6}, {5, 8}}));
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    ASSERT_EQ(nodes.RowCount(), 8);
    EXPECT_EQ(GroupData->NNODESC, 8);
    // The former node 6 (Y 1, Z 2) is node 5.
    EXPECT_EQ(nodes.GetIntValue(0, 4), 5);
    EXPECT_EQ(nodes.GetFloatValue(2, 4), 1.0);
    EXPECT_EQ(nodes.GetFloatValue(3, 4), 2.0);
    // No plates: the table keeps only its placeholder.
    EXPECT_EQ(GroupData->NPLATES, 0);
    EXPECT_FALSE(GroupData->KodeNplate);
    EXPECT_EQ(MainTables().PlateConnect->RowCount(), 1);
    EXPECT_EQ(Plates()[0], (std::array{0, 0, 0, 0}));
}

TEST_F(CapMeshGeneration, OtherBeamChoicesOfARectangularGrid) {
    SetGrids({{0, 0}, {1, 1}, {2, 0}}, {{0, 0}, {1, 1}, {2, 0}});
    // Boundary beams with plates keep every node.
    ASSERT_TRUE(Generate(1, 1, 1, 0));
    EXPECT_EQ(Beams().size(), 8u);
    EXPECT_EQ(GroupData->NNODESC, 9);
    // Any other choice: the beams of the last Z line only.
    ASSERT_TRUE(Generate(1, 1, 1, 2));
    // These run along Y at Z 2, whose nodes are 3, 6 and 9.
    EXPECT_EQ(Beams(), (std::vector<std::array<int, 2>>{{3, 6}, {6, 9}}));
    // No beams.
    ASSERT_TRUE(Generate(1, 1, 0, 1));
    EXPECT_EQ(GroupData->NBEAMS, 0);
    EXPECT_FALSE(GroupData->KodeNbeams);
    EXPECT_EQ(GroupData->NPLATES, 4);
}

TEST_F(CapMeshGeneration, CircularLayouts) {
    const double pi = std::numbers::pi;
    std::vector<TLine> angles;
    for (int a = 0; a < 8; ++a)
        angles.push_back({a * pi / 4, 0});
    // Rows 0 and 1 of the Y table are the centre (10, 20), row 2 is radius 0 and row 3 the only
    // ring, of radius 1.5. With 8 angles that gives 1 + 8 nodes.
    SetGrids({{10, 0}, {20, 0}, {0, 0}, {1.5, 0}}, angles);
    ASSERT_TRUE(Generate(2, 1, 1, 0));
    const TGridTable& nodes = *MainTables().NodeCoordinates;
    ASSERT_EQ(nodes.RowCount(), 9);
    EXPECT_EQ(nodes.GetFloatValue(2, 0), 10.0);
    EXPECT_EQ(nodes.GetFloatValue(3, 0), 20.0);
    // Angles run clockwise: node 4 at pi/2 lies at -Z.
    EXPECT_NEAR(nodes.GetFloatValue(2, 3), 10.0, 1e-12);
    EXPECT_NEAR(nodes.GetFloatValue(3, 3), 18.5, 1e-12);
    // A plate at the centre spans two angle steps and takes three ring nodes, so 8 angles make 4
    // plates, and the last one closes on node 2.
    EXPECT_EQ(Plates(), (std::vector<std::array<int, 4>>{
                            {1, 2, 3, 4}, {1, 4, 5, 6}, {1, 6, 7, 8}, {1, 8, 9, 2}}));
    const auto beams = Beams();
    // Four spokes to every second ring node, then 8 beams around the ring.
    ASSERT_EQ(beams.size(), 12u);
    EXPECT_EQ(std::vector(beams.begin(), beams.begin() + 4),
              (std::vector<std::array<int, 2>>{{1, 2}, {1, 4}, {1, 6}, {1, 8}}));
    EXPECT_EQ(beams[11], (std::array{9, 2}));
    EXPECT_NEAR(GroupData->CapL, 3.0, 1e-12);
    EXPECT_NEAR(GroupData->CapW, 3.0, 1e-12);

    // A second ring of radius 2 adds nodes 10 to 17 outside nodes 2 to 9. Between the rings a
    // plate spans one angle step, so there are 4 + 8 plates.
    SetGrids({{0, 0}, {0, 0}, {0, 0}, {1, 0}, {2, 0}}, angles);
    ASSERT_TRUE(Generate(2, 1, 1, 0));
    EXPECT_EQ(GroupData->NNODESC, 17);
    const auto plates = Plates();
    ASSERT_EQ(plates.size(), 12u);
    EXPECT_EQ(plates[4], (std::array{2, 10, 11, 3}));
    EXPECT_EQ(plates[11], (std::array{9, 17, 10, 2}));
    // 4 spokes, 8 beams on each of the 2 rings and 8 radial beams between them.
    ASSERT_EQ(Beams().size(), 28u);
    EXPECT_EQ(Beams()[27], (std::array{9, 17}));
    EXPECT_NEAR(GroupData->CapL, 4.0, 1e-12);
    EXPECT_NEAR(GroupData->CapW, 4.0, 1e-12);
}

TEST_F(CapMeshGeneration, AGridThatDescribesNoMeshChangesNothing) {
    SetGridNodes(2, 2);
    SetPlates({{1, 1, 2, 4, 3}});
    GroupData->CapL = 7;
    // Taken before the loop, because the refused calls must leave these cells as they are; the
    // grid tables themselves are changed by the test.
    const auto nodes = Cells(*MainTables().NodeCoordinates);
    const struct {
        int Shape;
        std::vector<TLine> Ys, Zs;
    } cases[] = {
        {1, {{0, 0}}, {{0, 0}, {1, 0}}},
        {1, {{0, 0}, {1, 0}}, {{0, 0}}},
        {2, {{0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {1, 0}}},          // no ring
        {2, {{0, 0}, {0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}}, // odd angles
        {1, std::vector<TLine>(101, {0, 0}), std::vector<TLine>(101, {0, 0})}, // 10201 nodes
    };
    for (const auto& c : cases) {
        SetGrids(c.Ys, c.Zs);
        EXPECT_FALSE(Generate(c.Shape, 1, 1, 1)) << c.Ys.size() << " x " << c.Zs.size();
    }
    EXPECT_EQ(Cells(*MainTables().NodeCoordinates), nodes);
    EXPECT_EQ(GroupData->NPLATES, 1);
    EXPECT_EQ(GroupData->CapL, 7.0);
    // Generate passes 2.5 as thickness, so a zero here shows that a refused call does not store
    // even its plain arguments.
    EXPECT_EQ(GroupData->CapD, 0.0);
}

} // namespace
