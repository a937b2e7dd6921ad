/*
 * Checks choice columns, whose cells hold a number counted from 1 for names counted from 0, and
 * the drop-down lists that show them. A number without a name stays in the cell and shows as no
 * selection, -1. Values travel both ways: a cell write updates the list of its row, and a pick
 * stores the entry plus 1. Changing the names raises an event and, in column 0, resizes the
 * template lists of a nested column. The fake parent counts the lists made and still alive.
 */
#include "FakeEditor.h"
#include "TestColumns.h"

#include "tables/Evaluate.h"

#include <gtest/gtest.h>

namespace {

// A choice column with three names and four rows; row 1 holds 2.
struct TChoiceFixture {
    TGridTable Table;

    // Rows that are not written hold 1, so the column starts as 1, 2, 1, 1.
    TChoiceFixture() {
        Table.AddColumn(TEnumColumn::Class);
        Choice().SetNames({"Pinned", "Fixed", "Elastically-Restrained"});
        Table.SetRowCount(4);
        Table.SetIntValue(0, 1, 2);
    }
    TEnumColumn& Choice() { return EnumColumn(Table, 0); }
};

TEST(ChoiceColumn, TextEntriesMustBeWholeNumbers) {
    struct Case {
        const char* text;
        const char* expected; // the stored text, or the refusal
    };
    // The entry is evaluated as an expression and its result has to be whole, so 2.0 is stored as
    // 2 and 1+2 as 3. 3000000000 is whole but above 2147483647, the top of a 32-bit integer, and
    // gets the same refusal as 2.5.
    const Case cases[] = {
        {"2.0", "2"},
        {"7", "7"}, // no check against the names
        {"0", "0"},
        {"-1", "-1"},
        {"1+2", "3"},
        {"2.5", "refused: Value must be an integer."},
        {"3000000000", "refused: Value must be an integer."},
        {"", "refused: Entry could not be evaluated:\rentry cannot be blank"},
    };
    for (const Case& c : cases) {
        // A new table for each case puts 2 back into row 1, which the check after a refusal needs.
        TChoiceFixture f;
        std::string result;
        try {
            f.Table.SetStringValue(0, 1, c.text);
            result = f.Table.GetStringValue(0, 1);
        } catch (const EAssignError& e) {
            result = "refused: " + e.Message();
            EXPECT_EQ(f.Table.GetIntValue(0, 1), 2) << c.text;
        }
        EXPECT_EQ(result, c.expected) << c.text;
    }
}

TEST(ChoiceColumn, NameOperationsReportEveryChange) {
    TChoiceFixture f;
    TEnumColumn& choice = f.Choice();
    int changes = 0;
    // Installed after the fixture has set its names, so the count starts at 0.
    choice.SetOnNamesChange([&](TColumn& sender) {
        EXPECT_EQ(&sender, &choice);
        ++changes;
    });
    EXPECT_EQ(choice.GetEnumStr(2), "Elastically-Restrained");
    // Reading past the last name gives an empty text, whereas a negative index raises, and so does
    // writing past the end.
    EXPECT_EQ(choice.GetEnumStr(3), "");
    choice.SetEnumStr(0, "Free");
    choice.AddEnumStr("Spring");
    choice.DelEnumStr(1);
    choice.DelEnumStr(9); // past the last name: nothing
    EXPECT_EQ(choice.Names(),
              (std::vector<std::string>{"Free", "Elastically-Restrained", "Spring"}));
    // Set, add and delete count one each; the delete at 9 changed nothing and reports nothing. The
    // total of 4 after the clear shows that the three refused calls did not report either.
    EXPECT_EQ(changes, 3);
    EXPECT_THROW(choice.GetEnumStr(-1), EListError);
    EXPECT_THROW(choice.SetEnumStr(3, "x"), EListError);
    EXPECT_THROW(choice.DelEnumStr(-1), EListError);
    choice.ClearEnumStr();
    EXPECT_EQ(choice.GetEnumCount(), 0);
    EXPECT_EQ(changes, 4);
    // The cells keep their numbers.
    EXPECT_EQ(IntColumnValues(f.Table, 0), (std::vector<int>{1, 2, 1, 1}));
}

TEST(ChoiceColumn, NameChangesOfColumnZeroResizeTheTemplateLists) {
    TChoiceFixture f;
    f.Table.AddColumn(TTableColumn::Class);
    TTableColumn& nested = TableColumn(f.Table, 1);
    // The list already fits the three names that existed before the nested column was added. From
    // then on its length follows the names through 2, 4 and 0.
    EXPECT_EQ(nested.Templates().Count(), 3);
    f.Choice().DelEnumStr(0);
    EXPECT_EQ(nested.Templates().Count(), 2);
    f.Choice().SetNames({"a", "b", "c", "d"});
    EXPECT_EQ(nested.Templates().Count(), 4);
    f.Choice().ClearEnumStr();
    EXPECT_EQ(nested.Templates().Count(), 0);
}

TEST(ChoiceLists, EachShownRowGetsAHiddenPickOnlyListShowingItsChoice) {
    TFakeParent parent;
    TChoiceFixture f;
    f.Table.SetIntValue(0, 2, 7); // no such name
    // The arguments are the first row and the number of rows, so the lists cover rows 1 to 3 and
    // each Tag holds its row.
    f.Choice().AllocateControls(&parent, 1, 3);
    ASSERT_EQ(f.Choice().ControlCount(), 3);
    EXPECT_TRUE(f.Choice().ControlsAllocated());
    // Row 1 holds 2 and shows entry 1, row 2 holds 7 and shows none, row 3 holds the initial 1 and
    // shows entry 0.
    const int entries[] = {1, -1, 0};
    for (int i = 0; i < 3; ++i) {
        TFakeControl& list = FakeControl(f.Choice(), i);
        EXPECT_EQ(list.Tag(), 1 + i);
        EXPECT_EQ(list.ItemIndex(), entries[i]) << i;
        EXPECT_FALSE(list.Visible);
        EXPECT_EQ(list.Fronts, 1);
        EXPECT_EQ(list.Items, f.Choice().Names());
        EXPECT_EQ(list.DropDownCount, 11);
    }
    // A write shows in the list of its row.
    f.Table.SetIntValue(0, 3, 3);
    EXPECT_EQ(FakeControl(f.Choice(), 2).ItemIndex(), 2);
    f.Table.SetIntValue(0, 3, 0);
    EXPECT_EQ(FakeControl(f.Choice(), 2).ItemIndex(), -1);

    // Fewer rows in view: the lists at the end go; more: new ones are made.
    f.Choice().AllocateControls(&parent, 0, 2);
    EXPECT_EQ(parent.Alive, 2);
    // Lists that are kept get new rows: the first one stood for row 1 and now stands for row 0.
    EXPECT_EQ(FakeControl(f.Choice(), 0).Tag(), 0);
    f.Choice().AllocateControls(&parent, 0, 4);
    EXPECT_EQ(parent.Alive, 4);
    // Three at first and two more when the view grew from 2 to 4 rows; the two lists that were
    // kept are used again.
    EXPECT_EQ(parent.Made, 5);
    f.Choice().ReleaseControls();
    EXPECT_EQ(parent.Alive, 0);
    EXPECT_FALSE(f.Choice().ControlsAllocated());
    EXPECT_THROW(f.Choice().GetControl(0), EListError);
}

TEST(ChoiceLists, PickingAnEntryStoresItsChoiceAndEnteringMovesTheGrid) {
    TFakeParent parent;
    TChoiceFixture f;
    std::vector<std::string> changes;
    f.Table.SetOnCellChange(
        [&](int, int row) { changes.push_back("cell " + std::to_string(row)); });
    f.Choice().AllocateControls(&parent, 0, 4);
    std::vector<int> entered;
    f.Choice().SetOnEnterControl([&](TColumn&, int row) { entered.push_back(row); });

    // Entry 2 is stored as 3. The next pick repeats the value its cell already holds, so the
    // change handler runs once for the two.
    FakeControl(f.Choice(), 2).Pick(2);
    EXPECT_EQ(f.Table.GetIntValue(0, 2), 3);
    FakeControl(f.Choice(), 1).Pick(1); // row 1 already holds 2
    EXPECT_EQ(changes, std::vector<std::string>{"cell 2"});
    FakeControl(f.Choice(), 3).Enter();
    EXPECT_EQ(entered, std::vector<int>{3});

    // A pick finds its row through the Tag. -1 is refused with a message of its own, while 4, just
    // past rows 0 to 3, raises the list index error.
    FakeControl(f.Choice(), 0).SetTag(-1);
    try {
        FakeControl(f.Choice(), 0).Pick(1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Unexpected row for combobox");
    }
    // A list whose row is gone stores nothing.
    FakeControl(f.Choice(), 0).SetTag(4);
    EXPECT_THROW(FakeControl(f.Choice(), 0).Pick(1), EListError);
    EXPECT_EQ(IntColumnValues(f.Table, 0), (std::vector<int>{1, 2, 3, 1}));
}

TEST(ChoiceLists, AllocationIsRefusedOnAnotherParentOrWithoutOne) {
    TFakeParent parent, other;
    TChoiceFixture f;
    struct Case {
        TWinControl* parent;
        const char* message;
    };
    // While lists exist, even a null parent counts as a change of parent. The "null parent"
    // message appears once they are released.
    const Case cases[] = {
        {&other, "Error attempt to change parent with controls already allocated"},
        {nullptr, "Error attempt to change parent with controls already allocated"},
    };
    f.Choice().AllocateControls(&parent, 0, 2);
    for (const Case& c : cases) {
        try {
            f.Choice().AllocateControls(c.parent, 0, 2);
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The refusal has to come before anything is made or released, so the two lists of the first
    // parent are still there.
    EXPECT_EQ(other.Made, 0);
    EXPECT_EQ(f.Choice().ControlCount(), 2);
    f.Choice().ReleaseControls();
    try {
        f.Choice().AllocateControls(nullptr, 0, 2);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "null parent");
    }
}

} // namespace
