// The values the 3D view reads of the registered results: the quantity
// tables of the piles and the cap, the push-over steps, the bounds.

#include "ViewFixture.h"

#include "CapScene.h"
#include "support/TestSceneResults.h"

#include <string>

namespace {

// Every value tells where it was read from: column + 100 * station + 10000 *
// pile along the piles.
double Along(int i, int j, int k) {
    // Columns stay below 100 and 100 * station below 10000, so the parts never overlap: pile 1,
    // station 4, column 9 is 10409. These are whole numbers a double holds exactly, so the tests
    // can compare with EXPECT_EQ.
    return k + 100.0 * j + 10000.0 * i;
}

// Push-over values: 1e6 * (step + 1) + the same code, and the heads 1e6 *
// (step + 1) + 1000 * pile + element.
double Pushed(int s, int i, int j, int k) {
    // Along stays far below 1e6, so the step can be read from the millions: index 1, pile 0,
    // station 4, column 9 is 2000409.
    return 1.0e6 * (s + 1) + Along(i, j, k);
}
double PushedHead(int s, int i, int p) {
    // The second step, pile 1, element 14 gives 2001014.
    return 1.0e6 * (s + 1) + 1000.0 * i + p;
}

// Checks that each value the view reads from the registered results comes from the right place,
// and that it is zero where there is none. SetUp fills the pile arrays, the rigid cap's six
// displacements, three push-over steps, the head table and a small cap mesh with numbers that
// encode their own position. A test then changes the model kind, the status, the flags or the step
// and compares the view's answer with the encoded number. The base set-up runs first and the base
// tear-down last.
class Dlg3DViewResultValuesTest : public TViewFixture {
protected:
    static constexpr int kPiles = 2;
    static constexpr int kStations = 11;
    static constexpr int kSteps = 3;

    void SetUp() override {
        TViewFixture::SetUp();
        R.SizePiles(kPiles, kStations);
        for (int i = 0; i < kPiles; ++i)
            for (int j = 0; j < kStations; ++j)
                for (int k = 0; k < kPileResultColumns; ++k)
                    R.At(i, j, k) = Along(i, j, k);
        R.State.SDisx = 1.0;
        R.State.SDisy = 2.0;
        R.State.SDisz = 3.0;
        R.State.SRotx = 4.0;
        R.State.SRoty = 5.0;
        R.State.SRotz = 6.0;
        FillPushOver();
        FillCap();
    }
    void TearDown() override {
        CapScene::Clear(CapModel().Mesh());
        TViewFixture::TearDown();
    }

    // Three steps; the push-over rows hold the columns in reverse order, and
    // column 9 was not written for pile 1.
    void FillPushOver() {
        auto& s = R.State;
        // The outer index is the step and the next one the pile. Each step starts empty here
        // because the piles are appended below, which makes the order of appending the pile's
        // index.
        s.PileDepthPushValues.assign(kSteps, {});
        s.kodeIndexDepthPushValues.assign(kSteps, {});
        s.PileHeadPushValues.assign(kSteps, {});
        s.CapPushValues.assign(kSteps, {});
        for (int st = 0; st < kSteps; ++st) {
            for (int i = 0; i < kPiles; ++i) {
                std::vector<TPileStationRow> rows(kStations);
                std::array<int, kPileResultColumns> map{};
                for (int k = 0; k < kPileResultColumns; ++k) {
                    // The map leads from a column to its position in the row, so column 9 lies at
                    // position 20. The 29 in the row index below must stay equal to
                    // kPileResultColumns - 1, or the rows and the map no longer agree.
                    map[static_cast<std::size_t>(k)] = kPileResultColumns - 1 - k;
                    for (int j = 0; j < kStations; ++j)
                        rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(29 - k)] =
                            Pushed(st, i, j, k);
                }
                if (i == 1)
                    map[9] = -1;
                s.PileDepthPushValues[static_cast<std::size_t>(st)].push_back(rows);
                s.kodeIndexDepthPushValues[static_cast<std::size_t>(st)].push_back(map);
                TPileHeadRow head{};
                for (int p = 0; p < kPileHeadValues; ++p)
                    head[static_cast<std::size_t>(p)] = PushedHead(st, i, p);
                s.PileHeadPushValues[static_cast<std::size_t>(st)].push_back(head);
            }
            for (int c = 0; c < 12; ++c)
                s.CapPushValues[static_cast<std::size_t>(st)][static_cast<std::size_t>(c)] =
                    1.0e6 * (st + 1) + c;
        }
        // Outside the push-over the heads are read from this table, not from R.State. Column 1 of
        // pile 1 holds 0.5 + 1 + 10 = 11.5.
        TGridTable& displ = *MainTables().PileDispl;
        displ.SetRowCount(kPiles);
        for (int i = 0; i < kPiles; ++i)
            for (int c = 0; c < 7; ++c)
                displ.SetFloatValue(c, i, 0.5 + c + 10.0 * i);
    }

