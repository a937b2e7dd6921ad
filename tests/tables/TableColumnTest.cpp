/*
 * Exercises the column kind that holds one object per row: a nested table copied from a template,
 * or an object the application makes through the owner table's events. With a choice column,
 * choice k uses template entry k - 1; without one, entry 0 serves the rows. Writing a choice
 * remakes the cell of that row, while inserting and deleting rows renumbers the objects that move.
 * The button tests allocate one button per shown row on a fake parent, and a click opens the
 * nested table or raises an event. One fixture supplies templates, the other event handlers that
 * log their calls.
 */
#include "FakeEditor.h"
#include "TestColumns.h"

#include <gtest/gtest.h>

namespace {

// Soil layers: column 0 chooses the soil, column 1 holds each layer's
// properties, copied from the template of its soil; template k has two rows
// whose real column ("L") holds k.
struct TLayersFixture {
    // Declared ahead of Table and therefore destroyed after it, so the templates outlive the table
    // whose list refers to them.
    TGridTable Templates[3];
    TGridTable Table;

    explicit TLayersFixture(int rows = 4) {
        for (int k = 0; k < 3; ++k) {
            TGridTable& t = Templates[k];
            t.SetCaption("Soil " + std::to_string(k + 1));
            t.SetMinRows(2);
            t.AddColumn(TFloatColumn::Class);
            FloatColumn(t, 0).SetDefault(k + 1);
            // The unit text makes the column a length, which the units test needs to see its
            // values converted.
            FloatColumn(t, 0).SetUnitsString("L");
        }
        Table.AddColumn(TEnumColumn::Class);
        EnumColumn(Table, 0).SetNames({"Sand", "Clay", "Rock"});
        Table.AddColumn(TTableColumn::Class);
        // Choices count from 1 and entries from 0, so Templates[2] serves choice 3.
        for (int k = 0; k < 3; ++k)
            Nested().Templates().SetElements(k, &Templates[k]);
        // Rows come last because adding a row copies its template at once; names and template
        // entries have to be in place by then.
        Table.SetRowCount(rows);
    }
    TTableColumn& Nested() { return TableColumn(Table, 1); }
    TGridTable* Layer(int row) { return Table.GetDataValue(1, row); }
    std::vector<int> IDs() {
        std::vector<int> ids;
        for (int r = 0; r < Table.RowCount(); ++r)
            ids.push_back(Layer(r) ? Layer(r)->ID() : -1);
        return ids;
    }
};

// An object the application makes for a cell.
struct TLoads : TCellObject {
    explicit TLoads(int kind) : Kind(kind) {}
    int Kind;
    // Stays -1 until an OnSetRow handler stores a number, so a missing call can be told from row
    // 0.
    int Row = -1;
};

TEST(NestedTables, EachRowGetsACopyOfItsChoicesTemplate) {
    TLayersFixture f;
    for (int r = 0; r < 4; ++r) {
        TGridTable* layer = f.Layer(r);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Caption(), "Soil 1");
        EXPECT_EQ(layer->ID(), r + 1);
        EXPECT_EQ(layer->Owner(), &f.Table);
        EXPECT_EQ(FloatColumnValues(*layer, 0), (std::vector<double>{1, 1}));
    }
    EXPECT_EQ(f.Table.Columns(1).GetObjValue(2), f.Layer(2));
}

TEST(NestedTables, ANewChoiceReplacesTheRowsTableByAFreshCopy) {
    TLayersFixture f;
    f.Layer(2)->SetFloatValue(0, 0, 55.0);
    // This handle outlives the table it points into; reading it after the replacement has to
    // throw.
    TData oldCell = f.Layer(2)->Data(0, 0);
    TGridTable* otherRow = f.Layer(1);

    // Choice 3 copies the third template. The 55 written to the old table is not carried over:
    // both cells read the default 3.
    f.Table.SetIntValue(0, 2, 3);
    TGridTable* layer = f.Layer(2);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Caption(), "Soil 3");
    EXPECT_EQ(layer->ID(), 3);
    EXPECT_EQ(FloatColumnValues(*layer, 0), (std::vector<double>{3, 3}));
    EXPECT_THROW(oldCell.Float(), EListError); // the old table is gone
    EXPECT_EQ(f.Layer(1), otherRow);

    // Writing the same choice again keeps the table.
    f.Table.SetIntValue(0, 2, 3);
    // The same pointer means that values entered in the nested table survive a repeated write of
    // the same choice.
    EXPECT_EQ(f.Layer(2), layer);
}

