/*
 * These tests cover the operations that work on the main window's tables as a whole: unit
 * conversion of stiffness targets, showing and hiding layout columns, resetting the set tables,
 * clearing changed flags, and emptying and refilling rows. The tables are shared by the whole
 * program, so each test starts with a freshly created model, which puts them back to their default
 * rows. Tests then disturb the tables, run one operation and compare cells, visible columns or row
 * counts. A form factory made for the tests replaces the real windows, so that closing can be
 * observed.
 */
#include "model/ModelTables.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// An editor window that only closes: enough to see which windows an
// operation closes.
class TClosingForm : public ITableForm {
public:
    TClosingForm(TGridTable& table, std::vector<std::unique_ptr<ITableForm>>& closed)
        : fTable(table), fClosed(closed) {}
    void Show() override {}
    void ShowModal() override {}
    bool IsModal() const override { return false; }
    // The window stays alive until the test ends.
    void Close() override { fClosed.push_back(fTable.ReleaseForm()); }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    void SetCaption(const std::string&) override {}
    int TopRow() const override { return 0; }
    int RowsVisible() const override { return 0; }
    void ColEnterControl(TColumn&, int, int) override {}
    void HelpPictureChanged() override {}
    void TableDestroyed() override {}

private:
    // Both references must outlive the window: the table gives up its form in Close, and the list,
    // which belongs to the factory, takes ownership of it. Without that transfer the window would
    // be destroyed inside its own Close.
    TGridTable& fTable;
    std::vector<std::unique_ptr<ITableForm>>& fClosed;
};

// Installs itself as the form factory when built and puts the previous one back when destroyed, so
// a test needs only a local variable. It must exist before the first Show that is to create a test
// window.
class TClosingFormFactory : public ITableFormFactory {
public:
    TClosingFormFactory() : fPrevious(SetTableFormFactory(this)) {}
    ~TClosingFormFactory() override { SetTableFormFactory(fPrevious); }
    std::unique_ptr<ITableForm> CreateTableForm(TGridTable& table, TFormStyle,
                                                TWinControl*) override {
        return std::make_unique<TClosingForm>(table, Closed);
    }
    std::vector<std::unique_ptr<ITableForm>> Closed;

private:
    ITableFormFactory* fPrevious;
};

// Tables is bound when the fixture is built, before SetUp creates the model, so creating a model
// refills these tables and does not replace them. GroupData is global and is emptied after each
// test, as a model left there would change what the calls without an argument do in the next one.
class ModelTables : public ::testing::Test {
protected:
    void SetUp() override { Model = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    std::unique_ptr<TGroupData> Model;
    TMainTables& Tables = MainTables();
};

// The indexes come out in ascending order, so they can be compared directly with a written list.
std::vector<int> VisibleColumns(const TGridTable& table) {
    std::vector<int> visible;
    for (int i = 0; i < table.ColCount(); ++i)
        if (table.Columns(i).Visible())
            visible.push_back(i);
    return visible;
}

// LoadCases: foundation-stiffness code and its table.
constexpr int kFoundStiffNumber = 13;
constexpr int kFoundStiffTable = 21;

// Row i of column 0 gets i + 0.5, a value that is never zero and differs in each row, so a scaled
// row shows up. Row 5 holds 5.5 and becomes 11 when doubled. The outer table must already have the
// row.
TGridTable& FoundStiffOptions(TGridTable& cases, int row, int code, int rows) {
    cases.SetIntValue(kFoundStiffNumber, row, code);
    TGridTable& options = *cases.GetDataValue(kFoundStiffTable, row);
    options.SetRowCount(rows);
    for (int i = 0; i < rows; ++i)
        options.SetFloatValue(0, i, i + 0.5);
    return options;
}

// With n factors (code n + 12) the targets Ux, Uy, Uz are rows n + 2 to n + 4;
// the factors, the other options and the nonlinear layout stay as they are.
TEST_F(ModelTables, FoundationStiffnessTargetsAreRowsTwoToFourAfterTheFactors) {
    TGridTable& cases = *Tables.LoadCases;
    cases.SetRowCount(4);
    // Code 15 means 3 factors, so the targets are rows 5, 6 and 7, and the rows on either side
    // must keep their values.
    TGridTable& target = FoundStiffOptions(cases, 0, 3 + 12, 15);
    TGridTable& nonlinear = FoundStiffOptions(cases, 1, 5, 10);
    // Code 22 means 10 factors and targets in rows 12 to 14. The table ends at row 12, so that one
    // row is converted and no row may be added for the others.
    TGridTable& shortTable = FoundStiffOptions(cases, 2, 10 + 12, 13); // rows 13, 14 missing
    TGridTable& noLayout = FoundStiffOptions(cases, 3, 11, 10);

    ConvertFoundStiffTargets(2.0);

    // Exact comparison is fine here: halves and their doubles are represented exactly.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(target.GetFloatValue(0, i), (i >= 5 && i <= 7 ? 2.0 : 1.0) * (i + 0.5)) << i;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(nonlinear.GetFloatValue(0, i), i + 0.5) << i;
        EXPECT_EQ(noLayout.GetFloatValue(0, i), i + 0.5) << i;
    }
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(shortTable.GetFloatValue(0, i), (i == 12 ? 2.0 : 1.0) * (i + 0.5)) << i;
    EXPECT_EQ(shortTable.RowCount(), 13);
}