    // Node 0 and plate 0 with results (value = column + 0.25, plates
    // + 100 * point), node 1 and plate 1 without; beam 0 with results.
    void FillCap() {
        TCapMesh& m = CapModel().Mesh();
        // Starting from an empty mesh keeps the indices fixed: the nodes numbered 10 to 13 are 0
        // to 3, and the plates numbered 12 and 13 are 0 and 1.
        CapScene::Clear(m);
        for (int n = 0; n < 4; ++n)
            CapScene::AddNode(m, 10 + n, 0.0, n, 0.0);
        CapScene::AddPlate(m, 12, {0, 1, 2, 3});
        CapScene::AddPlate(m, 13, {0, 1, 2, 3});
        m.NodeResults.assign(5, std::vector<double>(23, 0.0));
        // Node 1 gets values below but a code of 0, so reading zero for it proves that the code is
        // consulted. Plate 1 is set up in the same way.
        m.NodeResultsKode = {1, 0, 1, 1, 0};
        for (std::size_t n = 0; n < 4; ++n)
            for (std::size_t c = 0; c < 23; ++c)
                m.NodeResults[n][c] = static_cast<double>(c) + 0.25 + 1000.0 * n;
        m.nelemip = 4;
        m.ElemResults.assign(3, std::vector<std::vector<double>>(4, std::vector<double>(14, 0.0)));
        m.ElemResultsKode = {1, 0, 0};
        for (std::size_t e = 0; e < 2; ++e)
            for (std::size_t p = 0; p < 4; ++p)
                for (std::size_t c = 0; c < 14; ++c)
                    m.ElemResults[e][p][c] = static_cast<double>(c) + 0.25 + 100.0 * p;
        CapScene::AddBeam(m, 7, 0, 1);
        // Beam 0 has three points; column 1 at point 2 holds 1 + 0.5 + 20 = 21.5.
        m.nbeamip = 3;
        m.BeamResults.assign(2, std::vector<std::vector<double>>(3, std::vector<double>(13, 0.0)));
        m.BeamResultsKode = {1, 0};
        for (std::size_t j = 0; j < 3; ++j)
            for (std::size_t c = 0; c < 13; ++c)
                m.BeamResults[0][j][c] = static_cast<double>(c) + 0.5 + 10.0 * j;
    }

    // A new fixture object is made for each test, so changes to its status, step or flags don't
    // carry over.
    TTestSceneResults R;
};

