/*
 * Drives the window of cap loads and the single-load window with Qt Test clicks and key strokes,
 * and compares what they show with the LoadCases table. A test fills the case through Loads before
 * it calls Open, so that the window finds the loads when shown. Modal windows block their caller,
 * so their checks are queued on a zero timer before the call that opens them. init and cleanup run
 * around each test function and rebuild the services, the model and the main window.
 */
#include "loads/ui/CapLoadsDialog.h"

#include "loads/ui/CapAxesPicture.h"
#include "loads/ui/ConLoadDialog.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Grid columns. Column 0 holds the edit buttons, so value 0 of a load is in column 1 and the nine
// values make ten columns.
constexpr int kFx = 1;
constexpr int kFy = 2;
constexpr int kFz = 4;

// Runs act on the single-load window once it is shown modally, then closes it.
void OnConLoad(const std::function<void(TConLoad&)>& act) {
    // Call this before the click that opens the window: the timer fires inside the modal event
    // loop, while the click is still waiting. act is captured by value because the caller's
    // function object may be gone by then.
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(qobject_cast<TConLoad*>(QApplication::activeModalWidget()));
        auto* window = qobject_cast<TConLoad*>(QApplication::activeModalWidget());
        act(*window);
        // Ends the modal loop, so that the click or call that opened the window returns to the
        // test.
        window->close();
    });
}

} // namespace

