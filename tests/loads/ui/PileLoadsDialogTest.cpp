/*
 * Exercises the two pile-load windows, distributed loads and soil movements, which share one
 * dialog base and one grid of cell editors. Records fills the nested table of case 2, Open shows a
 * window on it, and the tests act through Editor, Type and Click. Edits go first to the grid's
 * cells and reach the table when the window stores, on closing or on losing the focus. Editor and
 * Cells count rows from 1, while the tables and Qt's own grid items count from 0.
 */
#include "loads/ui/PileLoadsDialog.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/UserNumberFormat.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/LoadGridBox.h"
#include "tables/ui/LoadGridView.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using Texts = std::vector<std::string>;

// Grid columns.
constexpr int kDirection = 1;
constexpr int kPiles = 2;
constexpr int kEnd = 3;
// Each factor follows its set column, in the order direction, pile, end, increment, set Y, factor
// Y, set Z, factor Z after the row number in column 0.
constexpr int kFactorY = 6;
constexpr int kFactorZ = 8;

} // namespace

// The windows opened on case 2 ("Wind") of a three-dimensional model over a
// shown main window, with the model's messages recorded.
class PileLoadsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TUserNumberFormat> fFormat;
    std::unique_ptr<QWidget> fMain;
    QPointer<TPileLoadsDialog> fDialog;
    TGridTable& Cases = *MainTables().LoadCases;

    // The nested rows of case 2, with the count set to match.
    TGridTable& Records(int countColumn, int tableColumn, int rows) {
        // Count and table size must agree, as they are kept separately.
        Cases.SetIntValue(countColumn, 1, rows);
        TGridTable& t = *Cases.GetDataValue(tableColumn, 1);
        t.SetRowCount(rows);
        for (int r = 0; r < rows; ++r) {
            t.SetIntValue(DistCol::Case, r, 2);
            t.SetIntValue(DistCol::Axes, r, 0);
            // Pile name and end differ from row to row (row 0 gets "P1" and 1, row 1 gets "P2" and
            // 2), so a test can tell which row moved or vanished.
            t.SetStringValue(DistCol::Piles, r, "P" + std::to_string(r + 1));
            t.SetIntValue(DistCol::End, r, r + 1);
            t.SetFloatValue(DistCol::FactorY, r, 1.0);
            t.SetFloatValue(DistCol::FactorZ, r, 1.0);
        }
        return t;
    }
    TGridTable& DistRecords(int rows) {
        return Records(CaseCol::DistLoadNumber, CaseCol::DistLoads, rows);
    }

    void Open(TPileLoadsDialog* dialog) {
        // Kept in the member at once, so cleanup deletes the window even when a later check fails.
        fDialog = dialog;
        fDialog->casenumber = 2;
        fDialog->casename = "Wind";
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }
    void OpenDistLoads() { Open(new TdlgDistLoad(fMain.get())); }
    void OpenSoilMoves() { Open(new TdlgSoilMove(fMain.get())); }

    template <class T> T& Control(const char* name) {
        T* control = fDialog->findChild<T*>(QString::fromLatin1(name));
        // QVERIFY expands to a plain return and cannot stand in a function that returns a
        // reference, so the lookup helpers assert instead.
        Q_ASSERT(control);
        return *control;
    }
    void Click(const char* button) {
        QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
    }
    TLoadGridView& Grid() { return *fDialog->GridBox()->Grid(); }
    // The cast also checks the kind of editor: asking for the wrong widget class gives null and
    // trips the assertion.
    template <class T> T& Editor(int col, int row) {
        T* editor = qobject_cast<T*>(Grid().Editor(col, row));
        Q_ASSERT(editor);
        return *editor;
    }
    QString Heading(int col) { return Grid().horizontalHeaderItem(col)->text(); }
    const TLoadGrid& Cells() { return fDialog->Editor().Grid(); }

    // Types into the editor of a cell and leaves it with Tab.
    void Type(int col, int row, const QString& text) {
        auto& edit = Editor<QLineEdit>(col, row);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        // Leaving the field is what commits the text to its cell.
        QTest::keyClick(&edit, Qt::Key_Tab);
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFormat = std::make_unique<TUserNumberFormat>('.');
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        // Row 1 is case 2. Clearing the counts and the axial code keeps one test's values from
        // showing up in the next.
        for (int col : {CaseCol::DistLoadNumber, CaseCol::DistLoadKode, CaseCol::SoilMoveNumber})
            Cases.SetIntValue(col, 1, 0);
        fServices->SetDataChanged(false);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    void cleanup() {
        delete fDialog;
        fMain.reset();
        GroupData.reset();
        fFormat.reset();
        fMessages.reset();
        fServices.reset();
    }

    void anEmptyCaseShowsTheHeadingOnly() {
        OpenDistLoads();
        QCOMPARE(fDialog->windowTitle(),
                 QStringLiteral("Distributed Loading for Load Case: 2 (Wind)"));
        QCOMPARE(Grid().rowCount(), 0);
        QCOMPARE(Grid().columnCount(), 9);
        QCOMPARE(Heading(2), QStringLiteral("Pile/Set"));
        QCOMPARE(Heading(8), QStringLiteral("Factor Z"));
        // The width depends on the number of columns: 505 for these nine and 410 for the seven of
        // a two-dimensional model.
        QCOMPARE(Grid().width(), 505);
        QCOMPARE(Grid().height(), 186);
        QCOMPARE(fDialog->GridBox()->title(), QStringLiteral("Distributed Lateral Loads on Piles"));
        QVERIFY(Control<QPushButton>("AddButton").isEnabled());
        QVERIFY(Control<QPushButton>("ClipButton").isEnabled());
        // With no rows there is nothing to insert before, delete or copy, yet adding and pasting
        // must still be possible.
        for (const char* name : {"InsertButton", "DeleteButton", "ToClipButton"})
            QVERIFY2(!Control<QPushButton>(name).isEnabled(), name);
        QVERIFY(!Control<QCheckBox>("ConfirmDelCheckBox").isEnabled());
        // No 3D view: no named-sets window to open.
        QVERIFY(!Control<QPushButton>("PileSetsButton").isEnabled());
        QVERIFY(fDialog->frameGeometry().top() >= fMain->frameGeometry().top());
        QVERIFY(fDialog->frameGeometry().left() >= fMain->screen()->availableGeometry().left());
    }

    // "Pile Sets" reaches the named-sets window through the 3D view.
    void pileSetsNeedTheThreeDView() {
        TNullGlWindow gl;
        // The view has to exist before the window opens, and it is declared after gl so that it is
        // destroyed first.
        auto view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
        OpenDistLoads();
        QVERIFY(Control<QPushButton>("PileSetsButton").isEnabled());
        Click("PileSetsButton");
    }

    void aTwoDimensionalModelHasSevenColumns() {
        GroupData->K2D3D = 2;
        OpenDistLoads();
        QCOMPARE(Grid().columnCount(), 7);
        QCOMPARE(Heading(5), QStringLiteral("Set"));
        QCOMPARE(Heading(6), QStringLiteral("Factor"));
        QCOMPARE(Grid().width(), 410);
    }

    // A new row shows its texts in its editors; closing stores it.
    void addShowsANewRowAndClosingStoresIt() {
        OpenDistLoads();
        Click("AddButton");
        QCOMPARE(Grid().rowCount(), 1);
        QCOMPARE(Editor<QComboBox>(kDirection, 1).currentText(), QStringLiteral("Local"));
        QCOMPARE(Editor<QLineEdit>(kPiles, 1).text(), QStringLiteral("0"));
        QCOMPARE(Editor<TDataEdit>(kEnd, 1).text(), QStringLiteral("0"));
        QCOMPARE(Editor<TDataEdit>(kFactorY, 1).text(), QStringLiteral("1"));
        QCOMPARE(Editor<TDataEdit>(kFactorZ, 1).text(), QStringLiteral("1"));
        QVERIFY(Editor<TDataEdit>(kEnd, 1).IntegerOnly());
        QVERIFY(!Editor<TDataEdit>(kFactorY, 1).IntegerOnly());
        QCOMPARE(Editor<TDataEdit>(kFactorZ, 1).property("Tag").toInt(), 5);
        QCOMPARE(fDialog->GridBox()->title(),
                 QStringLiteral("Distributed Lateral Loads on Piles (1)"));
        // Adding a row marks the model as changed at once, before anything is stored.
        QVERIFY(fServices->DataChanged());

        // The spy must be connected before the click that closes the window, or the signal would
        // be missed.
        QSignalSpy closed(fDialog.data(), &TPileLoadsDialog::Closed);
        Click("Button1");
        QCOMPARE(closed.count(), 1);
        QCOMPARE(Cases.GetIntValue(CaseCol::DistLoadNumber, 1), 1);
        QCOMPARE(Cases.GetDataValue(CaseCol::DistLoads, 1)->GetFloatValue(DistCol::FactorZ, 0),
                 1.0);
    }

    // The editors write their cells; the one still focused when the frame
    // closes the window too.
    void editsReachTheModel() {
        DistRecords(1);
        OpenDistLoads();
        QComboBox& direction = Editor<QComboBox>(kDirection, 1);
        direction.setFocus();
        // One step down goes from Local to Global. The cell holds the code, "1", and not the text
        // shown in the list.
        QTest::keyClick(&direction, Qt::Key_Down);
        QCOMPARE(Cells().Cell(kDirection, 1), std::string("1"));
        Type(kPiles, 1, QStringLiteral("ALL"));
        // Numeric fields accept an expression and keep its result, here 3 / 4 = 0.75.
        Type(kFactorY, 1, QStringLiteral("3/4"));
        QCOMPARE(Cells().Cell(kFactorY, 1), std::string("0.75"));
        auto& end = Editor<TDataEdit>(kEnd, 1);
        end.setFocus();
        end.selectAll();
        // No Tab follows, so 12 is still uncommitted in the focused field and close itself has to
        // take it over.
        QTest::keyClicks(&end, QStringLiteral("12"));
        QVERIFY(fDialog->close());
        const TGridTable& t = *Cases.GetDataValue(CaseCol::DistLoads, 1);
        QCOMPARE(t.GetIntValue(DistCol::Axes, 0), 1);
        QCOMPARE(t.GetStringValue(DistCol::Piles, 0), std::string("ALL"));
        QCOMPARE(t.GetFloatValue(DistCol::FactorY, 0), 0.75);
        QCOMPARE(t.GetIntValue(DistCol::End, 0), 12);
        QVERIFY(fServices->DataChanged());
    }

    // Opening and closing changes nothing, and a field left as it was keeps
    // the stored value whatever the field shows of it.
    void closingUntouchedMarksNothing() {
        // In double precision 0.1 + 0.2 is 0.30000000000000004, longer than a field is likely to
        // show. Writing the shown text back could therefore change the number although nobody
        // edited it.
        DistRecords(2).SetFloatValue(DistCol::FactorY, 1, 0.1 + 0.2);
        OpenDistLoads();
        auto& factor = Editor<TDataEdit>(kFactorY, 2);
        factor.setFocus();
        QTest::keyClick(&factor, Qt::Key_Tab);
        QVERIFY(fDialog->close());
        // DistRecords wrote to the table after init cleared the flag, so this also relies on
        // direct table writes leaving the flag alone.
        QVERIFY(!fServices->DataChanged());
        QCOMPARE(Cases.GetDataValue(CaseCol::DistLoads, 1)->GetFloatValue(DistCol::FactorY, 1),
                 0.1 + 0.2);
    }

    void anInvalidEntryKeepsTheWindowOpen() {
        DistRecords(1);
        OpenDistLoads();
        auto& end = Editor<TDataEdit>(kEnd, 1);
        end.setFocus();
        end.selectAll();
        // Reads as a number but not as an integer, so the end field rejects it with one message,
        // close returns false and the stored end stays 1.
        QTest::keyClicks(&end, QStringLiteral("2.5"));
        QVERIFY(!fDialog->close());
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts(), Texts{"Entry must be an integer."});
        QCOMPARE(Cases.GetDataValue(CaseCol::DistLoads, 1)->GetIntValue(DistCol::End, 0), 1);
    }

    void insertPutsTheNewRowAtTheFocusRow() {
        DistRecords(3);
        OpenDistLoads();
        // Focusing an editor makes its row the focus row, and clicking the button afterwards must
        // not lose it. The new row takes place 2, pushing P2 to 3 and P3 to 4.
        Editor<QLineEdit>(kPiles, 2).setFocus();
        Click("InsertButton");
        QCOMPARE(Grid().rowCount(), 4);
        QCOMPARE(Editor<QLineEdit>(kPiles, 2).text(), QStringLiteral("0"));
        QCOMPARE(Editor<QLineEdit>(kPiles, 3).text(), QStringLiteral("P2"));
        QCOMPARE(Editor<QLineEdit>(kPiles, 4).text(), QStringLiteral("P3"));
        // Row numbers are plain items, so they must be renumbered after an insertion. Grid row 1
        // is item row 0.
        for (int row = 1; row <= 4; ++row)
            QCOMPARE(Grid().item(row - 1, 0)->text(), QString::number(row));
        QCOMPARE(Cells().FocusRow(), 2);
    }

    void deleteAsksFirstWhenConfirmed() {
        DistRecords(3);
        OpenDistLoads();
        Editor<QLineEdit>(kPiles, 2).setFocus();
        // The answer has to be queued before the click, because the question is asked and answered
        // while the click is being handled.
        fMessages->QueueAnswer(TMessageAnswer::No);
        Click("DeleteButton");
        QCOMPARE(fMessages->Texts(), Texts{"Do you want to delete distributed load case in row 2"});
        QCOMPARE(Grid().rowCount(), 3);
        fMessages->QueueAnswer(TMessageAnswer::Yes);
        Click("DeleteButton");
        QCOMPARE(Grid().rowCount(), 2);
        // With P2 gone, P3 moves up from row 3 to row 2.
        QCOMPARE(Editor<QLineEdit>(kPiles, 2).text(), QStringLiteral("P3"));
        Control<QCheckBox>("ConfirmDelCheckBox").setChecked(false);
        // Drops the two earlier questions, so an empty list proves that the unconfirmed deletion
        // asked nothing.
        fMessages->Clear();
        Click("DeleteButton");
        QCOMPARE(Grid().rowCount(), 1);
        QVERIFY(fMessages->Texts().empty());
    }

    void theClipboardCarriesTheRows() {
        DistRecords(2);
        OpenDistLoads();
        Click("ToClipButton");
        // Copying writes one line per row with commas and no row number: direction 0, pile P1, end
        // 1, increment 0, set Y 0, factor Y 1, set Z 0, factor Z 1.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("0,P1,1,0,0,1,0,1\r\n0,P2,2,0,0,1,0,1\r\n"));
        // Pasting also takes tabs and bare line feeds. The heading line is skipped and not
        // counted, so these two lines give one row.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Direction\tPile\tEnd\tIncr\tSet Y\tFactor Y\tSet Z\tFactor Z\n"
                           "1\tALL\t0\t0\t2\t1.5\t0\t1\n"));
        Click("ClipButton");
        QCOMPARE(Grid().rowCount(), 1);
        QCOMPARE(Editor<QComboBox>(kDirection, 1).currentText(), QStringLiteral("Global"));
        QCOMPARE(Editor<TDataEdit>(kFactorY, 1).text(), QStringLiteral("1.5"));
        QCOMPARE(fMessages->Texts(), (Texts{"2 row(s) were copied to Clipboard",
                                            "1 row(s) were copied from Clipboard"}));
    }

    // The pasted rows replace the others; the first is the focus row, not
    // the one the current cell falls back to.
    void aPasteFocusesTheFirstRow() {
        DistRecords(5);
        OpenDistLoads();
        // Qt counts from 0 here, so item row 4 is focus row 5, which no longer exists after two
        // rows are pasted.
        Grid().setCurrentCell(4, 0);
        QCOMPARE(Cells().FocusRow(), 5);
        QGuiApplication::clipboard()->setText(
            QStringLiteral("0,A,0,0,1,1,0,1\r\n0,B,0,0,1,1,0,1\r\n"));
        Click("ClipButton");
        QCOMPARE(Grid().rowCount(), 2);
        QCOMPARE(Cells().FocusRow(), 1);
    }

    void theAxialComponentRoundTrips() {
        Cases.SetIntValue(CaseCol::DistLoadKode, 1, 1);
        OpenDistLoads();
        QCheckBox& axial = Control<QCheckBox>("CheckBoxAxial");
        QVERIFY(axial.isChecked());
        // Unticking the box turns the stored code from 1 to 0 when the window closes.
        axial.click();
        QVERIFY(fDialog->close());
        QCOMPARE(Cases.GetIntValue(CaseCol::DistLoadKode, 1), 0);
        QVERIFY(fServices->DataChanged());
    }

    void soilMovementsShowGlobalForCodeZero() {
        // The codes run opposite to those of distributed loads: here 0 is Global and 1 is Local.
        // Records gives both rows 0, and the second is then set to 1 to show each.
        Records(CaseCol::SoilMoveNumber, CaseCol::SoilMoves, 2).SetIntValue(DistCol::Axes, 1, 1);
        OpenSoilMoves();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Soil Movement for Load Case: 2 (Wind)"));
        QCOMPARE(fDialog->GridBox()->title(), QStringLiteral("Soil Movement on Piles (2)"));
        QCOMPARE(Editor<QComboBox>(kDirection, 1).currentText(), QStringLiteral("Global"));
        QCOMPARE(Editor<QComboBox>(kDirection, 2).currentText(), QStringLiteral("Local"));
        // Searched directly because Control asserts that the widget exists, and these two belong
        // to the distributed-load window only.
        QVERIFY(!fDialog->findChild<QCheckBox*>(QStringLiteral("CheckBoxAxial")));
        QVERIFY(!fDialog->findChild<QPushButton*>(QStringLiteral("PileSetsButton")));
        QCOMPARE(Control<QPushButton>("SetLateral").text(), QStringLiteral("Set of Soil Movement"));
    }

    // Another window of the program takes the focus: the rows are stored,
    // and read again when the window gets the focus back.
    void deactivationStoresAndActivationReloads() {
        DistRecords(2);
        OpenDistLoads();
        Type(kPiles, 2, QStringLiteral("S9"));
        QWidget other;
        other.show();
        other.activateWindow();
        // Waiting for the focus lets the deactivation run, so the rows are already stored when the
        // table is read.
        QVERIFY(HasFocus(other));
        QVERIFY(!fDialog->active);
        QCOMPARE(Cases.GetDataValue(CaseCol::DistLoads, 1)->GetStringValue(DistCol::Piles, 1),
                 std::string("S9"));

        // Must come after the deactivation, whose store would otherwise overwrite it. The name
        // appears in the editor only if activation reads the table again.
        Cases.GetDataValue(CaseCol::DistLoads, 1)->SetStringValue(DistCol::Piles, 0, "NEW");
        fDialog->activateWindow();
        QVERIFY(HasFocus(*fDialog));
        QVERIFY(fDialog->active);
        QCOMPARE(Editor<QLineEdit>(kPiles, 1).text(), QStringLiteral("NEW"));
        // The reload puts the focus row back to 1, although row 2 was edited last.
        QCOMPARE(Cells().FocusRow(), 1);
        QCOMPARE(Grid().width(), 505);
    }

    // Leaving the window with an invalid entry brings it back as it was.
    void anInvalidEntryKeepsTheFocus() {
        DistRecords(1);
        OpenDistLoads();
        // A valid edit made before the bad one: it must stay in the grid and must not be stored
        // alone.
        Type(kPiles, 1, QStringLiteral("S9"));
        auto& end = Editor<TDataEdit>(kEnd, 1);
        end.setFocus();
        end.selectAll();
        QTest::keyClicks(&end, QStringLiteral("abc"));
        QWidget other;
        other.show();
        other.activateWindow();
        // The message comes from the event loop after the focus change, so the test waits for it
        // and expects exactly one.
        QTRY_COMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(HasFocus(*fDialog));
        QVERIFY(fDialog->active);
        // Storing is all or nothing: the table still has P1, while the editors keep S9 and abc
        // because this return to the window does not reload.
        QCOMPARE(Cases.GetDataValue(CaseCol::DistLoads, 1)->GetStringValue(DistCol::Piles, 0),
                 std::string("P1"));
        QCOMPARE(Editor<QLineEdit>(kPiles, 1).text(), QStringLiteral("S9"));
        QCOMPARE(end.text(), QStringLiteral("abc"));
    }

    // An editor in a row out of view scrolls it into view.
    void enteringAnEditorScrollsToIt() {
        DistRecords(20);
        OpenDistLoads();
        // The grid is too low to show 20 rows at once, so the last one starts out of view and a
        // scroll bar above 0 proves the scroll.
        Editor<QLineEdit>(kPiles, 20).setFocus();
        QVERIFY(Grid().verticalScrollBar()->value() > 0);
        QCOMPARE(Cells().FocusRow(), 20);
    }

    // The load-case window's opening: modal, the flag set while it is open.
    void theOpeningFunctionShowsTheCaseModally() {
        DistRecords(1);
        bool exists = false;
        // Has to be queued before the call below, which blocks until the lambda closes the window.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TPileLoadsDialog*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QVERIFY(exists);
            QCOMPARE(window->windowTitle(),
                     QStringLiteral("Distributed Loading for Load Case: 2 (Wind)"));
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("AddButton")),
                              Qt::LeftButton);
            window->close();
        });
        // The result is the number of rows after closing: one from DistRecords plus one added in
        // the window.
        QCOMPARE(EditDistLoads(fMain.get(), 2, "Wind", exists), 2);
        QVERIFY(!exists);
    }
};

QTEST_MAIN(PileLoadsDialogTest)
#include "PileLoadsDialogTest.moc"
