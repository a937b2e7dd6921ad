// An analysis run from the window's side: the engine on its thread with the
// run window, its end back on the user interface thread, the refusals with
// their messages, Stop, and a batch of two files.

#include "engine/EngineTestModel.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/TextFile.h"
#include "run/RunResultsReading.h"
#include "run/ui/AnalysisRunner.h"
#include "run/ui/DlgBatch.h"
#include "run/ui/DlgRunAnalysis.h"
#include "run/ui/RunHost.h"
#include "support/FileModel.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <thread>

namespace {

// The main window as the run sees it: saves write the model, a batch opens
// its files from disk.
class TFakeRunHost : public IRunHost {
public:
    QWidget Window;
    // Set to false to play a save that fails: SaveModelForRun then still counts the call, but
    // writes nothing and returns false.
    bool SaveSucceeds = true;
    int Saves = 0;
    // Every value passed to RunActiveChanged, in order. A whole run leaves true then false; a
    // refused start leaves the list empty.
    std::vector<bool> ActiveChanges;
    int Finished = 0;
    std::vector<std::string> Opened;
    int NewModels = 0;

    // The check's lines of each run it was asked about, and the answer.
    std::vector<std::vector<std::string>> Checks;
    // The answer to the check's question: true stands for Run Anyway, false for Cancel.
    bool RunsAnyway = true;

    QWidget* RunParent() override { return &Window; }
    bool RunDespiteRefusals(const std::vector<std::string>& lines) override {
        Checks.push_back(lines);
        return RunsAnyway;
    }
    // Attempts are counted before the outcome is decided, so a count of 0 proves that a start
    // ended before it came to saving.
    bool SaveModelForRun() override {
        ++Saves;
        if (SaveSucceeds)
            GroupData->Save();
        return SaveSucceeds;
    }
    void RunActiveChanged(bool active) override { ActiveChanges.push_back(active); }
    void RunFinished(const TRunEnd&) override { ++Finished; }
    void ShowRunNotes() override { ++NotesShown; }
    int NotesShown = 0;
    bool ConfirmReplaceModel() override { return true; }
    // This replaces the global model, so nothing taken from the model of the preceding file may be
    // used after it.
    bool OpenModelForBatch(const std::string& path) override {
        Opened.push_back(path);
        GroupData = TGroupData::CreateFromFile(path, 8);
        return true;
    }
    void NewModelAfterBatch() override {
        ++NewModels;
        GroupData = NewFileModel();
    }
};

// One fixed-head pile in soil under a lateral load; case 2 is set not to be
// analysed.
void SaveModel(const std::string& path) {
    TEngineTestModel model;
    model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
    model.SetProperty(60.0, 40);
    model.SetSoil(100.0, 100.0);
    model.AddPile(TEngineTestModel::TPile{});
    const int a = model.AddCase("Lateral");
    model.AddLoad(a, {0, 1.0e4, 0, 0, 0, 0}, {0, 0, 0});
    const int b = model.AddCase("Switched off");
    model.AddLoad(b, {0, 2.0e4, 0, 0, 0, 0}, {0, 0, 0});
    // In this column 1 means no. The run gives such a case status 9, and its notes say "Run
    // Analysis? no".
    model.SetCaseInt(b, CaseCol::RunAnalysis, 1);
    model.Save(path);
}

// Start takes no model as an argument, so a test has to put one into the global GroupData before
// it starts a run.
void OpenModel(const std::string& path) {
    GroupData = TGroupData::CreateFromFile(path, 8);
}

bool AnyMessageWith(const TRecordingMessageSink& sink, const std::string& part) {
    for (const std::string& text : sink.Texts())
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

// Qt Test calls init before and cleanup after each test slot, so every test has its own folder,
// messages, host and runner. What would otherwise leak from one test to the next is the global
// GroupData, which cleanup empties.
class AnalysisRunTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fDir = std::make_unique<TTempDir>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fHost = std::make_unique<TFakeRunHost>();
        fRunner = std::make_unique<TAnalysisRunner>(*fHost);
        // The tests use this engine unless they set another path before Start.
        fRunner->SetLibraryPath(TORVI_ENGINE_LIBRARY);
    }

