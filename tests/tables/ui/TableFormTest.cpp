/*
 * Drives table windows as a user would, with typed keys, clicks, resizes and focus changes, and
 * then checks both the window and the table behind it. Tests build a TGridTable with the helpers
 * below, open it through the harness, act on the form or its grid and compare cell text, stored
 * values and collected messages. A refused entry shows up in three places: the message list, the
 * text left in the cell and the unchanged table value. Windows shown modally block the caller, so
 * those tests queue their steps on a zero timer before calling ShowModal. The harness owns the
 * document area that modeless windows open in and must exist while a test opens them.
 */
#include "support/ui/TableFormHarness.h"

#include "platform/ui/QtMessageSink.h"
#include "tables/ColumnTypes.h"
#include "tables/Table.h"
#include "tables/ui/GridControls.h"
#include "tables/ui/TableForm.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TableGridModel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The new column is the last one, at ColCount() - 1, and the cast relies on the class just passed
// to AddColumn. The reference lets the caller go on setting up the column.
TIntColumn& AddIntColumn(TGridTable& table, const std::string& heading, int minimum, int maximum) {
    table.AddColumn(TIntColumn::Class);
    auto& column = static_cast<TIntColumn&>(table.Columns(table.ColCount() - 1));
    column.Heading() = {heading};
    column.SetMinimum(minimum);
    column.SetMaximum(maximum);
    return column;
}

// Works as AddIntColumn does but sets no limits; callers chain on the result, for example to hide
// the column.
TFloatColumn& AddFloatColumn(TGridTable& table, const std::string& heading) {
    table.AddColumn(TFloatColumn::Class);
    auto& column = static_cast<TFloatColumn&>(table.Columns(table.ColCount() - 1));
    column.Heading() = {heading};
    return column;
}

// Cell values of this column count from 1 while the entries of its lists count from 0: a stored 2
// is shown as list index 1, "Fixed".
TEnumColumn& AddChoiceColumn(TGridTable& table) {
    table.AddColumn(TEnumColumn::Class);
    auto& column = static_cast<TEnumColumn&>(table.Columns(table.ColCount() - 1));
    column.Heading() = {"Head", "Connection"};
    column.SetNames({"Pinned", "Fixed", "Elastic"});
    return column;
}

// A table "Piles" of two real columns, cell (c, r) holding r * 10 + c.
void MakeRealTable(TGridTable& table, int rows) {
    // With two columns, cell (1, 2) becomes 2 * 10 + 1 = 21. The rows must exist before they are
    // filled. Filling them this way leaves Changed() false, which the tests of that flag depend
    // on.
    table.SetCaption("Piles");
    AddFloatColumn(table, "X");
    AddFloatColumn(table, "Y");
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c)
            table.SetFloatValue(c, r, r * 10 + c);
}

// A table with a text column and a nested-table column whose rows hold
// copies of the template.
void MakeNestedTable(TGridTable& table, TGridTable& nestedTemplate, int rows) {
    // The table refers to the caller's template by address, so callers declare the template before
    // the table and it is destroyed after it. The template is put in place before SetRowCount
    // creates the rows that copy it.
    nestedTemplate.SetCaption("Pile Sections");
    AddFloatColumn(nestedTemplate, "Length");
    table.SetCaption("Pile Properties");
    table.AddColumn(TStringColumn::Class);
    table.AddColumn(TTableColumn::Class);
    static_cast<TTableColumn&>(table.Columns(1)).Templates().SetElements(0, &nestedTemplate);
    table.SetRowCount(rows);
}

// The index counts the controls in view, not table rows: once the grid is scrolled to row 7, index
// 2 belongs to row 9. The cast requires a control made by the Qt grid.
QWidget* ControlWidget(const TColumn& column, int i) {
    return static_cast<const TQtGridControl&>(column.GetControl(i)).Widget();
}

// The count is reached through the concrete column classes. Whatever is not a choice column is
// taken to be a nested-table column, so pass only these two kinds.
int ControlCount(const TColumn& column) {
    if (auto* choice = dynamic_cast<const TEnumColumn*>(&column))
        return choice->ControlCount();
    return static_cast<const TTableColumn&>(column).ControlCount();
}

// A widget that tables are embedded in.
class THost : public QWidget, public TWinControl {
public:
    // The host supplies no controls of its own, which is enough for the embedded test because its
    // table has only real columns.
    std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>&, int,
                                                     TGridControlEvent,
                                                     TGridControlEvent) override {
        return nullptr;
    }
    std::unique_ptr<TGridControl> CreateButton(TGridControlEvent) override { return nullptr; }
};

} // namespace