TEST_F(Dlg3DViewResultValuesTest, ThePileQuantitiesReadTheirColumnsByTheModelKind) {
    struct TCase {
        int K2D3D;
        int index;
        int column; // -1: reads 0
    };
    const TCase cases[] = {
        {3, 0, 1},   {2, 0, 1},   {3, 1, 2},   {3, 3, 4},   {3, 6, 11},  {3, 10, 18}, {3, 11, 15},
        {3, 13, 17}, {3, 16, 21}, {3, 17, -1}, {3, -1, -1}, {2, 1, 2},   {2, 2, 9},   {2, 4, 18},
        {2, 5, 15},  {2, 7, 20},  {2, 8, -1},  {2, 9, -1},  {2, 16, -1},
    };
    for (const TCase& c : cases) {
        // The data stays the same while the kind changes, since the kind only selects the column:
        // index 5 reads column 15 in two dimensions, and index 11 does so in three. An index past
        // the last quantity of its kind reads 0.
        GroupData->K2D3D = c.K2D3D;
        const double expected = c.column < 0 ? 0.0 : Along(1, 4, c.column);
        EXPECT_EQ(View().GetContourValue(c.index, 1, 4), expected)
            << "K2D3D " << c.K2D3D << " index " << c.index;
    }
}

TEST_F(Dlg3DViewResultValuesTest, OutsideTheArraysEverythingReadsZeroAndANegativeStationIsTheHead) {
    // Only the station is clamped when negative; a pile of -1 reads 0, as does an index one past
    // the end.
    EXPECT_EQ(View().GetPileResultFloats(1, -3, 9), Along(1, 0, 9));
    EXPECT_EQ(View().MomentZ(0, -1), Along(0, 0, 9));
    EXPECT_EQ(View().GetPileResultFloats(2, 0, 9), 0.0);
    EXPECT_EQ(View().GetPileResultFloats(-1, 0, 9), 0.0);
    EXPECT_EQ(View().GetPileResultFloats(0, kStations, 9), 0.0);
    EXPECT_EQ(View().GetPileResultFloats(0, 0, 30), 0.0);
    EXPECT_EQ(View().DispX(kPiles), 0.0);
    EXPECT_EQ(View().GetPileResultFloat(*MainTables().PileDispl, 9, 0), 0.0);

    R.At(0, 3, 28) = 0.5;
    R.At(0, 4, 28) = -0.5;
    R.At(0, 5, 28) = 0.0;
    // The hinge is set by the sign of the stored number, not by its whole part: 0.5 gives 1, while
    // -0.5 and 0 give 0.
    EXPECT_EQ(View().HingeZZ(0, 3), 1);
    EXPECT_EQ(View().HingeZZ(0, 4), 0);
    EXPECT_EQ(View().HingeZZ(0, 5), 0);

    // Before any results: the same calls, all 0.
    R.State.Clear();
    // The heads come from the grid table, which clearing the state doesn't empty, so it is emptied
    // as well.
    MainTables().PileDispl->SetRowCount(0);
    for (int q = 0; q < 17; ++q)
        EXPECT_EQ(View().GetContourValue(q, 0, 0), 0.0);
    EXPECT_EQ(View().DispY(0), 0.0);
    EXPECT_EQ(View().GetPileCapResult(1), 0.0);
}

TEST_F(Dlg3DViewResultValuesTest, ASelectionWithoutResultsOfAKindReadsZeroForThatKind) {
    for (const int status : {0, 3, 9}) {
        // The arrays remain filled, so these zeros come from the status alone. DispY is held back
        // too, although its table belongs to the model.
        R.Status = status;
        EXPECT_EQ(View().GetContourValue(4, 1, 2), 0.0) << status;
        EXPECT_EQ(View().DispY(1), 0.0) << status;
        EXPECT_EQ(View().GetPileCapResult(1), 0.0) << status;
        EXPECT_EQ(View().GetCapContourValue(0, 0, 0), 0.0) << status;
        EXPECT_EQ(View().GetCapElemContourValue(2, 0, 0, 3), 0.0) << status;
        EXPECT_EQ(View().GetCapBeamContourValue(0, 0, 0, 2), 0.0) << status;
    }
    // Part of the load solved is solved.
    R.Status = 2;
    EXPECT_EQ(View().GetContourValue(4, 1, 2), Along(1, 2, 9));
    // Each kind by its own flag.
    R.Piles = false;
    R.Plates = false;
    EXPECT_EQ(View().GetContourValue(4, 1, 2), 0.0);
    EXPECT_EQ(View().DispY(1), 0.0);
    // Nodes and beams keep reading while the piles and plates are switched off.
    EXPECT_EQ(View().GetCapContourValue(0, 0, 0), 0.25);
    EXPECT_EQ(View().GetCapElemContourValue(2, 0, 0, 3), 0.0);
    EXPECT_EQ(View().GetCapBeamContourValue(0, 0, 0, 2), 21.5);
}

