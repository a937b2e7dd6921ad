// The plate interpolation of the flexible cap, the plate search and the
// section cut across the cap.

#include "ViewFixture.h"

#include "cap/CapResultFiles.h"
#include "platform/TextFile.h"
#include "support/GridCapMesh.h"
#include "support/TempDir.h"
#include "support/TestSceneResults.h"
#include "view3d/PlateSearch.h"

#include <cmath>
#include <random>

namespace {

// Plate coordinates run from -1 to 1; the small margin lets a point on an edge pass in spite of
// rounding.
constexpr double kEdge = 1.0 + 1e-10;

// A flat n x n mesh of 1 m plates in the plane X = 0, node (a, b) at Y = a,
// Z = b; plates in rows a * n + b.
void FlatGrid(TCapMesh& mesh, int n) {
    // There are n + 1 nodes along each side, and node (a, b) has the number a * (n + 1) + b. For n
    // = 2 plate 0 has the corners 0, 3, 4, 1, so psi runs along Y and eta along Z.
    BuildGridCapMesh(mesh, n, n, [](int a, int b) {
        return std::array<double, 3>{0.0, double(a), double(b)};
    });
}

// Tests build the mesh first, because the result tables are sized from its node and plate counts.
// Then they fill in results, lay the cut, which finds the plate of each station, and finally ask
// for the values.
class SectionCutTest : public TViewFixture {
protected:
    TCapMesh& Mesh() { return CapModel().Mesh(); }

    // Node results of every node: slab moment yy (column 12) and
    // displacement X (column 0) from f(node); plate results at four
    // integration points whose moment yy is g(plate, point).
    template <class F> void NodeValues(F f) {
        TCapMesh& m = Mesh();
        m.NodeResults.assign(static_cast<std::size_t>(m.nnodes) + 1, std::vector<double>(23, 0.0));
        // Code 1 marks a node or plate as having results.
        m.NodeResultsKode.assign(static_cast<std::size_t>(m.nnodes) + 1, 1);
        for (int i = 0; i < m.nnodes; ++i) {
            m.NodeResults[std::size_t(i)][12] = f(i);
            m.NodeResults[std::size_t(i)][0] = f(i);
        }
    }
    // Integration points at (Y, Z) of the plate's corners pulled halfway to
    // its centre, in model units, with the moment yy g(plate, point).
    template <class G> void PlatePoints(G g) {
        TCapMesh& m = Mesh();
        m.nelemip = 4;
        m.ElemResults.assign(static_cast<std::size_t>(m.nelemns) + 1,
                             std::vector<std::vector<double>>(4, std::vector<double>(14, 0.0)));
        m.ElemResultsKode.assign(static_cast<std::size_t>(m.nelemns) + 1, 1);
        for (int e = 0; e < m.nelemns; ++e) {
            const TPlateCornerPoints c = PlateCornerPoints(m, e);
            // The centre is the mean of the four corners, which also holds for a warped plate.
            TPlatePoint centre{};
            for (const auto& p : c)
                for (std::size_t a = 0; a < 3; ++a)
                    centre[a] += p[a] / 4;
            for (std::size_t j = 0; j < 4; ++j) {
                auto& row = m.ElemResults[std::size_t(e)][j];
                // For the unit plate from 0 to 1, corner 0 and centre 0.5 give 0.25. Columns 1 and
                // 2 of a point's row hold Y and Z, and column 3 the moment yy.
                row[1] = (c[j][1] + centre[1]) / 2;
                row[2] = (c[j][2] + centre[2]) / 2;
                row[3] = g(e, int(j));
            }
        }
    }
    // n steps make n + 1 stations. This only places them; the values along the cut need a separate
    // call to GetSectionCutValues, which can be repeated for the same stations after a setting
    // changes.
    void Cut(double y0, double z0, double y1, double z1, int n) {
        View().CapCutStartY = y0;
        View().CapCutStartZ = z0;
        View().CapCutEndY = y1;
        View().CapCutEndZ = z1;
        View().CapCutNinc = n;
        View().GetSectionCut();
    }

    // Supplies the solution status of the selection; tests set it to 9 to make the selection count
    // as unsolved.
    TTestSceneResults Results;
};

} // namespace