    // The order matters: the runner was given a reference to the host and so goes first, and the
    // model goes before the folder that holds its files.
    void cleanup() {
        fRunner.reset();
        fHost.reset();
        fMessages.reset();
        GroupData.reset();
        fDir.reset();
    }

    void aCaseSetNotToRunGetsStatus9AndTheEndComesBackQueued() {
        SaveModel(fDir->File("Pile.tv12d"));
        OpenModel(fDir->File("Pile.tv12d"));
        int readerCalls = 0;
        std::thread::id readerThread;
        // Registering returns the reader that was there before. This one notes its thread and
        // checks that the run's end names the model now open.
        const TRunResultsReader before = RegisterRunResultsReader([&](const TRunEnd& end) {
            ++readerCalls;
            readerThread = std::this_thread::get_id();
            return end.Model == GroupData.get();
        });
        const auto folder = std::filesystem::current_path();
        // The spy exists before Start, so the signal cannot be missed. Its wait also runs the
        // event loop, without which a queued end would never be delivered.
        QSignalSpy finished(fRunner.get(), &TAnalysisRunner::Finished);
        QVERIFY(fRunner->Start());
        // No event loop runs between the return of Start and these checks, so a queued end cannot
        // slip in here, however fast the engine is.
        QVERIFY(fRunner->Active());
        QVERIFY(fRunner->RunWindow() != nullptr);
        QVERIFY(finished.wait(60000));
        // The lambda refers to local variables of this test, so the former reader has to be back
        // before they are gone.
        RegisterRunResultsReader(before);

        QVERIFY(!fRunner->Active());
        QVERIFY2(fRunner->LastEnd().koderel == 0, fRunner->LastMessage().c_str());
        const TGridTable& cases = *MainTables().LoadCases;
        // Rows count from 0 and load cases from 1: row 0 is the lateral case, analysed with status
        // 1, and row 1 is the "load case 2" that the message below names.
        QCOMPARE(cases.GetIntValue(CaseCol::Status, 0), 1);
        QCOMPARE(cases.GetIntValue(CaseCol::Status, 1), 9);
        QCOMPARE(readerCalls, 1);
        // The reader ran on the thread of this test, which is the user interface thread, and not
        // on the engine's.
        QVERIFY(readerThread == std::this_thread::get_id());
        QCOMPARE(fHost->ActiveChanges, (std::vector<bool>{true, false}));
        QCOMPARE(fHost->Finished, 1);
        QVERIFY(AnyMessageWith(*fMessages, "1 not performed (load case 2): "));
        // The end offers the run notes that say why; the user takes them.
        QVERIFY(AnyMessageWith(*fMessages, "Open the run notes?"));
        QCOMPARE(fHost->NotesShown, 1);
        // The working folder is back and the files of the call are gone.
        QVERIFY(std::filesystem::current_path() == folder);
        QVERIFY(!std::filesystem::exists(fDir->File("Names.dat")));
        QVERIFY(!std::filesystem::exists(GroupData->FileNameStop));
        QVERIFY(ReadTextFile(GroupData->FileNameNote).find("Run Analysis? no") !=
                std::string::npos);
    }