TEST(NestedTables, RowNumbersFollowInsertsAndDeletes) {
    TLayersFixture f;
    TGridTable* second = f.Layer(1);
    // Row 1 gets a new table and the old one moves to row 2. It is the same object, with its ID
    // changed from 2 to 3.
    f.Table.InsertRowGroup(1);
    EXPECT_EQ(f.IDs(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.Layer(2), second);
    EXPECT_NE(f.Layer(1), second);
    f.Table.DeleteRowGroup(1);
    EXPECT_EQ(f.IDs(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(f.Layer(1), second);
    EXPECT_EQ(second->GetIDText(), " 2");
}

TEST(NestedTables, AChoiceWithoutATemplateLeavesTheCellEmpty) {
    TLayersFixture f;
    // The entry is set to null rather than deleted, so the entries after it keep their choices.
    f.Nested().Templates().SetElements(1, nullptr); // choice 2 has no template
    struct Case {
        const char* name;
        int choice;
    };
    const Case cases[] = {
        {"entry refers to no table", 2}, {"past the entries", 7}, {"zero", 0}, {"negative", -3}};
    for (const Case& c : cases) {
        f.Table.SetIntValue(0, 1, c.choice);
        EXPECT_EQ(f.Layer(1), nullptr) << c.name; // never the table of the old choice
        EXPECT_EQ(f.Table.GetIntValue(0, 1), c.choice) << c.name;
        // Back to choice 1, so that the next case starts with a table in the cell that could
        // wrongly stay there.
        f.Table.SetIntValue(0, 1, 1);
        ASSERT_NE(f.Layer(1), nullptr) << c.name;
    }
    // Rows of a choice column without names can still be added.
    EnumColumn(f.Table, 0).ClearEnumStr();
    f.Table.AddRowGroup();
    EXPECT_EQ(f.Table.RowCount(), 5);
    // The new row stays empty although entry 0 still has its template.
    EXPECT_EQ(f.Layer(4), nullptr);
}

TEST(NestedTables, WithoutAChoiceColumnEveryRowUsesTheFirstEntry) {
    TGridTable templ;
    templ.SetCaption("Segments");
    templ.AddColumn(TIntColumn::Class);
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TTableColumn::Class);
    TableColumn(table, 1).Templates().SetElements(0, &templ);
    table.SetRowCount(2);
    // An integer column is no choice column: the 3 is plain data and selects no template.
    table.SetIntValue(0, 1, 3);
    EXPECT_EQ(table.GetDataValue(1, 1)->Caption(), "Segments");
    EXPECT_EQ(TableColumn(table, 1).Templates().Count(), 1);
}

TEST(NestedTables, ATemplateByIdentifierIsFoundOnceItsTableExists) {
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    TTableColumn& nested = TableColumn(table, 0);
    // A table made and destroyed at once yields an identifier that no live table holds, ready for
    // a template that appears later.
    auto later = std::make_unique<TGridTable>();
    const int identifier = later->Identifier();
    later.reset();
    // A new column starts with one template entry; it has to go so that the identifier becomes
    // entry 0.
    nested.Templates().Delete(0);
    nested.Templates().AddByIdent(identifier);
    table.SetRowCount(1);
    EXPECT_EQ(table.GetDataValue(0, 0), nullptr);
    EXPECT_EQ(nested.TemplateIdentifier(0), -1);

    TGridTable templ;
    templ.AddColumn(TIntColumn::Class);
    templ.SetIdentifier(identifier);
    // The identifier is looked up when the row is made, so this row finds templ without a change
    // to the list.
    table.AddRowGroup();
    ASSERT_NE(table.GetDataValue(0, 1), nullptr);
    EXPECT_EQ(nested.TemplateIdentifier(0), identifier);
    EXPECT_EQ(nested.TemplateOf(1), &templ);
    EXPECT_EQ(nested.TemplateOf(2), nullptr);
}

TEST(NestedTables, NestedTablesFollowTheirOwnersUnits) {
    TLayersFixture f(2);
    f.Table.SetUnits(2);
    EXPECT_EQ(f.Layer(0)->Units(), 2);
    // Units 2 divide a length by 39.37007874, so the default 1 becomes about 0.0254.
    EXPECT_DOUBLE_EQ(f.Layer(0)->GetFloatValue(0, 1), 1 / 39.37007874);
    f.Table.SetIntValue(0, 1, 2); // a new copy starts in the owner's units
    EXPECT_EQ(f.Layer(1)->Units(), 2);
    f.Table.SetUnits(1);
    EXPECT_NEAR(f.Layer(0)->GetFloatValue(0, 1), 1.0, 1e-15);
    // This copy was made under units 2 and took its default 2 as a value in those units, so the
    // change to units 1 multiplies it to about 78.74. Layer 0 started under units 1 and returns to
    // 1, apart from rounding.
    EXPECT_NEAR(f.Layer(1)->GetFloatValue(0, 1), 2 * 39.37007874, 1e-12);
}

TEST(NestedTables, ACopiedTableReferToTheSameTemplatesByRegistryPosition) {
    TLayersFixture f(1);
    // Leaves one entry of each sort: 0 by identifier, 1 by position, 2 referring to no table. The
    // copy has to turn the first into a position and keep the -1 of the last.
    f.Nested().Templates().SetTableIndex(2, -1);
    f.Nested().Templates().Delete(0);
    f.Nested().Templates().InsertByIdent(0, f.Templates[0].Identifier());
    auto copy = TGridTable::CreateCopy(nullptr, f.Table, 0);
    const TGridTableList& templates = TableColumn(*copy, 1).Templates();
    ASSERT_EQ(templates.Count(), 3);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(templates.Entry(k).ByIdentifier) << k;
        EXPECT_EQ(templates.Elements(k), &f.Templates[k]) << k;
    }
    EXPECT_EQ(templates.GetTableIndex(2), -1);
    ASSERT_EQ(copy->RowCount(), 1);
    EXPECT_EQ(copy->GetDataValue(1, 0)->Caption(), "Soil 1");
}

TEST(NestedTables, AFailedCopyLeavesTheCellEmptyAndTheRowsAsTheyWere) {
    TLayersFixture f(2);
    // A template with this column cannot be copied, so from here choice 3 fails while choices 1
    // and 2 still work.
    f.Templates[2].AddColumn(TRefusingColumn::Class);
    EXPECT_THROW(f.Table.SetIntValue(0, 1, 3), Exception);
    // The choice stays written although the copy failed. An empty cell is consistent with it; the
    // old table would belong to choice 1.
    EXPECT_EQ(f.Table.GetIntValue(0, 1), 3);
    EXPECT_EQ(f.Layer(1), nullptr); // not the table of choice 1

    f.Templates[0].AddColumn(TRefusingColumn::Class); // new rows choose 1
    TGridTable* first = f.Layer(0);
    EXPECT_THROW(f.Table.AddRowGroup(), Exception);
    EXPECT_THROW(f.Table.InsertRowGroup(0), Exception);
    EXPECT_EQ(f.Table.RowCount(), 2);
    // A row spans all columns, so a failed row may remain in neither of them, or the columns would
    // differ in length.
    EXPECT_EQ(f.Table.Columns(0).Count(), 2);
    EXPECT_EQ(f.Table.Columns(1).Count(), 2);
    EXPECT_EQ(f.Layer(0), first);
    EXPECT_EQ(first->ID(), 1);
}

// A column of application objects, made through the table's events.
struct TObjectsFixture {
    TGridTable Table;
    std::vector<std::string> Calls;

    TObjectsFixture() {
        Table.AddColumn(TEnumColumn::Class);
        EnumColumn(Table, 0).SetNames({"Point", "Line"});
        Table.AddColumn(TTableColumn::Class);
        Table.SetOnInitRow(
            [this](TGridTable&, int col, int row, int kind, std::unique_ptr<TCellObject>& data) {
                EXPECT_EQ(col, 1);
                Calls.push_back("init " + std::to_string(row) + " kind " + std::to_string(kind));
                // The kind passed in is the row's choice. For choice 1 the handler leaves data
                // null and the cell stays empty.
                if (kind == 2)
                    data = std::make_unique<TLoads>(kind);
            });
        Table.SetOnSetRow([this](TGridTable&, int, TCellObject* data, int row) {
            // The event also comes for empty cells; the cast then gives null and only the call is
            // logged.
            if (auto* loads = dynamic_cast<TLoads*>(data))
                loads->Row = row;
            Calls.push_back("row " + std::to_string(row) + (data ? "" : " empty"));
        });
        Table.SetRowCount(2);
        // Row 0 keeps choice 1 and an empty cell, row 1 gets a TLoads. Clearing the log drops the
        // calls made during setup.
        Table.SetIntValue(0, 1, 2);
        Calls.clear();
    }
    TLoads* Loads(int row) { return dynamic_cast<TLoads*>(Table.Columns(1).GetObjValue(row)); }
};

TEST(NestedObjects, RowsWithoutATemplateAreMadeByTheApplication) {
    TObjectsFixture f;
    ASSERT_NE(f.Loads(1), nullptr);
    EXPECT_EQ(f.Loads(1)->Kind, 2);
    EXPECT_EQ(f.Loads(1)->Row, 1);
    EXPECT_EQ(f.Table.Columns(1).GetObjValue(0), nullptr);
    // An object that is no table makes GetDataValue throw, whereas an empty cell gives null.
    EXPECT_THROW(f.Table.GetDataValue(1, 1), EInvalidCast);
    EXPECT_EQ(f.Table.GetDataValue(1, 0), nullptr);

    // The new row is made with choice 1 and numbered first; then the rows behind it are renumbered
    // from the front, so the object of row 1 is told 2.
    f.Table.InsertRowGroup(0);
    EXPECT_EQ(f.Calls,
              (std::vector<std::string>{"init 0 kind 1", "row 0 empty", "row 1 empty", "row 2"}));
    EXPECT_EQ(f.Loads(2)->Row, 2);
    f.Calls.clear();
    f.Table.DeleteRowGroup(0);
    EXPECT_EQ(f.Calls, (std::vector<std::string>{"row 0 empty", "row 1"}));
}

TEST(NestedObjects, ARefusedRenumberingLeavesEveryRowItsObject) {
    TGridTable table;
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TTableColumn::Class);
    int made = 0;
    bool refuse = false;
    table.SetOnInitRow([&](TGridTable&, int, int, int, std::unique_ptr<TCellObject>& data) {
        // Kind serves as a serial number here: the three rows get 0, 1 and 2, which shows later
        // whose object stands in which row.
        data = std::make_unique<TLoads>(made++);
    });
    // Refuses the new row numbers of the rows after an insertion.
    table.SetOnSetRow([&](TGridTable&, int, TCellObject*, int row) {
        // Row 0 passes, so the inserted row is accepted and the refusal comes when an old row is
        // to be renumbered, with the insertion half done.
        if (refuse && row > 0)
            throw Exception("refused");
    });
    table.SetRowCount(3);
    refuse = true;
    EXPECT_THROW(table.InsertRowGroup(0), Exception);
    // Deleting a row also sends new row numbers, so the handler has to accept them again.
    refuse = false;
    ASSERT_EQ(table.RowCount(), 3);
    ASSERT_EQ(table.Columns(1).Count(), 3);
    for (int r = 0; r < 3; ++r) {
        auto* loads = dynamic_cast<TLoads*>(table.Columns(1).GetObjValue(r));
        ASSERT_NE(loads, nullptr) << r;
        // Finding 0, 1 and 2 shows that the inserted object is gone and the old ones are back in
        // order.
        EXPECT_EQ(loads->Kind, r);
    }
    table.DeleteRowGroup(0);
    EXPECT_EQ(dynamic_cast<TLoads*>(table.Columns(1).GetObjValue(1))->Kind, 2);
}