TEST(PlateElementFunctions, InterpolateNodalValuesAndTheirSlopes) {
    // The corners go round the plate in the same order as its nodes, so function k must be 1 at
    // corner k and 0 at the other three.
    const std::array<std::array<double, 2>, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto N = TDlg3DView::shape4(corners[k][0], corners[k][1]);
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_EQ(N[j], j == k ? 1.0 : 0.0) << k << " " << j;
    }
    const std::array<double, 4> v{3.0, -1.0, 7.0, 2.0};
    // The functions are linear in each direction, so a central difference gives their slope
    // exactly but for rounding. Dividing by 2h magnifies that rounding, hence the tolerance of
    // 1e-8.
    const double h = 1e-6;
    for (const auto& [psi, eta] :
         std::array<std::array<double, 2>, 3>{{{0.3, -0.7}, {0, 0}, {-1, 0.5}}}) {
        const auto N = TDlg3DView::shape4(psi, eta);
        // Weights that add up to 1 reproduce a constant field unchanged.
        EXPECT_NEAR(N[0] + N[1] + N[2] + N[3], 1.0, 1e-15);
        const double byPsi = (TDlg3DView::dmult4(TDlg3DView::shape4(psi + h, eta), v) -
                              TDlg3DView::dmult4(TDlg3DView::shape4(psi - h, eta), v)) /
                             (2 * h);
        const double byEta = (TDlg3DView::dmult4(TDlg3DView::shape4(psi, eta + h), v) -
                              TDlg3DView::dmult4(TDlg3DView::shape4(psi, eta - h), v)) /
                             (2 * h);
        EXPECT_NEAR(TDlg3DView::dmult4(TDlg3DView::dshape4psi(psi, eta), v), byPsi, 1e-8);
        EXPECT_NEAR(TDlg3DView::dmult4(TDlg3DView::dshape4eta(psi, eta), v), byEta, 1e-8);
    }
    EXPECT_DOUBLE_EQ(TDlg3DView::dmult2(TDlg3DView::shape2(-1.0), {4.0, 8.0}), 4.0);
    // At 0.5 the weights are 0.25 and 0.75, so 4 and 8 give 1 + 6 = 7.
    EXPECT_DOUBLE_EQ(TDlg3DView::dmult2(TDlg3DView::shape2(0.5), {4.0, 8.0}), 7.0);
}

TEST_F(SectionCutTest, APointGoesToTheFirstPlateThatHoldsIt) {
    FlatGrid(Mesh(), 2);
    // No search returns -2, so a call that left the plate number unset would show up.
    int e = -2;
    double psi = 0, eta = 0;
    // On the edge shared by plates 0 and 2 (Y = 1), and at the corner of all four.
    View().FindElem(0.0, 1.0, 0.5, e, psi, eta);
    // Both plates hold the point, and the one with the lower number wins.
    EXPECT_EQ(e, 0);
    EXPECT_NEAR(psi, 1.0, 1e-12);
    EXPECT_NEAR(eta, 0.0, 1e-12);
    View().FindElem(0.0, 1.0, 1.0, e, psi, eta);
    EXPECT_EQ(e, 0);
    // Above the plate: the search projects along the plate's normal.
    View().FindElem(5.0, 1.5, 0.25, e, psi, eta);
    // Plate 2 covers Y from 1 to 2 and Z from 0 to 1. Y = 1.5 is its middle, so psi is 0, and Z =
    // 0.25 gives 2 * 0.25 - 1 = -0.5 for eta.
    EXPECT_EQ(e, 2);
    EXPECT_NEAR(psi, 0.0, 1e-12);
    EXPECT_NEAR(eta, -0.5, 1e-12);
    View().FindElem(0.0, 2.5, 0.5, e, psi, eta);
    EXPECT_EQ(e, -1);
    // Plate 3 removed: a hole.
    Mesh().nelemns = 3;
    View().FindElem(0.0, 1.5, 1.5, e, psi, eta);
    EXPECT_EQ(e, -1);
}

TEST_F(SectionCutTest, AWarpedPlateStillHoldsItsCentre) {
    FlatGrid(Mesh(), 1);
    // Moving node 3, the corner at (1, 1), out of the plane leaves four corners that no single
    // plane holds.
    Mesh().NodeCoords[3][0] = 0.2;
    int e = -1;
    double psi = 9, eta = 9;
    const TPlateCornerPoints c = PlateCornerPoints(Mesh(), 0);
    const auto N = TDlg3DView::shape4(0.0, 0.0);
    // The weights at the centre are a quarter each, so X is 0.2 / 4 = 0.05, a point on the warped
    // surface itself.
    View().FindElem(TDlg3DView::dmult4(N, {c[0][0], c[1][0], c[2][0], c[3][0]}), 0.5, 0.5, e, psi,
                    eta);
    EXPECT_EQ(e, 0);
    EXPECT_LE(std::abs(psi), kEdge);
    EXPECT_LE(std::abs(eta), kEdge);
    EXPECT_NEAR(psi, 0.0, 1e-9);
    EXPECT_NEAR(eta, 0.0, 1e-9);
}