// Qt Test runs the private slots as test functions; a slot ending in _data supplies the rows for
// the slot of the same name. init and cleanup run around each test function and each of its data
// rows.
class TableFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTableFormHarness> fHarness;

    // The list grows over a whole test, so checks compare the running total, not just the latest
    // message.
    QStringList Messages() const { return fHarness->Messages(); }

private slots:
    // A fresh harness keeps windows and messages of one test out of the next.
    void init() { fHarness = std::make_unique<TTableFormHarness>(); }
    // Runs after the test function has returned, so the test's local tables are destroyed before
    // the document area is.
    void cleanup() { fHarness.reset(); }

    void captionCarriesTheRowNumbersOfItsOwners() {
        TGridTable table;
        MakeRealTable(table, 3);
        TTableForm* form = OpenForm(table);
        QVERIFY(form);
        // A table without an owner has no row number, but the space that follows the caption is
        // still there.
        QCOMPARE(form->windowTitle(), QStringLiteral("Piles "));
        auto* frame = qobject_cast<QMdiSubWindow*>(form->Frame());
        QVERIFY(frame);
        QCOMPARE(fHarness->Area().subWindowList(), QList<QMdiSubWindow*>{frame});

        TGridTable nestedTemplate;
        TGridTable owner;
        MakeNestedTable(owner, nestedTemplate, 3);
        // The arguments are column and row, both from 0, so row 2 is the one the caption calls 3.
        TGridTable* nested = owner.GetDataValue(1, 2);
        TTableForm* nestedForm = OpenForm(*nested);
        QVERIFY(nestedForm);
        QCOMPARE(nestedForm->windowTitle(), QStringLiteral("Pile Sections  3"));
        QCOMPARE(nestedForm->Frame()->windowTitle(), QStringLiteral("Pile Sections  3"));
        // A row inserted above renumbers the open window.
        owner.InsertRowGroup(0);
        // The nested table moves from row index 2 to 3 and its caption follows in the same form,
        // without reopening.
        QCOMPARE(nestedForm->windowTitle(), QStringLiteral("Pile Sections  4"));
    }

    void gridShowsVisibleColumnsHeadingsAndRowGroups() {
        TGridTable table;
        table.SetTopLeft("Layer");
        // Two rows make one group, so the four rows below are numbered r / 2 + 1, giving 1, 1, 2,
        // 2.
        table.SetRowGroup(2);
        AddIntColumn(table, "Number", 0, 100);
        AddFloatColumn(table, "Hidden").SetVisible(false);
        TFloatColumn& depth = AddFloatColumn(table, "Layer");
        depth.Heading().push_back("Depth");
        depth.SetUnitsString("L");
        table.SetRowCount(4);
        // The table counts hidden columns and the grid does not: this is table column 2 but grid
        // column 1.
        table.SetFloatValue(2, 1, 1.0 / 3);
        TTableForm* form = OpenForm(table);
        TTableGrid& grid = *form->Grid();
        QCOMPARE(grid.Model().columnCount(), 2);
        // The tallest heading sets the number of lines. "Layer" over "Depth" needs two, so the
        // one-line "Number" is padded with a line break.
        QCOMPARE(form->HeadingRows(), 2);
        QCOMPARE(grid.Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Number\n"));
        QCOMPARE(grid.Model().headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QStringLiteral("Layer\nDepth (in)  "));
        QStringList rowHeads;
        for (int r = 0; r < 4; ++r)
            rowHeads << grid.Model().headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
        QCOMPARE(rowHeads, (QStringList{"1", "1", "2", "2"}));
        QCOMPARE(grid.TopLeftText(), QStringLiteral("Layer"));
        // Grid helpers take row then column, while the table's value methods take column then row.
        QCOMPARE(CellText(*form, 1, 1), QStringLiteral("0.33333333"));
        // Columns are as wide as the columns ask: a real column at least half an inch.
        QVERIFY(grid.columnWidth(1) >= grid.logicalDpiX() / 2);
    }

    void rowButtonsFollowTheRowLimits_data() {
        QTest::addColumn<int>("minRows");
        QTest::addColumn<int>("maxRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("shownRows");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("canAdd");
        QTest::addColumn<bool>("canDelete");
        // A maximum of 0 means no upper limit; the three rows lie above the minimum of 1, so rows
        // can be both added and deleted.
        QTest::newRow("no limit") << 1 << 0 << 3 << 3 << true << true << true;
        // Equal limits leave nothing to add or delete, and the buttons are hidden rather than just
        // disabled.
        QTest::newRow("fixed rows") << 3 << 3 << 3 << 3 << false << false << false;
        QTest::newRow("at the most") << 1 << 5 << 5 << 5 << true << false << true;
        QTest::newRow("at the least") << 2 << 10 << 2 << 2 << true << true << false;
        // One row is filled up to four, which is exactly the minimum, so deleting is off from the
        // start.
        QTest::newRow("filled up to the least") << 4 << 0 << 1 << 4 << true << true << false;
    }
    void rowButtonsFollowTheRowLimits() {
        QFETCH(int, minRows);
        QFETCH(int, maxRows);
        QFETCH(int, rows);
        QFETCH(int, shownRows);
        QFETCH(bool, visible);
        QFETCH(bool, canAdd);
        QFETCH(bool, canDelete);
        TGridTable table;
        MakeRealTable(table, rows);
        table.SetMinRows(minRows);
        table.SetMaxRows(maxRows);
        TTableForm* form = OpenForm(table);
        // Read after opening, when a table with too few rows has already been filled up to its
        // minimum.
        QCOMPARE(table.RowCount(), shownRows);
        // Filling up to the minimum is not an edit by the user and must not mark the table
        // changed.
        QVERIFY(!table.Changed());
        for (QPushButton* button : {form->BtnAdd(), form->BtnIns(), form->BtnDel()})
            QCOMPARE(button->isVisible(), visible);
        QCOMPARE(form->BtnAdd()->isEnabled(), canAdd);
        QCOMPARE(form->BtnIns()->isEnabled(), canAdd);
        QCOMPARE(form->BtnDel()->isEnabled(), canDelete);
        QCOMPARE(form->BtnAdd()->text(), QStringLiteral("&Add Row"));
        QCOMPARE(form->BtnIns()->text(), QStringLiteral("&Insert Row"));
        QCOMPARE(form->BtnDel()->text(), QStringLiteral("&Delete Row"));
    }

    void refusedEntryIsShownOnceAndKeepsTheCursorInTheCell() {
        TGridTable table;
        table.SetCaption("Piles");
        AddIntColumn(table, "Number", 1, 100);
        AddIntColumn(table, "Other", 0, 10);
        table.SetRowCount(3);
        TTableForm* form = OpenForm(table);
        TTableGrid& grid = *form->Grid();
        const QString refusal = QStringLiteral("Entry must be between 1 and 100.");

        // 150 is above the maximum of 100. Return is refused, the text stays in the cell for
        // correction and the table keeps its 0.
        TypeInCell(*form, "150");
        PressKey(*form, Qt::Key_Return);
        QCOMPARE(Messages(), QStringList{refusal});
        QCOMPARE(grid.CurrentRow(), 0);
        QCOMPARE(CellText(*form, 0, 0), QStringLiteral("150"));
        QCOMPARE(table.GetIntValue(0, 0), 0);

        // Leaving by a click tries the same commit again, hence a second message, and the cursor
        // does not reach row 2.
        ClickCell(*form, 2, 1);
        QCOMPARE(Messages(), (QStringList{refusal, refusal}));
        QCOMPARE(grid.CurrentRow(), 0);
        QCOMPARE(grid.CurrentCol(), 0);

        // Closing the frame commits first as well; the refusal makes close() return false and adds
        // the third message.
        QVERIFY(!form->Frame()->close());
        QCOMPARE(Messages().size(), 3);
        QVERIFY(table.FormVisible());
        table.Updater(); // closing as the user would is refused too
        QVERIFY(table.FormVisible());
        QCOMPARE(Messages().size(), 4);

        // Entries may be expressions: 2*25 gives 50, which is within 1 to 100, so no fifth message
        // appears and the cursor moves down.
        TypeInCell(*form, "2*25");
        PressKey(*form, Qt::Key_Return);
        QCOMPARE(Messages().size(), 4);
        QCOMPARE(table.GetIntValue(0, 0), 50);
        QCOMPARE(grid.CurrentRow(), 1);
        QCOMPARE(CellText(*form, 0, 0), QStringLiteral("50"));
        QVERIFY(table.Changed());
    }

    void messagesOfATableWindowAreParentedToIt() {
        // Shown through the program's sink, which tells each box its parent.
        TQtMessageSink sink;
        QList<QWidget*> parents;
        sink.SetMainWindow(&fHarness->Area());
        // The presenter records the parent and answers at once, so no real box opens to stop the
        // test.
        sink.SetPresenter([&](TMessageKind, const QString&, TMessageButtons, QWidget* parent) {
            parents.append(parent);
            return TMessageAnswer::Ok;
        });
        IMessageSink* previous = SetMessageSink(&sink);
        TGridTable table;
        table.SetCaption("Piles");
        AddIntColumn(table, "Number", 1, 100);
        table.SetRowCount(3);

        // A child window of the document area.
        TTableForm* form = OpenForm(table);
        TypeInCell(*form, "150");
        PressKey(*form, Qt::Key_Return);
        QCOMPARE(parents, QList<QWidget*>{form});
        // Replaces the refused 150 with an entry inside the limits before the window is hidden.
        TypeInCell(*form, "15");
        table.Hide();

        // A separate window, shown modally.
        parents.clear();
        QWidget* modal = nullptr;
        // ShowModal does not return until the table is hidden, so the steps are queued first and
        // run inside its event loop.
        QTimer::singleShot(0, [&] {
            TTableForm* window = FormOf(table);
            modal = window;
            // 0 is below the minimum of 1 and brings up the one message expected from the modal
            // window.
            TypeInCell(*window, "0");
            PressKey(*window, Qt::Key_Return);
            table.Hide();
        });
        table.ShowModal();
        // A null pointer here would mean that the queued steps never ran. The window may be gone
        // by now, so its address is only compared.
        QVERIFY(modal);
        QCOMPARE(parents, QList<QWidget*>{modal});
        SetMessageSink(previous);
    }

    void theWindowIsWideEnoughForItsCaption() {
        TGridTable table;
        table.SetCaption("Sets of Soil-Resistance (p-y) Curves");
        // One column of single digits keeps the grid narrow, so that the caption decides the width
        // of the window.
        AddIntColumn(table, "N", 1, 9);
        table.SetRowCount(2);
        TTableForm* form = OpenForm(table);
        auto* frame = qobject_cast<QMdiSubWindow*>(form->Frame());
        QVERIFY(frame);
        // Asks the style where it would draw the title in a bar as wide as the form. Passing the
        // window flags and all subcontrols makes it set aside room for the title bar's buttons, so
        // the label rectangle is what remains for the text.
        QStyleOptionTitleBar option;
        option.initFrom(frame);
        option.text = frame->windowTitle();
        option.titleBarFlags = frame->windowFlags();
        option.subControls = QStyle::SC_All;
        option.rect = QRect(0, 0, form->width(),
                            frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame));
        const QRect label = frame->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                           QStyle::SC_TitleBarLabel, frame);
        // The title bar has its own font, so the text is measured with that one and not with the
        // form's.
        const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
        QVERIFY(label.width() >= metrics.horizontalAdvance(frame->windowTitle()));
        // Wider than its grid and buttons alone.
        QVERIFY(form->width() > form->BtnDel()->geometry().right() + 20);
    }

    void aSeparateWindowOpensOverTheMainWindowOnItsScreen() {
        TGridTable table;
        MakeRealTable(table, 3);
        QRect geometry;
        QRect screen;
        // The geometry exists only while the window is open, so it is copied out before Hide ends
        // ShowModal.
        QTimer::singleShot(0, [&] {
            QWidget* window = FormOf(table)->Frame();
            geometry = window->frameGeometry();
            screen = window->screen()->availableGeometry();
            table.Hide();
        });
        table.ShowModal();
        QVERIFY(screen.contains(geometry));
        const QPoint owner = fHarness->Area().frameGeometry().topLeft();
        // The window normally starts right of and below the main window's corner. Where the screen
        // leaves no room for that, touching the screen's right or bottom edge is accepted instead.
        QVERIFY(geometry.left() > owner.x() || geometry.right() == screen.right());
        QVERIFY(geometry.top() > owner.y() || geometry.bottom() == screen.bottom());
    }

    // A window of the document area lies inside what the area shows: one
    // wider than the area is narrowed to it and its grid scrolls sideways,
    // the in-grid layout following; its Close button closes it.
    void aWideWindowIsNarrowedToItsAreaAndHasAClose() {
        QMdiArea& area = fHarness->Area();
        // Real columns are at least half an inch wide, so at 96 dots per inch 14 of them need 672
        // pixels or more and cannot fit into 500.
        area.resize(500, 400);
        // Lets the new size of the area take effect before the form is fitted to it.
        QApplication::processEvents();
        TGridTable table;
        table.SetCaption("Wide");
        for (int c = 0; c < 14; ++c)
            AddFloatColumn(table, "Column " + std::to_string(c));
        table.SetRowCount(3);
        TTableForm* form = OpenForm(table);
        QVERIFY(form);
        QWidget* frame = form->Frame();
        QVERIFY(qobject_cast<QMdiSubWindow*>(frame));
        QVERIFY2(area.viewport()->rect().contains(frame->geometry()),
                 qPrintable(QStringLiteral("frame %1 x %2 at (%3, %4)")
                                .arg(frame->width()).arg(frame->height()).arg(frame->x()).arg(frame->y())));
        QCOMPARE(form->Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(form->Grid()->horizontalScrollBar()->maximum() > 0);
        QVERIFY(form->BtnClose()->isVisible());
        // The button has to lie inside the narrowed form, not where the full width would have put
        // it.
        QVERIFY(form->rect().contains(form->BtnClose()->geometry()));
        QCOMPARE(form->BtnClose()->text(), QStringLiteral("Close"));

        // The same table in a wide area shows every column without a scroll bar.
        table.Hide();
        // Discarded windows are deleted later through the event loop; this finishes the deletion
        // before the table is opened again.
        FlushDeletes();
        area.resize(1200, 900);
        QApplication::processEvents();
        // The earlier form was discarded by Hide, so the pointer must be taken anew.
        form = OpenForm(table);
        QCOMPARE(form->Grid()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QTest::mouseClick(form->BtnClose(), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!table.FormVisible());
    }

    void enterWalksTheCellsAndSkipsControlColumns_data() {
        QTest::addColumn<bool>("withChoice");
        QTest::addColumn<QList<QPoint>>("walk");
        // Points are (visible column, row).
        QTest::newRow("values only")
            << false << QList<QPoint>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}};
        QTest::newRow("choice between")
            << true << QList<QPoint>{{0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 0}};
    }
    void enterWalksTheCellsAndSkipsControlColumns() {
        QFETCH(bool, withChoice);
        QFETCH(QList<QPoint>, walk);
        TGridTable table;
        AddFloatColumn(table, "A");
        if (withChoice)
            AddChoiceColumn(table);
        AddFloatColumn(table, "B");
        table.SetRowCount(3);
        TTableForm* form = OpenForm(table);
        TTableGrid& grid = *form->Grid();
        QCOMPARE(QPoint(grid.CurrentCol(), grid.CurrentRow()), QPoint(0, 0));
        for (const QPoint& expected : walk) {
            PressKey(*form, Qt::Key_Return);
            QCOMPARE(QPoint(grid.CurrentCol(), grid.CurrentRow()), expected);
        }
        if (withChoice) {
            // Neither the arrow keys nor a click put the cursor into the choice
            // column. The first key press ends the selection of the cell's text.
            PressKey(*form, Qt::Key_Right);
            QCOMPARE(grid.CurrentCol(), 0);
            PressKey(*form, Qt::Key_Right);
            QCOMPARE(grid.CurrentCol(), 2);
            // Selecting the choice column from code is refused too, and SelectCell reports it by
            // returning false.
            QVERIFY(!grid.SelectCell(0, 1));
        }
        QVERIFY(Messages().isEmpty());
    }

    void onlyTypingMarksTheTableChanged() {
        TGridTable table;
        MakeRealTable(table, 3);
        TTableForm* form = OpenForm(table);
        // Each of these moves leaves a cell without typing, so the commit on leaving must not
        // count as a change.
        PressKey(*form, Qt::Key_Return);
        PressKey(*form, Qt::Key_Down);
        ClickCell(*form, 0, 1);
        QVERIFY(!table.Changed());

        // The click put the cursor on row 0 of column 1, which held 1. The expression stores 6
        // there, and Down commits just as Return does.
        TypeInCell(*form, "2*3");
        PressKey(*form, Qt::Key_Down);
        QVERIFY(table.Changed());
        QCOMPARE(table.GetFloatValue(1, 0), 6.0);
        QCOMPARE(CellText(*form, 0, 1), QStringLiteral("6"));
        QCOMPARE(form->Grid()->CurrentRow(), 1);
    }

    void escapeGivesTheCellItsValueBack() {
        TGridTable table;
        MakeRealTable(table, 2);
        TTableForm* form = OpenForm(table);
        // This text would be refused if it were committed. Escape restores the stored 0, so the
        // Return that follows raises no message.
        TypeInCell(*form, "abc");
        PressKey(*form, Qt::Key_Escape);
        QCOMPARE(CellText(*form, 0, 0), QStringLiteral("0"));
        PressKey(*form, Qt::Key_Return);
        QVERIFY(Messages().isEmpty());
        QVERIFY(!table.Changed());
    }

    void rowButtonsActOnRowGroups() {
        TGridTable table;
        table.SetRowGroup(2);
        AddIntColumn(table, "N", 0, 1000);
        // Four rows in groups of two hold the pairs 1, 2 and 3, 4.
        table.SetRowCount(4);
        for (int r = 0; r < 4; ++r)
            table.SetIntValue(0, r, r + 1);
        TTableForm* form = OpenForm(table);
        auto values = [&] {
            QList<int> list;
            for (int r = 0; r < table.RowCount(); ++r)
                list << table.GetIntValue(0, r);
            return list;
        };

        // Row 3 is the second row of its group, yet the new group goes in above the whole group,
        // between 2 and 3.
        form->Grid()->SelectCell(3, 0);
        QTest::mouseClick(form->BtnIns(), Qt::LeftButton);
        QCOMPARE(values(), (QList<int>{1, 2, 0, 0, 3, 4}));
        QVERIFY(table.Changed());

        // Clears the flag set by the insertion, so the later check shows that deleting sets it by
        // itself.
        table.ResetChanged();
        // Row 5 is the second row of the last group, and both of its rows, 3 and 4, are deleted.
        form->Grid()->SelectCell(5, 0);
        QTest::mouseClick(form->BtnDel(), Qt::LeftButton);
        QCOMPARE(values(), (QList<int>{1, 2, 0, 0}));
        QVERIFY(table.Changed());

        // One click adds a whole group, taking the table from four rows to six.
        QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
        QCOMPARE(values(), (QList<int>{1, 2, 0, 0, 0, 0}));
        QCOMPARE(form->Grid()->Model().rowCount(), 6);
        QVERIFY(Messages().isEmpty());
    }

    void rowButtonsCommitTheCellFirst() {
        TGridTable table;
        MakeRealTable(table, 2);
        TTableForm* form = OpenForm(table);
        // An unfinished expression cannot be committed, so the click gives one message, adds no
        // row and leaves the text in the cell.
        TypeInCell(*form, "1+");
        QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
        QCOMPARE(Messages().size(), 1);
        QCOMPARE(table.RowCount(), 2);
        QCOMPARE(CellText(*form, 0, 0), QStringLiteral("1+"));

        // A valid entry is stored before the row is added, so the rebuilt grid does not lose it.
        TypeInCell(*form, "7");
        QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
        QCOMPARE(table.RowCount(), 3);
        QCOMPARE(table.GetFloatValue(0, 0), 7.0);
        // The rebuilt grid keeps the focus for further typing.
        QVERIFY(form->Grid()->CellEditor()->hasFocus());
    }

    void leavingAModelessWindowCommitsTheCell() {
        TGridTable table;
        AddIntColumn(table, "Number", 1, 100);
        table.SetRowCount(2);
        TTableForm* form = OpenForm(table);
        // A second top-level window takes the focus away from the form.
        QLineEdit elsewhere;
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));

        TypeInCell(*form, "42");
        elsewhere.activateWindow();
        elsewhere.setFocus();
        // Focus changes arrive through the event loop, so the check is repeated until the commit
        // has happened or the wait times out.
        QTRY_COMPARE(table.GetIntValue(0, 0), 42);
        QVERIFY(Messages().isEmpty());

        form->Frame()->activateWindow();
        // The editor may not exist until the window is active again, so it is tested for null
        // before its focus, and typing waits for both.
        QTRY_VERIFY(form->Grid()->CellEditor() && form->Grid()->CellEditor()->hasFocus());
        TypeInCell(*form, "0");
        elsewhere.activateWindow();
        elsewhere.setFocus();
        QTRY_COMPARE(Messages(), QStringList{"Entry must be between 1 and 100."});
        // The window is brought back with the cursor in the cell.
        QTRY_VERIFY(form->Grid()->IsGridFocus(QApplication::focusWidget()));
        // The refused 0 stays as text in the cell while the table keeps the 42 committed earlier.
        QCOMPARE(table.GetIntValue(0, 0), 42);
        QCOMPARE(CellText(*form, 0, 0), QStringLiteral("0"));
    }

    void rowsInViewGrowUpToTenAndAddedRowsScrollIntoView() {
        TGridTable small;
        MakeRealTable(small, 3);
        TTableForm* form = OpenForm(small);
        QCOMPARE(form->RowsVisible(), 3);
        QCOMPARE(form->Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const int height = form->height();
        // Nine clicks take 3 rows to 12. The view stops at 10, so the form grows by 7 row heights
        // and the top row becomes 12 - 10 = 2.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
        QCOMPARE(small.RowCount(), 12);
        QCOMPARE(form->RowsVisible(), 10);
        QCOMPARE(form->height(), height + 7 * form->Grid()->verticalHeader()->defaultSectionSize());
        QCOMPARE(form->Grid()->TopRow(), 2);

        TGridTable large;
        MakeRealTable(large, 25);
        TTableForm* largeForm = OpenForm(large);
        QCOMPARE(largeForm->RowsVisible(), 10);
        QCOMPARE(largeForm->Grid()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(largeForm->Grid()->TopRow(), 0);
        // The 26th row scrolls into view at the bottom, which puts row 26 - 10 = 16 at the top.
        QTest::mouseClick(largeForm->BtnAdd(), Qt::LeftButton);
        QCOMPARE(largeForm->Grid()->TopRow(), 16);
    }

    void windowKeepsTheSizeOfItsContent() {
        TGridTable table;
        MakeRealTable(table, 3);
        // Equal limits hide the row buttons, which frees their place for the comments.
        table.SetMinRows(3);
        table.SetMaxRows(3);
        table.SetComments("Depths below the pile head");
        TTableForm* form = OpenForm(table);
        QVERIFY(form->lblComments()->isVisible());
        QCOMPARE(form->lblComments()->text(), QStringLiteral("Depths below the pile head"));
        // Without row buttons the comments move up into their place.
        const int gap = form->logicalDpiX() / 20;
        // QRect::bottom() is the last row of pixels inside the grid, so 1 is added to get the
        // first one below it before the gap of a twentieth of an inch.
        QCOMPARE(form->lblComments()->y(), form->Grid()->geometry().bottom() + 1 + gap);
        const QSize size = form->size();
        // Enlarging the frame must not stretch the form inside it.
        form->Frame()->resize(size.width() + 200, size.height() + 200);
        QCOMPARE(form->size(), size);
        // The table reports the width of the frame around the form, not that of the form itself.
        QCOMPARE(table.FormWidth(), form->Frame()->width());
        QVERIFY(!form->imgHelp()->isVisible());
    }

    void choiceListsCoverOnlyTheRowsInView() {
        TGridTable table;
        TEnumColumn& choice = AddChoiceColumn(table);
        AddFloatColumn(table, "Load");
        table.SetRowCount(25);
        // Stored values run from 1 to 3, so row r should show list index r % 3.
        for (int r = 0; r < 25; ++r)
            table.SetIntValue(0, r, r % 3 + 1);
        TTableForm* form = OpenForm(table);
        // Only the ten rows in view get a list, not all 25.
        QCOMPARE(choice.ControlCount(), 10);
        auto* list = qobject_cast<QComboBox*>(ControlWidget(choice, 4));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentIndex(), 4 % 3);
        QCOMPARE(list->geometry(), form->Grid()->visualRect(form->Grid()->Model().index(4, 0)));

        // After scrolling, the ten lists stand for rows 7 to 16. Tag() gives a list's table row,
        // and the shown entry has to follow it.
        form->Grid()->verticalScrollBar()->setValue(7);
        QCOMPARE(choice.ControlCount(), 10);
        QCOMPARE(choice.GetControl(0).Tag(), 7);
        QCOMPARE(choice.GetControl(9).Tag(), 16);
        QCOMPARE(qobject_cast<QComboBox*>(ControlWidget(choice, 0))->currentIndex(), 7 % 3);

        // The user picks an entry: the row takes it and the table is changed.
        list = qobject_cast<QComboBox*>(ControlWidget(choice, 2));
        QVERIFY(!table.Changed());
        list->setCurrentIndex(2);
        // Qt sends activated only when the user picks an entry, not from setCurrentIndex, so the
        // test emits it itself. Index 2 is stored as 3.
        emit list->activated(2);
        QCOMPARE(table.GetIntValue(0, 9), 3);
        QVERIFY(table.Changed());

        // Focusing a list moves the cursor to its row, not into its column.
        list->setFocus();
        QCOMPARE(form->Grid()->CurrentRow(), 9);
        QCOMPARE(form->Grid()->CurrentCol(), 1);
    }

    void nestedTableButtonsOpenTheirTables() {
        TGridTable nestedTemplate;
        TGridTable table;
        MakeNestedTable(table, nestedTemplate, 3);
        TTableForm* form = OpenForm(table);
        const TColumn& nested = table.Columns(1);
        QCOMPARE(ControlCount(nested), 3);
        auto* button = qobject_cast<QPushButton*>(ControlWidget(nested, 1));
        QVERIFY(button && button->isVisible());
        // The number on the button is the table row counted from 1.
        QCOMPARE(button->text(), QStringLiteral("2: Pile Sections"));
        QTest::mouseClick(button, Qt::LeftButton);
        TGridTable* second = table.GetDataValue(1, 1);
        QVERIFY(second->FormVisible());
        QVERIFY(!second->IsModal());
        // The owner's window is modeless, so the nested one opens beside it in the document area.
        QCOMPARE(fHarness->Area().subWindowList().size(), 2);
        QVERIFY(!table.Changed());

        // Closing the owner's window leaves the nested window; hiding the
        // owner table discards both.
        QVERIFY(form->Frame()->close());
        QVERIFY(!table.FormVisible());
        QVERIFY(!nested.ControlsAllocated());
        QVERIFY(second->FormVisible());
        // The owner's own window is already closed, but Hide still reaches the windows of its
        // nested tables.
        table.Hide();
        QVERIFY(!second->FormVisible());
        FlushDeletes();
        QVERIFY(fHarness->Area().subWindowList().isEmpty());
    }

    void aModalWindowOpensItsNestedTablesModally() {
        TGridTable nestedTemplate;
        TGridTable table;
        MakeNestedTable(table, nestedTemplate, 2);
        TGridTable* nested = table.GetDataValue(1, 0);
        bool ownerModal = false;
        bool nestedModal = false;
        // These steps run inside the owner's modal loop. The inner timer is queued before the
        // click, because the click opens the nested window modally and does not return until that
        // one closes. The inner step closes the nested window, the click returns, and only then
        // does the owner close.
        QTimer::singleShot(0, [&] {
            ownerModal = table.IsModal();
            QTimer::singleShot(0, [&] {
                nestedModal = nested->IsModal();
                nested->Updater();
            });
            auto* button = qobject_cast<QPushButton*>(ControlWidget(table.Columns(1), 0));
            QTest::mouseClick(button, Qt::LeftButton);
            table.Updater();
        });
        table.ShowModal();
        QVERIFY(ownerModal);
        QVERIFY(nestedModal);
        QVERIFY(!table.FormVisible());
        QVERIFY(!nested->FormVisible());
        // Modal windows are separate ones and leave nothing in the document area.
        QVERIFY(fHarness->Area().subWindowList().isEmpty());
    }

    void theTableMayDiscardItsWindowAnyTime() {
        TGridTable table;
        AddChoiceColumn(table);
        table.SetRowCount(3);
        OpenForm(table);
        QVERIFY(table.Columns(0).ControlsAllocated());
        // The window and its lists must still be there after the table asks for a refresh.
        table.Update();
        QVERIFY(table.FormVisible());
        QVERIFY(table.Columns(0).ControlsAllocated());
        table.Hide();
        QVERIFY(!table.FormVisible());
        QVERIFY(!table.Columns(0).ControlsAllocated());
        FlushDeletes();
        QVERIFY(fHarness->Area().subWindowList().isEmpty());

        // Also while it runs modally.
        QTimer::singleShot(0, [&] { table.Hide(); });
        table.ShowModal();
        QVERIFY(!table.FormVisible());

        // And by being destroyed.
        auto doomed = std::make_unique<TGridTable>();
        MakeRealTable(*doomed, 2);
        OpenForm(*doomed);
        // Destroying the table takes its open window along; the deletion itself is finished by
        // FlushDeletes.
        doomed.reset();
        FlushDeletes();
        QVERIFY(fHarness->Area().subWindowList().isEmpty());
    }

    void aWindowDestroyedWithTheMainWindowLetsItsTableGo() {
        TGridTable table;
        AddChoiceColumn(table);
        table.SetRowCount(2);
        OpenForm(table);
        // Here the windows go before the table, the reverse of the usual order. The table must
        // then report no window and hold no controls of it.
        fHarness.reset();
        QVERIFY(!table.FormVisible());
        QVERIFY(!table.Columns(0).ControlsAllocated());
        QVERIFY(!table.OnMajorChange());
        // Puts a harness back so that the table's destruction and cleanup run with one, as in the
        // other tests.
        fHarness = std::make_unique<TTableFormHarness>();
    }

    void anEmbeddedWindowSitsInItsFormParent() {
        THost host;
        host.resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        TGridTable table;
        MakeRealTable(table, 2);
        // Set before opening, so that the form is created as a child of the host instead of in the
        // document area.
        table.SetFormParent(&host);
        int resized = 0;
        table.SetOnResize([&](TGridTable&) { ++resized; });
        TTableForm* form = OpenForm(table);
        QCOMPARE(form->parentWidget(), &host);
        QVERIFY(!form->isWindow());
        QCOMPARE(form->pos(), QPoint(0, 0));
        QVERIFY(resized > 0);
        // An embedded form has no frame around it, so the reported height is that of the form
        // itself.
        QCOMPARE(table.FormHeight(), form->height());
        QVERIFY(fHarness->Area().subWindowList().isEmpty());
        // The resize callback refers to a local counter that is destroyed before the table, so the
        // window is discarded first.
        table.Hide();
    }
};

// Supplies main with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(TableFormTest)
#include "TableFormTest.moc"
