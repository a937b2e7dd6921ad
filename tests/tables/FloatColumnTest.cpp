/*
 * Checks columns of real numbers in a table: how a top column and the bottom column after it stay
 * joined, how a units switch rescales values and labels, and how typed text is evaluated, limited
 * and refused. Two fixtures fill a table first and install the change handler last, so a test sees
 * only the events of its own step. Entry limits depend on an open window, which the fake factory
 * supplies; the same text is also given to tables without one.
 */
#include "FakeEditor.h"
#include "TestColumns.h"

#include "platform/Numbers.h"
#include "tables/Evaluate.h"

#include <gtest/gtest.h>

namespace {

// A layer table: column 0 names the layer, column 1 holds the tops (TopDepth)
// and column 2 the bottoms; layer r runs from 10 r to 10 r + 10. Cell
// changes are recorded as "column,row".
struct TLayerFixture {
    TGridTable Table;
    std::vector<std::string> Changes;

    explicit TLayerFixture(int layers) {
        Table.AddColumn(TIntColumn::Class);
        Table.AddColumn(TFloatColumn::Class);
        Table.AddColumn(TFloatColumn::Class);
        FloatColumn(Table, 1).SetTopDepth(true);
        // The two defaults differ from each other and from the layer depths, so an expected -1 or
        // -2 shows that a new cell was filled by default and not from its neighbour.
        FloatColumn(Table, 1).SetDefault(-1.0);
        FloatColumn(Table, 2).SetDefault(-2.0);
        Table.SetRowCount(layers);
        // The columns are linked already, so these writes reach the neighbours too: bottom 10 of
        // row 0 also sets the top of row 1, which the next pass writes again with the same 10.
        for (int r = 0; r < layers; ++r) {
            Table.SetFloatValue(1, r, 10.0 * r);
            Table.SetFloatValue(2, r, 10.0 * r + 10.0);
        }
        // Installed after the filling, or Changes would start with its events. The handler holds
        // this, so a fixture must stay where it was built.
        Table.SetOnCellChange([this](int col, int row) {
            Changes.push_back(std::to_string(col) + "," + std::to_string(row));
        });
    }
    std::vector<double> Tops() { return FloatColumnValues(Table, 1); }
    std::vector<double> Bottoms() { return FloatColumnValues(Table, 2); }
};

using TValues = std::vector<double>;

TEST(DepthPairs, WritingATopOrABottomKeepsTheLayersJoined) {
    struct Case {
        const char* name;
        int col, row;
        double value;
        TValues tops, bottoms;
        std::vector<std::string> changes;
    };
    // Writing 33 as the top of row 3 also moves the bottom of row 2 to 33, and the neighbour's
    // cell is reported before the written one. The top of row 0 and the bottom of the last row
    // have no neighbour, so they give one event.
    const Case cases[] = {
        {"top of row 3", 1, 3, 33, {0, 10, 20, 33, 40}, {10, 20, 33, 40, 50}, {"2,2", "1,3"}},
        {"bottom of row 3", 2, 3, 45, {0, 10, 20, 30, 45}, {10, 20, 30, 45, 50}, {"1,4", "2,3"}},
        {"top of row 0", 1, 0, 5, {5, 10, 20, 30, 40}, {10, 20, 30, 40, 50}, {"1,0"}},
        {"bottom of the last row", 2, 4, 55, {0, 10, 20, 30, 40}, {10, 20, 30, 40, 55}, {"2,4"}},
    };
    for (const Case& c : cases) {
        TLayerFixture f(5);
        f.Table.SetFloatValue(c.col, c.row, c.value);
        EXPECT_EQ(f.Tops(), c.tops) << c.name;
        EXPECT_EQ(f.Bottoms(), c.bottoms) << c.name;
        EXPECT_EQ(f.Changes, c.changes) << c.name;
    }
}

TEST(DepthPairs, InsertedAndDeletedRowsKeepTheLayersJoined) {
    struct Case {
        const char* name;
        std::function<void(TGridTable&)> op;
        TValues tops, bottoms;
    };
    // A row inserted between two layers gets no thickness: at index 2 it runs from 20, the bottom
    // above, to 20, the top below. At either end the side without a neighbour takes its default.
    // Deleting row 2 pulls the next top from 30 to 20, while deleting row 0 leaves the new first
    // top at 10.
    const Case cases[] = {
        {"insert between rows 1 and 2",
         [](TGridTable& t) { t.InsertRowGroup(2); },
         {0, 10, 20, 20, 30, 40},
         {10, 20, 20, 30, 40, 50}},
        {"insert before row 0",
         [](TGridTable& t) { t.InsertRowGroup(0); },
         {-1, 0, 10, 20, 30, 40},
         {0, 10, 20, 30, 40, 50}},
        {"append",
         [](TGridTable& t) { t.AddRowGroup(); },
         {0, 10, 20, 30, 40, 50},
         {10, 20, 30, 40, 50, -2}},
        {"delete row 2",
         [](TGridTable& t) { t.DeleteRowGroup(2); },
         {0, 10, 20, 40},
         {10, 20, 40, 50}},
        {"delete row 0",
         [](TGridTable& t) { t.DeleteRowGroup(0); },
         {10, 20, 30, 40},
         {20, 30, 40, 50}},
        {"delete the last row",
         [](TGridTable& t) { t.DeleteRowGroup(4); },
         {0, 10, 20, 30},
         {10, 20, 30, 40}},
    };
    for (const Case& c : cases) {
        TLayerFixture f(5);
        c.op(f.Table);
        EXPECT_EQ(f.Tops(), c.tops) << c.name;
        EXPECT_EQ(f.Bottoms(), c.bottoms) << c.name;
        EXPECT_TRUE(f.Changes.empty()) << c.name; // no events for row changes
    }
}

TEST(DepthPairs, DeletingALayerLetsTheNextStartWhereTheOneAboveEnds) {
    // Layers with gaps, filled before the columns were linked.
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.SetRowCount(4);
    const double tops[] = {0, 11, 22, 33};
    for (int r = 0; r < 4; ++r) {
        table.SetFloatValue(0, r, tops[r]);
        table.SetFloatValue(1, r, tops[r] + 9);
    }
    // Linking alone does not touch stored values: the layers 0-9, 11-20, 22-31 and 33-42 keep
    // their gaps.
    FloatColumn(table, 0).SetTopDepth(true);
    table.DeleteRowGroup(1);
    // Only the joint at the deleted row is closed: the layer 22-31 now starts at 9, while the gap
    // from 31 to 33 stays.
    EXPECT_EQ(FloatColumnValues(table, 0), (TValues{0, 9, 33}));
    EXPECT_EQ(FloatColumnValues(table, 1), (TValues{9, 31, 42}));
}

TEST(DepthPairs, ATopColumnNeedsARealColumnAfterIt) {
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TIntColumn::Class);
    FloatColumn(table, 0).SetTopDepth(true);
    try {
        // SetTopDepth accepted the pair without complaint; the check comes when rows are added.
        table.SetRowCount(2);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "If column if a topdepth then the next column must be a float column");
    }
    // The refused call must leave nothing half done: neither the table nor its second column has
    // grown.
    EXPECT_EQ(table.RowCount(), 0);
    EXPECT_EQ(table.Columns(1).Count(), 0);
    // As the last column it is no pair and links nothing.
    table.DeleteColumn(1);
    table.SetRowCount(2);
    table.SetFloatValue(0, 1, 4.0);
    EXPECT_EQ(FloatColumnValues(table, 0), (TValues{0, 4}));
}