TEST_F(SectionCutTest, TheLocatorFindsWhatAProjectionOntoEveryPlateFinds) {
    // An irregular mesh: shifted nodes, flat plates in a tilted plane,
    // warped plates and a degenerate one.
    std::mt19937 random(7);
    // The fixed seed repeats the same mesh and points, so a failure can be reproduced.
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    BuildGridCapMesh(Mesh(), 6, 6, [&](int a, int b) {
        const double y = a + jitter(random), z = b + jitter(random);
        // Nodes with a below 3 lie in one tilted plane, so the plates between them are flat; the
        // others get a random X and make warped plates.
        return std::array<double, 3>{a < 3 ? 0.1 * y + 0.05 * z : jitter(random), y, z};
    });
    // All four corners are the same node, so the plate has no area. The locator is built after
    // this change and has to cope with it.
    Mesh().ElemConnect[5] = {7, 7, 7, 7};
    const TPlateLocator locator(Mesh());
    // The mesh covers roughly 0 to 6, so the wider range also yields points that miss it, where
    // both searches must agree on no plate.
    std::uniform_real_distribution<double> plan(-0.5, 6.5), height(-1.0, 1.0);
    for (int k = 0; k < 3000; ++k) {
        const TPlatePoint p{height(random), plan(random), plan(random)};
        TPlateHit all;
        for (int e = 0; e < Mesh().nelemns; ++e) {
            double psi = 0, eta = 0;
            // The reference tries the plates in number order and stops at the first hit, which is
            // the rule for points that several plates hold.
            if (ProjectOntoPlate(PlateCornerPoints(Mesh(), e), p, psi, eta)) {
                all = {e, psi, eta};
                break;
            }
        }
        const TPlateHit found = locator.Find(p);
        ASSERT_EQ(found.Elem, all.Elem) << p[0] << " " << p[1] << " " << p[2];
        if (found.Elem >= 0) {
            // The coordinates are compared exactly: the locator may narrow down which plates to
            // try, but the projection must give the same numbers.
            EXPECT_EQ(found.Psi, all.Psi);
            EXPECT_EQ(found.Eta, all.Eta);
        }
    }
}

TEST_F(SectionCutTest, TheStationsDivideTheCutIntoEqualSteps) {
    GroupData->SetSIUnits(true);
    FlatGrid(Mesh(), 10);
    // Sides of 6 and 8 give a length of 10, hence four steps of 2.5.
    Cut(0, 0, 6, 8, 4);
    ASSERT_EQ(View().CapCutDist.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(View().CapCutDist[i], 2.5 * double(i), 1e-12);
        EXPECT_GE(View().CapCutElem[i], 0);
    }
    EXPECT_NEAR(View().CapCutTotalDist, 10.0, 1e-12);
    EXPECT_EQ(View().CapCutPsi.size(), 5u);
    EXPECT_EQ(View().CapCuteta.size(), 5u);

    // The length is 50, so 100 steps are 0.5 each. The mesh ends at 10, far short of the end at
    // (30, 40).
    Cut(0, 0, 30, 40, 100);
    ASSERT_EQ(View().CapCutDist.size(), 101u);
    EXPECT_NEAR(View().CapCutDist[1], 0.5, 1e-12);
    EXPECT_NEAR(View().CapCutTotalDist, 50.0, 1e-9);
    // Beyond the mesh the stations lie in no plate.
    EXPECT_EQ(View().CapCutElem.back(), -1);
}

TEST_F(SectionCutTest, TheDefaultCutRunsAcrossTheMeshHalfwayAlongZ) {
    BuildGridCapMesh(Mesh(), 4, 2, [](int a, int b) {
        return std::array<double, 3>{-1.0, 10.0 + a, 2.0 + 3.0 * b};
    });
    // The step count has to be set first, because InitSectionCut already lays the stations: 8
    // steps give 9.
    View().CapCutNinc = 8;
    View().InitSectionCut();
    const TDlg3DView& v = View();
    // The mesh spans Y from 10 to 14 and Z from 2 to 8, so halfway is Z = 5. That line runs along
    // an edge shared by plates, and every station must still find one.
    EXPECT_EQ((std::array<double, 6>{v.CapCutStartX, v.CapCutStartY, v.CapCutStartZ, v.CapCutEndX,
                                     v.CapCutEndY, v.CapCutEndZ}),
              (std::array<double, 6>{-1.0, 10.0, 5.0, -1.0, 14.0, 5.0}));
    EXPECT_EQ((std::array<double, 6>{v.CapCutStartX0, v.CapCutStartY0, v.CapCutStartZ0,
                                     v.CapCutEndX0, v.CapCutEndY0, v.CapCutEndZ0}),
              (std::array<double, 6>{-1.0, 10.0, 5.0, -1.0, 14.0, 5.0}));
    ASSERT_EQ(v.CapCutElem.size(), 9u);
    for (const int e : v.CapCutElem)
        EXPECT_GE(e, 0);
    EXPECT_DOUBLE_EQ(v.CapCutTotalDist, 4.0);
}