TEST(NestedObjects, QuestionsAboutObjectsGoToTheApplication) {
    TObjectsFixture f;
    TGridTable& t = f.Table;
    auto log = [&f](const std::string& what, int row, TCellObject* data) {
        f.Calls.push_back(what + " " + std::to_string(row) + (data ? "" : " empty"));
    };
    t.SetOnGetChanged([&](TGridTable&, int, int row, TCellObject* data, bool& changed) {
        log("changed?", row, data);
        changed = data != nullptr;
    });
    t.SetOnHide([&](TGridTable&, int, int row, TCellObject* data) { log("hide", row, data); });
    t.SetOnResetChanged(
        [&](TGridTable&, int, int row, TCellObject* data) { log("reset", row, data); });
    t.SetOnSetUnits([&](TGridTable&, int, int row, TCellObject* data, int units) {
        log("units " + std::to_string(units), row, data);
    });
    // Row 0 answers false and the question goes on to row 1, which answers true; the log therefore
    // holds both.
    EXPECT_TRUE(t.Changed());
    t.Hide();
    t.ResetChanged();
    t.SetUnits(2);
    // Rows are visited in order and empty cells are included, so handlers for these events must
    // accept null data.
    EXPECT_EQ(f.Calls, (std::vector<std::string>{"changed? 0 empty", "changed? 1", "hide 0 empty",
                                                 "hide 1", "reset 0 empty", "reset 1",
                                                 "units 2 0 empty", "units 2 1"}));
}

