/*
 * Checks that EditWithKipsDisplay shows forces in kips while an edit callback runs and puts pounds
 * back afterwards. Values are divided by 1000 and the force token in the unit strings changes from
 * F to F1; on the way out both are reversed, also when the callback throws. The fixture makes a
 * new GroupData with the kips flag on for each test, while the tables are reached through
 * MainTables(). Tests therefore set the row counts and values they rely on themselves.
 */
#include "app/KipsDisplay.h"
#include "app/SoilModelColumns.h"
#include "model/GrpData.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// The cast to a reference throws std::bad_cast if the column holds no floats, so a wrong column
// index fails the test.
const std::string& Units(const TGridTable& table, int column) {
    return dynamic_cast<const TFloatColumn&>(table.Columns(column)).UnitsString();
}

// An English model whose loading is shown in kips.
class KipsDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        // The model has to exist before its flag can be set. A new one per test also undoes the
        // unit changes of tests such as PoundsAreShownUnlessTheModelUsesKips.
        GroupData = TGroupData::Create();
        GroupData->UseKipsLoading = 1;
    }
    void TearDown() override { GroupData.reset(); }

    // EditWithKipsDisplay is told only the kind of table and finds the tables itself, so the tests
    // must work on the same ones.
    TMainTables& Tables = MainTables();
};

// Only the force token changes: in "F-L/L3" the lengths L and L3 stay and the result is "F1-L/L3".
// Text without a force, including the empty string, comes back unchanged.
TEST(KipsUnits, TheForceTokenBecomesKips) {
    EXPECT_EQ(KipsUnits("F"), "F1");
    EXPECT_EQ(KipsUnits("F-L/L3"), "F1-L/L3");
    EXPECT_EQ(KipsUnits("F/L2^2"), "F1/L2^2");
    EXPECT_EQ(KipsUnits("L2"), "L2");
    EXPECT_EQ(KipsUnits(""), "");
}

TEST_F(KipsDisplay, AxialCurvesAreEditedInKipsAndStoredInPounds) {
    TGridTable& sets = *Tables.LDSetData1;
    sets.SetRowCount(1);
    // Cells are addressed by column, then row, and this cell holds a whole nested table. The
    // reference is used before, during and after the edit, so the conversion has to happen in
    // place.
    TGridTable& curve = *sets.GetDataValue(0, 0);
    curve.SetRowCount(1);
    curve.SetFloatValue(1, 0, 150000.0);

    EditWithKipsDisplay(TKipsTable::LoadDisplacementCurves, [&] {
        EXPECT_EQ(curve.GetFloatValue(1, 0), 150.0);
        EXPECT_EQ(Units(curve, 1), "F1");
        // The template table switches its unit together with the curve that is being edited.
        EXPECT_EQ(Units(*Tables.LDSetCurve1, 1), "F1");
        EXPECT_EQ(Units(curve, 0), "L"); // displacements stay
        // The user adds a point, in kips.
        curve.SetRowCount(2);
        // Typed as 20 kips and expected below as 20000 pounds. The way back must therefore cover
        // the rows present when the edit ends, not just those that were there when it began.
        curve.SetFloatValue(1, 1, 20.0);
    });

    EXPECT_EQ(curve.GetFloatValue(1, 0), 150000.0);
    EXPECT_EQ(curve.GetFloatValue(1, 1), 20000.0);
    EXPECT_EQ(Units(curve, 1), "F");
    EXPECT_EQ(Units(*Tables.LDSetCurve1, 1), "F");
}

// One force column to try. Values may also create the rows it needs, so the test calls it once,
// before the edit, and keeps the reference.
struct TKipsCase {
    const char* Name;
    TKipsTable Table;
    std::function<TGridTable&(TMainTables&)> Values; // the table that holds the value
    int Column;
    // Unit outside the edit. The expected kips unit is derived from it with KipsUnits, such as
    // "F1-L/L3" from "F-L/L3".
    std::string PoundUnits;
    std::function<TGridTable*(TMainTables&)> Template; // nullptr: none
};

// Sets the row count to one first, so that cell (0, 0) exists. The returned table belongs to that
// cell of sets.
TGridTable& FirstCurve(TGridTable& sets) {
    sets.SetRowCount(1);
    return *sets.GetDataValue(0, 0);
}

