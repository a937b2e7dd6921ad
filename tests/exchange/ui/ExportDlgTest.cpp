/*
 * Drives the graph export dialog and the chart windows' export with generated curves, then reads
 * the saved workbook back to check sheets, captions, markers and messages. init builds the model,
 * the graphs and a shown main window and registers them with the global hooks; cleanup undoes
 * this, so no test sees another's state. A replacement file dialog hands out the paths queued in
 * fAnswers, and fServices decides which graphs count as enabled. Modal showing blocks, so checks
 * on the dialog run from a timer inside its event loop.
 */
#include "exchange/ui/ExportDlg.h"

#include "exchange/WorkbookReader.h"
#include "exchange/ui/ChartGraphExport.h"
#include "exchange/ui/WorkbookFileDialog.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ui/QtDialogWindow.h"
#include "plots/ChartWorkbookExport.h"
#include "plots/ResultGraphs.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <set>

namespace {

// The Graphs menu as the dialog asks for it: the items named are enabled.
class TEnabledItems : public TNullMainServices {
public:
    std::set<std::string> Enabled;
    bool GraphItemEnabled(const std::string& item) override { return Enabled.count(item) > 0; }
};

// Point p of curve i is (p, 10i + p): the second curve of three points runs through 10, 11 and 12,
// apart from the first.
void FillCurves(TGraphPlot& graph, int curves, int points) {
    graph.SetLineCount(curves);
    graph.SetCount(points);
    for (int i = 0; i < curves; ++i)
        for (int p = 0; p < points; ++p)
            graph.Data(i, p) = {double(p), double(10 * i + p)};
}

} // namespace

// The graph export window over a main window: the graphs it lists, what it
// writes, the chart windows' export beside it.
class ExportDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fFolder;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TResultGraphs> fGraphs;
    TEnabledItems fServices;
    IMainServices* fPrevious = nullptr;
    // Paths for the file dialog, used up front to back; an empty list answers with an empty path,
    // which means cancelled.
    QStringList fAnswers;

    QString File(const char* name) const { return QString::fromStdString(fFolder->File(name)); }

    // Shows the kept window modally, runs check on it and closes it.
    void WhileShown(IDialogWindow& window, const std::function<void(TDlgExport&)>& check) {
        auto* dialog = qobject_cast<TDlgExport*>(static_cast<TQtDialogWindow&>(window).Dialog());
        QVERIFY(dialog);
        // Queued before ShowModal, which does not return until the dialog closes; the timer fires
        // once its event loop runs. check may be held by reference for that reason. A failing
        // QVERIFY in it returns from check alone, so reject still ends the showing.
        QTimer::singleShot(0, dialog, [dialog, &check] {
            check(*dialog);
            dialog->reject();
        });
        window.ShowModal();
    }

    static QStringList Lines(const TDlgExport& dialog) {
        QStringList lines;
        for (int k = 0; k < dialog.PlotList()->count(); ++k)
            lines << dialog.PlotList()->item(k)->text();
        return lines;
    }