TEST_F(Dlg3DViewResultValuesTest, WithoutASourceEveryValueIsZero) {
    // The call hands back the previous source, which is registered again below; the last check
    // shows that it is in use.
    const ISceneResults* source = SetSceneResults(nullptr);
    EXPECT_EQ(View().GetContourValue(0, 0, 0), 0.0);
    EXPECT_EQ(View().DispX(0), 0.0);
    EXPECT_EQ(View().GetPileCapResult(1), 0.0);
    SetSceneResults(source);
    EXPECT_EQ(View().DispX(0), 0.5);
}

TEST_F(Dlg3DViewResultValuesTest, TheHeadsAndTheRigidCapReadTheirTablesByTheModelKind) {
    EXPECT_EQ(View().DispY(1), 11.5);
    EXPECT_EQ(View().DispXT(1), 16.5);
    // Quantities count from 1: three displacements, then three rotations. In two dimensions the
    // third is the rotation about Z, 6.0, and there is no fourth.
    EXPECT_EQ(View().GetPileCapResult(3), 3.0);
    EXPECT_EQ(View().GetPileCapResult(4), 4.0);
    EXPECT_EQ(View().GetPileCapResult(7), 0.0);
    GroupData->K2D3D = 2;
    EXPECT_EQ(View().GetPileCapResult(3), 6.0);
    EXPECT_EQ(View().GetPileCapResult(4), 0.0);
}

TEST_F(Dlg3DViewResultValuesTest, ThePushOverStepIsReadThroughItsColumnMap) {
    View().ShowPushOverResults = true;
    // Steps count from 1 and the arrays from 0, so step 2 is index 1 in every expected value
    // below.
    R.Step = 2;
    // The rows hold the columns reversed: the map finds them.
    EXPECT_EQ(View().MomentZ(0, 4), Pushed(1, 0, 4, 9));
    EXPECT_EQ(View().GetContourValue(6, 1, 10), Pushed(1, 1, 10, 11));
    // Column 9 of pile 1 was not written: 0 at every station.
    for (int j = 0; j < kStations; ++j)
        EXPECT_EQ(View().MomentZ(1, j), 0.0);
    // The heads by blocks of ndof: 3-D DispY element 14, DispXT 27.
    EXPECT_EQ(View().DispY(1), PushedHead(1, 1, 14));
    EXPECT_EQ(View().DispXT(0), PushedHead(1, 0, 27));
    // Quantity 2 of the rigid cap is element 1 of the step's row, hence 2000001.
    EXPECT_EQ(View().GetPileCapResult(2), 1.0e6 * 2 + 1);
    GroupData->K2D3D = 2;
    EXPECT_EQ(View().DispY(1), PushedHead(1, 1, 8));
    EXPECT_EQ(View().DispXT(1), PushedHead(1, 1, 15));

    // A step beyond the steps, and none.
    for (const int step : {4, 0}) {
        // Three steps exist, so 4 lies past the end and 0 selects none; both must read zero rather
        // than index the arrays.
        R.Step = step;
        EXPECT_EQ(View().MomentZ(0, 4), 0.0) << step;
        EXPECT_EQ(View().DispY(1), 0.0) << step;
        EXPECT_EQ(View().GetPileCapResult(1), 0.0) << step;
    }
    // The cap's values stay the selection's own.
    EXPECT_EQ(View().GetCapContourValue(3, 4, 0), 21.25);
}