TEST_F(KipsDisplay, EachCommandsForceColumnsAndTemplates) {
    // The p-y curves lie two levels down: the first row of LSRData1 holds a table whose column 1
    // holds the curve. The 3-D layout appears twice because two of its columns, 6 and 7, carry
    // spring forces.
    const TKipsCase cases[] = {
        {"p-y curves", TKipsTable::SoilResistanceCurves,
         [](TMainTables& t) -> TGridTable& { return *FirstCurve(*t.LSRData1).GetDataValue(1, 0); },
         1, "F/L", [](TMainTables& t) -> TGridTable* { return t.LSRCurve1; }},
        {"torque curves", TKipsTable::TorqueRotationCurves,
         [](TMainTables& t) -> TGridTable& { return FirstCurve(*t.TRSetData1); }, 1, "F-L",
         [](TMainTables& t) -> TGridTable* { return t.TRSetCurve1; }},
        {"2-D springs", TKipsTable::PileGroup2D,
         [](TMainTables& t) -> TGridTable& { return *t.PileGroup2D; }, 5, "F-L/L3",
         [](TMainTables&) -> TGridTable* { return nullptr; }},
        {"3-D z-z springs", TKipsTable::PileGroup3D,
         [](TMainTables& t) -> TGridTable& { return *t.PileGroup3D; }, 6, "F-L/L3",
         [](TMainTables&) -> TGridTable* { return nullptr; }},
        {"3-D y-y springs", TKipsTable::PileGroup3D,
         [](TMainTables& t) -> TGridTable& { return *t.PileGroup3D; }, 7, "F-L/L3",
         [](TMainTables&) -> TGridTable* { return nullptr; }},
    };
    for (const TKipsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGridTable& values = c.Values(Tables);
        // 2500 pounds become 2.5 kips, which a double holds exactly, so plain equality works in
        // both directions.
        values.SetFloatValue(c.Column, 0, 2500.0);
        // Null for the pile group layouts, hence the checks before each use.
        TGridTable* curveTemplate = c.Template(Tables);
        EditWithKipsDisplay(c.Table, [&] {
            EXPECT_EQ(values.GetFloatValue(c.Column, 0), 2.5);
            EXPECT_EQ(Units(values, c.Column), KipsUnits(c.PoundUnits));
            if (curveTemplate) {
                EXPECT_EQ(Units(*curveTemplate, c.Column), KipsUnits(c.PoundUnits));
            }
        });
        EXPECT_EQ(values.GetFloatValue(c.Column, 0), 2500.0);
        EXPECT_EQ(Units(values, c.Column), c.PoundUnits);
        if (curveTemplate) {
            EXPECT_EQ(Units(*curveTemplate, c.Column), c.PoundUnits);
        }
    }
}

TEST_F(KipsDisplay, SoilLayersStrengthIsPerSquareInchForRock) {
    TGridTable& layers = *Tables.NewerSoilLayer;
    layers.SetRowCount(2);
    // Column 0 holds the soil type, counted from 1, while the templates are indexed from 0: type
    // 11 goes with templates[10] and type 7 with templates[6].
    layers.SetIntValue(0, 0, 11); // weak rock
    layers.SetIntValue(0, 1, 7);  // sand
    for (int row = 0; row < 2; ++row) {
        TGridTable& properties = *layers.GetDataValue(3, row);
        // The same 4000 goes into each column, so only the column decides what happens: columns 0,
        // 1, 3 and 15 show 4.0, while column 2 keeps 4000.
        for (int column : {0, 1, 2, 3, 15})
            properties.SetFloatValue(column, 1, 4000.0);
    }
    const auto templates = SoilModelTables(Tables);

    EditWithKipsDisplay(TKipsTable::SoilLayers, [&] {
        TGridTable& rock = *layers.GetDataValue(3, 0);
        TGridTable& sand = *layers.GetDataValue(3, 1);
        EXPECT_EQ(Units(rock, 1), "F1/L^2");
        EXPECT_EQ(Units(sand, 1), "F1/L2^2");
        EXPECT_EQ(Units(sand, 0), "F1/L2^3");
        EXPECT_EQ(Units(sand, 3), "F1/L^3");
        EXPECT_EQ(Units(sand, 16), "F1/L2^2");
        for (int column : {0, 1, 3, 15})
            EXPECT_EQ(sand.GetFloatValue(column, 1), 4.0) << column;
        EXPECT_EQ(sand.GetFloatValue(2, 1), 4000.0); // the friction angle is no force
        EXPECT_EQ(Units(*templates[10], 1), "F1/L^2");
        EXPECT_EQ(Units(*templates[6], 1), "F1/L2^2");
    });

    // Column 2 is read back too, which would reveal an angle that was scaled on the way back only.
    for (int row = 0; row < 2; ++row) {
        const TGridTable& properties = *layers.GetDataValue(3, row);
        for (int column : {0, 1, 2, 3, 15})
            EXPECT_EQ(properties.GetFloatValue(column, 1), 4000.0) << row << " " << column;
    }
    EXPECT_EQ(Units(*layers.GetDataValue(3, 0), 1), "F/L^2");
    EXPECT_EQ(Units(*layers.GetDataValue(3, 1), 1), "F/L2^2");
}

