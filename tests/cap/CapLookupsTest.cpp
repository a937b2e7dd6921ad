#include "CapTablesFixture.h"
#include "cap/CapLookups.h"

namespace {

class CapLookups : public TCapTablesTest {};

TEST_F(CapLookups, NodesAreFoundByNumberAndByPosition) {
    SetNodes({{4, 1.0, 2.0, 3.0}, {9, 0.0, 0.0, 0.0}, {4, 5.0, 5.0, 5.0}});
    EXPECT_EQ(FindNode(4), 0);
    EXPECT_EQ(FindNode(9), 1);
    EXPECT_EQ(FindNode(5), -1);
    const struct {
        double X, Y, Z;
        int Row;
    } points[] = {
        {1.0 + 5e-7, 2.0 - 5e-7, 3.0 + 5e-7, 0},
        {1.0, 2.0 + 2e-6, 3.0, -1},
        {2e-6, 0.0, 0.0, -1},
        {-5e-7, 5e-7, 0.0, 1},
    };
    for (const auto& p : points)
        EXPECT_EQ(FindNodeCoords(p.X, p.Y, p.Z), p.Row) << p.X << " " << p.Y << " " << p.Z;
}

TEST_F(CapLookups, PlatesMatchInTheirCyclicOrderOnly) {
    SetPlates({{1, 9, 9, 9, 9}, {2, 1, 2, 3, 4}});
    const struct {
        std::array<int, 4> Corners;
        int Row;
    } cases[] = {
        {{1, 2, 3, 4}, 1}, {{4, 1, 2, 3}, 1}, {{3, 4, 1, 2}, 1}, {{2, 3, 4, 1}, 1},
        {{4, 3, 2, 1}, -1}, {{1, 3, 2, 4}, -1}, {{1, 2, 3, 5}, -1},
    };
    for (const auto& c : cases) {
        const auto& n = c.Corners;
        EXPECT_EQ(FindElemConnect(n[0], n[1], n[2], n[3]), c.Row)
            << n[0] << n[1] << n[2] << n[3];
    }
}

TEST_F(CapLookups, BeamsMatchInEitherDirection) {
    SetBeams({{1, 5, 6}, {2, 3, 8}});
    EXPECT_EQ(FindBeamConnect(3, 8), 1);
    EXPECT_EQ(FindBeamConnect(8, 3), 1);
    EXPECT_EQ(FindBeamConnect(3, 6), -1);
}

TEST_F(CapLookups, TheLargestNumbersAndTheBeamDialogsStart) {
    // A new model: the placeholder row's 0, so the first beam proposed is 1
    // in the first row.
    EXPECT_EQ(GetMaxBeam(), 0);
    TBeamDialogStart start = AddBeamStart();
    EXPECT_EQ((std::array{start.kodeinsert, start.elemnumber, start.elemindex}),
              (std::array{0, 1, 1}));

    SetBeams({{12, 1, 2}, {30, 2, 3}, {7, 3, 4}});
    SetNodes({{-1, 0, 0, 0}, {-5, 0, 0, 0}});
    EXPECT_EQ(GetMaxBeam(), 30);
    EXPECT_EQ(GetMaxNode(), -1);
    EXPECT_EQ(GetMaxPlate(), 0);
    start = AddBeamStart();
    EXPECT_EQ((std::array{start.kodeinsert, start.elemnumber, start.elemindex}),
              (std::array{0, 4, 31}));
    start = EditBeamStart(2);
    EXPECT_EQ((std::array{start.kodeinsert, start.elemnumber, start.elemindex}),
              (std::array{1, 0, 12}));
    EXPECT_EQ(EditBeamStart(0).kodeinsert, 2);
    MainTables().BeamConnect->SetRowCount(0);
    EXPECT_EQ(GetMaxBeam(), 0);
}

} // namespace