    // Before a run the user sees what the engine will refuse, with where it
    // is changed; Cancel saves and runs nothing, Run Anyway runs, and the
    // engine refuses what the check listed.
    void theCheckBeforeARunListsWhatTheEngineRefuses() {
        TEngineTestModel model;
        model.SetSection(29.0e6, 50.0, 3000.0, 4.0e10, 16.0);
        model.SetProperty(60.0, 40);
        model.SetSoil(100.0, 100.0);
        model.AddPile(TEngineTestModel::TPile{});
        const int a = model.AddCase("Lateral");
        model.AddLoad(a, {0, 1.0e4, 0, 0, 0, 0}, {0, 0, 0});
        // This option alone makes the check object. Its line gives the reason, "embedded in the
        // soil", and ends with the menu path where the option is changed.
        model.Model().KCAP = 1;
        model.Save(fDir->File("Embedded.tv12d"));
        OpenModel(fDir->File("Embedded.tv12d"));

        // The question comes before the save and before the run is announced, so after Cancel
        // there are no saves and no active changes.
        fHost->RunsAnyway = false;
        QVERIFY(!fRunner->Start());
        QCOMPARE(fHost->Checks.size(), std::size_t(1));
        QCOMPARE(fHost->Checks[0].size(), std::size_t(1));
        const std::string& line = fHost->Checks[0][0];
        QVERIFY2(line.find("embedded in the soil") != std::string::npos, line.c_str());
        QVERIFY2(line.ends_with(": Data > Pile-Cap Options"), line.c_str());
        QCOMPARE(fHost->Saves, 0);
        QVERIFY(fHost->ActiveChanges.empty());

        fHost->RunsAnyway = true;
        QSignalSpy finished(fRunner.get(), &TAnalysisRunner::Finished);
        QVERIFY(fRunner->Start());
        QVERIFY(finished.wait(60000));
        // The refusal does not make the run fail to end: Finished still arrives, and the refused
        // case has status 9, as a case that is switched off has.
        QCOMPARE(MainTables().LoadCases->GetIntValue(CaseCol::Status, 0), 9);

        // A model the engine analyses whole is run without the question; a
        // batch never asks.
        SaveModel(fDir->File("Pile.tv12d"));
        OpenModel(fDir->File("Pile.tv12d"));
        QVERIFY(fRunner->Start());
        QVERIFY(finished.wait(60000));
        // The two checks are those of the cancelled start and of Run Anyway. The run just made
        // added none, although its second case is switched off: that is the user's choice and not
        // a refusal.
        QCOMPARE(fHost->Checks.size(), std::size_t(2));
        OpenModel(fDir->File("Embedded.tv12d"));
        // The argument false leaves the question out. The model is the one that was listed twice
        // above, so an unchanged count shows that the question was skipped and not that there was
        // nothing to ask.
        QVERIFY(fRunner->Start(false));
        QVERIFY(finished.wait(60000));
        QCOMPARE(fHost->Checks.size(), std::size_t(2));
    }

    void aLibraryThatCannotBeLoadedGivesAMessageOnly() {
        SaveModel(fDir->File("Pile.tv12d"));
        OpenModel(fDir->File("Pile.tv12d"));
        fRunner->SetLibraryPath(fDir->File("missing.so"));
        QVERIFY(!fRunner->Start());
        QVERIFY(!fRunner->Active());
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(AnyMessageWith(*fMessages, "was not found"));
        QVERIFY(fHost->ActiveChanges.empty());
        // The refusal comes with no trace on disk: neither a status file, which could be taken for
        // that of a run, nor a names file remains.
        QVERIFY(!std::filesystem::exists(GroupData->FileNameStat));
        QVERIFY(!std::filesystem::exists(fDir->File("Names.dat")));
    }

    // With the extension .txt the input has the same name as a file the run writes, so a run would
    // overwrite its own input.
    void anInputFileNamedAsItsCompanionIsRefused() {
        SaveModel(fDir->File("Model.txt"));
        OpenModel(fDir->File("Model.txt"));
        QVERIFY(!fRunner->Start());
        QVERIFY(!fRunner->Active());
        QVERIFY(AnyMessageWith(*fMessages, "has the name of one of its own result files"));
        QVERIFY(fHost->ActiveChanges.empty());
    }

    void anUnsavedModelIsNotRun() {
        SaveModel(fDir->File("Pile.tv12d"));
        OpenModel(fDir->File("Pile.tv12d"));
        // A failed save has to end the start before the host hears of an active run, or the engine
        // would work on a file that differs from the model on screen.
        fHost->SaveSucceeds = false;
        QVERIFY(!fRunner->Start());
        QVERIFY(fHost->ActiveChanges.empty());
    }