TEST_F(SectionCutTest, NodeAveragesInterpolateBilinearly) {
    GroupData->SetSIUnits(true);
    FlatGrid(Mesh(), 2);
    NodeValues([](int i) { return 10.0 * i + i * i; });
    View().CapSectionCutExists = true;
    View().CapContourType = 2;
    View().CapContourSelected = 0;
    // Type 0 uses the node averages alone; type 1 adds the results at the plate's integration
    // points.
    View().CapContourInterType = 0;
    // Through the centre of plate 0 (nodes 0, 3, 4, 1).
    Cut(0.5, 0.5, 1.5, 1.5, 2);
    View().GetSectionCutValues();
    ASSERT_EQ(View().CapCutValues.size(), 3u);
    const auto v = [](int i) { return 10.0 * i + i * i; };
    // With values 0, 39, 56 and 11 at nodes 0, 3, 4 and 1, the centre reads 106 / 4 = 26.5.
    EXPECT_NEAR(View().CapCutValues[0], (v(0) + v(3) + v(4) + v(1)) / 4.0, 1e-9);
    // On node 4.
    EXPECT_NEAR(View().CapCutValues[1], v(4), 1e-9);
}

TEST_F(SectionCutTest, PlateValuesAreTheSameInFeetAsInMetres) {
    // Both runs use the same numbers as coordinates. The weights depend on distances to nodes and
    // plate points, so converting one kind of length but not the other would shift the result.
    const auto run = [this](bool si) {
        GroupData->SetSIUnits(si);
        FlatGrid(Mesh(), 2);
        NodeValues([](int i) { return 3.0 + i; });
        PlatePoints([](int e, int j) { return 20.0 + 5.0 * e - j; });
        View().CapSectionCutExists = true;
        View().CapContourType = 2;
        View().CapContourSelected = 0;
        View().CapContourInterType = 1;
        Cut(0.1, 0.3, 1.9, 1.7, 8);
        View().GetSectionCutValues();
        return View().CapCutValues;
    };
    const std::vector<double> feet = run(false);
    const std::vector<double> metres = run(true);
    ASSERT_EQ(feet.size(), metres.size());
    for (std::size_t i = 0; i < feet.size(); ++i)
        EXPECT_NEAR(feet[i], metres[i], 1e-9 * std::abs(metres[i])) << i;
    // The plate points pull the values off the bilinear node average.
    View().CapContourInterType = 0;
    // The stations stay as they are; only the values are worked out again. The difference shows
    // that the comparison above did exercise the plate points.
    View().GetSectionCutValues();
    EXPECT_GT(std::abs(View().CapCutValues[1] - metres[1]), 1.0);
}

TEST_F(SectionCutTest, TheRefinementKeepsToSlabResultsAtPlatePointsOfPlatesWithResults) {
    GroupData->SetSIUnits(true);
    FlatGrid(Mesh(), 1);
    NodeValues([](int) { return 10.0; });
    PlatePoints([](int, int) { return 50.0; });
    View().CapContourInterType = 1;
    View().CapContourSelected = 0;
    // Start and end coincide at the plate's centre, so both stations lie there.
    Cut(0.5, 0.5, 0.5, 0.5, 1);
    struct TCase {
        bool Open;
        int Type;
        int Kode;
        // A negative entry asks for a value strictly between 10 and 50. With all nodes at 10 and
        // all plate points at 50, any mix falls between them, and exactly 10 means that the plate
        // points were left out.
        double Expected;
    } cases[] = {
        {true, 2, 1, -1.0},  // between 10 and 50
        {false, 2, 1, 10.0}, // neither the contour nor the cut is shown
        {true, 0, 1, 10.0},  // displacements are never refined
        {true, 2, 0, 10.0},  // a plate without results has no points
    };
    for (const TCase& c : cases) {
        View().CapSectionCutExists = c.Open;
        View().CapContourType = c.Type;
        Mesh().ElemResultsKode[0] = c.Kode;
        View().GetSectionCutValues();
        const double value = View().CapCutValues[0];
        if (c.Expected < 0) {
            EXPECT_GT(value, 10.0);
            EXPECT_LT(value, 50.0);
        } else {
            EXPECT_DOUBLE_EQ(value, c.Expected) << c.Type << " " << c.Kode;
        }
    }
}

