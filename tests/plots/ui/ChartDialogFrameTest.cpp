/*
 * Tests the frame shared by the chart windows through a small window derived from it. The derived
 * window overrides the reading, converting and drawing steps to write to a log, so the tests can
 * tell which steps ran and in what order. Each activation docks or reuses a plot holder, which
 * carries units, markers and legend state, and the global PltForm points to the current one. The
 * frame reads the global model, so a TModel must exist before a window is built. Qt Test runs the
 * private slots as separate tests.
 */
#include "plots/ui/ChartDialogFrame.h"
#include "model/GrpData.h"
#include "plots/ChartWorkbookExport.h"
#include "plots/ui/PlotLegend.h"
#include "plots/ui/PltForm.h"

#include "support/ui/OffscreenScreen.h"
#include "support/ui/WindowPicture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window on the frame whose conversion copies one curve of a length in
// inches into the holder in the chosen length unit, and which records its
// steps.
class TTestChartWindow : public TChartDialogFrame {
public:
    // The list and the stepper get this window as context, and the stepper receives the list
    // through a function and logs "change" on each click.
    TTestChartWindow() : TChartDialogFrame("TDlgPlotPush", TChartWindow::PushOver, nullptr) {
        Variables = new QComboBox(this);
        Variables->addItems({"Deflection", "Moment", "Shear"});
        Stepper = MakeStepper([this] { return Variables; }, true, [this] { Log.push_back("change"); });
        ChoicesLayout()->addWidget(Variables);
        ChoicesLayout()->addWidget(Stepper);
    }

    // The steps in the order they ran. FormActivate also reads it: an empty log means that nothing
    // has been plotted yet.
    std::vector<std::string> Log;
    // Returned by the overrides below, so a test can switch the kind of plot on a living window.
    bool Location = false;
    bool VariousPiles = false;
    QComboBox* Variables;
    QWidget* Stepper;

    // Activation as the push-over window does it: the holder, then a plot.
    void FormActivate() override {
        // The holder has to exist before Button13Click, because ConvertPlot writes into it. A
        // later activation finds entries in the log and does not plot again.
        ActivateHolder();
        if (Log.empty())
            Button13Click();
    }
    using TChartDialogFrame::SetClientSize;

protected:
    bool LocationPlot() const override { return Location; }
    bool VariousPilesPlot() const override { return VariousPiles; }
    void OneOfListChanged() override { Log.push_back("change"); }
    void ReadResults() override { Log.push_back("read"); }
    void ConvertPlot() override {
        Log.push_back("convert " + GetLengthString(Holder()->Units1()));
        Holder()->SetLineCount(1);
        Holder()->SetCount(2);
        // The length is 12 inches times the factor of the chosen unit: 1.0 in feet, 12.0 in
        // inches. The tests compare these values to see that a conversion took place.
        Holder()->Data(0, 1) = {12 * GetLengthFactor(Holder()->Units1()), 1};
        Holder()->SetCaption("Pile Head");
    }
    void DrawPlot() override { Log.push_back("draw"); }
};

// The global model for the test's lifetime.
struct TModel {
    // Declare it before the window in a test: locals are destroyed in reverse order, so the window
    // goes while the model is still there.
    explicit TModel(bool si, int piles = 4) {
        GroupData = TGroupData::Create();
        if (si)
            GroupData->SetSIUnits(true);
        GroupData->K2D3D = 3;
        GroupData->NPILEST = piles;
    }
    // Empties the global, so the next test cannot work on this one's model.
    ~TModel() { GroupData.reset(); }
};

// List rows count from 0 and piles from 1, so row 4 is pile "5".
QStringList SixPiles() {
    return {"1", "2", "3", "4", "5", "6"};
}

} // namespace

// The frame of the chart windows: its holder and the size rule, the units
// and markers, the pile list, the legend switches and "Export Excel".
class ChartDialogFrameTest : public QObject {
    Q_OBJECT

private slots:
    void aSmallWindowIsBroughtUpTo800By600() {
        const TModel model(false);
        TTestChartWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(700, 500);
        // Lets Qt handle the waiting resize events before sizes are compared.
        QApplication::processEvents();
        // The panel is 180 narrower and 100 lower than the 800 by 600 window, so 620 by 500 proves
        // that 700 by 500 was not accepted.
        QCOMPARE(window.Panel1->size(), QSize(620, 500));
        QCOMPARE(window.Label4->y(), 520);
        // Over the main window's screen, the window lies within it.
        const QRect screen = window.screen()->availableGeometry();
        // Makes sure the screen set up in main is in use, since the containment check below
        // depends on its size.
        QCOMPARE(screen.size(), QSize(1024, 768));
        QVERIFY(screen.contains(window.frameGeometry()));
        // The holder fills the panel.
        QVERIFY(window.Holder());
        QCOMPARE(window.Holder()->size(), window.Panel1->size());
        SavePicture(window, "ChartDialogFrame");
        // The push-over window's 792 wide client becomes 800 wide.
        window.SetClientSize(792, 581);
        QApplication::processEvents();
        QCOMPARE(window.Panel1->width(), 620);
    }

