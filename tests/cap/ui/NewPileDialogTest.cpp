/*
 * Drives the pile dialog through its openers with simulated clicks and keystrokes, then checks
 * what the widgets show and which calls reach the recording model. Before each test init() builds
 * a fresh model, tables, main window, 3-D view and dialog slot; cleanup() takes them down so that
 * nothing outlives what it refers to. The opened dialog is a child of the main window, so the
 * helpers find it and its controls there by object name. Beside its value a field has a mark: 0
 * untouched, 1 silver, and 2 more once the user has changed it.
 */
#include "cap/ui/NewPileDialog.h"

#include "cap/PileDialogOpeners.h"
#include "model/GrpData.h"
#include "support/RecordingCapModel.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/WindowFocus.h"
#include "support/ui/WindowPicture.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

const QColor kSilver(192, 192, 192);

} // namespace

// The pile dialog opened by its openers over a shown main window, on a 3-D
// model of three piles with three p-y sets, the pile editing recorded.
class NewPileDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingCapModel> fModel;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TNullGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;
    // The openers put the dialog in this slot. Exists() turns false once OK or closing has ended
    // the dialog.
    std::unique_ptr<TDialogSlot> fSlot;

    TRecordingCapModel& Model() { return *fModel; }
    // Searched anew on each call, so no pointer to a closed dialog is kept. It is null while none
    // is open, which is why the tests call Shown() before they touch a control.
    TdlgNewPile* Dialog() { return fMain->findChild<TdlgNewPile*>(); }
    // The lookup needs both the object name and the class T to match. A base class such as QWidget
    // or QAbstractButton will do where the exact class does not matter.
    template <class T> T& Control(const char* name) {
        T* control = Dialog()->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    QComboBox& List(const char* name) { return Control<QComboBox>(name); }
    TDataEdit& Edit(const char* name) { return Control<TDataEdit>(name); }
    // QAbstractButton covers push buttons and tool buttons alike, so a test need not know which
    // kind carries the name.
    void Click(const char* button) {
        QAbstractButton& b = Control<QAbstractButton>(button);
        QTest::mouseClick(&b, Qt::LeftButton);
    }
    bool Silver(QWidget& control) { return control.palette().color(QPalette::Base) == kSilver; }
    // Selecting all first makes the typed text replace the old one. The keys arrive one by one, so
    // the edit reacts to each intermediate text as well as to the last.
    void Type(QLineEdit& edit, const QString& text) {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    void Shown() {
        QVERIFY(Dialog());
        QVERIFY(HasFocus(*Dialog()));
    }
    // Pile numbers start at 1 but the array at 0: a count of 3 gives 1, 2, 3 in elements 0 to 2.
    // The tables are not consulted, so seven piles can be selected over three rows.
    void SelectPiles(int count) {
        for (int i = 0; i < count; ++i)
            fView->Selection.selectedpile[i] = i + 1;
        fView->Selection.numberselectedpiles = count;
    }
    // Only y[0], the value behind CenterX, is set; the rest keeps the defaults of TPileValues.
    static TPileValues Pile(double x) {
        TPileValues pile;
        pile.y[0] = x;
        return pile;
    }

private slots:
    // Runs once before the first test. The dialog is later created by its name, so the name has to
    // be registered by then.
    void initTestCase() { RegisterNewPileDialog(); }

    void init() {
        // The two recorders are not handed to the dialog or its openers. Constructing them is what
        // puts them in place, so they come before anything that could call the model or raise a
        // message.
        fModel = std::make_unique<TRecordingCapModel>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->KLP = 1;
        GroupData->KodeNpile = true;
        // The row count is the number of piles: with 3 rows a new pile gets number 4.
        MainTables().PileGroup3D->SetRowCount(3);
        MainTables().Pile3Dxyzt->SetRowCount(3);
        // Three p-y sets, so set 4 is refused and -3 is accepted in the tests below.
        MainTables().LSRData1->SetRowCount(3);
        MainTables().PileType->SetRowCount(2);
        // Piles 1, 2 and 3 get x = 10, 20 and 30, so the number in CenterX tells which pile has
        // been loaded.
        for (int n = 1; n <= 3; ++n)
            Model().Piles[n] = Pile(10.0 * n);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 900, 700);
        SetDialogParent(fMain.get());
        fMain->show();
        QVERIFY(HasFocus(*fMain));
        fGL = std::make_unique<TNullGlWindow>();
        fView = std::make_unique<TDlg3DView>(*fGL, T3DViewHost{});
        fSlot = std::make_unique<TDialogSlot>("TdlgNewPile");
    }

    void cleanup() {
        // The dialog goes first, while its view and parent window still exist. A deletion put off
        // with deleteLater() waits for an event loop, so the next line delivers it by hand.
        fSlot.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The view was built on a reference to the GL window and must be gone before it.
        fView.reset();
        fGL.reset();
        // The dialog parent was given as a plain pointer, so it is cleared before the window it
        // points to is destroyed.
        SetDialogParent(nullptr);
        fMain.reset();
        GroupData.reset();
        fMessages.reset();
        fModel.reset();
    }

    void selectedPilesKeepTheirOwnSetsAndGetTheChangedX() {
        SelectPiles(3);
        Model().Selected.Values = Pile(5);
        Model().Selected.Values.i[4] = 2;
        // Mark 1 is what turns the p-y list silver, although Values.i[4] holds a 2.
        Model().Selected.Marks.k[4] = 1;
        PilePropertiesClick(*fSlot);
        Shown();
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Editing an Existing Pile"));
        QVERIFY(Silver(List("SoilResistance")));
        QVERIFY(!Silver(Edit("CenterX")));
        QVERIFY(Control<QWidget>("ImageAngles3D").isVisible());
        QVERIFY(!Control<QWidget>("ImageBatterAngle").isVisible());
        QCoreApplication::sendPostedEvents(); // the layout follows the fields shown
        SavePicture(*Dialog(), "NewPileSelected3D");
        QVERIFY(Control<QPushButton>("CancelButton").isVisible());
        QVERIFY(!Control<QGroupBox>("GroupSelect").isVisible());
        Type(Edit("CenterX"), QStringLiteral("7"));
        Click("OKButton");
        QCOMPARE(Model().PileCalls.size(), std::size_t(1));
        const auto& call = Model().PileCalls[0];
        QCOMPARE(call.Call, std::string("ChangeDataPiles"));
        // The typed x arrives with mark 2. The untouched p-y list keeps mark 1, which tells its
        // value of 2 apart from one the user chose.
        QCOMPARE(call.Pile.Values.y[0], 7.0);
        QCOMPARE(call.Pile.Marks.g[0], 2);
        QCOMPARE(call.Pile.Marks.k[4], 1);
        QCOMPARE(Model().PileRedraws, 1);
        QVERIFY(!fSlot->Exists());
    }

    void pickingInASilverListTurnsItWhiteAndTypingWaitsForTheExpression() {
        SelectPiles(2);
        Model().Selected.Values.i[4] = 1;
        Model().Selected.Marks.k[4] = 1;
        EditSelectedPile(*fSlot);
        Shown();
        QComboBox& py = List("SoilResistance");
        py.setCurrentIndex(py.findText(QStringLiteral("-2")));
        QVERIFY(!Silver(py));
        // Set 1 is also the loaded value, yet the mark becomes 3 (1 + 2): in a silver list any
        // pick counts as a change.
        py.setCurrentIndex(py.findText(QStringLiteral("1")));
        QCOMPARE(Dialog()->Data.Marks.k[4], 3);

        TDataEdit& x = Edit("CenterX"); // loaded 0
        Type(x, QStringLiteral("2"));
        QCOMPARE(Dialog()->Data.Marks.g[0], 2);
        // "2*" is not yet a complete expression, so the mark stays as "2" left it. With the next
        // key "2*0" gives 0, the loaded value, and the mark drops back to 0.
        QTest::keyClicks(&x, QStringLiteral("*"));
        QCOMPARE(Dialog()->Data.Marks.g[0], 2);
        QTest::keyClicks(&x, QStringLiteral("0"));
        QCOMPARE(Dialog()->Data.Marks.g[0], 0);
        // A p-y text being typed moves nothing and raises nothing.
        py.setEditText(QStringLiteral("-"));
        QCOMPARE(Dialog()->Data.Marks.k[4], 3);
        QVERIFY(fMessages->Texts().empty());
    }

    void sevenSelectedPilesInTheGroupCaptionAndAPickLoadsAgain() {
        SelectPiles(7);
        EditSelectedPile(*fSlot);
        Shown();
        // The caption names the first five piles and puts dots for the rest.
        QCOMPARE(Control<QGroupBox>("GroupLayout").title(),
                 QStringLiteral("Pile Layout - 7 Piles  ( 1, 2, 3, 4, 5,..... ) "));
        SelectPiles(1);
        PileDialogPilePicked(*fSlot);
        // One run for opening the dialog and one for the pick, which loads the narrowed selection
        // into the same dialog.
        QCOMPARE(Model().EditSelectedRuns, 2);
        QCOMPARE(Control<QGroupBox>("GroupLayout").title(),
                 QStringLiteral("Pile Layout - Pile Number 1"));
    }

    void onePileModeStepsWithinThePilesAndGoDiscardsTheEdit() {
        EditPile(*fSlot, 3);
        Shown();
        QVERIFY(Control<QGroupBox>("GroupGoTo").isVisible());
        QVERIFY(!Control<QPushButton>("CancelButton").isVisible());
        QCOMPARE(Edit("CenterX").Number(), 30.0);
        // i_layoutpile counts from 0, so pile 3 is 2; closing the dialog sets it to -1.
        QCOMPARE(fView->Selection.i_layoutpile, 2);
        Click("BitBtn1"); // Next on the last pile: saved, stays
        QCOMPARE(Model().PileCalls.size(), std::size_t(1));
        QCOMPARE(Model().PileCalls[0].Call, std::string("ChangeDataPile"));
        QCOMPARE(Model().PileCalls[0].Index, 3);
        QCOMPARE(Dialog()->Data.pilenumber, 3);
        EditPile(*fSlot, 1); // an open dialog keeps its pile
        QCOMPARE(Dialog()->Data.pilenumber, 3);
        // The three clicks go from 3 to 2, to 1, and stay on 1. The last recorded index is 1, so
        // the click that could not move still saved its pile.
        Click("BitBtn2");
        Click("BitBtn2");
        Click("BitBtn2"); // Previous on pile 1 stays
        QCOMPARE(Dialog()->Data.pilenumber, 1);
        QCOMPARE(Model().PileCalls.back().Index, 1);
        QCOMPARE(Control<QComboBox>("ComboPileNumber").currentText(), QStringLiteral("1"));

        Type(Edit("CenterY"), QStringLiteral("4"));
        QCOMPARE(Dialog()->Data.Marks.g[1], 2);
        // The two clicks lead from pile 1 to pile 2. The edited CenterY is not carried along: its
        // mark is 0 again and CenterX shows pile 2's own 20.
        Click("SpinUp");
        Click("GoButton");
        const std::size_t calls = Model().PileCalls.size();
        QCOMPARE(Dialog()->Data.pilenumber, 2);
        QCOMPARE(Dialog()->Data.Marks.g[1], 0);
        QCOMPARE(Edit("CenterX").Number(), 20.0);
        QCOMPARE(Model().PileCalls.size(), calls);
        Dialog()->close();
        QCOMPARE(fView->Selection.i_layoutpile, -1);
        QVERIFY(!fSlot->Exists());
    }

    void saveAndAddNewPileThenOKAddsTwoEqualPiles() {
        InsertPileClick(*fSlot);
        Shown();
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Adding a new Pile"));
        QCOMPARE(Control<QGroupBox>("GroupLayout").title(),
                 QStringLiteral("Pile Layout - Pile Number 4"));
        Type(Edit("CenterY"), QStringLiteral("2.5"));
        Click("AddNewPile");
        QCOMPARE(Control<QGroupBox>("GroupLayout").title(),
                 QStringLiteral("Pile Layout - Pile Number 5"));
        // The fields keep their values after AddNewPile, so OK adds the same pile a second time.
        Click("OKButton");
        QCOMPARE(Model().PileCalls.size(), std::size_t(2));
        QCOMPARE(Model().PileCalls[0].Call, std::string("AddDataPile"));
        QCOMPARE(Model().PileCalls[0].Pile, Model().PileCalls[1].Pile);
        QCOMPARE(Model().PileCalls[0].Pile.Values.y[1], 2.5);
        // Nothing typed here sets y[4]; the 90 is in a new 3-D pile from the start.
        QCOMPARE(Model().PileCalls[0].Pile.Values.y[4], 90.0);
    }

    void kipsSpringsAndHeadTextsAndAPySetBeyondTheList() {
        GroupData->UseKipsLoading = 1;
        // The model keeps the spring 1000 times larger than the kips edit shows it: 2'000'000
        // appears as 2000, and the typed 2000 is handed back as 2'000'000.
        Model().Piles[1].x[0] = 2'000'000;
        Model().Piles[1].i[0] = 3;
        EditPile(*fSlot, 1);
        Shown();
        TDataEdit& spring = Edit("RotationalSpring");
        QCOMPARE(spring.Number(), 2000.0);
        QVERIFY(spring.isEnabled());
        QVERIFY(spring.EditLabel()->text().contains(QStringLiteral("kips")));
        QVERIFY(!Edit("RotationalSpringyy").isEnabled()); // pinned
        List("HeadTypeyy").setEditText(QStringLiteral("Spring"));
        QVERIFY(Edit("RotationalSpringyy").isEnabled());
        List("HeadTypeyy").setEditText(QStringLiteral("Fixed"));
        QVERIFY(!Edit("RotationalSpringyy").isEnabled());

        // Only three sets exist, so OK raises one message, calls nothing in the model and leaves
        // the dialog open for another try.
        List("SoilResistance").setEditText(QStringLiteral("4"));
        Click("OKButton");
        QVERIFY(Model().PileCalls.empty());
        QVERIFY(Dialog()->isVisible());
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(fMessages->Texts()[0])
                    .startsWith(QStringLiteral("Soil Resistance (p-y) Curve Set must be")));
        List("SoilResistance").setEditText(QStringLiteral("-3"));
        Type(spring, QStringLiteral("2000"));
        Click("OKButton");
        QCOMPARE(Model().PileCalls.size(), std::size_t(1));
        QCOMPARE(Model().PileCalls[0].Pile.Values.x[0], 2'000'000.0);
        QCOMPARE(Model().PileCalls[0].Pile.Values.i[4], -3);
        // The list was not silver when loaded, so the change gives mark 2 and not 3.
        QCOMPARE(Model().PileCalls[0].Pile.Marks.k[4], 2);
    }

    void twoDimensionalModelsShowTheBatterAngleAndHandTheHiddenValues() {
        // Changed after init() but before the opener runs, because the dialog chooses its fields
        // for 2-D or 3-D as it opens. The 2-D tables need their own row counts.
        GroupData->K2D3D = 2;
        MainTables().PileGroup2D->SetRowCount(2);
        MainTables().Pile2DXY->SetRowCount(2);
        InsertPileClick(*fSlot);
        Shown();
        QCOMPARE(Edit("Alpha").EditLabel()->text(), QStringLiteral("Batter Angle ** (deg)"));
        for (const char* hidden : {"CenterZ", "Beta", "Theta", "RotationalSpringyy"})
            QVERIFY2(!Edit(hidden).isVisible(), hidden);
        QVERIFY(!List("HeadTypeyy").isVisible());
        QVERIFY(Edit("NumberofPiles").isVisible());
        QVERIFY(Edit("PiletoPileSpace").isVisible());
        QVERIFY(Control<QWidget>("ImageBatterAngle").isVisible());
        QVERIFY(!Control<QWidget>("ImageAngles3D").isVisible());
        QCoreApplication::sendPostedEvents(); // the layout follows the fields shown
        SavePicture(*Dialog(), "NewPileAdd2D");
        Type(Edit("NumberofPiles"), QStringLiteral("4"));
        Type(Edit("Distance"), QStringLiteral("1.5"));
        List("SoilResistance").setEditText(QStringLiteral("2"));
        Click("OKButton");
        QCOMPARE(Model().PileCalls.size(), std::size_t(1));
        // The whole structure is compared, so a hidden field that handed over anything but its
        // default would fail here too.
        TPileValues expected;
        expected.i[2] = 4;
        expected.i[4] = 2;
        expected.y[6] = 1.5;
        QCOMPARE(Model().PileCalls[0].Pile.Values, expected);
    }

    void theOpenersSeeTheFieldsByName() {
        std::unique_ptr<IDialogWindow> window = CreateDialog("TdlgNewPile");
        QVERIFY(window);
        // Fields can be set and read by name without showing the window. "k9" is accepted and
        // "k10" is refused with an exception.
        window->SetField("k9", 1);
        QCOMPARE(std::get<int>(window->Field("k9")), 1);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, window->Field("k10"));
        QVERIFY(dynamic_cast<IPileDialog*>(window.get()));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below it.
QTEST_MAIN(NewPileDialogTest)
#include "NewPileDialogTest.moc"
