// The main window reads the results of a run when a model opens and on every
// selection: the files are those the engine library writes for the model.

#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "engine/EngineTestModel.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "plots/ui/PlotForm.h"
#include "plots/ui/PlotFormFactory.h"
#include "support/TempDir.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A model of piles in a row under a lateral case, a case switched off and a
// push-over case, saved as Group.tv12d in the folder and, when asked, run by
// the engine library there; its file name, empty when the run failed.
std::string SaveModel(const TTempDir& dir, int piles, bool run) {
    TEngineTestModel model(true);
    model.FillPileRow(piles, 20);
    const int a = model.AddCase("Lateral", 111);
    model.AddLoad(a, {1.0e5, 3.0e4, 1.0e4, 0, 0, 2.0e5}, {0, 0, 0});
    const int b = model.AddCase("Switched off", 111);
    model.AddLoad(b, {1.0e5, 0, 0, 0, 0, 0}, {0, 0, 0});
    model.SetCaseInt(b, CaseCol::RunAnalysis, 1);
    const int c = model.AddCase("Push", 111);
    model.AddLoad(c, {1.0e5, 3.0e4, 0, 0, 0, 0}, {0, 0, 0});
    model.SetPushOver(c, {0.5, 1.0});
    const std::string path = dir.File("Group.tv12d");
    model.Save(path);
    if (run) {
        PrepareEngineRun(model.Model(), dir.Path());
        if (CallEngineLibrary(TORVI_ENGINE_LIBRARY, dir.Path()) !=
            static_cast<std::int32_t>(TEngineResult::Completed))
            return {};
    }
    return path;
}

// A shown main window that opened the run model of one pile.
struct TOpenedRun {
    TTempDir Dir;
    TShownMainForm Shown;
    TMainForm& Form = Shown.Form;

    const std::string Path = SaveModel(Dir, 1, true);

    TOpenedRun() { Form.OpenFileName(Path, false); }
};

// The status file of the run model at path with case 1's status replaced.
void RewriteFirstCaseStatus(const std::string& path, int status) {
    const std::string file = path.substr(0, path.size() - 1) + "s";
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string s = text.str();
    const std::string line = "CASE 1 STATUS 1 ";
    const std::size_t at = s.find(line);
    QVERIFY(at != std::string::npos);
    s.replace(at, line.size(), "CASE 1 STATUS " + std::to_string(status) + " ");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << s;
}

// Lateral deflection Y (quantity 1, column 2) over the stations of every
// pile of the results read.
std::pair<double, double> DeflectionRange(const TMainForm& form, const TDlg3DView& view) {
    double max = -1e300;
    double min = 1e300;
    const auto& piles = form.Results.PileResults32D;
    for (std::size_t i = 0; i < piles.size(); ++i)
        for (int j = 0; j <= view.GetNumberIncr(static_cast<int>(i)); ++j) {
            max = std::max(max, piles[i][static_cast<std::size_t>(j)][2]);
            min = std::min(min, piles[i][static_cast<std::size_t>(j)][2]);
        }
    return {max, min};
}

QString StatusText(TMainForm& form) {
    return form.StatusBar1()->PanelText(1);
}

} // namespace

class MainFormResultsTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void openingAModelWithResultsReadsItsFirstCase() {
        TOpenedRun run;
        TShownMainForm& shown = run.Shown;
        TMainForm& form = run.Form;
        QVERIFY(!run.Path.empty());
        QVERIFY(shown.Messages.Texts().empty());
        QCOMPARE(form.Tables().LoadCases->GetIntValue(CaseCol::Status, 0), 1);
        QCOMPARE(form.Tables().LoadCases->GetIntValue(CaseCol::Status, 1), 9);
        QVERIFY(form.SomeResults);
        QVERIFY(form.ShowResults);
        QVERIFY(form.ShowOutput);
        QVERIFY(form.ShowAnyOutput);
        QVERIFY(form.ShowAnyOutputPush);
        const double head = form.Results.PileResults32D.at(0).at(0)[2];
        QVERIFY(head != 0.0);
        // The rows along the piles hold 9 digits, the heads and the cap 15.
        QVERIFY(std::abs(form.Tables().PileDispl->GetFloatValue(1, 0) - head) < 1e-8 * head);
        QVERIFY(std::abs(form.Results.SDisy - head) < 1e-8 * head);
    }

    void aSelectionShowsItsStatusOrReadsItsResults() {
        TOpenedRun run;
        TShownMainForm& shown = run.Shown;
        TMainForm& form = run.Form;

        form.SelectLoadCombCases(1, 2, 9, 0, 0, 0);
        QCOMPARE(StatusText(form), QStringLiteral("Analysis not performed"));
        QVERIFY(!form.ShowResults);
        QVERIFY(!form.ShowOutput);
        QVERIFY(form.SomeResults);
        form.SelectLoadCombCases(1, 2, 3, 0, 0, 0);
        QCOMPARE(StatusText(form), QStringLiteral("Error in Analysis"));
        form.SelectLoadCombCases(1, 2, 0, 0, 0, 0);
        QCOMPARE(StatusText(form), QStringLiteral("Not Analyzed"));
        QVERIFY(!form.ShowResults);

        // The push-over case: its steps, and the selection is incremental.
        form.SelectLoadCombCases(1, 3, 1, 0, 1, 2);
        QVERIFY(form.ShowResults);
        QVERIFY(form.ShowOutput);
        QVERIFY(form.CurrentCaseIncr());
        QCOMPARE(form.Results.CapPushValues.size(), size_t(2));
        QCOMPARE(form.Results.CapPushValues[1][1], form.Results.SDisy);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void aSelectionReopensThePlotWindowsOnItsCurves() {
        IPlotFormFactory* previous = SetPlotFormFactory(&QtPlotFormFactory());
        {
            TOpenedRun run;
            TMainForm& form = run.Form;
            form.Settings.PlotLoadCaseCombs = true;
            TGraphPlot& moments = form.Graphs.XMPlot;
            moments.Show();
            QVERIFY(moments.FormExists());
            form.SelectLoadCombCases(1, 3, 1, 0, 0, 0);
            QVERIFY(moments.FormExists());
            QCOMPARE(moments.UserCaption, std::string("Load Case 3"));
            QCOMPARE(moments.XCaption(), std::string("Resultant Moment"));
            QCOMPARE(moments.Lines(0).Data(1).x, form.Results.PileResults32D.at(0).at(1)[11]);
            // A case without results empties the graphs along the piles.
            form.SelectLoadCombCases(1, 2, 9, 0, 0, 0);
            QVERIFY(!moments.HasData());
        }
        SetPlotFormFactory(previous);
    }

    void aSelectionWithoutResultsShowsWhyItsGraphsAreEmpty() {
        IPlotFormFactory* previous = SetPlotFormFactory(&QtPlotFormFactory());
        {
            TOpenedRun run;
            TMainForm& form = run.Form;
            TGraphPlot& deflection = form.Graphs.DepDefPlot;
            deflection.Show();
            const auto window = [&] {
                for (QMdiSubWindow* child : form.MdiArea()->subWindowList())
                    if (auto* plot = qobject_cast<TPlotForm*>(child->widget());
                        plot && plot->Graph() == &deflection)
                        return plot;
                return static_cast<TPlotForm*>(nullptr);
            };
            QVERIFY(window());
            QVERIFY(deflection.HasData());
            // The status of the case switched off, as the status file gives it.
            const int status = form.Tables().LoadCases->GetIntValue(CaseCol::Status, 1);
            QCOMPARE(status, 9);
            form.SelectLoadCombCases(1, 2, status, 0, 0, 0);
            QVERIFY(!deflection.HasData());
            QCOMPARE(deflection.EmptyText,
                     std::string("No results to show: Analysis not performed"));
            QVERIFY(window());
            QCOMPARE(window()->LegendRows().size(), std::size_t(1));
            const QImage empty = window()->grab().toImage();
            const TPlotRect& g = window()->DrawWindow().GraphArea;
            const QRect middle(g.Left + 1, (g.Top + g.Bottom) / 2 - 4, g.Right - g.Left - 2, 9);
            const auto dark = [](const QColor& c) { return c.lightness() < 128; };
            QVERIFY(CountPixels(empty, middle, dark) > 50);

            // A solved case again: its curves, no text.
            form.SelectLoadCombCases(1, 1, 1, 0, 0, 0);
            QVERIFY(deflection.HasData());
            QCOMPARE(deflection.EmptyText, std::string());
            QVERIFY(window());
            QVERIFY(window()->MaxLogicBounds()[0].Right - window()->MaxLogicBounds()[0].Left > 0.1);
        }
        SetPlotFormFactory(previous);
    }

    // A case of status 3 read from a status file the test wrote still has
    // its values in the results file: the view names no extreme of it and
    // says why; status 2 (part of the load solved) shows as status 1 does.
    // Selecting another case rescans and resets the pile contour range.
    void theViewShowsTheExtremesOfASelectionOnlyWhenItsStatusHasResults() {
        std::string solvedMax;
        for (const int status : {1, 2, 3}) {
            TTempDir dir;
            const std::string path = SaveModel(dir, 3, true);
            QVERIFY(!path.empty());
            RewriteFirstCaseStatus(path, status);
            TShownMainForm shown;
            TMainForm& form = shown.Form;
            form.OpenFileName(path, false);
            QCOMPARE(form.Tables().LoadCases->GetIntValue(CaseCol::Status, 0), status);
            QVERIFY(form.ShowResults);
            form.Open3DView(false);
            TDlg3DView& view = *Dlg3DView();
            QTRY_VERIFY(view.FormActive);
            view.ShowContourPlot = true;
            view.ContourSelected = 1;
            if (status == 3) {
                QCOMPARE(view.GetContourMaxLabels(), std::string());
                QCOMPARE(view.GetContourMinLabelsView(), std::string());
                QCOMPARE(view.NoResultsText(), std::string("No results to show: Error in Analysis"));
                QCOMPARE(view.PileExtremesAll.MaxPile[1], -1);
                // The push-over case was solved: its extremes and range.
                form.SelectLoadCombCases(1, 3, 1, 0, 0, 0);
                QVERIFY(!view.GetContourMaxLabels().empty());
            } else {
                QVERIFY(view.NoResultsText().empty());
                const std::string label = view.GetContourMaxLabels();
                QVERIFY(label.rfind("Max: ", 0) == 0);
                if (status == 1)
                    solvedMax = label;
                QCOMPARE(label, solvedMax);
                form.SelectLoadCombCases(1, 1, status, 0, 0, 0);
            }
            const auto [max, min] = DeflectionRange(form, view);
            QCOMPARE(view.ContourMax, max);
            QCOMPARE(view.ContourMin, min);
            QCOMPARE(view.ContourDiv, 10);
            QVERIFY(max > min);
            QVERIFY(shown.Messages.Texts().empty());
        }
    }

    void resultsOfAnotherPileCountAreReportedOnce() {
        TTempDir dir;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        QVERIFY(!SaveModel(dir, 2, true).empty());
        // The model is saved again with one pile, its results left as they are.
        const std::string path = SaveModel(dir, 1, false);
        form.OpenFileName(path, false);
        QCOMPARE(GroupData->FileName, path);
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        QVERIFY(!form.SomeResults);
        QVERIFY(!form.ShowResults);
        QVERIFY(!form.ShowAnyOutput);
        QVERIFY(form.Results.PileResults32D.empty());
    }
};

QTEST_MAIN(MainFormResultsTest)
#include "MainFormResultsTest.moc"