    void eachShowingDocksAFreshHolderThatBecomesCurrent() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        // A QPointer turns null when its object is deleted, so the old holder can be tested after
        // reject without touching freed memory.
        QPointer<TPltForm> first = window.Holder();
        QVERIFY(first);
        QCOMPARE(PltForm.data(), first.data());
        QVERIFY(first->ViewPush);
        QVERIFY(!first->ViewSpc);
        // A count other than the initial 1 marks this holder, so a fresh one can be told from it
        // later.
        first->SetMarkers(3);
        window.FormActivate(); // activation again within the showing
        QCOMPARE(window.Holder(), first.data());
        // Ending the showing deletes the holder and clears the global pointer. The next activation
        // must build a new holder, with the markers back at 1.
        window.reject();
        QVERIFY(!first);
        QVERIFY(!PltForm);
        window.FormActivate();
        QVERIFY(window.Holder());
        QCOMPARE(window.Holder()->Markers(), 1);
        QCOMPARE(PltForm.data(), window.Holder());
    }

    void anEnglishModelOpensInFeetPoundsAndInches() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        TPltForm* holder = window.Holder();
        QCOMPARE(holder->Units1(), 1);
        QCOMPARE(holder->Units2(), 0);
        QCOMPARE(holder->Units3(), 0);
        // The first activation converts and draws without a "read" entry.
        QCOMPARE(window.Log, (std::vector<std::string>{"convert ft", "draw"}));
        QCOMPARE(holder->Data(0, 1).x, 1.0);
        // The check marks are brought up to date by the menu's click handler, so it is called
        // before they are looked at.
        window.Units1Click();
        QVERIFY(window.MenuItem("DefaultUnits1")->isChecked());
        // A unit item reconverts what is held without reading.
        window.MenuItem("Inchesin1")->trigger();
        QCOMPARE(holder->Units1(), 0);
        QCOMPARE(window.Log.back(), std::string("draw"));
        QCOMPARE(window.Log[window.Log.size() - 2], std::string("convert in"));
        QCOMPARE(holder->Data(0, 1).x, 12.0);
        // The axis bounds follow the converted data; bounds kept from feet would not end at 12.
        QCOMPARE(holder->LogicBounds().Right, 12.0);
        QVERIFY(std::find(window.Log.begin(), window.Log.end(), "read") == window.Log.end());
        window.Units1Click();
        QVERIFY(!window.MenuItem("DefaultUnits1")->isChecked());
        window.DepthVerticalAxisClick();
        // The unit marks sit in the submenu and are refreshed by its own handler, separately from
        // the default item.
        QVERIFY(window.MenuItem("Inchesin1")->isChecked());
        QVERIFY(!window.MenuItem("Feetft1")->isChecked());
        // Returns to the unit of the model, feet here, after which the default item is checked
        // again.
        window.MenuItem("DefaultUnits1")->trigger();
        window.Units1Click();
        QVERIFY(window.MenuItem("DefaultUnits1")->isChecked());
        QCOMPARE(holder->Units1(), 1);
    }

    void anSIModelOpensInMetresKilonewtonsAndMetres() {
        const TModel model(true);
        TTestChartWindow window;
        window.FormActivate();
        // The unit numbers are positions in the lists: 5 is metres and 3 kilonewtons, where the
        // English model has 1 for feet.
        QCOMPARE(window.Holder()->Units1(), 5);
        QCOMPARE(window.Holder()->Units2(), 3);
        QCOMPARE(window.Holder()->Units3(), 5);
        window.ForceHorizontalAxisClick();
        QVERIFY(window.MenuItem("Kilonewtons1")->isChecked());
    }

    void theLocationPlotHasNoDepthAxis() {
        const TModel model(false);
        TTestChartWindow window;
        // Set before activation, because the holder's axis placement is checked right after it.
        window.Location = true;
        window.FormActivate();
        QVERIFY(!window.Holder()->XOnTop());
        window.Units1Click();
        // Asks the menu's action, which tells whether the entry is offered; the popup itself is
        // closed and would be invisible in either case.
        QVERIFY(!window.findChild<QMenu*>("DepthVerticalAxis")->menuAction()->isVisible());
        QCOMPARE(window.findChild<QMenu*>("ForceHorizontalAxis")->title(), QStringLiteral("&Force"));
        QCOMPARE(window.findChild<QMenu*>("LengthHorizontalAxis")->title(), QStringLiteral("&Length"));
        window.Location = false;
        // Titles and visibility are worked out again at this click, so the same window can change
        // between the kinds of plot.
        window.Units1Click();
        QVERIFY(window.findChild<QMenu*>("DepthVerticalAxis")->menuAction()->isVisible());
        QCOMPARE(window.findChild<QMenu*>("ForceHorizontalAxis")->title(),
                 QStringLiteral("&Force (Horizontal Axis)"));
    }

    void manyPilesWidenTheMarkers() {
        struct TCase {
            int Piles, Markers;
        };
        // The marker step grows with the pile count: 2 at 700, 5 at 1001 and 1200, 10 at 1600. The
        // usual 4 piles give 1.
        for (const TCase c : {TCase{700, 2}, TCase{1001, 5}, TCase{1200, 5}, TCase{1600, 10}}) {
            const TModel model(false, c.Piles);
            TTestChartWindow window;
            window.FormActivate();
            QCOMPARE(window.Holder()->Markers(), c.Markers);
            window.PlotMarkersClick();
            if (c.Markers == 5)
                QVERIFY(window.MenuItem("Mark5")->isChecked());
        }
        // Without markers none are added.
        const TModel model(false, 1600);
        TTestChartWindow window;
        window.FormActivate();
        window.MenuItem("Mark0")->trigger();
        QCOMPARE(window.Holder()->Markers(), 0);
        // With 1600 piles this activation would ask for 10, but the user's choice of 0 must win.
        window.FormActivate();
        QCOMPARE(window.Holder()->Markers(), 0);
    }

    void thePileListSummarisesTheSelectionAndRequestsAPlot() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        window.SetPileEntries(SixPiles());
        // Filling the list is not a request; only a change of selection enables the button.
        QVERIFY(!window.Button13->isEnabled());
        for (int row : {0, 4, 5})
            window.ListBox1->item(row)->setSelected(true);
        // Two neighbours, 5 and 6, are written singly, whereas the full run further down becomes
        // "1-6".
        QCOMPARE(window.Edit1->text(), QStringLiteral("1,5,6"));
        QCOMPARE(window.Label9->text(), QStringLiteral("3/6"));
        QVERIFY(window.Button13->isEnabled());
        QVERIFY(window.Pending.PlotPending);
        // Plotting clears the request, so the button enabled after the next click is due to that
        // click alone.
        window.Button13Click();
        QVERIFY(!window.Button13->isEnabled());
        QTest::mouseClick(window.Button11, Qt::LeftButton);
        QCOMPARE(window.Edit1->text(), QStringLiteral("1-6"));
        QCOMPARE(window.Label9->text(), QStringLiteral("6/6"));
        QVERIFY(window.Button13->isEnabled());
        window.Button13Click();
        QTest::mouseClick(window.Button14, Qt::LeftButton);
        QCOMPARE(window.Edit1->text(), QString());
        QCOMPARE(window.Label9->text(), QStringLiteral("0/6"));
        // An emptied selection is a change as well and asks for a new plot.
        QVERIFY(window.Button13->isEnabled());
        // In the plot for various piles a click also runs the change step.
        window.Log.clear();
        // The log was cleared just before, so the single entry belongs to this one selection.
        window.VariousPiles = true;
        window.ListBox1->item(2)->setSelected(true);
        QCOMPARE(window.Log, std::vector<std::string>{"change"});
    }

    void aStepperStopsAtTheEndAndStillRunsTheChangeStep() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        window.Log.clear();
        auto* up = window.Stepper->findChild<QToolButton*>("Up");
        auto* down = window.Stepper->findChild<QToolButton*>("Down");
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(window.Variables->currentIndex(), 1);
        QTest::mouseClick(up, Qt::LeftButton);
        // The third click finds the last entry, index 2, and cannot move on, yet it is logged:
        // four clicks give four entries.
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(window.Variables->currentIndex(), 2);
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(window.Variables->currentIndex(), 1);
        QCOMPARE(window.Log.size(), std::size_t{4});
    }

    void aVariableListChangeFollowsTheLocationPlot() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        window.Log.clear();
        window.VariableListChanged();
        QCOMPARE(window.Log, std::vector<std::string>{"change"});
        // An ordinary plot runs the change step at once and leaves no request. The location plot
        // does the opposite: it enables the button, and the log stays at one entry.
        QVERIFY(!window.Button13->isEnabled());
        window.Location = true;
        window.VariableListChanged();
        QVERIFY(window.Button13->isEnabled());
        QCOMPARE(window.Log.size(), std::size_t{1});
    }

    void theLegendSwitchesShareOneHandler() {
        const TModel model(false);
        TTestChartWindow window;
        // The window must really be shown, since isVisible is false for a child of a hidden
        // window.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FormActivate();
        TPltForm* holder = window.Holder();
        QVERIFY(holder->Legend()->isVisible());
        window.MenuItem("PlotLegend")->trigger();
        // One trigger has to reach three places: the holder's flag, the legend widget and the
        // check box.
        QVERIFY(!holder->ShowLegend());
        QVERIFY(!holder->Legend()->isVisible());
        QVERIFY(!window.CheckBox4->isChecked());
        window.PlotMenuClick();
        QVERIFY(!window.MenuItem("PlotLegend")->isChecked());
        // "Add Markers" applies "Show Legend" again and leaves the markers.
        window.CheckBox4->setChecked(true);
        // Changed behind the check box's back, so the two disagree. The handler run by CheckBox6
        // then copies the state of CheckBox4 to the holder, which shows the legend again.
        holder->SetShowLegend(false);
        window.CheckBox6->setChecked(false);
        QVERIFY(holder->ShowLegend());
        QCOMPARE(holder->Markers(), 1);
        // The hidden items stay in the menu.
        for (const char* hidden : {"PlotPage", "GraphTitle", "EditLegend"}) {
            QVERIFY(window.MenuItem(hidden));
            QVERIFY(!window.MenuItem(hidden)->isVisible());
        }
    }

    void exportWaitsForTheWorkbookExportAndPlotsAPendingRequestFirst() {
        const TModel model(false);
        // Registering returns the export that was set before; it is kept and put back at the end,
        // so that this test leaves no trace.
        const TChartWorkbookExport previous = RegisterChartWorkbookExport({});
        {
            TTestChartWindow window;
            window.FormActivate();
            QVERIFY(!window.Button4->isEnabled());
            QCOMPARE(window.Button4->toolTip(),
                     QStringLiteral("Workbook export is not available in this version"));
        }
        std::vector<std::string> exported;
        // The function holds a reference to the local list, so it must be replaced before this
        // test returns.
        RegisterChartWorkbookExport([&](const std::string& name, const IGraphData& chart, bool markers) {
            exported.push_back(name + " " + chart.Caption() + (markers ? " markers" : ""));
        });
        {
            TTestChartWindow window;
            window.FormActivate();
            QVERIFY(window.Button4->isEnabled());
            window.SetPileEntries(SixPiles());
            window.ListBox1->item(1)->setSelected(true);
            window.Log.clear();
            QTest::mouseClick(window.Button4, Qt::LeftButton);
            // The selection left a plot pending, so the click converts and draws before it
            // exports, and the caption is up to date.
            QCOMPARE(window.Log, (std::vector<std::string>{"convert ft", "draw"}));
            QCOMPARE(exported, std::vector<std::string>{"TDlgPlotPush Pile Head markers"});
            QVERIFY(!window.Button13->isEnabled());
            QTest::mouseClick(window.Button4, Qt::LeftButton);
            // Nothing is pending at the second click: the log stays at two entries while the
            // export runs again.
            QCOMPARE(window.Log.size(), std::size_t{2});
            QCOMPARE(exported.size(), std::size_t{2});
        }
        RegisterChartWorkbookExport(previous);
    }

    void theTrackingLineShowsThePointerPosition() {
        const TModel model(false);
        TTestChartWindow window;
        window.FormActivate();
        // The two values lie on either side of the switch to exponent form: 99999.4 is rounded to
        // 99999, and 100000.4 becomes 1E+05.
        window.WriteLabelPoint(99999.4, 100000.4);
        QCOMPARE(window.Label4->text(), QStringLiteral("Tracking,  X: 99999 Y: 1E+05"));
        // The free function is given the kind of window instead of an object and must reach the
        // open window of that kind.
        WriteLabelPoint(TChartWindow::PushOver, 0.5, 2);
        QCOMPARE(window.Label4->text(), QStringLiteral("Tracking,  X: 0.5 Y: 2"));
    }
};

// On an offscreen screen of 1024 x 768 pixels: the default one is no larger
// than the windows' least size.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<ChartDialogFrameTest>(argc, argv, 1024, 768);
}
#include "ChartDialogFrameTest.moc"
