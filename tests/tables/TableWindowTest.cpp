#include "TestColumns.h"

#include "tables/Table.h"
#include "tables/TableEditor.h"

#include <gtest/gtest.h>

namespace {

class TFakeParent : public TWinControl {
public:
    std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>&, int,
                                                     TGridControlEvent,
                                                     TGridControlEvent) override {
        return nullptr;
    }
    std::unique_ptr<TGridControl> CreateButton(TGridControlEvent) override { return nullptr; }
};

struct TFormLog {
    std::vector<std::string> Calls;
    int Alive = 0;
};

// An editor window that records what the table asks of it and, like the real
// one, hooks itself into the table when shown.
class TFakeForm : public ITableForm, public TWinControl {
public:
    TFakeForm(TGridTable& table, TFormStyle style, TWinControl* parent, TFormLog& log)
        : Table(&table), Style(style), Parent(parent), fLog(log) {
        ++fLog.Alive;
    }
    ~TFakeForm() override { --fLog.Alive; }

    void Show() override {
        fLog.Calls.push_back("Show");
        Hook();
    }
    void ShowModal() override {
        fLog.Calls.push_back("ShowModal");
        fModal = true;
        Hook();
        // The user closes the window: it releases itself from its table.
        if (CloseOnModal)
            Close();
    }
    bool IsModal() const override { return fModal; }
    void Close() override {
        fLog.Calls.push_back("Close");
        if (RefuseClose)
            return;
        std::unique_ptr<ITableForm> self = Table->ReleaseForm();
        self.release(); // freed by the test, as a GUI would free it later
        Released = true;
    }
    int Width() const override { return 300; }
    int Height() const override { return 200; }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    int TopRow() const override { return 2; }
    int RowsVisible() const override { return 5; }
    void ColEnterControl(TColumn&, int gridCol, int gridRow) override {
        fLog.Calls.push_back("Enter " + std::to_string(gridCol) + "," + std::to_string(gridRow));
    }
    void HelpPictureChanged() override { fLog.Calls.push_back("Picture"); }
    void TableDestroyed() override {
        fLog.Calls.push_back("TableDestroyed");
        Table = nullptr;
    }

    std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>&, int,
                                                     TGridControlEvent,
                                                     TGridControlEvent) override {
        return nullptr;
    }
    std::unique_ptr<TGridControl> CreateButton(TGridControlEvent) override { return nullptr; }

    TGridTable* Table;
    TFormStyle Style;
    TWinControl* Parent;
    std::string Caption;
    bool CloseOnModal = false;
    bool RefuseClose = false;
    bool Released = false;

private:
    void Hook() {
        Table->AttachEditor(
            this, [this] { fLog.Calls.push_back("Major"); },
            [this](int col, int row) {
                fLog.Calls.push_back("Cell " + std::to_string(col) + "," + std::to_string(row));
            });
    }

    TFormLog& fLog;
    bool fModal = false;
};

class TFakeFactory : public ITableFormFactory {
public:
    TFakeFactory() { fPrevious = SetTableFormFactory(this); }
    ~TFakeFactory() override { SetTableFormFactory(fPrevious); }

    std::unique_ptr<ITableForm> CreateTableForm(TGridTable& table, TFormStyle style,
                                                TWinControl* FormParent) override {
        auto form = std::make_unique<TFakeForm>(table, style, FormParent, Log);
        Last = form.get();
        ++Created;
        Last->CloseOnModal = CloseOnModal;
        return form;
    }

    TFormLog Log;
    TFakeForm* Last = nullptr;
    int Created = 0;
    bool CloseOnModal = false;

private:
    ITableFormFactory* fPrevious;
};

// A table with a choice column (which has controls) and an integer column.
void MakeEditableTable(TGridTable& table) {
    table.AddColumn(TTestChoiceColumn::Class);
    table.AddColumn(TTestIntColumn::Class);
    table.SetRowCount(3);
}

TTestChoiceColumn& Choice(TGridTable& table) {
    return static_cast<TTestChoiceColumn&>(table.Columns(0));
}

TEST(TableWindow, WithoutAFactoryOrVisibleColumnsNoWindowOpens) {
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    table.ShowModal();
    table.Update();
    table.Updater();
    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_FALSE(table.IsModal());
    EXPECT_EQ(table.FormWidth(), 0);
    EXPECT_EQ(table.FormHeight(), 0);

    TFakeFactory factory;
    TGridTable hidden;
    hidden.AddColumn(TTestIntColumn::Class);
    hidden.Columns(0).SetVisible(false);
    hidden.Show();
    hidden.ShowModal();
    EXPECT_FALSE(hidden.FormVisible());
    EXPECT_EQ(factory.Last, nullptr);
}

TEST(TableWindow, StyleFollowsTheWayOfShowingAndTheFormParent) {
    TFakeFactory factory;
    TFakeParent parent;
    struct Case {
        const char* name;
        bool modal;
        TWinControl* formParent;
        TFormStyle expected;
    };
    const Case cases[] = {{"modeless", false, nullptr, TFormStyle::MdiChild},
                          {"modal", true, nullptr, TFormStyle::Normal},
                          {"embedded modeless", false, &parent, TFormStyle::Embedded},
                          {"embedded modal", true, &parent, TFormStyle::Embedded}};
    for (const Case& c : cases) {
        TGridTable table;
        MakeEditableTable(table);
        table.SetFormParent(c.formParent);
        c.modal ? table.ShowModal() : table.Show();
        ASSERT_TRUE(table.FormVisible()) << c.name;
        EXPECT_EQ(factory.Last->Style, c.expected) << c.name;
        EXPECT_EQ(factory.Last->Parent, c.formParent) << c.name;
        EXPECT_EQ(table.IsModal(), c.modal) << c.name;
        EXPECT_EQ(table.FormWidth(), 300) << c.name;
    }
    EXPECT_EQ(factory.Log.Alive, 0);
}