TEST(DepthPairs, SameGroupWritesFillTheGroupWithoutLinking) {
    TLayerFixture f(4);
    // Groups of two make rows 2 and 3 one group, so writing row 3 fills both. The bottom of row 1
    // stays 20 although the top of row 2 is now 7, which shows that linking is off for such a
    // column.
    f.Table.SetRowGroup(2);
    f.Table.Columns(1).SetSameGroup(true);
    f.Table.SetFloatValue(1, 3, 7);
    EXPECT_EQ(f.Tops(), (TValues{0, 10, 7, 7}));
    EXPECT_EQ(f.Bottoms(), (TValues{10, 20, 30, 40}));
    EXPECT_EQ(f.Changes, (std::vector<std::string>{"1,2", "1,3"}));
}

// A real column "F/L^2" in SI units with rows holding 100, 0 and -2.
struct TUnitsFixture {
    TGridTable Table;
    std::vector<std::string> Changes;

    TUnitsFixture() {
        Table.SetUnits(2);
        Table.AddColumn(TFloatColumn::Class);
        Table.AddColumn(TFloatColumn::Class);
        FloatColumn(Table, 0).SetUnitsString("F/L^2");
        Table.SetRowCount(3);
        // Row 1 is left unwritten and reads 0, a value that rescaling cannot change.
        for (int c = 0; c < 2; ++c) {
            Table.SetFloatValue(c, 0, 100.0);
            Table.SetFloatValue(c, 2, -2.0);
        }
        Table.SetOnCellChange([this](int col, int row) {
            Changes.push_back(std::to_string(col) + "," + std::to_string(row));
        });
    }
};

