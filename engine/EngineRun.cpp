/*
 * Takes one run from the list of file names to the finished files and turns what happens on the
 * way into a result code. RunEngine reads the input into a model, derives the analysis model from
 * it, runs the analysis and hands the outcome to one writer after another. What the input reader
 * says is caught by a temporary message sink and travels in a single list to the notes. A stop
 * before reading, an unreadable input or an exception leaves through EndEarly, which writes notes
 * and status without a model.
 */
#include "EngineRun.h"

#include "EngineAnalysis.h"
#include "GeneratedCurves.h"
#include "ModelReading.h"
#include "ResultsFile.h"
#include "RunControl.h"
#include "RunFiles.h"
#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <exception>
#include <filesystem>
#include <mutex>
#include <vector>

namespace {

// Keeps what the reader of the input file would have shown, for the notes.
class TCollectingSink : public IMessageSink {
public:
    TCollectingSink() : fPrevious(SetMessageSink(this)) {}
    // Puts back the sink found at construction, so nested sinks have to end in the reverse order
    // of their creation.
    ~TCollectingSink() override { SetMessageSink(fPrevious); }
    TCollectingSink(const TCollectingSink&) = delete;
    TCollectingSink& operator=(const TCollectingSink&) = delete;

    void Show(TMessageKind, const std::string& text) override {
        const std::lock_guard lock(fMutex);
        fMessages.push_back(text);
    }
    // Nobody is there to answer, so the question is recorded like a message and answered at once:
    // Ok where that is the one button, No for any other set.
    TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) override {
        Show(TMessageKind::Information, text);
        return buttons == TMessageButtons::Ok ? TMessageAnswer::Ok : TMessageAnswer::No;
    }
    // Returns a copy, which outlives the sink.
    std::vector<std::string> Messages() const {
        const std::lock_guard lock(fMutex);
        return fMessages;
    }

private:
    mutable std::mutex fMutex;
    std::vector<std::string> fMessages;
    // Declared last: its initialiser registers this object as the sink, and by then the mutex and
    // the list that Show needs exist.
    IMessageSink* fPrevious;
};

// The files of the run, from the list.
struct TRunFiles {
    std::string Input, Results, Status, Notes, Output, Summary, Control, Progress, Plot;

    explicit TRunFiles(const TEngineFileNames& names)
        : Input(names.Input), Results(names.Companion('a')), Status(names.Companion('s')),
          Notes(names.Companion('r')), Output(names.Companion('o')),
          Summary(names.Companion('t')), Control(names.Companion('y')),
          Progress(names.Companion('c')), Plot(names.Companion('p')) {}

    // Control, Progress and Plot are not asked for, so a list without them does not keep the run
    // from starting.
    bool Complete() const {
        return !Input.empty() && !Results.empty() && !Status.empty() && !Notes.empty() &&
               !Output.empty() && !Summary.empty();
    }
};

// The generated curves of the run, or no plot-data file at all, so that an
// older run's curves never pass for this one's.
void WritePlotData(const std::string& path, const TAnalysisModel& model) {
    if (path.empty())
        return;
    if (model.Refusal.empty() && !(model.AxialCurvePiles.empty() && model.TorqueCurvePiles.empty())) {
        WritePlotDataFile(path, ComputeGeneratedCurves(model));
        return;
    }
    // The overload with an error code does not throw on a failed removal, so a plot file that is
    // absent or cannot be deleted does not turn a finished run into a failed one.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// The status and notes of a run that ended before it analysed anything.
TEngineResult EndEarly(const TRunFiles& files, TRunState state,
                       const std::vector<std::string>& messages, TEngineResult result) {
    // The null model and outcome tell both writers that there is nothing analysed to report. A
    // file error is swallowed here so that the caller still gets the result code.
    try {
        WriteNotesFile(files.Notes, files.Input, nullptr, nullptr, state, messages);
        WriteStatusFile(files.Status, nullptr, nullptr, state);
    } catch (const EFileError&) {
        // Nothing more can be told.
    }
    return result;
}

} // namespace

TEngineResult RunEngine(const TEngineFileNames& names) {
    const TRunFiles files(names);
    // Leaves before any file is touched; the return code is the sole sign of this case.
    if (!files.Complete())
        return TEngineResult::NamesFileMissing;
    TRunControl control(files.Control, files.Progress);
    // Lives outside the try block so that the handler can add the error to what the reader already
    // said.
    std::vector<std::string> messages;
    try {
        control.Progress(0, "Reading the input file");
        // Until the last status is written the file says Started, so a run that dies in between is
        // not taken for a finished one.
        WriteStatusFile(files.Status, nullptr, nullptr, TRunState::Started);
        if (control.StopRequested())
            return EndEarly(files, TRunState::Stopped, messages, TEngineResult::Stopped);

        std::unique_ptr<TGroupData> model;
        {
            // The block limits the sink to the reading: the messages are copied out before it
            // ends, and the previous sink returns even when the reader throws.
            TCollectingSink sink;
            model = TGroupData::CreateFromFile(files.Input, 0);
            messages = sink.Messages();
        }
        // A file whose upgrade failed opens no model at all.
        if (!model || !model->FileReadCompletely) {
            messages.push_back(model ? "The input file could not be read completely."
                                     : "The input file could not be read into a model.");
            return EndEarly(files, TRunState::Failed, messages, TEngineResult::InputUnreadable);
        }

        const TAnalysisModel analysisModel = ReadAnalysisModel(*model, MainTables());
        // Keeps references to the model and the control, so both must outlive it.
        TEngineAnalysis analysis(analysisModel, control);
        // A stop does not skip the writers below; they run on the outcome as it stands, and its
        // Stopped flag then picks the state and the result code.
        analysis.Run();
        WriteResultsFile(files.Results, analysisModel, analysis, control);
        control.Progress(90, "Writing the reports");
        WriteOutputReport(files.Output, files.Input, analysisModel, analysis, control);
        WriteSummaryReport(files.Summary, files.Input, analysisModel, analysis);
        WritePlotData(files.Plot, analysisModel);
        const TRunOutcome& outcome = analysis.Outcome();
        const TRunState state = outcome.Stopped ? TRunState::Stopped : TRunState::Completed;
        WriteNotesFile(files.Notes, files.Input, &analysisModel, &outcome, state, messages);
        WriteStatusFile(files.Status, &analysisModel, &outcome, state);
        control.Progress(100, outcome.Stopped ? "Stopped" : "Completed");
        control.Flush();
        return outcome.Stopped ? TEngineResult::Stopped : TEngineResult::Completed;
    } catch (const std::exception& error) {
        // Also reached when a writer throws, so files finished before the failure can lie beside a
        // Failed status.
        messages.push_back(std::string("The analysis failed: ") + error.what());
        return EndEarly(files, TRunState::Failed, messages, TEngineResult::Failed);
    }
}