    void aSecondRunIsRefusedAndStopEndsTheRunWithinASecond() {
        SaveModel(fDir->File("Pile.tv12d"));
        OpenModel(fDir->File("Pile.tv12d"));
        // This engine works until its control file begins with STOP PROCESS, so the run is certain
        // to be going on when the second Start and the click come.
        fRunner->SetLibraryPath(TORVI_SLOW_ENGINE);
        QSignalSpy finished(fRunner.get(), &TAnalysisRunner::Finished);
        QVERIFY(fRunner->Start());
        // The run window shows the engine's progress.
        QTRY_VERIFY_WITH_TIMEOUT(fRunner->RunWindow()->StageLabel()->text() == "Working", 5000);

        // The refusal must leave the first run alone, which is why Active is still true
        // afterwards.
        QVERIFY(!fRunner->Start());
        QVERIFY(AnyMessageWith(*fMessages, "An analysis is running"));
        QVERIFY(fRunner->Active());

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(fRunner->RunWindow()->StopButton(), Qt::LeftButton);
        // The wait allows more than the limit checked next, so a stop that takes, say, 2 seconds
        // fails there with its time printed. The engine looks at the control file about every 20
        // ms and adds little to the time.
        QVERIFY(finished.wait(5000));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        // The slow engine returns 3 once stopped, and "STOPPED" is read from the line RUN STOPPED
        // of its status file.
        QCOMPARE(fRunner->LastEnd().koderel, 3);
        QVERIFY(fRunner->LastEnd().Status.Run == "STOPPED");
        QVERIFY(AnyMessageWith(*fMessages, "stopped by the user"));
        QVERIFY(!fRunner->Active());
        QVERIFY(fRunner->RunWindow() == nullptr || !fRunner->RunWindow()->isVisible());
    }

    void aBatchOfTwoFilesLogsBothAndEndsWithANewModel() {
        SaveModel(fDir->File("First.tv12d"));
        SaveModel(fDir->File("Second.tv12d"));
        // The list holds bare names with an empty line between them. The count of 2 shows that the
        // empty line is skipped, and the full paths in Opened that names are taken from the list's
        // folder.
        WriteFileBytesAtomically(fDir->File("runs.tvb"), "First.tv12d\r\n\r\nSecond.tv12d\r\n");
        TDlgBatch dialog(*fHost, *fRunner, &fHost->Window);
        QVERIFY(dialog.SetListFile(fDir->File("runs.tvb")));
        QCOMPARE(dialog.FileList()->count(), 2);
        // The call returns when the whole batch is done, so the checks follow without a wait.
        dialog.RunClick();

        QCOMPARE(fHost->Opened, (std::vector<std::string>{fDir->File("First.tv12d"),
                                                          fDir->File("Second.tv12d")}));
        // The new model comes once after the last file, while Finished counts each run.
        QCOMPARE(fHost->NewModels, 1);
        QCOMPARE(fHost->Finished, 2);
        const std::string log = ReadTextFile(fDir->File("runs.tvm"));
        QVERIFY(log.find("Input file: " + fDir->File("First.tv12d")) != std::string::npos);
        QVERIFY(log.find("Input file: " + fDir->File("Second.tv12d")) != std::string::npos);
        QVERIFY(log.find("The analysis was completed.") != std::string::npos);
        QVERIFY(log.find("Batch run completed: 2 of 2 files") != std::string::npos);
        QVERIFY(std::filesystem::exists(fDir->File("Second.tv12s")));
        // Only the completion reaches the screen.
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(AnyMessageWith(*fMessages, "Batch run completed."));
    }

    void aBatchListThatCannotBeReadIsReported() {
        TDlgBatch dialog(*fHost, *fRunner, &fHost->Window);
        QVERIFY(!dialog.SetListFile(fDir->File("none.tvb")));
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(dialog.ListFile().empty());
    }

private:
    // Members are destroyed in reverse order, so the runner, declared last, goes before the host
    // it refers to.
    std::unique_ptr<TTempDir> fDir;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TFakeRunHost> fHost;
    std::unique_ptr<TAnalysisRunner> fRunner;
};

// The macro supplies main with the application object that widgets need. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(AnalysisRunTest)
#include "AnalysisRunTest.moc"