// Option values of one case and the column indexes expected to be visible in the 2-D and the 3-D
// layout.
struct TVisibilityCase {
    const char* Name;
    int KLP, KAX, KTM, IFA, RFAL, IFAD;
    std::vector<int> Visible2D;
    std::vector<int> Visible3D;
};

// The cases run one after another on the same tables, so a column shown by one case must be hidden
// again by the next. "Every option" shows column 3, for example, and the case after it, with KLP
// 0, must take it away.
TEST_F(ModelTables, LayoutColumnsFollowTheOptions) {
    const TVisibilityCase cases[] = {
        {"no options", 0, 0, 0, 1, 0, 0, {0, 1, 2, 5, 6}, {0, 1, 2, 6, 7}},
        {"every option",
         1,
         1,
         1,
         2,
         1,
         1,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"user factors, reference movement",
         0,
         0,
         0,
         4,
         0,
         0,
         {0, 1, 2, 5, 6, 7, 8},
         {0, 1, 2, 6, 7, 8, 9, 10, 11}},
        {"generated factors, torque curves", 0, 0, 1, 3, 0, 0, {0, 1, 2, 5, 6}, {0, 1, 2, 5, 6, 7}},
    };
    for (const TVisibilityCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Model->KLP = c.KLP;
        Model->KAX = c.KAX;
        Model->KTM = c.KTM;
        Model->IFA = c.IFA;
        Model->RFAL = c.RFAL;
        Model->IFAD = c.IFAD;
        PileGroup2DTableVisibility(*Model);
        PileGroup3DTableVisibility(*Model);
        EXPECT_EQ(VisibleColumns(*Tables.PileGroup2D), c.Visible2D);
        EXPECT_EQ(VisibleColumns(*Tables.PileGroup3D), c.Visible3D);
        for (const TGridTable* table : {Tables.PileGroup2D, Tables.PileGroup3D}) {
            // rfind with start position 0 can match only at the beginning, so this tests how the
            // comment starts. With KLP 0 the comment must be empty even when the case before had
            // filled it.
            if (c.KLP == 1)
                EXPECT_EQ(table->Comments().rfind("* Soil Resistance (p-y) curve set\r", 0), 0u);
            else
                EXPECT_EQ(table->Comments(), "");
        }
    }
}

// Without an argument the options are the global model's; without one
// nothing changes.
TEST_F(ModelTables, LayoutColumnsWithoutArgumentFollowTheGlobalModel) {
    Model->KLP = 0;
    PileGroup2DTableVisibility(*Model);
    PileGroup2DTableVisibility();
    PileGroup3DTableVisibility();
    EXPECT_FALSE(Tables.PileGroup2D->Columns(3).Visible());

    // Model still has KLP 0, so column 3 can become visible only if the calls read GroupData.
    GroupData = TGroupData::Create();
    GroupData->KLP = 1;
    PileGroup2DTableVisibility();
    PileGroup3DTableVisibility();
    EXPECT_TRUE(Tables.PileGroup2D->Columns(3).Visible());
    EXPECT_TRUE(Tables.PileGroup3D->Columns(3).Visible());
}

