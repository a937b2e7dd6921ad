// The loading, springs, pile diagram and beam diagram windows of the 3D view
// on the offscreen platform: what they show for the model, what each control
// commits, and where they open.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/ScreenRect.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"
#include "support/ui/ClippedControls.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ToolWindowPlace.h"
#include "view3d/ViewOptionServices.h"
#include "view3d/ui/DiagramWindows.h"
#include "view3d/ui/LoadSpringWindows.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// The main window's side of the option windows, recording each call with
// the view's fields as they stood at that moment.
class TRecordingViewOptions : public IViewOptionServices {
public:
    // The recorder puts itself in place for as long as it lives and then hands back the services
    // it found. Recorders must therefore end in the reverse order of their creation, which local
    // variables do.
    TRecordingViewOptions() : fPrevious(SetViewOptionServices(this)) {}
    ~TRecordingViewOptions() override { SetViewOptionServices(fPrevious); }
    // A copy would restore the earlier services when it ended, while the original was still meant
    // to be in use.
    TRecordingViewOptions(const TRecordingViewOptions&) = delete;
    TRecordingViewOptions& operator=(const TRecordingViewOptions&) = delete;

    // The fields are copied at the moment of the call. Reading them afterwards could not tell
    // whether a load was computed before or after the view's field was written.
    struct TCall {
        QString Name;
        bool ShowLoading;
        bool ShowConcLoading;
        bool ShowDistLoading;
    };
    QList<TCall> Calls;
    // The windows get references to these two and write into them directly, so a test can read
    // what was stored.
    int Pile = 0;
    int Beam = 0;

    void EquivConcLoadCaseComb() override { Record(QStringLiteral("conc")); }
    void EquivDistLoadCaseComb2() override { Record(QStringLiteral("dist")); }
    int& tempkodewirepile() override { return Pile; }
    int& tempkodewirebeam() override { return Beam; }
    bool GetShowAxialDisp(int) const override { return true; }

private:
    void Record(const QString& name) {
        // Without a view the three flags are recorded as false instead of reading through a null
        // pointer.
        const TDlg3DView* v = Dlg3DView();
        Calls.append({name, v && v->ShowLoading, v && v->ShowConcLoading, v && v->ShowDistLoading});
    }
    // Kept only to be put back; it is not owned here.
    IViewOptionServices* fPrevious;
};

QStringList VisibleBoxes(QWidget& window) {
    QStringList shown;
    // Only boxes placed directly on the window count. A group box inside another one, such as a
    // choice of scale, would otherwise be listed as well.
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        if (box->isVisibleTo(&window) && box->parentWidget() == &window)
            shown << box->title();
    return shown;
}

} // namespace

