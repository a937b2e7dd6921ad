/*
 * Checks how the rows of the flexible-cap load tables are spread over plates, beams and nodes as
 * equivalent loads, springs and specified displacements. The helpers write rows into a case's
 * nested table or a model-wide spring table, and a TEquivalentCapLoads then fills the arrays of
 * the fixture's TCapLoads for one selection. A selection holds a kind (1 for a case, 2 for a
 * combination, 0 for neither), a case number and a combination number. Beside the per-item values,
 * the tests read signed extremes per component, largest magnitudes for forces and moments, and a
 * code per item that tells how much reached it.
 */
#include "loading/EquivalentCapLoads.h"
#include "cap/CapMesh.h"
#include "loading/CaseLoadTables.h"
#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// One row of a flexible-cap table: designator, End, Incr, six values; the
// beam tables add the axes and the concentrated ones the position.
struct TCapRow {
    std::string Designator;
    int End = 0;
    int Incr = 0;
    TCapComponents Values{};
    // Zero sends a beam row to the arrays with Local in their names, 1 to their counterparts
    // without it.
    int Axes = 0;
    double Position = 0.0;
};

void WriteRows(TGridTable& t, const std::vector<TCapRow>& rows) {
    t.SetRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        t.SetStringValue(0, r, rows[r].Designator);
        t.SetIntValue(1, r, rows[r].End);
        t.SetIntValue(2, r, rows[r].Incr);
        for (int d = 0; d < 6; ++d)
            t.SetFloatValue(3 + d, r, rows[r].Values[d]);
        // The column count tells which kind of table this is, so one writer serves tables without
        // axes, with axes, and with axes and a position.
        if (t.ColCount() > 9)
            t.SetIntValue(9, r, rows[r].Axes);
        if (t.ColCount() > 10)
            t.SetFloatValue(10, r, rows[r].Position);
    }
}

void SetCaseRows(int Case, int CountColumn, int TableColumn, const std::vector<TCapRow>& rows) {
    WriteRows(CaseTable(Case, CountColumn, TableColumn, static_cast<int>(rows.size())), rows);
}

// Components 0 to 2 count towards the force extremes and 3 to 5 towards the moment extremes, so d
// also decides which maximum a test expects.
TCapComponents Only(int d, double value) {
    TCapComponents v{};
    v[d] = value;
    return v;
}

// Plates numbered 7, 9 and 11; nodes 1 to 4; beams 1 to 5 (beam 4 is index
// 3).
class EquivalentCapLoads : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        Mesh.nelemns = 3;
        // Plate numbers differ from their indexes, so a mix-up of the two changes the result.
        Mesh.ElemIndex = {7, 9, 11};
        Mesh.nnodes = 4;
        Mesh.NodeIndex = {1, 2, 3, 4};
        Mesh.ntbeams = 5;
        Mesh.BeamsIndex = {1, 2, 3, 4, 5};
    }

    // Each call builds a new object over the same Loads, so results of an earlier object remain
    // there for the next one to clear or add to.
    TEquivalentCapLoads Ops() { return TEquivalentCapLoads(Loads, Mesh, MainTables(), *Model); }

    std::unique_ptr<TGroupData> Model;
    TCapMesh Mesh;
    TCapLoads Loads;
    TRecordingMessageSink Messages;
};

TEST_F(EquivalentCapLoads, PlateLoadsOfACombinationAreFactoredPerPlate) {
    SetCaseRows(1, CaseCol::PlateLoadNumber, CaseCol::PlateLoads, {{"ALL", 0, 0, Only(2, -2.0)}});
    SetCombination(1, {{1, 1.5}});
    Ops().EquivDistLoadPlatesCaseComb({2, 0, 1});

    ASSERT_EQ(Loads.ElemLoads.size(), 3u);
    for (const TCapComponents& plate : Loads.ElemLoads)
        EXPECT_EQ(plate, Only(2, -3.0));
    // The factored load is -2.0 * 1.5 = -3.0. The signed maximum is -3.0 too, not 0, because the
    // extremes start from the first plate; ForceMaxs takes the magnitude.
    EXPECT_EQ(Loads.ElemLoadsMins[2], -3.0);
    EXPECT_EQ(Loads.ElemLoadsMaxs[2], -3.0);
    EXPECT_EQ(Loads.ForceMaxs, 3.0);
    EXPECT_EQ(Loads.MomentMaxs, 0.0);
    EXPECT_EQ(Loads.ElemLoadskode, (std::vector<int>{1, 1, 1}));
}

