#pragma once

#include "run/RunResultsReading.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class IRunHost;
class TDlgRunAnalysis;
class TEngineCall;
class TRunThread;

// One analysis at a time: the checks and preparation before the run on the
// user interface thread, the engine call on its thread with the run window,
// and the end of the run (status columns, results reading, message) back on
// the user interface thread.
class TAnalysisRunner : public QObject {
    Q_OBJECT
public:
    explicit TAnalysisRunner(IRunHost& host, QObject* parent = nullptr);
    ~TAnalysisRunner() override;

    // The engine library; by default the one beside the program.
    void SetLibraryPath(std::string path) { fLibraryPath = std::move(path); }
    const std::string& LibraryPath() const { return fLibraryPath; }

    // A run is active from Start's success to the end of its Finished.
    bool Active() const { return fActive; }
    // The run window of the active run, nullptr when none.
    TDlgRunAnalysis* RunWindow() const;

    // Saves and checks the model, computes the moment-curvature curves and
    // starts the engine; false, with a message, when the run does not start
    // (showMessages false: the messages of the end of the run are not shown,
    // for a batch run).
    bool Start(bool showMessages = true);

    // The run's moment-curvature step on its own: the model saved and its
    // name checked, the curves of every nonlinear section computed into the
    // bending report and the model saved again with them. False, with a
    // message, when it does not complete or a run is active.
    bool ComputeMomentCurvature();

    // The outcome of the last run.
    const TRunEnd& LastEnd() const { return fEnd; }
    const std::string& LastMessage() const { return fMessage; }

signals:
    // The run has ended and its end has been handled.
    void Finished();

private:
    bool Prepare();
    // The check before a run: true when the engine refuses nothing or the
    // user chose to run anyway.
    bool ConfirmRefusals();
    bool SaveForRun();
    bool ComputeSectionCurves();
    void RunEnded(int koderel);
    // The end-of-run message for the user (and the batch log).
    std::string EndMessage(int koderel, bool statusRead, const std::string& statusError) const;
    // Shows the end message; where loadings were left out or solved in part,
    // it offers to open the run notes.
    void ShowEndMessage(int koderel);

    IRunHost& fHost;
    std::string fLibraryPath;
    // The run notes of the last run, empty when it wrote none.
    std::string fNotes;
    bool fActive = false;
    bool fShowMessages = true;
    std::unique_ptr<TEngineCall> fCall;
    TRunThread* fThread = nullptr;
    QPointer<TDlgRunAnalysis> fWindow;
    TRunEnd fEnd;
    std::string fMessage;
};
