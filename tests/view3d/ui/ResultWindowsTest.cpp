// The 3D view's result windows along a pile, at a plate and along a beam on
// the offscreen platform: what they show for the model and the selection's
// results, and how the view and they hand the current item to each other.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ViewOptionServices.h"
#include "view3d/ui/PileLateralWindow.h"
#include "view3d/ui/ToolWindows.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Which piles' results hold global displacements: all of them.
class TGlobalDisplacements : public TNullViewOptionServices {
public:
    TGlobalDisplacements() : fPrevious(SetViewOptionServices(this)) {}
    ~TGlobalDisplacements() override { SetViewOptionServices(fPrevious); }
    TGlobalDisplacements(const TGlobalDisplacements&) = delete;
    TGlobalDisplacements& operator=(const TGlobalDisplacements&) = delete;
    bool GetShowAxialDisp(int) const override { return true; }

private:
    IViewOptionServices* fPrevious;
};

} // namespace

class ResultWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QMainWindow> fMain;
    std::unique_ptr<TGeometryGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;

    TDlg3DView& View() { return *fView; }

    template <class TWindow> TWindow* Window() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto windows = fMain->findChildren<TWindow*>();
        return windows.isEmpty() ? nullptr : windows.front();
    }
    template <class TWindow> TWindow& Open(void (TDlg3DView::*opener)()) {
        (View().*opener)();
        TWindow* window = Window<TWindow>();
        if (!window)
            throw std::runtime_error("no window");
        window->FormActivate();
        return *window;
    }
    TPileLateralResults& Lateral() {
        return Open<TPileLateralResults>(&TDlg3DView::PileLateralWindow);
    }
    static QToolButton& Arrow(QWidget& window, const char* spin, bool up) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(spin) +
                                                      (up ? QStringLiteral("Up") : QStringLiteral("Down")));
        if (!button)
            throw std::runtime_error(spin);
        return *button;
    }

    // Piles of two properties: property 1 of `increments` over `length` (as
    // the table holds it: feet or metres),
    // property 2 of 8 increments over half of it; the piles' types in order.
    void Piles(int increments, double length, const std::vector<int>& types) {
        SetSectionDiameters({24.0});
        SetPileTypeSections({1, 1});
        MainTables().PileType->SetIntValue(1, 0, increments);
        MainTables().PileType->SetFloatValue(2, 0, length);
        MainTables().PileType->SetIntValue(1, 1, 8);
        MainTables().PileType->SetFloatValue(2, 1, length / 2);
        std::vector<TTestPile> piles;
        for (std::size_t i = 0; i < types.size(); ++i)
            piles.push_back({10.0 * static_cast<double>(i), 0.0, types[i]});
        SetPiles3D(piles);
    }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        GroupData = TGroupData::Create();
        for (TGridTable* table : {MainTables().PileGroup3D, MainTables().Pile3Dxyzt,
                                  MainTables().PileType, MainTables().Sections})
            table->SetRowCount(0);
        fMain = std::make_unique<QMainWindow>();
        fMain->resize(1280, 800);
        fMain->show();
        SetDialogParent(fMain.get());
        fGL = std::make_unique<TGeometryGlWindow>();
        fView = std::make_unique<TDlg3DView>(
            *fGL, T3DViewHost{[] { return false; }, [] {}, [] {}, [] {}, {}});
    }
    void cleanup() {
        fView.reset();
        fGL.reset();
        SetDialogParent(nullptr);
        fMain.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GroupData->SetSIUnits(false);
        GroupData.reset();
        CapModel().ResetFEM();
    }

    void theNodeControlsFollowThePileAndTellItsDepth() {
        TTestSceneResults results;
        GroupData->SetSIUnits(true);
        Piles(16, 12.0, {1, 2});
        View().Selection.i_highlightpile = 0;
        TPileLateralResults& w = Lateral();
        QCOMPARE(w.Label14->text(), QStringLiteral("(2)"));
        QCOMPARE(w.TrackBarIncrPile->maximum(), 17);
        w.EditIncrPile->setText(QStringLiteral("5"));
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:3 m)"));
        QCOMPARE(w.TrackBarIncrPile->value(), 5);
        QCOMPARE(View().Selection.i_highlightnode, 4);
        QCOMPARE(w.Label23->text(), QStringLiteral("(17)"));
        QCOMPARE(w.Label24->text(), QStringLiteral("(0)"));
        // A node beyond the shorter pile's tip moves to its tip.
        w.EditIncrPile->setText(QStringLiteral("15"));
        w.EditPileNumber->setText(QStringLiteral("2"));
        QCOMPARE(View().Selection.i_highlightnode, 8);
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("9"));
        QCOMPARE(w.TrackBarIncrPile->maximum(), 9);
        // n + 2 is ignored.
        w.EditIncrPile->setText(QStringLiteral("11"));
        QCOMPARE(View().Selection.i_highlightnode, 8);
        // The up arrow on the last pile changes nothing.
        Arrow(w, "SpinButtonHighlightPile", true).click();
        QCOMPARE(w.EditPileNumber->text(), QStringLiteral("2"));
        QCOMPARE(View().Selection.i_highlightpile, 1);
        // The track bar sets the node.
        w.TrackBarIncrPile->setValue(3);
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("3"));
        QCOMPARE(View().Selection.i_highlightnode, 2);
    }

    void headAndTipChooseTheEndsOfAnEnglishPile() {
        TTestSceneResults results;
        // 40 ft in the table: 480 in.
        Piles(32, 40.0, {1});
        View().Selection.i_highlightpile = 0;
        TPileLateralResults& w = Lateral();
        w.EditIncrPile->setText(QStringLiteral("9"));
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:10 ft)"));
        w.Button1->click();
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("33"));
        QCOMPARE(w.TrackBarIncrPile->value(), 33);
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:40 ft)"));
        QCOMPARE(View().Selection.i_highlightnode, 32);
        w.Button2->click();
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("1"));
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:0 ft)"));
        QCOMPARE(w.TrackBarIncrPile->tickInterval(), 2);
    }

    void pileZeroChoosesNoPileAndEveryFieldReadsZero() {
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1});
        results.SizePiles(2, 12);
        results.At(0, 0, 9) = 7.5;
        View().Selection.i_highlightpile = 0;
        View().Selection.i_highlightnode = 0;
        TPileLateralResults& w = Lateral();
        QCOMPARE(w.Field("MomentZ")->Number(), 7.5);
        w.EditPileNumber->setText(QStringLiteral("0"));
        QCOMPARE(View().Selection.i_highlightpile, -1);
        QVERIFY(!w.EditIncrPile->isEnabled());
        QVERIFY(!w.TrackBarIncrPile->isEnabled());
        QVERIFY(w.Label16->text().isEmpty() && w.Label23->text().isEmpty() &&
                w.Label24->text().isEmpty());
        QCOMPARE(w.Field("MomentZ")->Number(), 0.0);
        // A pile beyond the results reads zeros, not a crash.
        View().Selection.i_highlightpile = 1;
        View().Selection.i_highlightnode = 11;
        results.SizePiles(1, 3);
        w.FormActivate();
        QCOMPARE(w.Field("MomentZ")->Number(), 0.0);
    }

    void theFieldsTakeTheirColumnsAndUnits() {
        TGlobalDisplacements global;
        TTestSceneResults results;
        GroupData->UseKipsLoading = 1;
        Piles(10, 120.0, {1});
        results.SizePiles(1, 12);
        for (int k = 1; k <= 25; ++k)
            results.At(0, 2, k) = k;
        View().Selection.i_highlightpile = 0;
        View().Selection.i_highlightnode = 2;
        results.Loads = {1, 1, 0};
        TPileLateralResults& w = Lateral();
        TDataEdit& flex = *w.Field("FlexZ");
        QCOMPARE(flex.EditLabel()->text(), QStringLiteral("Flex. Rig. y (kips-in^2)"));
        QCOMPARE(flex.Number(), 20.0);
        QCOMPARE(w.Field("FlexY")->Number(), 21.0);
        QCOMPARE(w.Field("DispxG3D")->Number(), 5.0);
        QVERIFY(w.Field("DispxG3D")->isVisibleTo(&w));
        QVERIFY(!w.Field("RatioBM3D")->isVisibleTo(&w));
        QVERIFY(!w.Field("RatioBM3D")->EditLabel()->isVisibleTo(&w));
        results.Loads = {2, 0, 1};
        w.FormActivate();
        QVERIFY(w.Field("RatioBM3D")->isVisibleTo(&w));
        QCOMPARE(w.Field("RatioSF3D")->Number(), 25.0);
        QCOMPARE(w.Field("RatioSF3D")->EditLabel()->text(), QStringLiteral("Dem/Cap Shear"));

        GroupData->SetSIUnits(true);
        w.FormActivate();
        QCOMPARE(w.Field("SoilZ")->EditLabel()->text(), QStringLiteral("Soil React. z (kN/m)"));
        QVERIFY(w.GroupBox1->isVisibleTo(&w));
        QVERIFY(!w.GroupBox2->isVisibleTo(&w));
        GroupData->K2D3D = 2;
        w.FormActivate();
        QVERIFY(!w.GroupBox1->isVisibleTo(&w));
        QVERIFY(w.GroupBox2->isVisibleTo(&w));
        QCOMPARE(w.Field("Moment")->Number(), 9.0);
        QCOMPARE(w.Field("Flex")->Number(), 20.0);
    }

    void withoutResultsALineSaysWhy() {
        TTestSceneResults results;
        results.Status = 0;
        Piles(10, 120.0, {1});
        TPileLateralResults& w = Lateral();
        QVERIFY(w.LabelNoResults->isVisibleTo(&w));
        QCOMPARE(w.LabelNoResults->text().toStdString(), NoSceneResultsText());
        results.Status = 1;
        View().UpdateOtherWindows();
        QVERIFY(!w.LabelNoResults->isVisibleTo(&w));
    }

    void aPickAndAnotherLoadCaseReachTheOpenWindow() {
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1, 1});
        results.SizePiles(3, 12);
        results.At(2, 0, 12) = 4.0;
        View().Selection.i_highlightnode = 0;
        TPileLateralResults& w = Lateral();
        IDialogWindow* hold = View().CompanionWindow("PileLateralResults");
        QVERIFY(hold);
        hold->SetField("EditHighlightPile", 3);
        QCOMPARE(w.EditPileNumber->text(), QStringLiteral("3"));
        QCOMPARE(View().Selection.i_highlightpile, 2);
        QCOMPARE(w.Field("ForceY")->Number(), 4.0);
        results.At(2, 0, 12) = 6.0;
        View().UpdateOtherWindows();
        QCOMPARE(w.Field("ForceY")->Number(), 6.0);
        // Closing takes the node mark away at once.
        fGL->Calls.clear();
        w.Button3->click();
        QCOMPARE(View().Selection.i_highlightnode, -1);
        QVERIFY(fGL->Count("Invalidate") >= 1);
        QVERIFY(!View().PileLateralResultsExists);
    }

    void aBadPileEntryIsReportedAndChangesNothing() {
        TRecordingMessageSink messages;
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1});
        View().Selection.i_highlightpile = 1;
        TPileLateralResults& w = Lateral();
        w.EditPileNumber->setText(QStringLiteral("x"));
        QCOMPARE(messages.Texts(), std::vector<std::string>{"'x' is not a valid integer value"});
        QCOMPARE(View().Selection.i_highlightpile, 1);
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    ResultWindowsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "ResultWindowsTest.moc"