TEST_F(ModelTables, VisibilityClosesTheOpenEditors) {
    TClosingFormFactory factory;
    // The nested table is taken from the second row, so the operation has to reach past the first
    // property.
    Tables.PileType->SetRowCount(2);
    TGridTable& segments = *Tables.PileType->GetDataValue(0, 1);
    // Both columns are switched on by hand; afterwards column 3 must still be visible and column 4
    // hidden.
    segments.Columns(3).SetVisible(true);
    segments.Columns(4).SetVisible(true);
    for (TGridTable* table :
         {Tables.PileGroup2D, Tables.PileGroup3D, Tables.PileType, Tables.PileSect, &segments}) {
        table->Show();
        ASSERT_TRUE(table->FormVisible());
    }

    PileGroup2DTableVisibility(*Model);
    PileGroup3DTableVisibility(*Model);
    PileSectTableVisibility();

    for (TGridTable* table :
         {Tables.PileGroup2D, Tables.PileGroup3D, Tables.PileType, Tables.PileSect, &segments})
        EXPECT_FALSE(table->FormVisible());
    // Five windows for five tables: none was closed twice or left out.
    EXPECT_EQ(factory.Closed.size(), 5u);
    EXPECT_EQ(VisibleColumns(*Tables.PileSect), (std::vector<int>{0, 1, 2}));
    // The segments nested in the properties keep their modulus column's flag.
    EXPECT_EQ(VisibleColumns(segments), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ModelTables, SetTablesHoldOnlyAll) {
    const std::vector<TGridTable*> sets = {Tables.PileSets,  Tables.NOdeSets,  Tables.ElemSets,
                                           Tables.BeamSets,  Tables.PIleSets2, Tables.NOdeSets2,
                                           Tables.ElemSets2, Tables.BeamSets2};
    // Extra rows and another name make sure that the single "ALL" row comes from the reset and not
    // from the model's creation.
    for (TGridTable* table : sets) {
        table->SetRowCount(3);
        table->SetStringValue(0, 0, "PILES");
    }
    ResetSetTables();
    for (TGridTable* table : sets) {
        EXPECT_EQ(table->RowCount(), 1);
        EXPECT_EQ(table->GetStringValue(0, 0), "ALL");
    }
}

TEST_F(ModelTables, ClearingTheChangedFlagsReachesNestedTables) {
    // The flag is set on a table nested in Sections, and Sections itself then reads as changed.
    // Clearing the outer flags alone would therefore not be enough.
    Tables.Sections->GetDataValue(45, 0)->SetChanged(true);
    Tables.LoadComb->SetChanged(true);
    Tables.NewerSoilLayer->SetChanged(true);
    ASSERT_TRUE(Tables.Sections->Changed());
    ClearTablesChanged();
    for (TGridTable* table : Tables.AllTables())
        EXPECT_FALSE(table->Changed()) << table->Identifier();
}

TEST_F(ModelTables, EmptiedTablesRiseToTheirMinimumRows) {
    // Thirty rows make the first step visible: clearing goes down to 0 rows, below MinRows, and
    // raising then adds rows up to that minimum.
    Tables.LoadCases->SetRowCount(30);
    ClearTables();
    for (TGridTable* table : Tables.AllTables())
        EXPECT_EQ(table->RowCount(), 0) << table->Identifier();
    RaiseTablesToMinRows();
    for (TGridTable* table : Tables.AllTables())
        EXPECT_EQ(table->RowCount(), table->MinRows()) << table->Identifier();
    // Tables that hold more than their minimum keep their rows.
    Tables.LoadCases->SetRowCount(30);
    RaiseTablesToMinRows();
    EXPECT_EQ(Tables.LoadCases->RowCount(), 30);
}

} // namespace