TEST(TableWindow, ShowingAgainReusesTheWindow) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    ITableForm* first = table.Form();
    table.Show();
    EXPECT_EQ(table.Form(), first);
    EXPECT_EQ(factory.Log.Alive, 1);
}

TEST(TableWindow, OpenWindowGetsControlsAndHooksAndHideTakesThemBack) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    TFakeForm* form = factory.Last;
    EXPECT_EQ(table.ColControlParent(), form);
    EXPECT_EQ(Choice(table).fParent, form);
    EXPECT_EQ(Choice(table).AllocatedTop, 2);
    EXPECT_EQ(Choice(table).AllocatedCount, 5);

    table.SetIntValue(1, 2, 4);
    table.AddRowGroup();
    EXPECT_EQ(factory.Log.Calls, (std::vector<std::string>{"Show", "Cell 1,2", "Major"}));

    table.Hide();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_EQ(factory.Log.Alive, 0);
    EXPECT_EQ(table.ColControlParent(), nullptr);
    EXPECT_FALSE(Choice(table).ControlsAllocated());
    EXPECT_FALSE(table.OnCellChange());
    EXPECT_FALSE(table.OnMajorChange());
}

TEST(TableWindow, AColumnAddedWhileTheWindowIsOpenGetsItsControls) {
    TFakeFactory factory;
    TGridTable table;
    table.AddColumn(TTestIntColumn::Class);
    table.SetRowCount(3);
    table.Show();
    table.AddColumn(TTestChoiceColumn::Class);
    auto& added = static_cast<TTestChoiceColumn&>(table.Columns(1));
    EXPECT_EQ(added.fParent, factory.Last);
    EXPECT_EQ(added.AllocatedCount, 5);
}

TEST(TableWindow, TitleFollowsTheID) {
    TFakeFactory factory;
    TGridTable top;
    top.SetCaption("Soil Layers");
    MakeEditableTable(top);
    top.Show();
    top.SetID(0);
    EXPECT_EQ(factory.Last->Caption, "Soil Layers ");

    TGridTable nested(&top);
    nested.SetCaption("Layer");
    MakeEditableTable(nested);
    nested.Show();
    nested.SetID(3);
    EXPECT_EQ(factory.Last->Caption, "Layer  3");
}

TEST(TableWindow, EnteringAControlMovesTheGridToItsCell) {
    TFakeFactory factory;
    TGridTable table;
    table.AddColumn(TTestIntColumn::Class);
    MakeEditableTable(table); // columns: int (hidden below), choice, int
    table.Columns(0).SetVisible(false);
    table.Columns(1).Heading() = {"Pile-Head", "Connection"};
    table.Show();
    static_cast<TTestChoiceColumn&>(table.Columns(1)).EnterControl(2);
    EXPECT_EQ(factory.Log.Calls.back(), "Enter 1,4");
}

TEST(TableWindow, HelpPictureChangesReachTheWindow) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.SetHelpPicture(TPicture("before"));
    table.Show();
    table.SetHelpPicture(TPicture("after"));
    EXPECT_EQ(factory.Log.Calls.back(), "Picture");
    EXPECT_EQ(table.HelpPicture(), TPicture("after"));
}

TEST(TableWindow, UpdateRebuildsAndUpdaterCloses) {
    TFakeFactory factory;
    TGridTable table;
    MakeEditableTable(table);
    table.Show();
    table.Update();
    EXPECT_EQ(factory.Created, 2);
    EXPECT_TRUE(table.FormVisible());
    EXPECT_EQ(factory.Log.Alive, 1);

    factory.Last->RefuseClose = true; // a refused entry keeps the window open
    table.Updater();
    EXPECT_TRUE(table.FormVisible());

    factory.Last->RefuseClose = false;
    TFakeForm* closing = factory.Last;
    table.Updater();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_TRUE(closing->Released);
    EXPECT_EQ(table.ColControlParent(), nullptr);
    delete closing;
}

TEST(TableWindow, AModalWindowThatClosesItselfLeavesTheTableWithoutWindow) {
    TFakeFactory factory;
    factory.CloseOnModal = true;
    TGridTable table;
    MakeEditableTable(table);
    table.ShowModal();
    EXPECT_FALSE(table.FormVisible());
    EXPECT_FALSE(Choice(table).ControlsAllocated());
    delete factory.Last;
}

TEST(TableWindow, DestroyingTheTableTellsAndFreesTheWindow) {
    TFakeFactory factory;
    {
        TGridTable table;
        MakeEditableTable(table);
        table.Show();
    }
    EXPECT_EQ(factory.Log.Calls.back(), "TableDestroyed");
    EXPECT_EQ(factory.Log.Alive, 0);
}

TEST(TableWindow, HideAlsoHidesTheNestedTablesWindows) {
    TFakeFactory factory;
    TGridTable templ;
    MakeEditableTable(templ);
    TGridTable table;
    table.AddColumn(TTestNestedColumn::Class);
    static_cast<TTestNestedColumn&>(table.Columns(0)).Templates.SetElements(0, &templ);
    table.SetRowCount(2);
    TGridTable* nested = table.GetDataValue(0, 1);
    nested->Show();
    EXPECT_TRUE(nested->FormVisible());
    table.Hide(); // the table has no window of its own
    EXPECT_FALSE(nested->FormVisible());
}

} // namespace
