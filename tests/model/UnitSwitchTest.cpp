/*
 * Switches a model and its tables between English and SI units and checks the converted values,
 * the way back, and the load, depth and dimension helpers that depend on the units.
 * ConvertedFields lists the scalar fields with both readings, while FillTable and AllRealCells
 * write and read back the real cells of the tables, nested ones included. The tables are reached
 * through MainTables() and the program's model through GroupData, so both are state outside the
 * test objects. SetSIUnits drives the conversion, and the fixture's recording services show when
 * the dialogs are refreshed relative to it.
 */
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The factors are written out here so that the expected values do not come from the code under
// test. Combined units are built from them: a modulus of 3000000 lbs/in^2 times L * L / F is about
// 20.68 million kN/m^2, and 1000 in-lbs divided by F and L is about 0.113 kN-m.
constexpr double L = 39.37007874;   // in / m
constexpr double Lf = 3.280839895;  // ft / m
constexpr double F = 224.808943871; // lbs / kN

struct TConverted {
    const char* Name;
    // A pointer to member lets one loop write and read each field by way of (*model).*c.Field, so
    // a newly converted field needs just one more row in the list.
    double TGroupData::*Field;
    double English;
    double SI; // the English value in SI units
};

// Every field the switch converts, with distinct English values.
std::vector<TConverted> ConvertedFields() {
    return {
        {"TOLP", &TGroupData::TOLP, 0.0001, 0.0001 / L},
        {"FV1", &TGroupData::FV1, 1500.0, 1500.0 / F},
        {"FV2", &TGroupData::FV2, -2500.0, -2500.0 / F},
        {"FV4", &TGroupData::FV4, 3500.0, 3500.0 / F},
        {"FV3", &TGroupData::FV3, 1000.0, 1000.0 / F / L},
        {"FV5", &TGroupData::FV5, -7.25e6, -7.25e6 / F / L},
        {"FV6", &TGroupData::FV6, 12345.0, 12345.0 / F / L},
        {"CapL", &TGroupData::CapL, 20.0, 20.0 / Lf},
        {"CapW", &TGroupData::CapW, 10.0, 10.0 / Lf},
        {"CapD", &TGroupData::CapD, 4.5, 4.5 / Lf},
        {"CapEQD", &TGroupData::CapEQD, 17.0, 17.0 / Lf},
        {"CapTOP", &TGroupData::CapTOP, -3.0, -3.0 / Lf},
        {"CapYoung", &TGroupData::CapYoung, 3000000.0, 3000000.0 * L * L / F},
        {"CenterY", &TGroupData::CenterY, 5.0, 5.0 / Lf},
        {"CenterZ", &TGroupData::CenterZ, -6.5, -6.5 / Lf},
        {"CAPK50", &TGroupData::CAPK50, 7.0, 7.0 * L * L / F},
        {"CAPFult", &TGroupData::CAPFult, 120.0, 120.0 * L / F},
        {"CAPymax", &TGroupData::CAPymax, 0.8, 0.8 / L},
    };
}

// The tolerance scales with the expected value because the fields range from 0.0001 to millions.
// An expected value of 0 would leave no tolerance at all, so the listed values are all nonzero.
void ExpectRelativelyEqual(double actual, double expected, double tolerance) {
    EXPECT_NEAR(actual, expected, tolerance * std::abs(expected));
}

class UnitSwitch : public ::testing::Test {
protected:
    // GroupData outlives a single test. Without the reset, a model left by one test would decide
    // the load units of the next, and LoadsFollowTheGlobalModel starts by relying on there being
    // none.
    void TearDown() override { GroupData.reset(); }
    TRecordingMainServices Services;
};

TEST_F(UnitSwitch, EnglishToSIAndBackRestoresEveryConvertedField) {
    auto model = TGroupData::Create();
    for (const TConverted& c : ConvertedFields())
        (*model).*c.Field = c.English;
    // Values that differ from each other and from 0 and 1 would show a stray conversion or a
    // mix-up of the two fields.
    model->IFADY = 2.0;
    model->IFADZ = 3.0;

    model->SetSIUnits(true);
    EXPECT_TRUE(model->SIUnits());
    for (const TConverted& c : ConvertedFields()) {
        SCOPED_TRACE(c.Name);
        // One conversion with the same factors must agree almost to rounding. The check after the
        // way back allows 1e-9 instead.
        ExpectRelativelyEqual((*model).*c.Field, c.SI, 1e-12);
    }
    // Only the listed fields carry converted units; the reference movement
    // gives a direction.
    EXPECT_EQ(model->IFADY, 2.0);
    EXPECT_EQ(model->IFADZ, 3.0);

    model->SetSIUnits(false);
    EXPECT_FALSE(model->SIUnits());
    for (const TConverted& c : ConvertedFields()) {
        SCOPED_TRACE(c.Name);
        ExpectRelativelyEqual((*model).*c.Field, c.English, 1e-9);
    }
}

