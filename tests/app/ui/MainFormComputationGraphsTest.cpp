#include "app/MainMenuItems.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ReportFolder.h"
#include "run/RunMomentCurvature.h"
#include "section/MCEngine.h"
#include "platform/TextFile.h"
#include "model/LoadTableColumns.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextFileWindow.h"
#include "support/FakeDialogs.h"
#include "support/FakePlotForms.h"
#include "support/NonlinearSections.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

// The Computation and Graphs menus: their drop-downs, the plots, the
// moment-curvature diagrams, the text files in the editor and the stepping
// through the results.
namespace {

// Looks the item up by name and ends the whole run through qFatal when there is none, so callers
// get a reference that is always valid.
QAction& Item(TMainForm& form, const char* name) {
    QAction* item = form.MenuItem(QString::fromLatin1(name));
    if (!item)
        qFatal("No menu item %s", name);
    return *item;
}

// Same contract as Item, for the buttons of the general toolbar.
QToolButton& Button(TMainForm& form, const char* name) {
    QToolButton* button = form.GeneralToolBar()->Button(QString::fromLatin1(name));
    if (!button)
        qFatal("No tool button %s", name);
    return *button;
}

// Passes one string as both arguments of the command table. A test whose item name differs from
// its command calls Commands().Run itself.
void Run(TMainForm& form, const char* command) {
    if (!form.Commands().Run(command, command))
        qFatal("Nothing is bound to %s", command);
}

// Gives the graph one line with the wanted number of points. Their values don't matter here,
// because the menu rules look at whether there is enough to draw.
void FillGraph(TGraphPlot& graph, int points) {
    graph.SetLineCount(1);
    graph.SetCount(points);
}

// Three load cases, all solved.
void ThreeSolvedCases(TMainForm& form) {
    // The number of cases and the rows of the table must agree, and status 1 marks a row as
    // solved. Both results flags are set too, since no analysis runs to do it.
    TGridTable& cases = *form.Tables().LoadCases;
    GroupData->NLCASES = 3;
    cases.SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        cases.SetIntValue(CaseCol::Status, row, 1);
    form.SomeResults = true;
    form.ShowResults = true;
}

} // namespace

class MainFormComputationGraphsTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theGraphsMenuFollowsTheModeAndTheGraphsData() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // Output has to be on for the graph items to depend on their data.
        form.ShowOutput = true;
        GroupData->K2D3D = 3;
        FillGraph(form.Graphs.DepDefPlotY, 1); // one point draws nothing
        FillGraph(form.Graphs.DepDefPlotZ, 2);
        // Runs what the menu does when it drops down, which brings the items up to date with the
        // mode and the graphs.
        Run(form, "ResultsMenu");
        QVERIFY(Item(form, "CompDefDepY1").isVisible());
        QVERIFY(!Item(form, "CompDefDepY1").isEnabled());
        QVERIFY(Item(form, "CompDefDepZ1").isEnabled());
        QVERIFY(!Item(form, "CompDefDep2").isVisible());
        // Mode 2 swaps the items: the Z graph goes and the 2-D twins come. The menu must drop down
        // again before this shows.
        GroupData->K2D3D = 2;
        Run(form, "ResultsMenu");
        QVERIFY(!Item(form, "CompDefDepZ1").isVisible());
        QVERIFY(Item(form, "CompDefDep2").isVisible());
        QVERIFY(Item(form, "CompAxialDepX2").isVisible());
        // The hidden items stay hidden.
        QVERIFY(!Item(form, "SelectLoadCase1").isVisible());
        QVERIFY(!Item(form, "CompKernel1").isVisible());
    }

    void theGraphExportAsksTheMenuRuleForResultsNewerThanTheMenu() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.ShowOutput = true;
        GroupData->K2D3D = 3;
        // Drops the menu down while the graphs are still empty, which leaves the items disabled.
        Run(form, "ResultsMenu");
        QVERIFY(!Item(form, "CompDefDepZ1").isEnabled());
        // Results read since the menu last dropped down.
        FillGraph(form.Graphs.DepDefPlotZ, 2);
        // The service works the rule out from the graphs as they are now: Z has two points and is
        // enabled, Y has none and is not.
        QVERIFY(MainServices().GraphItemEnabled("CompDefDepZ1"));
        QVERIFY(!MainServices().GraphItemEnabled("CompDefDepY1"));
        // The items themselves are left as they were.
        QVERIFY(!Item(form, "CompDefDepZ1").isEnabled());
    }

    void plotCommandsShowTheirGraphAndSetThePlotFlag() {
        // The plot windows outlive the form's graphs.
        TFakePlotFormFactory plots;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // Cleared first, so that finding it set afterwards proves the plot command did it.
        form.DrawGraph = false;
        Run(form, "CompDefDepY1");
        QVERIFY(form.DrawGraph);
        // The 2-D twins run the 3-D items' commands.
        form.Commands().Run(FindMenuItem("CompAxialDepX2")->Command, "CompAxialDepX2");
        Run(form, "CompEIDep2");
        // The stiffness graphs leave the plot flag as it is.
        form.DrawGraph = false;
        Run(form, "PileCapK11vsDeflectionX");
        QVERIFY(!form.DrawGraph);
        // Each command creates its plot before showing it, so four commands leave eight entries,
        // in the order they were run.
        const std::vector<std::string> expected = {
            "Create DepDefPlotY", "Show DepDefPlotY", "Create DepAxialPlotX",
            "Show DepAxialPlotX", "Create EIPlot",    "Show EIPlot",
            "Create K11DX",       "Show K11DX"};
        QCOMPARE(plots.Log, expected);
    }

    // The K33 button shows the graph of the mode, as the menu's item does.
    void theK33ButtonShowsTheGraphOfTheMode() {
        TFakePlotFormFactory plots;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->K2D3D = 3;
        form.ShowResults = true;
        form.ShowStiff = true;
        // Both graphs get points, so the button is enabled in either mode and the mode alone
        // decides which one is shown.
        FillGraph(form.Graphs.K33DZ, 2);
        FillGraph(form.Graphs.K33RZ, 2);
        // Refreshes the buttons after the data change; it is run again below once the mode has
        // changed.
        Run(form, "ShowAllToolbars");
        QToolButton& button = Button(form, "PileCapK33DeflectionZToolButton");
        QVERIFY(button.isEnabled());
        button.click();
        GroupData->K2D3D = 2;
        Run(form, "ShowAllToolbars");
        QVERIFY(button.isEnabled());
        button.click();
        // The same button gives K33DZ in mode 3 and K33RZ in mode 2, so the log holds one pair for
        // each click.
        const std::vector<std::string> expected = {"Create K33DZ", "Show K33DZ", "Create K33RZ",
                                                   "Show K33RZ"};
        QCOMPARE(plots.Log, expected);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void momentCurvatureShowsTheDiagramsOfTheResultTables() {
        // Each mode gets its own log, window and dialog factory, so nothing recorded for mode 2
        // can pass for mode 3.
        for (const int mode : {2, 3}) {
            std::vector<std::string> log;
            TShownMainForm shown;
            TMainForm& form = shown.Form;
            GroupData->K2D3D = mode;
            // Takes the place of the plot dialog: it keeps the fields the command fills in and
            // logs that the dialog was shown.
            TFakeDialogFactory factory("TPlotMCDlg", log);
            Run(form, "CompMC1");
            QVERIFY(factory.Last);
            auto& f = factory.Last->Fields;
            QCOMPARE(std::get<std::string>(f.at("filename")), std::string());
            QCOMPARE(std::get<int>(f.at("mzkodes")), 1);
            // The second axis is asked for in mode 3 only; the first is asked for in both.
            QCOMPARE(std::get<int>(f.at("mykodes")), mode == 3 ? 1 : 0);
            // The dialog's unit code is 2 for an SI model and 1 otherwise.
            QCOMPARE(std::get<int>(f.at("kodeunits")), GroupData->SIUnits() ? 2 : 1);
            QCOMPARE(std::get<bool>(f.at("plotgener")), true);
            QCOMPARE(std::get<bool>(f.at("plotStressStrain")), false);
            QCOMPARE(log.back(), std::string("ShowModal"));
        }
    }

    void textFilesGoToTheEditorAsOneArgument() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TTempDir dir;
        const std::string record = dir.File("arguments.txt");
        const std::string editor = dir.File("editor.sh");
        // The editor records its arguments, written whole before the name
        // appears.
        std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record
                              << ".part' && mv '" << record << ".part' '" << record << "'\n";
        // The script must be executable to be started as a program. The stream that wrote it was a
        // temporary, closed at the end of its statement, so the file is complete by now.
        QFile::setPermissions(ToQString(editor), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SetTextEditorProgram(ToQString(editor));
        // The folder name holds a space on purpose. Were the path split there, the script would
        // record 2 arguments instead of 1.
        GroupData->FileName = dir.File("My Model/Abc.tv12d");
        // The current load case goes into the results file's name: Abc.tv12d with case 3 gives
        // Abc_3.tvr.
        form.CurrentLoadCase = 3;
        Run(form, "CompKernel1");
        // The editor runs as a process of its own, so the test waits for its record to appear.
        QTRY_VERIFY(QFile::exists(ToQString(record)));
        QFile file(ToQString(record));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString expected = QStringLiteral("1\n") + ToQString(dir.File("My Model/Abc_3.tvr"));
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), expected);

        // A program that can't be started must end in a message naming both the program and the
        // file meant for it.
        SetTextEditorProgram(ToQString(dir.File("no-such-editor")));
        Run(form, "CompInput");
        QCOMPARE(shown.Messages.Texts().back(),
                 "An error occurred in running the Word Processor\r\"" + dir.File("no-such-editor")
                     + "\" could not be started for " + dir.File("My Model/Abc.tv12d") + ".");
        // The setting isn't tied to the window, so it is cleared for the tests that follow.
        SetTextEditorProgram(QString());
    }

    // No editor and nothing opened by the desktop: the run notes still show,
    // in the program's own text window over the main window.
    void withNoEditorNorDesktopTheRunNotesOpenInTheProgramsWindow() {
        TShownMainForm shown;
        TTempDir dir;
        SetTextEditorProgram(QString());
        // Returning false tells the program that the desktop opened nothing, which leads it to its
        // own window.
        SetDesktopOpener([](const QString&) { return false; });
        GroupData->FileName = dir.File("Abc.tv12d");
        // Derives the other file names from FileName, so it has to come after that is set and
        // before FileNameNote is used.
        GroupData->GetFilenames();
        WriteFileBytesAtomically(GroupData->FileNameNote, "Load case 2: not analysed\r\n");
        Run(shown.Form, "CompKernel");
        // Put back before the checks, because a failed check leaves the test at once and would
        // skip a later reset.
        SetDesktopOpener(nullptr);
        // The text window is a child of the main window, which is how it can be found here.
        auto* window = shown.Form.findChild<TTextFileWindow*>();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->FileName(), ToQString(GroupData->FileNameNote));
        QVERIFY(window->Text().startsWith(QStringLiteral("Load case 2: not analysed")));
        QVERIFY(shown.Messages.Texts().empty());
        window->close();
    }

    // The item runs the run's own moment-curvature step: the curves of every
    // nonlinear section and their reports, read back for the graphs, the
    // model saved with them.
    void momentCurvatureComputesEveryNonlinearSectionAsTheRunDoes() {
        TTempDir dir;
        const std::string model = dir.File("Piers.tv12d");
        // Works on a copy, since the command saves the model over its own file.
        std::filesystem::copy_file(FixturePath("model/fixtures/Version8English.tv12d"), model);
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.OpenFileName(model, false);
        Run(form, "ComputationMenu");
        // With no nonlinear section in the model there is nothing to compute, so the item stays
        // disabled.
        QVERIFY(!Item(form, "CompMC").isEnabled());

        AddNonlinearSection(nkRectangularConcrete, 4);
        AddNonlinearSection(nkSteelPipe, 3);
        // Marks the model as changed, so that a clear flag after the command shows it was saved.
        form.SetDataChanged(true);
        Run(form, "ComputationMenu");
        QVERIFY(Item(form, "CompMC").isEnabled());
        shown.Messages.Clear();
        // Triggers the action itself rather than its command. Qt ignores a trigger on a disabled
        // action, so this also relies on the menu having enabled it.
        Item(form, "CompMC").trigger();
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Moment Curvature Computations Completed"});
        QVERIFY(form.ShowBend);
        QVERIFY(!form.DataChanged());
        // Kept in memory, because the second computation below writes to the same report path.
        const std::string report = ReadFileBytes(ModelReportPath(GroupData.get(), GroupData->FileNameBend));
        for (const char* name : {"Pier", "Section: "})
            QVERIFY2(report.find(name) != std::string::npos, name);
        const TGridTable& curves = *form.Tables().NonLinearEI2;
        QVERIFY(curves.RowCount() >= 2);
        const std::string saved = ReadFileBytes(model);

        // The same as the step before a run gives.
        for (TGridTable* table : {form.Tables().NonLinearEI2, form.Tables().NonLinearEI3,
                                  form.Tables().NonLinearEI2_EP, form.Tables().NonLinearEI3_EP})
            table->SetRowCount(0);
        // The four result tables have just been emptied, so this call must fill them again. Equal
        // report and model bytes afterwards mean that the menu item and the step before a run give
        // the same curves.
        QVERIFY(ComputeRunMomentCurvature(*GroupData, MainTables(), true));
        QCOMPARE(ReadFileBytes(ModelReportPath(GroupData.get(), GroupData->FileNameBend)), report);
        GroupData->Save();
        QCOMPARE(ReadFileBytes(model), saved);
    }

    void theComputationMenuFollowsTheFilesAndTheBatchFile() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TTempDir dir;
        // The batch file is looked for in the program folder, which is shared by the whole
        // program; the old one is kept to be restored at the end.
        const std::string previousFolder = ProgramFolder();
        SetProgramFolder(dir.Path().string());
        GroupData->FileName = dir.File("Abc.tv12d");
        // Creates the input file, while the output and slab files are named but never written.
        // That difference is what enables CompInput and leaves CompOutput disabled.
        std::ofstream(GroupData->FileName) << "x";
        GroupData->FileNameOutp = dir.File("Abc.tv12o");
        GroupData->FLEXCAP = 1;
        GroupData->FileSlabEcho = dir.File("slab.echo");
        GroupData->FileSlabOupt = dir.File("slab.out");
        GroupData->FileSlabSumm = dir.File("slab.sum");
        const std::size_t messages = shown.Messages.Texts().size();
        Run(form, "ComputationMenu");
        QVERIFY(Item(form, "CompInput").isEnabled());
        QVERIFY(!Item(form, "CompOutput").isEnabled());
        // With the flexible cap on, the echo and results items are shown but disabled for want of
        // their files, while the summary item is hidden altogether.
        QVERIFY(Item(form, "EditSlabEchoFile").isVisible());
        QVERIFY(!Item(form, "EditSlabEchoFile").isEnabled());
        QVERIFY(Item(form, "EditSlabOutputResultsFile").isVisible());
        QVERIFY(!Item(form, "EditSlabSummaryResultsFile").isVisible());
        QVERIFY(!Item(form, "BatchAnalysis1").isVisible());
        std::ofstream(dir.File("batch.in")) << "1\n";
        Run(form, "ComputationMenu");
        QVERIFY(Item(form, "BatchAnalysis1").isVisible());
        // Overwrites the batch file with text that is no number. The item is hidden again, as it
        // was without a file, and the message count below shows that this happens silently.
        std::ofstream(dir.File("batch.in")) << "x\n";
        Run(form, "ComputationMenu");
        QVERIFY(!Item(form, "BatchAnalysis1").isVisible());
        QCOMPARE(shown.Messages.Texts().size(), messages);
        SetProgramFolder(previousFolder);
    }

    void theSelectionButtonsStepAroundTheCases() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        ThreeSolvedCases(form);
        // 1 selects single load cases; the combinations button in the next test sets 2.
        form.CurrentCaseComb = 1;
        form.EnableAllButtons();
        Run(form, "LoadCaseToolButton");
        // Starts on the last of three cases, so the next step has to wrap from 3 to 1, and the
        // step back from 1 to 3.
        form.CurrentLoadCaseComb = 3;
        Run(form, "LoadNextToolButton");
        QCOMPARE(form.CurrentLoadCaseComb, 1);
        // The load case follows the stepped selection, so the two numbers must match after each
        // step.
        QCOMPARE(form.CurrentLoadCase, 1);
        Run(form, "LoadPrevToolButton");
        QCOMPARE(form.CurrentLoadCaseComb, 3);
        QCOMPARE(form.CurrentLoadCase, 3);
    }

    void theEnvelopeButtonNeedsTheEnvelopeAndResults() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        ThreeSolvedCases(form);
        GroupData->NLCOMBS = 2;
        // The table's rows are set to match NLCOMBS, as the combinations are held in both places.
        form.Tables().LoadComb->SetRowCount(2);
        form.EnableAllButtons();
        GroupData->KodeCOMBSEnv = 0;
        Run(form, "LoadCombToolButton");
        QCOMPARE(form.CurrentCaseComb, 2);
        // The combinations are selected even so; with the envelope code at 0 it is just the
        // envelope button that stays off.
        QVERIFY(!Button(form, "LoadEnveToolButton").isEnabled());
        GroupData->KodeCOMBSEnv = 1;
        // The selection then reads the results from disk; with no results
        // files the toolbar rules leave the envelope button off as well.
        Run(form, "LoadCombToolButton");
        QCOMPARE(form.CurrentCaseComb, 2);
        QVERIFY(!form.ShowResults);
        QVERIFY(!Button(form, "LoadEnveToolButton").isEnabled());
        // Clears both results flags by hand, so the button is also checked with the envelope code
        // on and no results at all.
        form.SomeResults = false;
        form.ShowResults = false;
        Run(form, "LoadCombToolButton");
        QVERIFY(!Button(form, "LoadEnveToolButton").isEnabled());
    }
};

QTEST_MAIN(MainFormComputationGraphsTest)
#include "MainFormComputationGraphsTest.moc"