private slots:
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFolder = std::make_unique<TTempDir>();
        fGraphs = std::make_unique<TResultGraphs>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->FileName = fFolder->File("Pier.tv12d");
        fServices.Enabled = {"CompLS1", "CompDefDepY1", "CompMomDep1", "PileCapK66vsRotationZ"};
        fPrevious = SetMainServices(&fServices);
        fAnswers.clear();
        SetWorkbookFileDialog([this](QWidget*, const QString&, const QString&) {
            return fAnswers.isEmpty() ? QString() : fAnswers.takeFirst();
        });
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(50, 50, 1000, 760);
        fMain->show();
        SetDialogParent(fMain.get());
        RegisterDlgExportWindow(fGraphs.get());
        InstallChartGraphExport(true);
        // Every graph gets two curves of three points, so whichever one a test enables has data to
        // write.
        for (TGraphPlot* graph : fGraphs->All())
            FillCurves(*graph, 2, 3);
    }

    void cleanup() {
        // The hooks are cleared before the objects they point to go: the graphs and the main
        // window are freed only once nothing global refers to them.
        InstallChartGraphExport(false);
        RegisterDlgExportWindow(nullptr);
        SetDialogParent(nullptr);
        fMain.reset();
        SetWorkbookFileDialog({});
        SetMainServices(fPrevious);
        GroupData.reset();
        fGraphs.reset();
        fFolder.reset();
        fMessages.reset();
    }

    void theEnabledGraphsAreListedTickedAndTheTickedOnesWritten() {
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgExport");
        QVERIFY(window);
        WhileShown(*window, [&](TDlgExport& dialog) {
            QCOMPARE(Lines(dialog),
                     (QStringList{"Axial Load vs. Displacement", "Deflection y dir vs Distance",
                                  "Moment vs Distance", "Pile-Cap K66 vs Rotation Z"}));
            QCOMPARE(dialog.GetNPlots(), 4);
            QCOMPARE(dialog.nplotst, 4);
            // indices counts from 1 like the lines' positions: entry 1 belongs to the first line
            // and entry 4 to the last of the four.
            QCOMPARE(dialog.indices[1], 2);
            QCOMPARE(dialog.indices[4], 34);
            QVERIFY(dialog.GenerateButton()->isEnabled());
            // Placed over the main window, every caption whole.
            QVERIFY(fMain->frameGeometry().contains(dialog.frameGeometry().center()));
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            for (const QPushButton* button : dialog.findChildren<QPushButton*>())
                QVERIFY(button->width() >= button->sizeHint().width());

            dialog.PlotList()->item(0)->setCheckState(Qt::Unchecked);
            dialog.MarkersBox()->setChecked(false);
            fAnswers = {File("Graphs.xlsx")};
            QTest::mouseClick(dialog.GenerateButton(), Qt::LeftButton);
        });
        const TWorkbookReader reader(fFolder->File("Graphs.xlsx"));
        // One legend, and a page and a plot sheet for each of the three ticked graphs: 1 + 2 * 3 =
        // 7.
        QCOMPARE(reader.SheetNames().size(), std::size_t(7));
        const TReadSheet& legend = reader.Sheet("Legend");
        // The legend's entries begin in row 3, so row 5 holds the third and last.
        QCOMPARE(legend.Text(3, 3), std::string("Deflection y dir vs Distance"));
        QCOMPARE(legend.Text(5, 3), std::string("Pile-Cap K66 vs Rotation Z"));
        QCOMPARE(reader.Sheet("Page_1").Text(1, 1), std::string("Deflection y dir vs Distance"));
        for (const char* plot : {"Plot_1", "Plot_2", "Plot_3"})
            for (const TReadSeries& series : reader.Sheet(plot).Chart.Series)
                QVERIFY(!series.Markers);
        const auto texts = fMessages->Texts();
        QCOMPARE(texts.size(), std::size_t(1));
        QCOMPARE(texts[0], "Export to Excel Completed\r" + fFolder->File("Graphs.xlsx") + "\r");
    }

    void selectAllAndUnselectAllDriveTheButtonAndShowingAgainTicksEveryLine() {
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgExport");
        WhileShown(*window, [&](TDlgExport& dialog) {
            dialog.findChild<QPushButton*>("Button2")->click();
            QCOMPARE(dialog.GetNPlots(), 0);
            QVERIFY(!dialog.GenerateButton()->isEnabled());
            dialog.findChild<QPushButton*>("Button1")->click();
            QCOMPARE(dialog.GetNPlots(), 4);
            QVERIFY(dialog.GenerateButton()->isEnabled());
            // Leaves everything unticked, so that the ticks found at the next showing must have
            // been set by the showing itself.
            dialog.findChild<QPushButton*>("Button2")->click();
        });
        fServices.Enabled.erase("CompLS1");
        WhileShown(*window, [&](TDlgExport& dialog) {
            QCOMPARE(dialog.PlotList()->count(), 3);
            QCOMPARE(dialog.GetNPlots(), 3);
            QVERIFY(dialog.GenerateButton()->isEnabled());
        });
    }

    void withoutEnabledGraphsTheListSaysSoAndNothingCanBeGenerated() {
        fServices.Enabled.clear();
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgExport");
        WhileShown(*window, [&](TDlgExport& dialog) {
            QCOMPARE(Lines(dialog), QStringList{TDlgExport::NoGraphs});
            QCOMPARE(dialog.GetNPlots(), 0);
            QVERIFY(!dialog.GenerateButton()->isEnabled());
            // The line shown in place of graphs is no graph: selecting all must neither count it
            // nor enable the button.
            dialog.findChild<QPushButton*>("Button1")->click();
            QCOMPARE(dialog.GetNPlots(), 0);
            QVERIFY(!dialog.GenerateButton()->isEnabled());
        });
    }

    void aTwoDimensionalModelUsesItsOwnTable() {
        GroupData->K2D3D = 2;
        fServices.Enabled = {"CompPYCurves1", "CompDefDep2", "CompMomDep2", "CompDefDepY1"};
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgExport");
        WhileShown(*window, [&](TDlgExport& dialog) {
            // Four items are enabled but CompDefDepY1 has no line in the 2-D table, so three
            // remain.
            QCOMPARE(Lines(dialog), (QStringList{"PY Curves", "Deflection vs Distance",
                                                 "Moment vs Distance"}));
            QCOMPARE(dialog.GetPlotPt(20), nullptr);
            QCOMPARE(dialog.GetMenuPt(0), nullptr);
        });
    }

    void theChartWindowsExportWritesTheHolderAsOneGraph() {
        QVERIFY(ChartWorkbookExport());
        TGraphPlot& holder = fGraphs->PushOverPlot;
        holder.SetCaption("Push-Over Curve");
        // One curve more than the 255 series a chart takes, so the last is dropped and the message
        // says so.
        FillCurves(holder, 256, 4);
        fAnswers = {File("Chart.xlsx")};
        // The last argument turns the markers on or off, as the two exports of this test show.
        ChartWorkbookExport()("TDlgPlotPush", holder, false);
        const TWorkbookReader reader(fFolder->File("Chart.xlsx"));
        QCOMPARE(reader.SheetNames(), (std::vector<std::string>{"Legend", "Page_1", "Plot_1"}));
        QCOMPARE(reader.Sheet("Legend").Text(3, 3), std::string("Push-Over Curve"));
        const TReadChart& chart = reader.Sheet("Plot_1").Chart;
        QCOMPARE(chart.Series.size(), std::size_t(255));
        QVERIFY(!chart.Series[0].Markers);
        QVERIFY(fMessages->Texts().back().find("only 255 series") != std::string::npos);

        // The next export starts with the flag cleared.
        holder.SetLineCount(3);
        fAnswers = {File("Again.xlsx")};
        ChartWorkbookExport()("TDlgPlotSpc", holder, true);
        // The whole text is compared, so a remark about dropped series left over from the first
        // export would fail here.
        QCOMPARE(fMessages->Texts().back(),
                 "Export to Excel Completed\r" + fFolder->File("Again.xlsx") + "\r");
        QVERIFY(TWorkbookReader(fFolder->File("Again.xlsx")).Sheet("Plot_1").Chart.Series[0].Markers);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc include below has to follow
// the class, as Q_OBJECT is used in a source file.
QTEST_MAIN(ExportDlgTest)
#include "ExportDlgTest.moc"