TEST_F(EquivalentCapLoads, RowsReachThePlatesTheirNumbersName) {
    // The first row walks 7, 9, 11 and 13. Plate 9 then also gets the second row and plate 11 the
    // third, which gives the codes 1, 2, 2. The 50.0 for plate 8 must not show in the extremes
    // either.
    SetCaseRows(1, CaseCol::PlateLoadNumber, CaseCol::PlateLoads,
                {{"7", 13, 2, Only(0, 1.0)},   // 7, 9, 11; 13 is no plate
                 {"9", 9, 0, Only(3, 2.0)},    // once
                 {"11", 0, 0, Only(1, -4.0)},  // a negative extreme
                 {"8", 0, 0, Only(1, 50.0)}}); // no such plate
    Ops().EquivDistLoadPlatesCaseComb({1, 1, 0});
    EXPECT_EQ(Loads.ElemLoads[0], Only(0, 1.0));
    EXPECT_EQ(Loads.ElemLoads[1], (TCapComponents{1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(Loads.ElemLoads[2], (TCapComponents{1, -4, 0, 0, 0, 0}));
    EXPECT_EQ(Loads.ElemLoadsMaxs, (TCapComponents{1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(Loads.ElemLoadsMins, (TCapComponents{1, -4, 0, 0, 0, 0}));
    EXPECT_EQ(Loads.ForceMaxs, 4.0);
    EXPECT_EQ(Loads.MomentMaxs, 2.0);
    EXPECT_EQ(Loads.ElemLoadskode, (std::vector<int>{1, 2, 2}));
}

TEST_F(EquivalentCapLoads, AnEmptyMeshHasNoLoadsAndZeroExtremes) {
    SetCaseRows(1, CaseCol::PlateLoadNumber, CaseCol::PlateLoads, {{"ALL", 0, 0, Only(2, -2.0)}});
    // A leftover maximum must be cleared even when there are no plates to loop over.
    Loads.ForceMaxs = 9.0;
    Mesh = TCapMesh();
    Ops().EquivDistLoadPlatesCaseComb({1, 1, 0});
    EXPECT_TRUE(Loads.ElemLoads.empty());
    EXPECT_EQ(Loads.ElemLoadsMaxs, TCapComponents{});
    EXPECT_EQ(Loads.ElemLoadsMins, TCapComponents{});
    EXPECT_EQ(Loads.ForceMaxs, 0.0);
}

TEST_F(EquivalentCapLoads, ConcentratedBeamLoadsShareASlotPerPosition) {
    // Positions 2.0 and 2.0 + 1e-9 count as the same place, so their loads add up to 3.0 in one
    // slot that keeps the first position.
    SetCaseRows(1, CaseCol::BeamConcLoadNumber, CaseCol::BeamConcLoads,
                {{"4", 0, 0, Only(0, 1.0), 0, 2.0},
                 {"4", 0, 0, Only(0, 2.0), 0, 2.0 + 1e-9},
                 {"4", 0, 0, Only(0, 4.0), 0, 3.0},
                 {"5", 0, 0, Only(5, -6.0), 1, 1.5}});
    TEquivalentCapLoads ops = Ops();
    ops.EquivConcLoadBeamsCaseComb({1, 1, 0});

    // For concentrated loads the code counts the slots in use, not the rows: three rows on beam 4
    // fill two slots.
    EXPECT_EQ(Loads.BeamConcLocalLoadskode, (std::vector<int>{0, 0, 0, 2, 0}));
    EXPECT_EQ(Loads.BeamConcLocalLoadsPos[3][0], 2.0);
    EXPECT_EQ(Loads.BeamConcLocalLoadsPos[3][1], 3.0);
    EXPECT_EQ(Loads.BeamConcLocalLoads[3][0], Only(0, 3.0));
    EXPECT_EQ(Loads.BeamConcLocalLoads[3][1], Only(0, 4.0));
    // The first beam has no position, so the extremes start from 0.
    EXPECT_EQ(Loads.BeamConcLocalLoadsMaxs, Only(0, 4.0));
    EXPECT_EQ(Loads.BeamConcLocalLoadsMins, TCapComponents{});
    EXPECT_EQ(Loads.BeamConcLocalForceMaxs, 4.0);
    EXPECT_EQ(Loads.BeamConcLoadskode, (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(Loads.BeamConcLoads[4][0], Only(5, -6.0));
    EXPECT_EQ(Loads.BeamConcMomentMaxs, 6.0);

    // The beam is given as an index, so 3 is beam 4. Position 2.0 already has a slot, whose load
    // grows from 3.0 to 4.0 while the code stays at 2.
    ops.AddConcLoadCase(Only(0, 1.0), 2.0, 3, 0);
    EXPECT_EQ(Loads.BeamConcLocalLoadskode[3], 2);
    EXPECT_EQ(Loads.BeamConcLocalLoads[3][0], Only(0, 4.0));

    // Eleven positions on one beam: the eleventh is dropped.
    for (int k = 0; k < 11; ++k)
        ops.AddConcLoadCase(Only(1, 1.0), 10.0 + k, 0, 1);
    // Positions 10 to 19 fill the ten slots of the beam, and the load at 20 finds none left.
    EXPECT_EQ(Loads.BeamConcLoadskode[0], 10);
    EXPECT_EQ(Loads.BeamConcLoadsPos[0][9], 19.0);
    ops.AddConcLoadCase(Only(1, 1.0), 1.0, 9, 1); // no such beam
}

TEST_F(EquivalentCapLoads, ABeamWhosePositionsSumToZeroHasNoneInUse) {
    SetCaseRows(1, CaseCol::BeamConcLoadNumber, CaseCol::BeamConcLoads,
                {{"1", 0, 0, Only(0, 2.0), 1, 0.5}, {"2", 0, 0, Only(0, 5.0), 1, 0.5}});
    // The same case enters twice with opposite factors, so each position sums to zero, 2.0 - 2.0
    // on beam 1 and 5.0 - 5.0 on beam 2, and no longer counts as in use.
    SetCombination(1, {{1, 1.0}, {1, -1.0}});
    Ops().EquivConcLoadBeamsCaseComb({2, 0, 1});
    EXPECT_EQ(Loads.BeamConcLoadskode, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(Loads.BeamConcForceMaxs, 0.0);
}

TEST_F(EquivalentCapLoads, BeamLoadsAndSpringsGoToTheArraysOfTheirAxes) {
    SetCaseRows(1, CaseCol::BeamLoadNumber, CaseCol::BeamLoads,
                {{"ALL", 0, 0, Only(1, 3.0), 0}, {"2", 0, 0, Only(4, -1.0), 1}});
    // One pass fills both families of arrays: the row for all beams lands in the local ones, the
    // row for beam 2 in the others, so beam 1 has nothing there.
    Ops().EquivDistLoadBeamsCaseComb({1, 1, 0});
    EXPECT_EQ(Loads.BeamLocalLoads, std::vector<TCapComponents>(5, Only(1, 3.0)));
    EXPECT_EQ(Loads.BeamLocalLoadskode, (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(Loads.BeamLocalForceMaxs, 3.0);
    EXPECT_EQ(Loads.BeamLoads[1], Only(4, -1.0));
    EXPECT_EQ(Loads.BeamLoads[0], TCapComponents{});
    EXPECT_EQ(Loads.BeamLoadsMins[4], -1.0);
    EXPECT_EQ(Loads.BeamMomentMaxs, 1.0);
    EXPECT_EQ(Loads.BeamForceMaxs, 0.0);

    // Springs come from a table of the whole model, and this count says whether its rows are in
    // use.
    Model->NSPRBEAM = 1;
    WriteRows(*MainTables().DistSpringBeams, {{"3", 5, 1, Only(0, 8.0), 1}});
    Ops().EquivDistSpringsBeamsCase({1, 1, 0});
    EXPECT_EQ(Loads.BeamSpringskode, (std::vector<int>{0, 0, 1, 1, 1}));
    EXPECT_EQ(Loads.BeamSpringMaxs, 8.0);
    // The spring array for the other axes is still sized to the five beams, with zeros.
    EXPECT_EQ(Loads.BeamLocalSprings, std::vector<TCapComponents>(5, TCapComponents{}));
}

TEST_F(EquivalentCapLoads, SpringsAreTheModelsOwnUnscaledWheneverSomethingIsSelected) {
    Model->NSPRNODE = 1;
    Model->NSPRPLATE = 1;
    WriteRows(*MainTables().NodalConcSprings, {{"ALL", 0, 0, {100, 0, 0, 7, 0, 0}}});
    WriteRows(*MainTables().DistSpringPlates, {{"9", 0, 0, {0, 0, 20, 0, 0, 0}}});
    // The factor 2.0 would turn 100 into 200 if it were applied to springs; the expected value
    // stays 100.
    SetCombination(1, {{1, 2.0}});

    TEquivalentCapLoads ops = Ops();
    ops.EquivSpringNodesCase({2, 0, 1});
    ops.EquivDistSpringsPlatesCase({2, 0, 1});
    EXPECT_EQ(Loads.NodeSprings, std::vector<TCapComponents>(4, {100, 0, 0, 7, 0, 0}));
    EXPECT_EQ(Loads.SpringNodeMaxs, 100.0);
    EXPECT_EQ(Loads.SpringNodeRMaxs, 7.0);
    EXPECT_EQ(Loads.ElemSprings[1], Only(2, 20.0));
    EXPECT_EQ(Loads.SpringMaxs, 20.0);
    EXPECT_EQ(Loads.SpringMMaxs, 0.0); // the plates' own, not the nodes'

    ops.EquivSpringNodesCase2(5, 3.0); // the case and the factor do not matter
    // This call adds the springs once more without clearing, 100 + 100 = 200; a factor of 3.0
    // would have given 400.
    EXPECT_EQ(Loads.NodeSprings[0][0], 200.0);

    // With neither a case nor a combination selected, the springs of the previous call are cleared
    // to zero.
    Ops().EquivSpringNodesCase({0, 0, 0});
    EXPECT_EQ(Loads.NodeSprings, std::vector<TCapComponents>(4, TCapComponents{}));
    Model->NSPRNODE = 0; // the table keeps its row
    Ops().EquivSpringNodesCase({1, 1, 0});
    EXPECT_EQ(Loads.SpringNodeMaxs, 0.0);
}

TEST_F(EquivalentCapLoads, NodalLoadsReachEveryNodeTheFirstIncluded) {
    SetCaseRows(1, CaseCol::NodalLoadNumber, CaseCol::NodalLoads,
                {{"1", 0, 0, Only(2, 10.0)}, {"2", 4, 2, Only(5, 1.0)}});
    SetCaseRows(2, CaseCol::NodalLoadNumber, CaseCol::NodalLoads, {{"2", 0, 0, Only(2, 4.0)}});
    // Entries 0 and 9 match no case set up here and are passed over without a message, and the
    // entry between them still counts. Node 2 gets 1.0 * 1.5 = 1.5 from case 1 and 4.0 * -0.5 = -2
    // from case 2.
    SetCombination(1, {{1, 1.5}, {0, 1.0}, {2, -0.5}, {9, 1.0}});
    Ops().EquivLoadNodesCaseComb({2, 0, 1});
    EXPECT_EQ(Loads.NodeLoads[0], Only(2, 15.0));
    EXPECT_EQ(Loads.NodeLoads[1], (TCapComponents{0, 0, -2, 0, 0, 1.5}));
    EXPECT_EQ(Loads.NodeLoads[3], Only(5, 1.5));
    EXPECT_EQ(Loads.NodeLoadsKode, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Loads.ForceNodeMaxs, 15.0);
    EXPECT_EQ(Loads.MomentNodeMaxs, 1.5);
    EXPECT_TRUE(Messages.Texts().empty());

    // Adding one case adds to the arrays as they stand.
    Ops().EquivLoadNodesCaseComb2(2, 1.0);
    // The -2 left by the combination plus 4.0 * 1.0 gives 2.0.
    EXPECT_EQ(Loads.NodeLoads[1][2], 2.0);
}

TEST_F(EquivalentCapLoads, SpecifiedDisplacementsTouchOnlyTheFlaggedComponents) {
    TGridTable& rows = CaseTable(1, CaseCol::NodalDispNumber, CaseCol::NodalDisps, 2);
    // A value counts only where its flag is not zero: the 0.5 of the first row has flag 0 and must
    // not reach any node. The flag 2 must come through unchanged.
    const int flags[2][6] = {{1, 0, 1, 0, 0, 1}, {0, 2, 0, 0, 0, 0}};
    const double values[2][6] = {{0.1, 0.5, -0.2, 0, 0, 0.01}, {0, 0.3, 0, 0, 0, 0}};
    const char* designators[2] = {"ALL", "3"};
    for (int r = 0; r < 2; ++r) {
        rows.SetStringValue(0, r, designators[r]);
        for (int d = 0; d < 6; ++d) {
            // Flags and values alternate from column 3 on: component 0 uses columns 3 and 4,
            // component 5 uses 13 and 14.
            rows.SetIntValue(3 + 2 * d, r, flags[r][d]);
            rows.SetFloatValue(4 + 2 * d, r, values[r][d]);
        }
    }
    Ops().EquivSpecDispCase({1, 1, 0});
    EXPECT_EQ(Loads.NodeSpecDisp[0], (TCapComponents{0.1, 0, -0.2, 0, 0, 0.01}));
    EXPECT_EQ(Loads.NodeSpecDisp[2], (TCapComponents{0.1, 0.3, -0.2, 0, 0, 0.01}));
    EXPECT_EQ(Loads.NodeSpecDispsKodes[0], (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
    EXPECT_EQ(Loads.NodeSpecDispsKodes[2], (std::array<int, 6>{1, 2, 1, 0, 0, 1}));
    // The code counts flagged components and does not add the flags: node 3 has three from the ALL
    // row and one of its own, which makes 4 although its flags sum to 5.
    EXPECT_EQ(Loads.NodeSpecDispKode, (std::vector<int>{3, 3, 4, 3}));
    EXPECT_EQ(Loads.SpecDispMaxs, 0.3);
    EXPECT_EQ(Loads.SpecDispRMaxs, 0.01);

    // The combination contains the very case that set the displacements above, yet both the values
    // and the flags must go back to zero.
    SetCombination(1, {{1, 1.0}});
    Ops().EquivSpecDispCase({2, 0, 1}); // a combination has none
    EXPECT_EQ(Loads.NodeSpecDisp, std::vector<TCapComponents>(4, TCapComponents{}));
    const std::vector<std::array<int, 6>> noFlags(4, std::array<int, 6>{});
    EXPECT_EQ(Loads.NodeSpecDispsKodes, noFlags);
    EXPECT_EQ(Loads.SpecDispMaxs, 0.0);
}

TEST_F(EquivalentCapLoads, ACaseWhoseCountIsZeroAddsNothing) {
    SetCaseRows(1, CaseCol::NodalLoadNumber, CaseCol::NodalLoads, {{"ALL", 0, 0, Only(0, 1.0)}});
    // The row stays in the nested table; the count in the case row decides whether it is read.
    MainTables().LoadCases->SetIntValue(CaseCol::NodalLoadNumber, 0, 0);
    Ops().EquivLoadNodesCaseComb({1, 1, 0});
    EXPECT_EQ(Loads.NodeLoads, std::vector<TCapComponents>(4, TCapComponents{}));
}

TEST_F(EquivalentCapLoads, ADesignatorThatIsNoNumberIsNamedOncePerRebuild) {
    SetCaseRows(
        1, CaseCol::PlateLoadNumber, CaseCol::PlateLoads,
        {{"12a", 0, 0, Only(0, 1.0)}, {"9", 0, 0, Only(0, 1.0)}, {"7x", 0, 0, Only(0, 1.0)}});
    Ops().EquivDistLoadPlatesCaseComb({1, 1, 0});
    // Only plate 9 is loaded. The text "7x" is not read as plate 7, and the bad rows do not keep
    // the good one from adding.
    EXPECT_EQ(Loads.ElemLoadskode, (std::vector<int>{0, 1, 0}));
    Model->NSPRPLATE = 1;
    WriteRows(*MainTables().DistSpringPlates, {{"3 4", 0, 0, Only(0, 1.0)}});
    Ops().EquivDistSpringsPlatesCase({1, 1, 0});
    // Each rebuild reports its first bad row, so "7x" gets no message, while the springs, built by
    // a second call, get their own.
    EXPECT_EQ(
        Messages.Texts(),
        (std::vector<std::string>{
            "Load Case 1, plate loads, row 1: \"12a\" is not a whole number, so the row adds "
            "nothing.",
            "Plate springs, row 1: \"3 4\" is not a whole number, so the row adds nothing."}));
}

} // namespace