TEST(NestedButtons, CaptionsNumberTheRowsAndNameTheirContent) {
    TObjectsFixture f;
    f.Table.SetOnGetButtonCaption(
        [](TGridTable&, int, int row, TCellObject* data, std::string& caption) {
            if (data)
                caption = "Loads of " + std::to_string(row + 1);
        });
    TTableColumn& nested = TableColumn(f.Table, 1);
    EXPECT_EQ(nested.GetButtonCaption(0), "1: ");
    // The column itself writes the row number, counted from 1, and the colon; the handler supplies
    // the rest. For a nested table the rest is its caption.
    EXPECT_EQ(nested.GetButtonCaption(1), "2: Loads of 2");

    TLayersFixture layers;
    EXPECT_EQ(layers.Nested().GetButtonCaption(1), "2: Soil 1");
    EXPECT_THROW(layers.Nested().GetButtonCaption(4), EListError);
}

TEST(NestedButtons, ShownRowsGetButtonsThatFollowTheirCells) {
    TFakeParent parent;
    TLayersFixture f(6);
    // Three buttons from top row 2 stand for rows 2, 3 and 4 of the six.
    f.Nested().AllocateControls(&parent, 2, 3);
    ASSERT_EQ(f.Nested().ControlCount(), 3);
    EXPECT_TRUE(f.Nested().ControlsAllocated());
    for (int i = 0; i < 3; ++i) {
        TFakeControl& button = FakeControl(f.Nested(), i);
        EXPECT_EQ(button.Tag(), 2 + i);
        EXPECT_EQ(button.Caption, std::to_string(3 + i) + ": Soil 1");
        EXPECT_EQ(button.Fronts, 1);
        EXPECT_FALSE(button.Visible); // the editor window shows them
    }
    f.Table.SetIntValue(0, 3, 2);
    // Row 3 is shown by button 3 - 2 = 1, whose caption changes along with the cell, without a new
    // allocation.
    EXPECT_EQ(FakeControl(f.Nested(), 1).Caption, "4: Soil 2");

    f.Nested().AllocateControls(&parent, 0, 2);
    // The second allocation replaces the first: two buttons are alive, not five, and button 1 now
    // stands for row 1.
    EXPECT_EQ(parent.Alive, 2);
    EXPECT_EQ(FakeControl(f.Nested(), 1).Caption, "2: Soil 1");
    f.Nested().ReleaseControls();
    EXPECT_EQ(parent.Alive, 0);
    EXPECT_FALSE(f.Nested().ControlsAllocated());
}