TEST_F(UnitSwitch, TenFeetReadThreePointZeroFourEightMetres) {
    auto model = TGroupData::Create();
    model->CapW = 10.0;
    TMainTables& tables = MainTables();
    tables.Pile2DXY->SetFloatValue(1, 0, 10.0);
    // Cell arguments are column first, then row, so this is the third column of the first row.
    tables.CenterGroupTable->SetFloatValue(2, 0, 10.0);
    // The factor 3.280839895 is cut off after ten digits, about 4e-12 off in relative terms. That
    // is why the checks below allow 1e-11 of the value and not less.
    model->SetSIUnits(true);
    // 3.048 to the precision of the feet-per-metre factor.
    EXPECT_NEAR(model->CapW, 3.048, 3.048e-11);
    EXPECT_NEAR(tables.Pile2DXY->GetFloatValue(1, 0), 3.048, 3.048e-11);
    EXPECT_NEAR(tables.CenterGroupTable->GetFloatValue(2, 0), 3.048, 3.048e-11);
}

// Every real cell of every table, nested tables included, in a fixed order,
// with where it is for the failure message.
struct TCell {
    std::string Where;
    double Value;
};

// Appends cells column by column and, within a column, row by row, going down into a nested table
// where it is met. Two walks over tables of the same shape therefore give lists that can be
// compared by index. The path grows with the depth, for example "table 4 c1 r0 c2 r1".
void CollectCells(const TGridTable& table, const std::string& where, std::vector<TCell>& cells) {
    for (int column = 0; column < table.ColCount(); ++column) {
        const TColumn& kind = table.Columns(column);
        for (int row = 0; row < table.RowCount(); ++row) {
            const std::string cell =
                where + " c" + std::to_string(column) + " r" + std::to_string(row);
            if (kind.IsNestedTableColumn()) {
                // A nested column may give no table for a row; such a cell adds nothing to the
                // list.
                if (const TGridTable* nested = table.GetDataValue(column, row))
                    CollectCells(*nested, cell, cells);
            } else if (dynamic_cast<const TFloatColumn*>(&kind)) {
                // Integer, text and other columns fail the cast above and are left out, since they
                // hold no real value to convert.
                cells.push_back({cell, table.GetFloatValue(column, row)});
            }
        }
    }
}

std::vector<TCell> AllRealCells() {
    std::vector<TCell> cells;
    for (const TGridTable* table : MainTables().AllTables())
        CollectCells(*table, "table " + std::to_string(table->Identifier()), cells);
    return cells;
}

// Two rows (or the table's limits) in every table and its nested tables, and a
// distinct non-default value in every real cell.
void FillTable(TGridTable& table, double& next) {
    // The lower limit is applied first and the upper one last, so the upper one wins: a table that
    // allows one row gets one. A MaxRows of 0 or less is taken as no limit.
    int rows = std::max(2, table.MinRows());
    if (table.MaxRows() > 0)
        rows = std::min(rows, table.MaxRows());
    // The rows must exist before the loops below write to them or ask for their nested tables.
    table.SetRowCount(rows);
    for (int column = 0; column < table.ColCount(); ++column) {
        const TColumn& kind = table.Columns(column);
        for (int row = 0; row < rows; ++row) {
            if (kind.IsNestedTableColumn()) {
                if (TGridTable* nested = table.GetDataValue(column, row))
                    FillTable(*nested, next);
            } else if (dynamic_cast<const TFloatColumn*>(&kind)) {
                table.SetFloatValue(column, row, next);
                // The counter is passed by reference through the recursion and across tables,
                // giving 1.25, 1.62, 1.99 and so on. Since no two cells share a value, a cell
                // restored from the wrong place is noticed. The values are also positive, which
                // the tolerances built from them require.
                next += 0.37;
            }
        }
    }
}

