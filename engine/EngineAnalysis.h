#pragma once

#include "AnalysisModel.h"
#include "GroupAnalysis.h"
#include "NonlinearGroup.h"

#include <memory>
#include <string>
#include <vector>

class TRunControl;

// Status codes of cases, combinations, envelopes, push-over steps and
// stiffness computations, as the status file gives them.
namespace RunStatus {
constexpr int NotAnalysed = 0;
constexpr int Analysed = 1;
// Solved up to a fraction of the load; the results are those of the fraction.
constexpr int Partial = 2;
constexpr int NotPerformed = 9;

// Whether a status comes with results.
inline bool HasResults(int status) {
    return status == Analysed || status == Partial;
}
} // namespace RunStatus

struct TStepOutcome {
    double Factor = 0.0;
    int Status = RunStatus::NotAnalysed;
    std::string Note;
    TGroupResponse Response;
};

struct TStiffnessOutcome {
    bool Requested = false;
    int Status = RunStatus::NotAnalysed;
    std::string Note;
    TStiffnessRequest::TMethod Method = TStiffnessRequest::TMethod::None;
    std::vector<double> Factors;
    // The load scale that meets the target deflection, per factor (elastic
    // springs to a target only).
    std::vector<double> LoadScales;
    TMatrix6 Flexibility{};
    bool HasStiffness = false;
    TMatrix6 Stiffness{};
};

struct TCaseOutcome {
    int Status = RunStatus::NotAnalysed;
    // Why the case was not analysed.
    std::string Note;
    // The case at its loads.
    TGroupResponse Response;
    std::vector<TStepOutcome> Steps;
    TStiffnessOutcome Stiffness;
};

struct TCombOutcome {
    int Status = RunStatus::NotAnalysed;
    std::string Note;
    TGroupResponse Response;
};

struct TEnvelopeOutcome {
    bool Requested = false;
    int Status = RunStatus::NotAnalysed;
    std::string Note;
};

struct TRunOutcome {
    bool Stopped = false;
    std::vector<TCaseOutcome> Cases;
    std::vector<TCombOutcome> Combs;
    TEnvelopeOutcome CaseEnvelope;
    TEnvelopeOutcome CombEnvelope;
};

// The note of whatever a stop left undone.
inline constexpr char StoppedNote[] = "the run was stopped before it was analysed";

// Analyses the model: the piles, every load case with its push-over steps and
// foundation stiffness, every combination as a loading of its own (the sum
// of its cases' loadings times their factors).
// What cannot be analysed gets status 9 with its reason. The group stays for
// the writers of the results.
class TEngineAnalysis {
public:
    TEngineAnalysis(const TAnalysisModel& model, TRunControl& control);

    TRunOutcome& Outcome() { return fOutcome; }
    const TGroupAnalysis& Group() const { return *fGroup; }
    // False when the piles could not be built: no case has results.
    bool HasGroup() const { return fGroupBuilt; }

    // Runs everything; returns False when a stop ended it early.
    bool Run();

private:
    bool BuildGroup();
    void AnalyseCase(int index);
    void AnalysePushOver(const TCaseSpec& spec, TCaseOutcome& outcome);
    void AnalyseStiffness(const TCaseSpec& spec, TCaseOutcome& outcome);
    void AnalyseComb(int index);
    // Solves a loading; its status and, when not fully analysed, the note.
    int Solve(const TCapLoading& loading, const TLoadControl& control, TGroupResponse& response,
              std::string& note);
    void RefuseAll(const std::string& note);
    void MarkStopped();

    const TAnalysisModel& fModel;
    TRunControl& fControl;
    // The linear piles give the foundation stiffness; the nonlinear ones
    // every loading.
    std::unique_ptr<TGroupAnalysis> fGroup;
    std::unique_ptr<TNonlinearGroup> fNonlinear;
    bool fGroupBuilt = false;
    TRunOutcome fOutcome;
};

// The status and note of a case that is not analysed, joined for the notes.
std::string NotAnalysedNote(const std::string& what, const std::string& reason);