TEST_F(Dlg3DViewResultValuesTest, TheCapQuantitiesReadTheirColumnsAndNothingWithoutResults) {
    struct TCase {
        int itype, index;
        double expected;
    };
    // Types 0 to 3 start at columns 0, 6, 12 and 17. Type 2 has only five quantities, so its index
    // 5 must read 0 and not run on into column 17, where type 3 starts.
    const TCase nodes[] = {{0, 0, 0.25},  {0, 5, 5.25}, {1, 0, 6.25},  {1, 5, 11.25}, {2, 0, 12.25},
                           {2, 4, 16.25}, {2, 5, 0.0},  {3, 0, 17.25}, {3, 4, 21.25}, {3, 5, 22.25},
                           {4, 0, 0.0},   {0, 6, 0.0},  {-1, 0, 0.0}};
    for (const TCase& c : nodes)
        EXPECT_EQ(View().GetCapContourValue(c.itype, c.index, 0), c.expected)
            << c.itype << "," << c.index;
    // Node 1 has no results; node 2's row exists; no row 5.
    EXPECT_EQ(View().GetCapContourValue(0, 1, 1), 0.0);
    EXPECT_EQ(View().GetCapContourValue(0, 1, 2), 2001.25);
    EXPECT_EQ(View().GetCapContourValue(0, 1, 5), 0.0);
    EXPECT_EQ(View().GetCapContourValue(0, 1, -1), 0.0);

    // At point 3 each value carries 300. Type 2 starts at column 3 and type 3 at column 8, so type
    // 3 with index 5 gives 300 + 13.25.
    const TCase plates[] = {{2, 0, 303.25}, {2, 4, 307.25}, {2, 5, 0.0},
                            {3, 0, 308.25}, {3, 5, 313.25}, {4, 0, 0.0}};
    for (const TCase& c : plates)
        EXPECT_EQ(View().GetCapElemContourValue(c.itype, c.index, 0, 3), c.expected)
            << c.itype << "," << c.index;
    // Displacements and reactions are the node's, whatever the point.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(View().GetCapElemContourValue(0, 2, 2, p), 2002.25);
    // Plate 1 has a code of 0, and point 4 is one past the four points. In the loop above the
    // third argument was a node index, not a plate.
    EXPECT_EQ(View().GetCapElemContourValue(2, 0, 1, 0), 0.0);
    EXPECT_EQ(View().GetCapElemContourValue(2, 0, 0, 4), 0.0);
    EXPECT_EQ(View().CapElemYc(0, 2), 201.25);
    EXPECT_EQ(View().CapElemXc(1, 2), 0.0);

    // The names read the same columns.
    EXPECT_EQ(View().CapSigmaBotYZ(0), 22.25);
    EXPECT_EQ(View().CapMomentYY(2), 2012.25);
    EXPECT_EQ(View().CapElemForceQxz(0, 1), 107.25);
    EXPECT_EQ(View().CapBeamRotZ(0, 1), 22.5);
    EXPECT_EQ(View().CapBeamForceX(0, 0), 1.5);

    EXPECT_EQ(View().GetCapBeamContourValue(0, 0, 0, 2), 21.5);
    // Type 1 with index 5 is column 12, the one CapBeamRotZ reads: 12 + 0.5 + 10 at point 1.
    EXPECT_EQ(View().GetCapBeamContourValue(1, 5, 0, 1), 22.5);
    EXPECT_EQ(View().GetCapBeamContourValue(2, 0, 0, 1), 0.0);
    EXPECT_EQ(View().GetCapBeamContourValue(0, 0, 0, 3), 0.0);
    EXPECT_EQ(View().GetCapBeamContourValue(0, 0, 1, 0), 0.0);
}

} // namespace