// The strength keeps the unit each template declares, whatever kips display
// did in between.
TEST_F(KipsDisplay, SoilTemplatesKeepTheirDeclaredUnits) {
    const auto templates = SoilModelTables(Tables);
    // One list per template, in the order of templates. Columns without floats are skipped here
    // and in the second reading, so the lists line up.
    std::vector<std::vector<std::string>> declared;
    for (TGridTableChart* table : templates) {
        declared.emplace_back();
        for (int column = 0; column < table->ColCount(); ++column)
            if (auto* real = dynamic_cast<const TFloatColumn*>(&table->Columns(column)))
                declared.back().push_back(real->UnitsString());
    }
    // An empty edit still runs the whole switch to kips and back, the only thing that could alter
    // the units here.
    EditWithKipsDisplay(TKipsTable::SoilLayers, [] {});
    for (size_t type = 0; type < templates.size(); ++type) {
        SCOPED_TRACE(templates[type]->Caption());
        std::vector<std::string> now;
        for (int column = 0; column < templates[type]->ColCount(); ++column)
            if (auto* real = dynamic_cast<const TFloatColumn*>(&templates[type]->Columns(column)))
                now.push_back(real->UnitsString());
        EXPECT_EQ(now, declared[type]);
        // Ties the strength unit to the soil type in both directions: rock types must have "F/L^2"
        // in column 1 and other types must not.
        EXPECT_EQ(IsRockSoilType(static_cast<int>(type) + 1),
                  Units(*templates[type], 1) == "F/L^2");
    }
}

TEST_F(KipsDisplay, PoundsAreShownUnlessTheModelUsesKips) {
    TGridTable& layout = *Tables.PileGroup2D;
    layout.SetFloatValue(5, 0, 2500.0);
    for (int kips : {0, 1}) {
        GroupData->UseKipsLoading = kips;
        // Each pass lacks one of the two conditions for kips: first the flag is off in an English
        // model, then the flag is on in an SI model.
        GroupData->SetSIUnits(kips == 1); // kips only in English models
        // Read after the unit system is set, so the comparison covers only what the edit does to
        // the value.
        const double shown = layout.GetFloatValue(5, 0);
        // Without this flag the test would pass even if the callback, and the checks inside it,
        // never ran.
        bool edited = false;
        EditWithKipsDisplay(TKipsTable::PileGroup2D, [&] {
            edited = true;
            EXPECT_EQ(layout.GetFloatValue(5, 0), shown);
            EXPECT_EQ(Units(layout, 5), "F-L/L3");
        });
        EXPECT_TRUE(edited);
    }
}

TEST_F(KipsDisplay, AFailedEditLeavesPounds) {
    TGridTable& layout = *Tables.PileGroup3D;
    layout.SetFloatValue(6, 0, 3000.0);
    // The exception must reach the caller, and the pounds must be back by then.
    EXPECT_THROW(EditWithKipsDisplay(TKipsTable::PileGroup3D,
                                     [] { throw std::runtime_error("editor failed"); }),
                 std::runtime_error);
    EXPECT_EQ(layout.GetFloatValue(6, 0), 3000.0);
    EXPECT_EQ(Units(layout, 6), "F-L/L3");
}

} // namespace

