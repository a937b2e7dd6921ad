/*
 * Runs the whole analysis in a fixed order: pile stiffnesses, cap assembly, load cases,
 * combinations, then envelopes. Every result lands in fOutcome as a status with a note, so a
 * refused case does not end the run. Combinations are not solved again but summed from the stored
 * case responses, which is why all cases come first. A stop request is looked at before each pile
 * and each case.
 */
#include "EngineAnalysis.h"

#include "RunControl.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

constexpr char kSwitchedOff[] = "it is set not to be analysed (Run Analysis? no)";

// The share of the progress bar the piles take; the cases take the rest up to
// kAnalysedPercent, the writing of the files the remainder.
constexpr int kPilesPercent = 40;
constexpr int kAnalysedPercent = 70;

} // namespace

std::string NotAnalysedNote(const std::string& what, const std::string& reason) {
    return what + ": not analysed: " + reason + ".";
}

TEngineAnalysis::TEngineAnalysis(const TAnalysisModel& model, TRunControl& control)
    : fModel(model), fControl(control), fGroup(std::make_unique<TGroupAnalysis>(model)) {
    // One outcome per case and combination, at the same index as in the model; the analysis
    // methods index both lists with one number.
    fOutcome.Cases.resize(model.Cases.size());
    fOutcome.Combs.resize(model.Combs.size());
    fOutcome.CaseEnvelope.Requested = model.CaseEnvelopes;
    fOutcome.CombEnvelope.Requested = model.CombEnvelopes;
}

void TEngineAnalysis::RefuseAll(const std::string& note) {
    for (TCaseOutcome& c : fOutcome.Cases) {
        c.Status = RunStatus::NotPerformed;
        c.Note = note;
    }
    for (TCombOutcome& c : fOutcome.Combs) {
        c.Status = RunStatus::NotPerformed;
        c.Note = note;
    }
    for (TEnvelopeOutcome* e : {&fOutcome.CaseEnvelope, &fOutcome.CombEnvelope}) {
        e->Status = RunStatus::NotPerformed;
        e->Note = note;
    }
}

// Only entries still waiting are marked: cases finished before the stop keep their status and
// results.
void TEngineAnalysis::MarkStopped() {
    fOutcome.Stopped = true;
    for (TCaseOutcome& c : fOutcome.Cases)
        if (c.Status == RunStatus::NotAnalysed) {
            c.Status = RunStatus::NotPerformed;
            c.Note = StoppedNote;
        }
    for (TCombOutcome& c : fOutcome.Combs)
        if (c.Status == RunStatus::NotAnalysed) {
            c.Status = RunStatus::NotPerformed;
            c.Note = StoppedNote;
        }
}

// False means stopped by request and nothing else. A refused model or a pile that cannot be
// analysed returns true, with the reason in the notes.
bool TEngineAnalysis::Run() {
    if (!fModel.Refusal.empty()) {
        RefuseAll(fModel.Refusal);
        return true;
    }
    if (!BuildGroup()) {
        MarkStopped();
        return false;
    }
    // BuildGroup also returns true when a pile failed; RefuseAll has then already written every
    // note, and there is no assembled cap to solve with.
    if (!fGroupBuilt)
        return true;
    const int cases = static_cast<int>(fModel.Cases.size());
    const int combs = static_cast<int>(fModel.Combs.size());
    for (int i = 0; i < cases; ++i) {
        if (fControl.StopRequested()) {
            MarkStopped();
            return false;
        }
        // Integer shares of the 30 percent between the piles and the writing: with 3 cases and 1
        // combination, the third case reports 40 + 30 * 2 / 4 = 55.
        fControl.Progress(kPilesPercent + (kAnalysedPercent - kPilesPercent) * i /
                                              std::max(1, cases + combs),
                          "Load case " + IntToText(i + 1));
        AnalyseCase(i);
    }
    for (int i = 0; i < combs; ++i)
        AnalyseComb(i);
    // An envelope spans the analysed cases or combinations.
    auto envelope = [](TEnvelopeOutcome& e, bool any) {
        if (!e.Requested)
            return;
        e.Status = any ? RunStatus::Analysed : RunStatus::NotPerformed;
        if (!any)
            e.Note = "no case of it was analysed";
    };
    bool anyCase = false, anyComb = false;
    for (const TCaseOutcome& c : fOutcome.Cases)
        anyCase = anyCase || c.Status == RunStatus::Analysed;
    for (const TCombOutcome& c : fOutcome.Combs)
        anyComb = anyComb || c.Status == RunStatus::Analysed;
    envelope(fOutcome.CaseEnvelope, anyCase);
    envelope(fOutcome.CombEnvelope, anyComb);
    return true;
}

bool TEngineAnalysis::BuildGroup() {
    const int piles = fGroup->PileCount();
    for (int p = 0; p < piles; ++p) {
        if (fControl.StopRequested())
            return false;
        fControl.Progress(kPilesPercent * p / std::max(1, piles), "Pile stiffness");
        if (const auto failure = fGroup->BuildPile(p)) {
            // One failed pile refuses everything, since all cases are solved on the same group.
            RefuseAll("pile " + IntToText(fModel.Piles[p].Number) + " cannot be analysed: " +
                      *failure);
            return true;
        }
    }
    // Runs only once every pile is built; fGroupBuilt then lets Run go on to the cases.
    fGroup->AssembleCap();
    fGroupBuilt = true;
    return true;
}