// Tables and fields go to SI and back to their English values; the cells the
// switch converts have changed on the way.
TEST_F(UnitSwitch, EnglishToSIAndBackRestoresEveryTableCell) {
    auto model = TGroupData::Create();
    TMainTables& tables = MainTables();
    double next = 1.25;
    for (TGridTable* table : tables.AllTables())
        FillTable(*table, next);
    // A load case whose foundation stiffness aims at a target deflection:
    // 3 factors, the targets in rows 5 to 7 of the options.
    tables.LoadCases->SetIntValue(13, 0, 3 + 12);
    // Row 6 lies among the target rows and row 1 among the factors, so one column of the same
    // table holds both a cell that must be converted and one that must not.
    TGridTable& options = *tables.LoadCases->GetDataValue(21, 0);
    for (const TConverted& c : ConvertedFields())
        (*model).*c.Field = c.English;
    // Taken after the last write to a table and before the switch, as it is the reference for the
    // way back.
    const std::vector<TCell> english = AllRealCells();
    // These samples are compared in SI units as well. The round trip alone would also pass if the
    // switch converted nothing.
    const double target = options.GetFloatValue(0, 6);
    const double factor = options.GetFloatValue(0, 1);
    const double coordinate = tables.Pile3Dxyzt->GetFloatValue(1, 1);
    const double centre = tables.CenterGroupTable->GetFloatValue(0, 0);
    const double moment =
        tables.NonLinearEI2->GetDataValue(1, 1)->GetDataValue(2, 1)->GetFloatValue(0, 1);
    const double displacement = tables.LateralResponseDisp->GetFloatValue(0, 1);
    const double spring = tables.NodalConcSprings->GetFloatValue(3, 0);

    model->SetSIUnits(true);
    EXPECT_NEAR(options.GetFloatValue(0, 6), target / L, 1e-12 * target);
    EXPECT_EQ(options.GetFloatValue(0, 1), factor);
    EXPECT_NEAR(tables.Pile3Dxyzt->GetFloatValue(1, 1), coordinate / Lf, 1e-12 * coordinate);
    EXPECT_NEAR(tables.CenterGroupTable->GetFloatValue(0, 0), centre / Lf, 1e-12 * centre);
    // The tables are checked with 224.8089237 pounds per kN, the fields with F. The two differ by
    // about 9e-8 in relative terms, so a tolerance of 1e-9 tells them apart.
    EXPECT_NEAR(tables.NonLinearEI2->GetDataValue(1, 1)->GetDataValue(2, 1)->GetFloatValue(0, 1),
                moment / 224.8089237 / L, 1e-9 * moment / F / L);
    EXPECT_NEAR(tables.LateralResponseDisp->GetFloatValue(0, 1), displacement / L,
                1e-12 * displacement);
    EXPECT_NEAR(tables.NodalConcSprings->GetFloatValue(3, 0), spring * L / 224.8089237,
                1e-9 * spring * L / F);

    model->SetSIUnits(false);
    const std::vector<TCell> back = AllRealCells();
    // The loop below uses one index for both lists, so a difference in length has to end the test
    // here.
    ASSERT_EQ(back.size(), english.size());
    int differing = 0;
    for (size_t i = 0; i < back.size(); ++i) {
        // The count goes up for each differing cell, but just the first ten are reported in
        // detail. The final check on the count still fails the test and gives the total.
        if (std::abs(back[i].Value - english[i].Value) > 1e-9 * std::abs(english[i].Value) &&
            differing++ < 10)
            ADD_FAILURE() << english[i].Where << ": " << english[i].Value << " became "
                          << back[i].Value;
    }
    EXPECT_EQ(differing, 0);
    for (const TConverted& c : ConvertedFields()) {
        SCOPED_TRACE(c.Name);
        ExpectRelativelyEqual((*model).*c.Field, c.English, 1e-9);
    }
}