TEST_F(SectionCutTest, StationsOffThePlatesOrWithoutResultsReadZero) {
    FlatGrid(Mesh(), 2);
    Mesh().nelemns = 3;
    NodeValues([](int) { return 4.0; });
    View().CapContourType = 0;
    Cut(1.5, 0.5, 1.5, 1.5, 2);
    View().GetSectionCutValues();
    // The middle station at (1.5, 1) lies on the edge of plate 2 and still reads 4; the last, at
    // (1.5, 1.5), falls where plate 3 was.
    EXPECT_EQ(View().CapCutElem[2], -1);
    EXPECT_EQ(View().CapCutValues, (std::vector<double>{4.0, 4.0, 0.0}));
    // The node values are still in the mesh, but without a solved selection they must not be
    // shown.
    Results.Status = 9;
    View().GetSectionCutValues();
    EXPECT_EQ(View().CapCutValues, (std::vector<double>{0.0, 0.0, 0.0}));
}

TEST_F(SectionCutTest, TheCutReadsTheResultFilesOfTheSelection) {
    FlatGrid(Mesh(), 1);
    // Moment yy 10, 20, 30, 40 at nodes 1 to 4; 100 at the four points of
    // plate 1, a quarter of a metre from its centre.
    std::string nodes = "LOAD CASE    : 1\r\n4 23\r\nlabels\r\n--\r\n";
    for (int n = 1; n <= 4; ++n) {
        nodes += std::to_string(n);
        for (int k = 0; k < 23; ++k)
            nodes += k == 12 ? " " + std::to_string(10 * n) : " 0";
        nodes += "\r\n";
    }
    // The second line gives plates, columns and points per plate; the plate's number then stands
    // on a line of its own before its four point rows.
    std::string plates = "LOAD CASE    : 1\r\n1 14 4\r\nlabels\r\n--\r\n1\r\n";
    for (const auto& [y, z] : std::array<std::array<const char*, 2>, 4>{
             {{"0.25", "0.25"}, {"0.75", "0.25"}, {"0.75", "0.75"}, {"0.25", "0.75"}}})
        plates += std::string("1 0 ") + y + " " + z + " 100 0 0 0 0 0 0 0 0 0 0\r\n";
    TTempDir dir;
    WriteFileBytesAtomically(dir.File("cap.nod"), nodes);
    WriteFileBytesAtomically(dir.File("cap.ele"), plates);
    TCaseCombSelection selection{1, 1, 0, 0};
    ASSERT_TRUE(ReadCaseCombNodeResFile(Mesh(), dir.File("cap.nod"), selection, true));
    ASSERT_TRUE(ReadCaseCombElemResFile(Mesh(), dir.File("cap.ele"), selection, true));
    // The contour being shown is enough to bring in the plate points, without the section cut
    // flag.
    View().ShowCapContourPlot = true;
    View().CapContourType = 2;
    View().CapContourSelected = 0;
    View().CapContourInterType = 1;
    Cut(0.5, 0.5, 0.5, 0.5, 1);
    View().GetSectionCutValues();
    // Weights 1/d^4: 4 at each corner (d^2 = 0.5), 64 at each point.
    const double expected = (4.0 * (10 + 20 + 30 + 40) + 64.0 * 400) / (4 * 4.0 + 4 * 64.0);
    EXPECT_NEAR(View().CapCutValues[0], expected, 1e-9);
    View().CapContourInterType = 0;
    View().GetSectionCutValues();
    EXPECT_NEAR(View().CapCutValues[0], 25.0, 1e-9);
    // A selection the engine did not solve shows nothing.
    Results.Status = 9;
    View().CapContourInterType = 1;
    View().GetSectionCutValues();
    EXPECT_EQ(View().CapCutValues[0], 0.0);
}

TEST_F(SectionCutTest, WithoutAModelNothingChanges) {
    FlatGrid(Mesh(), 1);
    // With the model gone the three calls have to return early and leave the stations and values
    // empty, even though a mesh was built before.
    GroupData.reset();
    View().InitSectionCut();
    View().GetSectionCut();
    View().GetSectionCutValues();
    EXPECT_TRUE(View().CapCutElem.empty());
    EXPECT_TRUE(View().CapCutValues.empty());
    GroupData = TGroupData::Create();
}