void TEngineAnalysis::AnalyseCase(int index) {
    const TCaseSpec& spec = fModel.Cases[index];
    TCaseOutcome& outcome = fOutcome.Cases[index];
    if (!spec.Refusal.empty()) {
        outcome.Status = RunStatus::NotPerformed;
        outcome.Note = spec.Refusal;
        return;
    }
    // Solved before the Run switch is looked at, because a combination may use a case that is
    // switched off: AnalyseComb asks for Response.Solved, not for the status.
    outcome.Response = fGroup->Solve(spec.Loading);
    if (!outcome.Response.Solved) {
        outcome.Status = RunStatus::NotPerformed;
        outcome.Note = outcome.Response.Failure;
        return;
    }
    if (!spec.Run) {
        outcome.Status = RunStatus::NotPerformed;
        outcome.Note = kSwitchedOff;
        return;
    }
    outcome.Status = RunStatus::Analysed;
    AnalysePushOver(spec, outcome);
    AnalyseStiffness(spec, outcome);
}

// Each step scales the case's original loading, not the previous step's, so factors do not
// accumulate. With a factor of 1.5 a component of 200 becomes 300, while one marked constant keeps
// its value. A step that fails is stored as not performed and the next factor is still tried.
void TEngineAnalysis::AnalysePushOver(const TCaseSpec& spec, TCaseOutcome& outcome) {
    if (!spec.PushOver.Active)
        return;
    for (double factor : spec.PushOver.Factors) {
        TCapLoading scaled = spec.Loading;
        for (int c = 0; c < 6; ++c)
            if (!spec.PushOver.Constant[c])
                scaled.Value[c] *= factor;
        TStepOutcome step;
        step.Factor = factor;
        step.Response = fGroup->Solve(scaled);
        step.Status = step.Response.Solved ? RunStatus::Analysed : RunStatus::NotPerformed;
        outcome.Steps.push_back(std::move(step));
    }
}

void TEngineAnalysis::AnalyseStiffness(const TCaseSpec& spec, TCaseOutcome& outcome) {
    const TStiffnessRequest& request = spec.Stiffness;
    TStiffnessOutcome& result = outcome.Stiffness;
    if (request.Method == TStiffnessRequest::TMethod::None)
        return;
    result.Requested = true;
    result.Method = request.Method;
    result.Factors = request.Factors;
    if (!request.Refusal.empty()) {
        result.Status = RunStatus::NotPerformed;
        result.Note = request.Refusal;
        return;
    }
    std::string failure;
    const auto flexibility = fGroup->Flexibility(failure);
    if (!flexibility) {
        result.Status = RunStatus::NotPerformed;
        result.Note = failure;
        return;
    }
    // Linear piles: the secant flexibility is the same at every load level.
    result.Flexibility = *flexibility;
    // The diagonal choice inverts each flexibility term alone, which is not the diagonal of the
    // full stiffness. For a flexibility of 2 on the diagonal and 1 beside it, it gives 1 / 2 =
    // 0.5, where the full inverse has 2 / 3. The other choice copies the group's own cap
    // stiffness.
    if (request.Invert) {
        result.HasStiffness = true;
        const std::vector<int>& components = CapComponents(fModel.ThreeD);
        for (int i : components)
            for (int j : components)
                result.Stiffness[i][j] =
                    request.DiagonalOnly ? (i == j ? 1.0 / result.Flexibility[i][i] : 0.0)
                                         : fGroup->CapStiffness()[i][j];
    }
    if (request.TargetDeflection) {
        const int c = request.TargetComponent;
        const double moved = c >= 0 ? outcome.Response.CapDisplacement[c] : 0.0;
        // A negative component means no target direction, so it is tested before it can serve as
        // an index; a zero movement would divide by zero below.
        if (c < 0 || moved == 0.0) {
            result.Status = RunStatus::NotPerformed;
            result.Note = "the case's loading does not move the cap in the target component";
            return;
        }
        // The response is linear, so loads scale as the movement does. If the case moves the cap
        // by 10 and the target is 25, a factor of 0.5 gives 0.5 * 25 / 10 = 1.25, which moves it
        // by 12.5.
        for (double factor : request.Factors)
            result.LoadScales.push_back(factor * request.TargetValue / moved);
    }
    result.Status = RunStatus::Analysed;
}

void TEngineAnalysis::AnalyseComb(int index) {
    const TCombSpec& spec = fModel.Combs[index];
    TCombOutcome& outcome = fOutcome.Combs[index];
    auto refuse = [&](const std::string& note) {
        outcome.Status = RunStatus::NotPerformed;
        outcome.Note = note;
    };
    if (!spec.Refusal.empty())
        return refuse(spec.Refusal);
    if (!spec.Run)
        return refuse(kSwitchedOff);
    // The sum is built aside and moved into the outcome only when every case has been added, so a
    // refused combination carries no partial response.
    TGroupResponse sum;
    sum.States.resize(fModel.Piles.size());
    for (const auto& [number, factor] : spec.Cases) {
        // Case numbers count from 1: number 1 reads Cases[0]. They must lie within the model's
        // cases.
        const TCaseOutcome& c = fOutcome.Cases[number - 1];
        if (!c.Response.Solved)
            return refuse("it uses load case " + IntToText(number) + ", which cannot be analysed");
        sum.Add(c.Response, factor);
    }
    sum.Solved = true;
    outcome.Response = std::move(sum);
    outcome.Status = RunStatus::Analysed;
}