// The windows are opened through the view's commands, and the tests check both directions: what a
// control commits to the view's fields, and what a window shows of fields set elsewhere. Most
// controls are found by their object names, so renaming one breaks the tests that use it. The
// model's FLEXCAP and K2D3D decide which boxes and list entries there are, and so are set before a
// window opens, or followed by FormActivate.
class OptionWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    TDlgShowLoads& Loads() { return Open<TDlgShowLoads>(&TDlg3DView::DrawLoadingWindow); }
    TDlgShowSprings& Springs() { return Open<TDlgShowSprings>(&TDlg3DView::DrawSpringWindow); }
    TDlgPileDiagrams& Piles() { return Open<TDlgPileDiagrams>(&TDlg3DView::PileDiagramsWindow); }
    TDlgBeamDiagrams& Beams() { return Open<TDlgBeamDiagrams>(&TDlg3DView::BeamDiagramsWindow); }

    // Searches at any depth for both the name and the type. A control of another type counts as
    // missing, and the exception names what was looked for.
    template <class T> static T& Child(QWidget& window, const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        if (!child)
            throw std::runtime_error(std::string("no control ") + name);
        return *child;
    }
    // The two arrows of a spin control are separate buttons, named after it:
    // "SpinButtonDistFactor" with up = true is "SpinButtonDistFactorUp".
    static QToolButton& Arrow(QWidget& window, const char* spin, bool up) {
        return Child<QToolButton>(window, (std::string(spin) + (up ? "Up" : "Down")).c_str());
    }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    // The model has to exist before the view that draws it is shown.
    void init() {
        GroupData = TGroupData::Create();
        ShowMainAndView();
    }
    void cleanup() { CloseViewAndModel(); }

    // A step is one unit of the factor's leading decimal place, counted from its leading digit.
    // 3000 goes to 4000 or 2000. 0.25 is taken as 0.2, so it goes to 0.3 or 0.1, not to 0.35 or
    // 0.15.
    void aFactorStepsOnTheLadderInTextAndField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("down");
        QTest::newRow("9") << "9" << "10" << "8";
        QTest::newRow("0.25") << "0.25" << "0.3" << "0.1";
        QTest::newRow("3000") << "3000" << "4000" << "2000";
        // Zero and negative values have no place on the ladder; either arrow takes them to 1.
        QTest::newRow("0") << "0" << "1" << "1";
        QTest::newRow("-2") << "-2" << "1" << "1";
        QTest::newRow("0.7") << "0.7" << "0.8" << "0.6";
        // The leading digit is read with the mend: 0.3 / 0.1 falls just short of 3.
        QTest::newRow("0.3") << "0.3" << "0.4" << "0.2";
    }
    void aFactorStepsOnTheLadderInTextAndField() {
        QFETCH(QString, typed);
        QFETCH(QString, up);
        QFETCH(QString, down);
        // The node loads belong to the flexible cap, so their box is only there with FLEXCAP set.
        GroupData->FLEXCAP = 1;
        TDlgShowLoads& w = Loads();
        // The field and its arrows are enabled by this box, and a click on a disabled button does
        // nothing.
        Child<QCheckBox>(w, "CheckBoxLoadNodes").setChecked(true);
        auto& edit = Child<QLineEdit>(w, "EditLoadNodesFactor");
        for (const auto& [arrow, expected] : {std::pair{true, up}, std::pair{false, down}}) {
            // The text is typed anew for each arrow, so that the step down starts from the typed
            // value and not from the result of the step up.
            edit.setText(typed);
            QCOMPARE(View().LoadNodesFactor, typed.toDouble());
            Arrow(w, "SpinButtonLoadNodesFactor", arrow).click();
            QCOMPARE(edit.text(), expected);
            QCOMPARE(View().LoadNodesFactor, expected.toDouble());
        }
        // An emptied text commits nothing.
        edit.clear();
        // The field keeps the last value stepped to, the one from the down arrow.
        QCOMPARE(View().LoadNodesFactor, down.toDouble());
    }

    void aTextNotYetANumberIsReportedOnceWhenTheFieldIsLeft() {
        TRecordingMessageSink messages;
        TDlgPileDiagrams& w = Piles();
        w.CheckBoxPileDiagrams->setChecked(true);
        auto& edit = Child<QLineEdit>(w, "EditDistFactor");
        edit.setText(QStringLiteral("2"));
        // Both texts are the beginnings of valid numbers. They must neither raise a message while
        // typing goes on nor disturb the factor of 2 already committed.
        for (const char* typing : {"-", "1e"})
            edit.setText(QString::fromLatin1(typing));
        QVERIFY(messages.Texts().empty());
        QCOMPARE(View().PileDiagramsFactor, 2.0);
        // Return ends the entry, and only now is the text judged. The message names the last text,
        // "1e", and the earlier "-" is not mentioned.
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"'1e' is not a valid floating point value"});
        // The exponent form is accepted once complete: "1e1" is 10.
        edit.setText(QStringLiteral("1e1"));
        QCOMPARE(View().PileDiagramsFactor, 10.0);
    }

    void eachSpinArrowStepsOnlyItsOwnFactor() {
        GroupData->FLEXCAP = 1;
        TDlgShowLoads& w = Loads();
        // Pairs each arrow with the view field it must move. The names do not always match:
        // SpinButtonLengthFactor moves ConcLoadFactor, and SpinButtonLoadBeamsFactor moves
        // ConcBeamsFactor.
        const std::pair<const char*, double T3DViewRecord::*> factors[] = {
            {"SpinButtonLengthFactor", &T3DViewRecord::ConcLoadFactor},
            {"SpinButtonDistFactor", &T3DViewRecord::DistLoadFactor},
            {"SpinButtonSpecDispFactor", &T3DViewRecord::SpecDispFactor},
            {"SpinButtonLoadNodesFactor", &T3DViewRecord::LoadNodesFactor},
            {"SpinButtonDistPlatesFactor", &T3DViewRecord::DistPlatesFactor},
            {"SpinButtonDistBeamsFactor", &T3DViewRecord::DistBeamsFactor},
            {"SpinButtonLoadBeamsFactor", &T3DViewRecord::ConcBeamsFactor},
        };
        // Each main box enables the arrows of its own factor, so all seven are checked before any
        // arrow is clicked.
        for (const char* main : {"CheckBoxConcentratedLoads", "CheckBoxDistributedLoads",
                                 "CheckBoxSpecDisp", "CheckBoxLoadNodes", "CheckBoxDistPlates",
                                 "CheckBoxDistBeams", "CheckBoxLoadBeams"})
            Child<QCheckBox>(w, main).setChecked(true);
        for (const auto& [spin, field] : factors) {
            Arrow(w, spin, true).click();
            // One step up from 1 gives 2 for the arrow's own factor, and the other six must still
            // be 1. Comparing the names as pointers works because both loops read them from the
            // same array.
            for (const auto& [other, otherField] : factors)
                QCOMPARE(View().*otherField, other == spin ? 2.0 : 1.0);
            // Stepping back from 2 to 1 restores the start for the next round; otherwise the check
            // that the others are 1 would fail there.
            Arrow(w, spin, false).click();
            QCOMPARE(View().*field, 1.0);
        }
        TDlgShowSprings& s = Springs();
        Child<QCheckBox>(s, "CheckBoxDistSpringBeams").setChecked(true);
        Arrow(s, "SpinButtonDistSpringBeamsFactor", false).click();
        // Down from 1 the ladder goes on in tenths, to 0.9, and not to 0.
        QCOMPARE(View().DistSpringBeamsFactor, 0.9);
        QCOMPARE(View().SpringNodesFactor, 1.0);
        QCOMPARE(View().DistSpringPlatesFactor, 1.0);
        QVERIFY(Arrow(s, "SpinButtonSpringNodesFactor", true).autoRepeat());
        // Held down, an arrow repeats after 400 milliseconds and then every 100.
        QCOMPARE(Arrow(s, "SpinButtonSpringNodesFactor", true).autoRepeatDelay(), 400);
        QCOMPARE(Arrow(s, "SpinButtonSpringNodesFactor", true).autoRepeatInterval(), 100);
    }

    void theWindowsShowTheBoxesOfTheirCap() {
        GroupData->FLEXCAP = 0;
        TDlgShowLoads& rigid = Loads();
        QVERIFY(QTest::qWaitForWindowExposed(&rigid));
        // The rigid cap has only its own two load boxes.
        QCOMPARE(VisibleBoxes(rigid),
                 (QStringList{QStringLiteral("Concentrated Loads"),
                              QStringLiteral("Distributed Loads in Piles")}));
        QVERIFY(rigid.Shade->isVisible());
        QVERIFY(rigid.Button1->isVisible());
        QCOMPARE(ClippedControl(rigid), QString());
        const int narrow = rigid.width();
        GroupData->FLEXCAP = 1;
        // The cap is changed while the window is open. Activating it rebuilds the choice of boxes,
        // now seven, and the window has to grow so that their texts still fit.
        rigid.FormActivate();
        QCOMPARE(VisibleBoxes(rigid).size(), 7);
        QVERIFY(rigid.width() > narrow);
        QCOMPARE(ClippedControl(rigid), QString());

        GroupData->FLEXCAP = 0;
        TDlgShowSprings& springs = Springs();
        QCOMPARE(VisibleBoxes(springs),
                 (QStringList{QStringLiteral("Concentrated Springs at Nodes"),
                              QStringLiteral("Distributed Springs on Beams")}));
        QCOMPARE(ClippedControl(springs), QString());
        // Ordinary windows with a minimise button.
        QVERIFY(springs.windowFlags() & Qt::WindowMinimizeButtonHint);
        // The springs window is an ordinary window, while the pile diagrams open as a tool window.
        QCOMPARE(springs.windowType(), Qt::Window);
        QCOMPARE(Piles().windowType(), Qt::Tool);
    }

    void aMainBoxEnablesItsDependantsKeepingTheirStates() {
        GroupData->FLEXCAP = 1;
        TDlgShowLoads& w = Loads();
        auto& main = Child<QCheckBox>(w, "CheckBoxLoadNodes");
        auto& values = Child<QCheckBox>(w, "CheckBoxLoadNodesValues");
        auto& colour = Child<QCheckBox>(w, "CheckBoxCLColor");
        auto& tip = Child<QCheckBox>(w, "CheckBoxTipNodes");
        auto& scale = Child<QGroupBox>(w, "RadioGroupLoadNodesScale");
        auto& edit = Child<QLineEdit>(w, "EditLoadNodesFactor");
        QWidget* dependants[] = {&values, &colour, &tip, &scale, &edit,
                                 &Arrow(w, "SpinButtonLoadNodesFactor", true)};
        // The main box starts unchecked, so everything that depends on it is disabled.
        for (QWidget* d : dependants)
            QVERIFY(!d->isEnabled());
        main.setChecked(true);
        QVERIFY(View().ShowLoadNodes);
        // The colour box needs two others: the main box and the values box. With only the main box
        // checked it stays disabled.
        QVERIFY(!colour.isEnabled());
        values.setChecked(true);
        tip.setChecked(true);
        QVERIFY(colour.isEnabled());
        // One box is cleared and two are left checked, so that the states kept below are not all
        // alike.
        colour.setChecked(false);
        main.setChecked(false);
        for (QWidget* d : dependants)
            QVERIFY2(!d->isEnabled(), qPrintable(d->objectName()));
        // Switching the main box off disables the dependants but changes neither their check marks
        // nor the view's fields.
        QVERIFY(values.isChecked() && tip.isChecked() && !colour.isChecked());
        QVERIFY(View().ShowLoadNodesValues && View().ShowTipLoadingNodes);
        QVERIFY(!View().ShowColorLoadNodesValues);
        main.setChecked(true);
        // The colour box comes back as well, because the values box was still checked.
        for (QWidget* d : dependants)
            QVERIFY2(d->isEnabled(), qPrintable(d->objectName()));
        // Clearing the values box takes away only the colour box; the tip box depends on the main
        // box alone.
        values.setChecked(false);
        QVERIFY(!colour.isEnabled());
        QVERIFY(tip.isEnabled());
        // Another box's controls stay as they were.
        QVERIFY(!Child<QCheckBox>(w, "CheckBoxDistBeamsValues").isEnabled());
    }

    void theCapLoadBoxesComputeTheEquivalentLoadBeforeWriting() {
        // Has to be in place before a box is checked, as the calls go to whichever services are
        // set at that moment.
        TRecordingViewOptions options;
        TDlgShowLoads& w = Loads();
        Child<QCheckBox>(w, "CheckBoxConcentratedLoads").setChecked(true);
        QCOMPARE(options.Calls.size(), 1);
        QCOMPARE(options.Calls[0].Name, QStringLiteral("conc"));
        // The flag was still false when the load was computed and is true now, so the computation
        // came first. In the other order the record would hold true.
        QVERIFY(!options.Calls[0].ShowLoading);
        QVERIFY(View().ShowLoading);
        Child<QCheckBox>(w, "CheckBoxEquivLoads").setChecked(true);
        QCOMPARE(options.Calls.size(), 2);
        QVERIFY(!options.Calls[1].ShowConcLoading);
        QVERIFY(View().ShowConcLoading);
        // The resultant needs no computation of its own: the count of calls stays at 2.
        Child<QCheckBox>(w, "CheckBoxResultant").setChecked(true);
        QCOMPARE(options.Calls.size(), 2);
        QVERIFY(View().ShowResultantLoading);
        Child<QCheckBox>(w, "CheckBoxDistributedLoads").setChecked(true);
        QCOMPARE(options.Calls.size(), 3);
        QCOMPARE(options.Calls[2].Name, QStringLiteral("dist"));
        QVERIFY(!options.Calls[2].ShowDistLoading);
        QVERIFY(View().ShowDistLoading);
    }

    void optionsAlongPilesAndBeamsShareTheWireDrawing() {
        TRecordingViewOptions options;
        GroupData->FLEXCAP = 1;
        QVERIFY(!View().kodewirepile);
        TDlgShowLoads& loads = Loads();
        auto& dist = Child<QCheckBox>(loads, "CheckBoxDistributedLoads");
        dist.setChecked(true);
        QVERIFY(View().kodewirepile);
        // The wire drawing was off, so the load box switched it on itself and noted this as 1.
        QCOMPARE(options.Pile, 1);
        TDlgPileDiagrams& piles = Piles();
        piles.CheckBoxPileDiagrams->setChecked(true);
        // The diagrams find the wire drawing already on, and the note goes back to 0. From then on
        // switching off either option leaves the wire drawing on, in whatever order it is done.
        QCOMPARE(options.Pile, 0);
        dist.setChecked(false);
        QVERIFY(View().kodewirepile);
        piles.CheckBoxPileDiagrams->setChecked(false);
        QVERIFY(View().kodewirepile);

        // The beams are drawn as wires from the start, so switching their diagrams on and off
        // again leaves that as it was and the note at 0.
        QVERIFY(View().kodewirebeam);
        TDlgBeamDiagrams& beams = Beams();
        beams.CheckBoxPileDiagrams->setChecked(true);
        beams.CheckBoxPileDiagrams->setChecked(false);
        QVERIFY(View().kodewirebeam);
        QCOMPARE(options.Beam, 0);
        // The beam load box leaves the beams' drawing as it is.
        View().kodewirebeam = false;
        Child<QCheckBox>(loads, "CheckBoxDistBeams").setChecked(true);
        QVERIFY(!View().kodewirebeam);
        Child<QCheckBox>(loads, "CheckBoxDistBeams").setChecked(false);
        QVERIFY(!View().kodewirebeam);
    }

    void activationShowsFieldsSetElsewhereAndRedrawsOnce() {
        GroupData->FLEXCAP = 1;
        TDlgShowLoads& w = Loads();
        // These fields are written straight into the view while the window is open; it learns of
        // them at the next activation.
        View().ShowDistLoadingPlates = true;
        View().ShowDistPlatesValues = true;
        View().ShowColorLoadPlatesValues = false;
        View().ShowTipLoadingPlates = false;
        View().ShowDistPlatesScale = 1;
        View().DistPlatesFactor = 2.5;
        View().ShowLoadNodes = true;
        View().ShowLoadNodesValues = true;
        View().ShowTipLoadingNodes = true;
        View().shadeloading = false;
        // Forgets the calls made while opening, so that the counts below belong to the activation
        // alone.
        fGL->Calls.clear();
        w.FormActivate();
        QVERIFY(Child<QCheckBox>(w, "CheckBoxDistPlates").isChecked());
        QVERIFY(!Child<QCheckBox>(w, "CheckBoxDLCOlor").isChecked());
        QVERIFY(!Child<QCheckBox>(w, "CheckBoxTipPlates").isChecked());
        QCOMPARE(Child<QLineEdit>(w, "EditDistPlatesFactor").text(), QStringLiteral("2.5"));
        QVERIFY(Child<QCheckBox>(w, "CheckBoxTipNodes").isChecked());
        QVERIFY(!w.Shade->isChecked());
        // Enabled although not checked: the plates' main box and values box are both on, and
        // activation has to apply that dependence too.
        QVERIFY(Child<QCheckBox>(w, "CheckBoxDLCOlor").isEnabled());
        // The handlers only mark the view for rebuilding: nothing is drawn
        // until the one paint that follows.
        QVERIFY(fGL->Count("Invalidate") >= 1);
        QCOMPARE(fGL->Count("NewList"), 0);
        QCOMPARE(fGL->Count("Begin"), 0);
        // The fields kept what the view had.
        QCOMPARE(View().DistPlatesFactor, 2.5);
        QCOMPARE(View().ShowDistPlatesScale, 1);
        QVERIFY(!View().ShowColorLoadPlatesValues);
    }

    // Each row changes both the units and the dimension, and names a quantity whose label has to
    // follow: a stress, a moment and a force per length.
    void thePileListAndUnitsFollowTheModel_data() {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("kips");
        QTest::addColumn<bool>("twoD");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("units");
        QTest::newRow("kips 3-D") << false << true << false << "Total Stress" << "(kips/in^2)";
        QTest::newRow("SI 2-D") << true << false << true << "Moment" << "(kN-m)";
        QTest::newRow("pounds 3-D") << false << false << false << "Soil Reaction z" << "(lbs/in)";
    }
    void thePileListAndUnitsFollowTheModel() {
        QFETCH(bool, si);
        QFETCH(bool, kips);
        QFETCH(bool, twoD);
        QFETCH(QString, item);
        QFETCH(QString, units);
        Units(si, kips, twoD);
        TDlgPileDiagrams& w = Piles();
        // A 2-D model offers 8 quantities instead of 17 and has no choice of direction or colour.
        QCOMPARE(w.ComboBoxPileDiagrams->count(), twoD ? 8 : 17);
        QCOMPARE(w.RadioGroupDirection->isVisibleTo(&w), !twoD);
        QCOMPARE(w.RadioGroupColor->isVisibleTo(&w), !twoD);
        w.CheckBoxPileDiagrams->setChecked(true);
        Choose(*w.ComboBoxPileDiagrams, item);
        QCOMPARE(w.Label6->text(), units);
        // What the view stores is the position in the list on show.
        QCOMPARE(View().PileDiagramsSelected, w.ComboBoxPileDiagrams->findText(item));
    }

    void theShowBoxEnablesTheOptionsAndEndsThePushOverDisplay() {
        TDlgPileDiagrams& w = Piles();
        w.CheckBoxPileDiagrams->setChecked(true);
        w.CheckBoxOnlyMaxs->setChecked(true);
        QVERIFY(w.RadioButtonViewPiles->isEnabled());
        // The push-over display is switched on by hand twice, because it must end both when the
        // box is cleared and when it is checked.
        View().ShowPushOverResults = true;
        w.CheckBoxPileDiagrams->setChecked(false);
        QVERIFY(!View().ShowPushOverResults);
        // Everything here was enabled while the box was checked. Direction and colour are not in
        // the list: they stay enabled without it.
        QWidget* disabled[] = {w.ComboBoxPileDiagrams,  w.CheckBoxDistValues,
                               w.CheckBoxOnlyMaxs,      w.RadioButtonAllPiles,
                               w.RadioButtonViewPiles,  w.RadioButtonSelectedPiles,
                               w.RadioGroupDistScale,   &Child<QLineEdit>(w, "EditDistFactor"),
                               &Arrow(w, "SpinButtonDistFactor", true),
                               &Arrow(w, "SpinButtonComboBox", false)};
        for (QWidget* control : disabled)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(w.RadioGroupDirection->isEnabled());
        QVERIFY(w.RadioGroupColor->isEnabled());
        View().ShowPushOverResults = true;
        w.CheckBoxPileDiagrams->setChecked(true);
        QVERIFY(!View().ShowPushOverResults);
        // The direction is kept over a closing.
        w.DirectionButtons->button(2)->setChecked(true);
        w.close();
        // The direction lives in the view and not in the window, so the window opened next can
        // load it from there.
        QCOMPARE(View().ShowPileDiagramsDirection, 2);
        QVERIFY(Piles().DirectionButtons->button(2)->isChecked());
    }

    void theBeamListStoresGroupAndIndexAndComesBack() {
        Units(false, false, false);
        TDlgBeamDiagrams& w = Beams();
        QCOMPARE(w.ComboBoxPileDiagrams->count(), 12);
        w.CheckBoxPileDiagrams->setChecked(true);
        Choose(*w.ComboBoxPileDiagrams, QStringLiteral("Rotation y"));
        // The place in the list is stored as a group and an index within it: "Rotation y" is index
        // 4 of group 1.
        QCOMPARE(View().BeamContourType, 1);
        QCOMPARE(View().BeamDiagramsSelected, 4);
        QCOMPARE(w.Label6->text(), QStringLiteral("(rad)"));
        w.close();
        TDlgBeamDiagrams& again = Beams();
        // The new window has to turn the stored pair back into the right line of the one list.
        QCOMPARE(again.ComboBoxPileDiagrams->currentText(), QStringLiteral("Rotation y"));
        // The up arrow on the first item changes nothing; the down arrow
        // moves to the next.
        Choose(*again.ComboBoxPileDiagrams, QStringLiteral("Axial Force"));
        Arrow(again, "SpinButtonComboBox", true).click();
        QCOMPARE(again.ComboBoxPileDiagrams->currentIndex(), 0);
        QCOMPARE(View().BeamContourType, 0);
        QCOMPARE(View().BeamDiagramsSelected, 0);
        Arrow(again, "SpinButtonComboBox", false).click();
        QCOMPARE(View().BeamDiagramsSelected, 1);
        // One line down from "Axial Force" stays in group 0 at index 1, a force, so the label
        // shows pounds; the same line is in kN after the change of units below.
        QCOMPARE(again.Label6->text(), QStringLiteral("(lbs)"));
        // A 2-D model offers the same beam quantities.
        Units(true, false, true);
        again.FormActivate();
        QCOMPARE(again.ComboBoxPileDiagrams->count(), 12);
        QCOMPARE(again.Label6->text(), QStringLiteral("(kN)"));
    }

    void theExtremeLabelsAreTheViewsOfTheChosenBasis() {
        // Comes first in the test and so is destroyed last, after the windows and the view have
        // made their last use of it here.
        TTestSceneResults results;
        Units(false, false, false);
        SetSectionDiameters({24.0});
        SetPileTypeSections({1});
        MainTables().PileType->SetIntValue(1, 0, 4);
        MainTables().PileType->SetFloatValue(2, 0, 10.0);
        // Four piles in a row, 10 apart, all of the one pile type set up above.
        SetPiles3D({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}, {30.0, 0.0}});
        results.SizePiles(4, 6);
        // Moment z (column 9): 1.25 on pile 4, -0.5 on pile 2.
        results.At(3, 2, 9) = 1.25;
        results.At(1, 3, 9) = -0.5;
        // At takes the pile's index from 0, so this value belongs to pile 1 and the two before it
        // to piles 4 and 2.
        results.At(0, 1, 9) = 0.75;
        View().Selection.SelectedPileFlags.assign(4, 0);
        // Only pile 1 is selected. Its largest value, 0.75, differs from the overall 1.25, so a
        // label taken from the wrong basis shows up.
        View().Selection.SelectedPileFlags[0] = 1;
        View().Selection.HiddenPileFlags.assign(4, 0);
        // The extremes over all piles, over the piles in view and over the selected ones are
        // worked out separately, after the results and both sets of flags are filled.
        View().GetMaxContour();
        View().GetMaxContourView();
        View().GetMaxContourSel();
        View().PileDiagramsSelected = 4;
        TDlgPileDiagrams& w = Piles();
        w.CheckBoxPileDiagrams->setChecked(true);
        // The labels stay empty until the box for the extremes is checked.
        QVERIFY(w.Label3->text().isEmpty() && w.Label4->text().isEmpty());
        w.CheckBoxOnlyMaxs->setChecked(true);
        QCOMPARE(w.Label3->text(), QStringLiteral("Max: 1.25, Pile: 4"));
        QCOMPARE(w.Label3->text().toStdString(), View().GetMaxLabels());
        QCOMPARE(w.Label4->text().toStdString(), View().GetMinLabels());
        QCOMPARE(w.Label4->text(), QStringLiteral("Min: -0.5, Pile: 2"));
        Choose(*w.ComboBoxPileDiagrams, QStringLiteral("Total Moment"));
        // A total quantity has no minimum label.
        QVERIFY(w.Label4->text().isEmpty());
        Choose(*w.ComboBoxPileDiagrams, QStringLiteral("Moment z"));
        w.RadioButtonSelectedPiles->setChecked(true);
        QCOMPARE(View().ShowPileDiagramsOnlyView, 2);
        QCOMPARE(w.Label3->text().toStdString(), View().GetMaxLabelsSel());
        // The basis is now the selection, so the maximum drops from 1.25 on pile 4 to 0.75 on pile
        // 1.
        QCOMPARE(w.Label3->text(), QStringLiteral("Max: 0.75, Pile: 1"));
        QCOMPARE(w.Label4->text().toStdString(), View().GetMinLabelsSel());
        results.Status = 0;
        // With the status at 0 both the extremes and the flags are still there, but the label must
        // give way to the text for missing results.
        w.SetMaxMinLabels();
        QCOMPARE(w.Label3->text().toStdString(), View().NoResultsText());
    }

    void theWindowsOpenThreeQuartersAcrossTheMainWindow() {
        const QRect screen = fMain->screen()->availableGeometry();
        // A fixed size and place, so that the expected positions do not depend on what the fixture
        // chose.
        fMain->resize(1200, 800);
        fMain->move(100, 50);
        QVERIFY(QTest::qWaitForWindowExposed(fMain.get()));
        const QRect frame = fMain->frameGeometry();
        // The place is worked out for the whole window with its title bar and borders, while
        // size() leaves these out. The main window's decoration serves as the measure for the
        // others.
        const QSize decoration = frame.size() - fMain->size();
        GroupData->FLEXCAP = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{&Loads(), &Springs(), &Piles(), &Beams()}) {
            const QSize size = w->size() + decoration;
            // The wanted place comes from the main window's frame, and is then shifted where
            // needed to stay in reach on the screen.
            const TScreenRect expected = KeepInReach(
                ToolWindowPlace({frame.x(), frame.y(), frame.width(), frame.height()}, size.width(),
                                size.height()),
                {frame.x(), frame.y(), frame.width(), frame.height()},
                {screen.x(), screen.y(), screen.width(), screen.height()});
            // For a top-level window pos() is the corner of its frame, the same corner the
            // expected place is given for.
            QCOMPARE(w->pos(), QPoint(expected.Left, expected.Top));
            w->close();
        }
        // On a main window lower than the window: on the screen.
        fMain->resize(700, 300);
        TDlgPileDiagrams& tall = Piles();
        // Half the height of a main window only 300 high would place a taller window partly above
        // it; it has to stay on the screen all the same.
        QVERIFY(screen.contains(QRect(tall.pos(), tall.size())));
    }

    void noTextIsClipped_data() { UnitSystemRows(); }
    void noTextIsClipped() {
        TTestSceneResults results;
        UseRowUnits();
        // The rows with a 2-D model use the rigid cap, the others the flexible one, where the
        // loads window shows all its seven boxes.
        GroupData->FLEXCAP = GroupData->K2D3D == 2 ? 0 : 1;
        // Set before the windows open, so that the labels for the extremes are part of what is
        // measured.
        View().ShowPileDiagramsOnlyMaxs = true;
        View().ShowBeamDiagramsOnlyMaxs = true;
        for (QWidget* w : std::initializer_list<QWidget*>{&Loads(), &Springs(), &Piles(), &Beams()}) {
            // The layout is only settled once a window is on the screen, so its controls are
            // measured after that.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(ClippedControl(*w), QString());
        }
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<OptionWindowsTest>(argc, argv, 1920, 1080);
}
#include "OptionWindowsTest.moc"