// The dialogs refill from a model and tables already in the new units.
TEST_F(UnitSwitch, DialogsRefreshAfterTablesAndFieldsAreSwitched) {
    auto model = TGroupData::Create();
    Services.DialogsOpen = true;
    Services.Calls.clear();
    std::vector<std::string> seen;
    // Each service call is stored with the units that the model and a table have at that moment. A
    // refresh issued before the switch is complete would therefore read "English" in the SI list.
    // The hook is set after the model is created, so the list starts with the switch.
    Services.OnCall = [&](const std::string& call) {
        seen.push_back(call + (model->SIUnits() ? " SI" : " English") +
                       (MainTables().LoadCases->Units() == 2 ? " tables SI" : " tables English"));
    };
    model->SetSIUnits(true);
    const std::vector<std::string> toSI = {
        "DlgLoad SI tables SI",    "DlgCapSize SI tables SI",  "DlgOptions SI tables SI",
        "DlgTopView SI tables SI", "DlgSideView SI tables SI",
    };
    EXPECT_EQ(seen, toSI);

    seen.clear();
    model->SetSIUnits(false);
    // front() on an empty vector is undefined, so the size has to stop the test first.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen.front(), "DlgLoad English tables English");
}

TEST_F(UnitSwitch, WritingTheCurrentUnitsOnlyRelabelsTheTables) {
    TMainTables& tables = MainTables();
    auto model = TGroupData::Create();
    Services.DialogsOpen = true;
    model->SetSIUnits(true);
    model->CapW = 3.0;
    // Converting a second time would show here: CapW would fall from 3.0 to about 0.914, and the
    // spacing would shrink as well.
    const double spacing = tables.PileGroup2D->GetFloatValue(6, 0);
    // A table left in English units is brought back to the model's units.
    tables.Pile2DXY->SetFloatValue(0, 0, 2.0);
    // Units 1 is English and 2 is SI. This puts one table out of step with a model that is already
    // in SI units.
    tables.Pile2DXY->SetUnits(1);
    Services.Calls.clear();
    model->SetSIUnits(true);
    EXPECT_TRUE(Services.Calls.empty());
    EXPECT_EQ(model->CapW, 3.0);
    EXPECT_EQ(tables.PileGroup2D->GetFloatValue(6, 0), spacing);
    EXPECT_EQ(tables.Pile2DXY->Units(), 2);
    EXPECT_NEAR(tables.Pile2DXY->GetFloatValue(0, 0), 2.0, 1e-12);
}

TEST_F(UnitSwitch, LoadsFollowTheGlobalModel) {
    auto other = TGroupData::Create();
    EXPECT_FALSE(other->UseKipsLoad()); // no global model
    EXPECT_EQ(other->AdjustLoad(5000.0), 5000.0);

    GroupData = TGroupData::Create();
    // The other model is given the opposite flag and the opposite units, so a kips answer from it
    // can come just from the global model: 5000 lbs read as 5 kips, and 5 kips go back to 5000
    // lbs.
    GroupData->UseKipsLoading = 1;
    other->UseKipsLoading = 0;
    other->SetSIUnits(true);
    EXPECT_TRUE(other->UseKipsLoad());
    EXPECT_EQ(other->AdjustLoad(5000.0), 5.0);
    EXPECT_EQ(other->ReAdjustLoad(5.0), 5000.0);

    // In SI units loads stay as they are whatever UseKipsLoading holds.
    GroupData->SetSIUnits(true);
    other->SetSIUnits(false);
    other->UseKipsLoading = 1;
    EXPECT_FALSE(other->UseKipsLoad());
    EXPECT_EQ(GroupData->AdjustLoad(5000.0), 5000.0);
    EXPECT_EQ(GroupData->ReAdjustLoad(5.0), 5.0);

    GroupData->SetSIUnits(false);
    GroupData->UseKipsLoading = 0;
    EXPECT_EQ(GroupData->AdjustLoad(5000.0), 5000.0);
}

// Unlike the loads, these helpers must ignore GroupData, which stays English while the second
// model is SI. In English units a depth is multiplied by 12 (2.5 to 30) and a dimension is kept;
// in SI units the depth is kept and a dimension is divided by 1000 (250 to 0.25).
TEST_F(UnitSwitch, DepthsAndDimensionsFollowTheirOwnModel) {
    GroupData = TGroupData::Create(); // English
    auto si = TGroupData::Create();
    si->SetSIUnits(true);

    EXPECT_EQ(GroupData->AdjustDepth(2.5), 30.0);
    EXPECT_EQ(GroupData->ReAdjustDepth(30.0), 2.5);
    EXPECT_EQ(GroupData->AdjustDim(250.0), 250.0);

    EXPECT_EQ(si->AdjustDepth(2.5), 2.5);
    EXPECT_EQ(si->ReAdjustDepth(30.0), 30.0);
    EXPECT_EQ(si->AdjustDim(250.0), 0.25);
}

} // namespace