// The window opened on case 2 ("Wind") of a three-dimensional English model
// over a shown main window.
class CapLoadsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TUserNumberFormat> fFormat;
    std::unique_ptr<QWidget> fMain;
    // Becomes null when the dialog is destroyed, also through its parent fMain, so the delete in
    // cleanup cannot hit a dead object. It is null too in tests that never call Open.
    QPointer<TDlgLoadCap> fDialog;
    TGridTable& Cases = *MainTables().LoadCases;

    // Load r: Fx 1000 (r + 1), Fy 100 r, at Y 1 ft.
    TGridTable& Loads(int rows) {
        Cases.SetIntValue(CaseCol::ConcLoadNumber, 1, rows);
        TGridTable& t = *Cases.GetDataValue(CaseCol::ConcLoads, 1);
        t.SetRowCount(rows);
        // The comparison v == 7 yields 1 for the Y coordinate and 0 for the remaining values: row
        // 1 gets 2000, 100, 0, 0, 0, 0, 0, 1, 0.
        for (int r = 0; r < rows; ++r)
            for (int v = 0; v < 9; ++v)
                t.SetFloatValue(v, r, v == 0 ? 1000.0 * (r + 1) : v == 1 ? 100.0 * r : v == 7);
        return t;
    }
    TGridTable& Stored() { return *Cases.GetDataValue(CaseCol::ConcLoads, 1); }

    void Open() {
        fDialog = new TDlgLoadCap(fMain.get());
        // Case number and name are set before show, as the window title is made from them.
        fDialog->casenumber = 2;
        fDialog->casename = "Wind";
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }
    // Finds a control by its Qt object name, so renaming one in the window breaks the tests that
    // use it.
    template <class T> T& Control(QWidget& window, const char* name) {
        T* control = window.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    template <class T> T& Control(const char* name) { return Control<T>(*fDialog, name); }
    void Click(const char* button) {
        QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
    }
    TLoadGridView& Grid() { return *fDialog->GridBox()->Grid(); }
    template <class T> T& Editor(int col, int row) {
        T* editor = qobject_cast<T*>(Grid().Editor(col, row));
        Q_ASSERT(editor);
        return *editor;
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFormat = std::make_unique<TUserNumberFormat>('.');
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Cases.SetRowCount(2);
        Loads(0);
        // Cleared last, so that a mark seen in a test comes from the test's own actions.
        fServices->SetDataChanged(false);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    void cleanup() {
        // The dialog goes before its parent window, and both go before the model and the services
        // they were opened on.
        delete fDialog;
        fMain.reset();
        GroupData.reset();
        fFormat.reset();
        fMessages.reset();
        fServices.reset();
    }

    void anEmptyCaseShowsTheHeadingsOnly() {
        Open();
        QCOMPARE(fDialog->windowTitle(),
                 QStringLiteral("Concentrated Loads at Pile Cap for Load Case: 2 (Wind)"));
        QCOMPARE(Grid().rowCount(), 0);
        QCOMPARE(Grid().columnCount(), 10);
        QCOMPARE(Grid().horizontalHeaderItem(kFx)->text(), QStringLiteral("Fx\n(lb)"));
        // The heading has two lines, the force and its unit, hence twice the row height.
        QCOMPARE(Grid().horizontalHeader()->height(), 2 * TLoadGridView::RowHeight);
        QCOMPARE(Grid().height(), 186);
        QCOMPARE(fDialog->GridBox()->title(), QStringLiteral("Concentrated Loads at Pile Cap"));
        QCOMPARE(Control<QPushButton>("AddButton").text(), QStringLiteral("Add Load"));
        // With no rows there is nothing to insert before, delete, copy or combine, so only adding
        // is offered.
        for (const char* name : {"InsertButton", "DeleteButton", "ToClipButton", "EqLoadButton"})
            QVERIFY2(!Control<QPushButton>(name).isEnabled(), name);
        QVERIFY(!Control<QCheckBox>("ConfirmDelCheckBox").isEnabled());
        Click("AddButton");
        QCOMPARE(fDialog->GridBox()->title(),
                 QStringLiteral("Concentrated Loads at Pile Cap (1)"));
        QVERIFY(Control<QPushButton>("EqLoadButton").isEnabled());
        QCOMPARE(Editor<QPushButton>(0, 1).text(), QStringLiteral("Edit Load 1"));
        QVERIFY(fServices->DataChanged());
        Click("CloseButton");
        // Closing the window leaves the added load in the case: the stored count went from 0 to 1.
        QCOMPARE(Cases.GetIntValue(CaseCol::ConcLoadNumber, 1), 1);
    }

    void twoDimensionalModelsShowFiveColumns() {
        GroupData->K2D3D = 2;
        Loads(1);
        Open();
        QVERIFY(Grid().isColumnHidden(kFz));
        // The hidden column has no editor at all, so code that asks for one must expect null.
        QVERIFY(!Grid().Editor(kFz, 1));
        QCOMPARE(Grid().columnWidth(kFx), 90);
        QVERIFY(Grid().Editor(kFx, 1));
    }

    void kipsAreShownAndStoredInPounds() {
        GroupData->UseKipsLoading = 1;
        Loads(1).SetFloatValue(0, 0, 25000);
        Open();
        QCOMPARE(Editor<TDataEdit>(kFx, 1).text(), QStringLiteral("25"));
        // Closing writes 25 kips back as 25000 pounds. This equals the stored value, so the model
        // is not marked changed.
        QVERIFY(fDialog->close());
        QCOMPARE(Stored().GetFloatValue(0, 0), 25000.0);
        QVERIFY(!fServices->DataChanged());
    }

    // The single-load window reads the grid as edited, and its change shows
    // in the grid when it closes.
    void editLoadOpensTheLoadAndShowsItAgain() {
        Loads(3);
        Open();
        auto& fx = Editor<TDataEdit>(kFx, 3);
        fx.setFocus();
        fx.selectAll();
        QTest::keyClicks(&fx, QStringLiteral("7"));
        bool opened = false;
        OnConLoad([&](TConLoad& window) {
            opened = true;
            QVERIFY(fDialog->LoadExists);
            QCOMPARE(window.windowTitle(), QStringLiteral("Concentrated Loads on Pile Cap (3)"));
            // The grid's 7 is read, not the 3000 that Loads stored for this row.
            QCOMPARE(window.Field(0)->Number(), 7.0);
            QVERIFY(window.Image1()->isVisible());
            QVERIFY(!window.Image2()->isVisible());
            TDataEdit& fy = *window.Field(1);
            fy.setFocus();
            fy.selectAll();
            QTest::keyClicks(&fy, QStringLiteral("55"));
        });
        QTest::mouseClick(&Editor<QPushButton>(0, 3), Qt::LeftButton);
        QVERIFY(opened);
        // The flag is true only while the single-load window is open; it was checked as true
        // inside the callback.
        QVERIFY(!fDialog->LoadExists);
        QCOMPARE(fDialog->loadnumber, 3);
        // The editor is looked up again after the window has closed, to read what the grid shows
        // now.
        QCOMPARE(Editor<TDataEdit>(kFy, 3).text(), QStringLiteral("55"));
        QCOMPARE(fDialog->Editor().Grid().FocusRow(), 3);
        // Load 3 is table row 2 and Fy is value 1. The value is stored although the cap load
        // window is still open.
        QCOMPARE(Stored().GetFloatValue(1, 2), 55.0);
        QVERIFY(fServices->DataChanged());
        QVERIFY(fDialog->isVisible());
    }

    void theEquivalentLoadIsShownOnly() {
        Loads(1);
        Open();
        OnConLoad([&](TConLoad& window) {
            QCOMPARE(window.windowTitle(),
                     QStringLiteral("Concentrated Loads on Pile Cap (equivalent at origin)"));
            QCOMPARE(window.Field(0)->Number(), 1000.0);
            // Fx 1000 acts at Y 1 ft, which is 12 in, so moving it to the origin adds a moment of
            // 1000 x 12 = 12000, with a negative sign.
            QCOMPARE(window.Field(2)->Number(), -12000.0);
            for (int f = 0; f < TConLoadEditor::FieldCount; ++f)
                QVERIFY(!window.Field(f)->isEnabled());
        });
        Click("EqLoadButton");
        QCOMPARE(Stored().GetFloatValue(0, 0), 1000.0);
        QVERIFY(!fServices->DataChanged());
    }

    void singleLoadFieldsFollowTheModel() {
        GroupData->K2D3D = 2;
        GroupData->UseKipsLoading = 1;
        Loads(1);
        bool exists = false;
        // Not done through OnConLoad, because this test also looks at exists and at a refused
        // close. Capturing by reference works since ShowConLoad returns only after the window is
        // closed.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<TConLoad*>(QApplication::activeModalWidget()));
            auto* window = qobject_cast<TConLoad*>(QApplication::activeModalWidget());
            QVERIFY(exists);
            QVERIFY(window->Image2()->isVisible());
            for (int f : {3, 4, 5, 8})
                QVERIFY(!window->Field(f)->isEnabled());
            QVERIFY(window->Field(0)->isEnabled());
            QCOMPARE(window->Field(0)->UnitsString(), QStringLiteral("F1"));
            // The 1000 pounds from Loads are shown as 1 kip.
            QCOMPARE(window->Field(0)->Number(), 1.0);
            // An invalid entry keeps the window open.
            TDataEdit& fx = *window->Field(0);
            fx.setFocus();
            fx.selectAll();
            QTest::keyClicks(&fx, QStringLiteral("1+"));
            // close returns false for the unfinished number "1+", and the window stays open for a
            // correction.
            QVERIFY(!window->close());
            // Selects the rejected text so that typing 30 replaces it and does not append to it.
            fx.selectAll();
            QTest::keyClicks(&fx, QStringLiteral("30"));
            window->close();
        });
        ShowConLoad(fMain.get(), 2, 1, 0, exists);
        QVERIFY(!exists);
        QCOMPARE(Stored().GetFloatValue(0, 0), 30000.0);
    }

    void theLoadCaseWindowOpensItModally() {
        Loads(2);
        bool exists = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<TDlgLoadCap*>(QApplication::activeModalWidget()));
            auto* window = qobject_cast<TDlgLoadCap*>(QApplication::activeModalWidget());
            QVERIFY(exists);
            // The answer must be queued before the click, since deleting asks for confirmation.
            fMessages->QueueAnswer(TMessageAnswer::Yes);
            QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("DeleteButton")),
                              Qt::LeftButton);
            window->close();
        });
        // The result is the number of loads left: two less the deleted one.
        QCOMPARE(EditCapLoads(fMain.get(), 2, "Wind", exists), 1);
        QVERIFY(!exists);
    }
};

// Supplies main with the QApplication that widgets need. The include after it brings in the
// meta-object code, required because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(CapLoadsDialogTest)
#include "CapLoadsDialogTest.moc"