namespace {

// A set of the user EI table with one branch of axial load and one moment.
TGridTable& AddEISet(TGridTable& sets, double axial, double moment) {
    // Appends a set, so its row is the last one. Callers keep the returned table while adding
    // further sets, which relies on nested tables staying in place when the outer one grows.
    sets.SetRowCount(sets.RowCount() + 1);
    TGridTable& branches = *sets.GetDataValue(0, sets.RowCount() - 1);
    branches.SetRowCount(1);
    branches.SetFloatValue(0, 0, axial);
    TGridTable& curve = *branches.GetDataValue(1, 0);
    curve.SetRowCount(1);
    curve.SetFloatValue(0, 0, moment);
    return branches;
}

} // namespace

TEST_F(KipsDisplay, EISetsShowAxialLoadsAndMomentsInKipsInEveryEditedSet) {
    for (TKipsTable kind : {TKipsTable::NonlinearEI1, TKipsTable::NonlinearEI4}) {
        TGridTable& sets =
            kind == TKipsTable::NonlinearEI1 ? *Tables.NonLinearEI1 : *Tables.NonLinearEI4;
        // Starts from no sets, so that AddEISet puts the two of this pass in rows 0 and 1.
        sets.SetRowCount(0);
        // Two sets with different loads show that the conversion goes through all sets and, within
        // each, down to the moments: 250000 becomes 250 and the moment 1.0e6 becomes 1000.
        TGridTable& first = AddEISet(sets, 250000.0, 1.0e6);
        TGridTable& second = AddEISet(sets, 500000.0, 2.0e6);

        EditWithKipsDisplay(kind, [&] {
            EXPECT_EQ(first.GetFloatValue(0, 0), 250.0);
            EXPECT_EQ(second.GetFloatValue(0, 0), 500.0);
            EXPECT_EQ(first.GetDataValue(1, 0)->GetFloatValue(0, 0), 1000.0);
            EXPECT_EQ(Units(first, 0), "F1");
            EXPECT_EQ(Units(*first.GetDataValue(1, 0), 0), "F1-L");
            EXPECT_EQ(Units(*Tables.SetMomentCurvature1, 0), "F1");
            EXPECT_EQ(Units(*Tables.MomentCurvature1, 0), "F1-L");
            EXPECT_EQ(Units(*first.GetDataValue(1, 0), 1), "RADIAN/L"); // curvatures stay
        });

        EXPECT_EQ(first.GetFloatValue(0, 0), 250000.0);
        EXPECT_EQ(second.GetFloatValue(0, 0), 500000.0);
        EXPECT_EQ(second.GetDataValue(1, 0)->GetFloatValue(0, 0), 2.0e6);
        EXPECT_EQ(Units(first, 0), "F");
        EXPECT_EQ(Units(*Tables.MomentCurvature1, 0), "F-L");
        // Removes the sets again, since the tables do not belong to the fixture.
        sets.SetRowCount(0);
    }
}

TEST_F(KipsDisplay, PlateModuliAreShownInKipsAndComeBackWhenTheEditorFails) {
    TGridTable& plates = *Tables.PlateSectionProps;
    plates.SetRowCount(1);
    plates.SetFloatValue(0, 0, 3000000.0);
    plates.SetFloatValue(2, 0, 1.5);

    // The callback first checks the kips display and then throws, so one run covers both the
    // conversion and the recovery. Column 2 is no force and keeps 1.5 throughout.
    EXPECT_THROW(EditWithKipsDisplay(TKipsTable::PlateSections,
                                     [&] {
                                         EXPECT_EQ(plates.GetFloatValue(0, 0), 3000.0);
                                         EXPECT_EQ(Units(plates, 0), "F1/L^2");
                                         EXPECT_EQ(plates.GetFloatValue(2, 0), 1.5);
                                         throw std::runtime_error("editor failed");
                                     }),
                 std::runtime_error);

    EXPECT_EQ(plates.GetFloatValue(0, 0), 3000000.0);
    EXPECT_EQ(Units(plates, 0), "F/L^2");
}
