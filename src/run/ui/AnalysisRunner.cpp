#include "run/ui/AnalysisRunner.h"

#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "run/EngineCall.h"
#include "run/RunChecks.h"
#include "run/RunMomentCurvature.h"
#include "run/RunStatusFile.h"
#include "run/ui/DlgRunAnalysis.h"
#include "run/ui/RunHost.h"
#include "run/ui/RunThread.h"
#include "tables/MainTables.h"

namespace {

constexpr char kCheckAgain[] = "\rPlease check input data and run again";
constexpr char kOpenNotes[] = "\r\rOpen the run notes?";
constexpr char kRunActive[] =
    "An analysis is running.\rPlease wait until it ends or stop it, and try again";

} // namespace

TAnalysisRunner::TAnalysisRunner(IRunHost& host, QObject* parent)
    : QObject(parent), fHost(host), fLibraryPath(TEngineCall::DefaultLibraryPath()) {}

TAnalysisRunner::~TAnalysisRunner() {
    // The engine cannot be interrupted but by its control file: ask it to
    // stop and wait for it, so that the library outlives the call.
    if (fThread && fThread->isRunning()) {
        fCall->RequestStop();
        fThread->wait();
    }
}

TDlgRunAnalysis* TAnalysisRunner::RunWindow() const {
    return fWindow;
}

bool TAnalysisRunner::Start(bool showMessages) {
    if (fActive) {
        ShowError(kRunActive);
        return false;
    }
    fShowMessages = showMessages;
    // A batch runs as listed; a user is first told what the engine will refuse.
    if (showMessages && !ConfirmRefusals())
        return false;
    if (!Prepare())
        return false;
    auto call = std::make_unique<TEngineCall>(fLibraryPath, EngineFileNamesOf(*GroupData));
    if (!call->Load()) {
        ShowError(call->Error() + "\rPlease check the installation of the program and try again");
        return false;
    }
    fCall = std::move(call);
    ClearRunStatus(MainTables());
    fActive = true;
    fHost.RunActiveChanged(true);

    fWindow = new TDlgRunAnalysis(fCall->Names().Companion('c'), fCall->Names().Companion('y'),
                                  fHost.RunParent());
    fWindow->setWindowModality(Qt::WindowModal);
    fWindow->show();

    fThread = new TRunThread(*fCall, this);
    // Queued: the end is handled on this (the user interface) thread.
    connect(fThread, &TRunThread::RunEnded, this, &TAnalysisRunner::RunEnded,
            Qt::QueuedConnection);
    fThread->start();
    return true;
}

bool TAnalysisRunner::ConfirmRefusals() {
    if (!GroupData)
        return true;
    const std::vector<std::string> lines = RunCheckLines(*GroupData, MainTables());
    return lines.empty() || fHost.RunDespiteRefusals(lines);
}

bool TAnalysisRunner::ComputeMomentCurvature() {
    if (fActive) {
        ShowError(kRunActive);
        return false;
    }
    return Prepare();
}

// Before the engine: the model saved, its name checked, the curves of the
// nonlinear sections computed and the model saved again with them.
bool TAnalysisRunner::Prepare() {
    return SaveForRun() && ComputeSectionCurves();
}

bool TAnalysisRunner::SaveForRun() {
    if (!GroupData || !fHost.SaveModelForRun())
        return false;
    // The names of the run follow the name the model was saved under.
    GroupData->GetFilenames();
    const std::string refusal = InputNameRefusal(*GroupData);
    if (!refusal.empty()) {
        ShowError(refusal);
        return false;
    }
    return true;
}

bool TAnalysisRunner::ComputeSectionCurves() {
    if (!AnyNonlinearSections(MainTables()))
        return true;
    return ComputeRunMomentCurvature(*GroupData, MainTables(), true) && fHost.SaveModelForRun();
}

void TAnalysisRunner::RunEnded(int koderel) {
    fThread->wait();
    const std::string threadError = fThread->Error();
    fThread->deleteLater();
    fThread = nullptr;
    // Closing would ask the engine to stop again (reject); the window is
    // simply put away.
    if (fWindow) {
        fWindow->hide();
        fWindow->deleteLater();
    }

    fEnd = TRunEnd{};
    fEnd.Model = GroupData.get();
    fEnd.koderel = koderel;
    fEnd.ShowMessages = fShowMessages;
    std::string statusError;
    const bool statusRead =
        ReadRunStatus(fCall->Names().Companion('s'), fEnd.Status, statusError);
    if (statusRead) {
        ApplyRunStatus(MainTables(), fEnd.Status);
        ReadRunResults(fEnd);
    }
    fNotes.clear();
    try {
        fNotes = ReadTextFile(fCall->Names().Companion('r'));
    } catch (const std::exception&) {
        // No notes: the end message names the loadings without fractions.
    }
    fCall->DeleteTemporaryFiles();
    fCall.reset();

    fMessage = koderel < 0 ? "The analysis could not be started:\r" + threadError + kCheckAgain
                           : EndMessage(koderel, statusRead, statusError);
    fActive = false;
    fHost.RunActiveChanged(false);
    fHost.RunFinished(fEnd);
    if (fShowMessages)
        ShowEndMessage(koderel);
    emit Finished();
}

void TAnalysisRunner::ShowEndMessage(int koderel) {
    const TRunStatus& s = fEnd.Status;
    // What the engine left out or solved in part, the notes say why.
    if (!fNotes.empty() && (s.NotPerformed() > 0 || s.SolvedInPart() > 0)) {
        if (AskUser(fMessage + kOpenNotes, TMessageButtons::YesNo) == TMessageAnswer::Yes)
            fHost.ShowRunNotes();
        return;
    }
    if (koderel == static_cast<int>(TEngineResult::Completed) ||
        koderel == static_cast<int>(TEngineResult::Stopped))
        ShowInformation(fMessage);
    else
        ShowError(fMessage);
}

std::string TAnalysisRunner::EndMessage(int koderel, bool statusRead,
                                        const std::string& statusError) const {
    std::string text = EngineResultText(koderel);
    if (koderel == static_cast<int>(TEngineResult::Stopped))
        text = "The analysis was stopped by the user.";
    if (!statusRead && !statusError.empty())
        return text + "\rThe status file of the run cannot be read: " + statusError + "." +
               kCheckAgain;
    if (!statusRead)
        return text + "\rThe engine wrote no status file." + kCheckAgain;
    const TRunStatus& s = fEnd.Status;
    text += "\r" + IntToText(s.Analysed()) + " of " +
            IntToText(static_cast<long long>(s.Cases.size() + s.Combinations.size())) +
            " load cases and combinations analysed.";
    if (s.NotPerformed() > 0)
        text += "\r" + IntToText(s.NotPerformed()) + " not performed (" + NotPerformedNames(s) +
                "): the processor run notes say why.";
    if (s.SolvedInPart() > 0)
        text += "\r" + IntToText(s.SolvedInPart()) + " solved in part (" +
                SolvedInPartNames(s, fNotes) + "): the processor run notes say why.";
    if (koderel != static_cast<int>(TEngineResult::Completed) &&
        koderel != static_cast<int>(TEngineResult::Stopped))
        text += kCheckAgain;
    return text;
}