TEST(NestedButtons, AllocationChecksItsArguments) {
    TFakeParent parent, other;
    TLayersFixture f(4);
    struct Case {
        TWinControl* parent;
        int topRow, count;
        const char* message;
    };
    // Rows run from 0 to 3. Top row 4 is therefore past the end, and four buttons from row 1 would
    // reach row 4.
    const Case cases[] = {
        {&other, 0, 1, "Attempt to change parent with controls already allocated"},
        {nullptr, 0, 1, "Attempt to change parent with controls already allocated"},
        {&parent, -1, 1, "ATopRow -1"},
        {&parent, 4, 1, "ATopRow 4"},
        {&parent, 0, 0, "ACount 0"},
        {&parent, 1, 4, "ACount 4"},
    };
    // The cases need controls already in place: the change of parent is refused on that ground,
    // and a count still at 4 shows that a refused call released nothing.
    f.Nested().AllocateControls(&parent, 0, 4);
    for (const Case& c : cases) {
        try {
            f.Nested().AllocateControls(c.parent, c.topRow, c.count);
            FAIL() << c.message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(f.Nested().ControlCount(), 4) << c.message;
    }
    f.Nested().ReleaseControls();
    try {
        // With the buttons released, a null parent gets its own message instead of the one about
        // changing parents.
        f.Nested().AllocateControls(nullptr, 0, 1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "null parent");
    }
    EXPECT_EQ(other.Made, 0);
}

TEST(NestedButtons, AClickOpensTheNestedTableOrAsksTheApplication) {
    // Needed before Show, which opens the fake editor and so allocates the nested column's
    // buttons.
    TFakeFactory factory(0, 2);
    TLayersFixture f(2);
    f.Table.Show();
    ASSERT_TRUE(f.Nested().ControlsAllocated());
    FakeControl(f.Nested(), 1).Click();
    EXPECT_TRUE(f.Layer(1)->FormVisible());
    EXPECT_FALSE(f.Layer(1)->IsModal());
    f.Table.Hide(); // also closes the nested window
    EXPECT_FALSE(f.Layer(1)->FormVisible());

    // The nested window opens the way its owner did: modeless after Show, modal after ShowModal.
    f.Table.ShowModal();
    FakeControl(f.Nested(), 0).Click();
    EXPECT_TRUE(f.Layer(0)->IsModal());
    f.Table.Hide();

    TFakeParent parent;
    TObjectsFixture objects;
    std::vector<std::string> clicks;
    objects.Table.SetOnButtonClick([&](TGridTable&, int col, int row, TCellObject* data) {
        clicks.push_back(std::to_string(col) + "," + std::to_string(row) + (data ? "" : " empty"));
    });
    TTableColumn& nested = TableColumn(objects.Table, 1);
    nested.AllocateControls(&parent, 0, 2);
    FakeControl(nested, 0).Click();
    FakeControl(nested, 1).Click();
    objects.Table.SetRowCount(1); // the button of row 1 outlives its row
    // Row 1 no longer exists, so this click raises no event and the log keeps two entries.
    FakeControl(nested, 1).Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"1,0 empty", "1,1"}));
    nested.ReleaseControls();
}

} // namespace