TEST(RealColumnUnits, ASwitchRescalesEveryValueAndReportsEveryCell) {
    TUnitsFixture f;
    f.Table.SetUnits(1);
    EXPECT_NEAR(f.Table.GetFloatValue(0, 0), 14.503772521545, 1e-11);
    // The text is rounded to eight significant digits; the stored value keeps the rest.
    EXPECT_EQ(f.Table.GetStringValue(0, 0), "14.503773");
    EXPECT_EQ(f.Table.GetFloatValue(0, 1), 0.0);
    // Without a units string the values stay, but the cells are still reported.
    EXPECT_EQ(FloatColumnValues(f.Table, 1), (TValues{100, 0, -2}));
    // Events go column by column and down the rows, including cells whose value did not change.
    EXPECT_EQ(f.Changes, (std::vector<std::string>{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2"}));

    f.Table.SetUnits(2);
    // Converting there and back multiplies twice, so the result is compared with a tolerance and
    // not for equality.
    EXPECT_NEAR(f.Table.GetFloatValue(0, 0), 100.0, 1e-12);
    EXPECT_NEAR(f.Table.GetFloatValue(0, 2), -2.0, 1e-14);
}

TEST(RealColumnUnits, TheLastHeadingLineCarriesTheUnitsLabel) {
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    TFloatColumn& column = FloatColumn(table, 0);
    column.Heading() = {"Pile-to-Pile", "Space,"};
    EXPECT_EQ(column.GetDisplayHeadings(1), "Space,"); // no units string: no label
    column.SetUnitsString("L");
    EXPECT_EQ(column.GetDisplayHeadings(0), "Pile-to-Pile");
    EXPECT_EQ(column.GetDisplayHeadings(1), "Space, (in)  ");
    table.SetUnits(2);
    EXPECT_EQ(column.GetDisplayHeadings(1), "Space, (m)  ");
    column.SetUnitsString("F/L2^3");
    // Under this setting the label is the units string itself, with the 2 after L left out.
    table.SetUnits(3);
    EXPECT_EQ(column.GetDisplayHeadings(1), "Space, (F/L^3)  ");
    EXPECT_EQ(column.DisplayHeadingCount(), 2);
    EXPECT_THROW(column.GetDisplayHeadings(2), EListError);
}

TEST(RealColumnText, CellTextAndEntriesUseTheUsersDecimalSeparator) {
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.SetRowCount(1);
    // Typed text is evaluated as an expression, so the cell stores 1.5 and not the text.
    table.SetStringValue(0, 0, "2*0.75");
    EXPECT_EQ(table.GetFloatValue(0, 0), 1.5);
    table.SetFloatValue(0, 0, 1.0 / 3.0);
    EXPECT_EQ(table.GetStringValue(0, 0), "0.33333333");

    // The format is shared by the whole program; left changed, it would make later tests read and
    // write decimal commas.
    const TNumberFormat saved = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    table.SetStringValue(0, 0, "1,25");
    EXPECT_EQ(table.GetFloatValue(0, 0), 1.25);
    EXPECT_EQ(table.GetStringValue(0, 0), "1,25");
    SetUserNumberFormat(saved);
}

// A value that can only be wrong is refused where it is typed, the cell
// keeping its value; a file's value (no window open) is taken as it stands.
TEST(RealColumnText, AnEntryMinimumRefusesTypedValuesOnly) {
    // WithWindow is the cell's text after the entry, or "refused: " and the exception's message.
    // Zero itself tells the two kinds of minimum apart: refused when exclusive, taken when
    // inclusive.
    const struct {
        bool Inclusive;
        const char* Text;
        const char* WithWindow;
    } cases[] = {
        {false, "-60", "refused: Entry must be greater than 0."},
        {false, "0", "refused: Entry must be greater than 0."},
        {false, "60", "60"},
        {true, "0", "0"},
        {true, "-0.5", "refused: Entry must be greater than or equal to 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto make = [&](TGridTable& table) {
            table.AddColumn(TFloatColumn::Class);
            FloatColumn(table, 0).SetEntryMinimum(0.0, c.Inclusive);
            table.SetRowCount(1);
            table.SetFloatValue(0, 0, 4.0);
        };
        const auto enter = [&](TGridTable& table) -> std::string {
            try {
                table.SetStringValue(0, 0, c.Text);
                return table.GetStringValue(0, 0);
            } catch (const EAssignError& e) {
                return "refused: " + e.Message();
            }
        };
        TGridTable closed;
        make(closed);
        EXPECT_EQ(closed.GetFloatValue(0, 0), 4.0);
        // Even -60 comes back as typed, so the minimum plays no part while the table is closed.
        EXPECT_EQ(enter(closed), std::string(c.Text));

        // Declared before the table so that it is destroyed after it: the form writes to the
        // factory's log until its own end.
        TFakeFactory factory;
        TGridTable open;
        make(open);
        open.Show();
        ASSERT_TRUE(open.FormVisible());
        EXPECT_EQ(enter(open), c.WithWindow);
        if (std::string(c.WithWindow).starts_with("refused")) {
            EXPECT_EQ(open.GetFloatValue(0, 0), 4.0);
        }
    }
}

// Layers 0-10, 10-20, 20-30 typed over in their window: a bottom above its
// top, or a top that would lift the layer above upside down, is refused and
// the layers stay as they were; a file's values are taken as they stand.
TEST(DepthPairs, ATypedLayerBottomAboveItsTopIsRefused) {
    // The limits for row 1, which runs from 10 to 20, come from its neighbours and its own other
    // end. Its bottom may equal its top 10 but not go below; its top may lie between 0, the top of
    // the layer above, and its own bottom 20. Row 0 has no layer above, so its top may be -5.
    const struct {
        int Column;
        int Row;
        const char* Text;
        const char* Result; // the message, or "" when taken
    } cases[] = {
        {2, 1, "5", "Entry must be greater than or equal to 10."},
        {2, 1, "10", ""},
        {2, 1, "25", ""},
        {1, 1, "-5", "Entry must be greater than or equal to 0."},
        {1, 1, "5", ""},
        {1, 1, "25", "Entry must be less than or equal to 20."},
        {1, 1, "15", ""},
        {1, 0, "-5", ""},
        {2, 2, "-1", "Entry must be greater than or equal to 20."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " in column " + std::to_string(c.Column) + " row " +
                     std::to_string(c.Row));
        TFakeFactory factory;
        TLayerFixture layers(3);
        layers.Table.Show();
        ASSERT_TRUE(layers.Table.FormVisible());
        if (*c.Result == '\0') {
            EXPECT_NO_THROW(layers.Table.SetStringValue(c.Column, c.Row, c.Text));
            // A taken entry changes the layers, so the comparison with the old depths below does
            // not apply.
            continue;
        }
        try {
            layers.Table.SetStringValue(c.Column, c.Row, c.Text);
            // This records the failure without leaving the test, so the depths are still compared.
            ADD_FAILURE() << "taken";
        } catch (const EAssignError& e) {
            EXPECT_EQ(e.Message(), c.Result);
        }
        EXPECT_EQ(layers.Tops(), (TValues{0, 10, 20}));
        EXPECT_EQ(layers.Bottoms(), (TValues{10, 20, 30}));
    }
    // A fresh layer (top and bottom 0) takes any top.
    TFakeFactory factory;
    TLayerFixture fresh(1);
    fresh.Table.SetFloatValue(1, 0, 0.0);
    fresh.Table.SetFloatValue(2, 0, 0.0);
    fresh.Table.Show();
    // An entry of 5 lies past this layer's bottom of 0 and would break the limit on tops, but a
    // layer with both ends at 0 is exempt.
    EXPECT_NO_THROW(fresh.Table.SetStringValue(1, 0, "5"));
    // Without a window nothing is refused.
    TLayerFixture closed(3);
    // The factory is still installed, but this table was never shown, so bottom 5 is stored under
    // top 10.
    closed.Table.SetStringValue(2, 1, "5");
    EXPECT_EQ(closed.Bottoms(), (TValues{10, 5, 30}));
}

TEST(RealColumnText, RefusedEntriesLeaveTheCell) {
    TGridTable table;
    table.AddColumn(TFloatColumn::Class);
    table.SetRowCount(1);
    table.SetFloatValue(0, 0, 4.0);
    // In turn: nothing typed, division by zero, an unfinished expression, an unknown name, a root
    // with no real result, and a number too large for a double. Each raises the same exception
    // type and keeps the 4.
    for (const char* text : {"", "1/0", "2**", "abc", "sqrt(-1)", "1e400"}) {
        EXPECT_THROW(table.SetStringValue(0, 0, text), EAssignError) << text;
        EXPECT_EQ(table.GetFloatValue(0, 0), 4.0) << text;
    }
}

} // namespace
