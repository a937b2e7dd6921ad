/*
 * Turns the state and results of a run into four text files: a status file with keyword lines, run
 * notes in plain sentences, a full output report and a one-line-per-loading summary. Each writer
 * gathers its text in a TTextBlock and hands it to the path with one WriteTo call when the text is
 * done. The status and notes writers take the model and the outcome as pointers that may be null,
 * so they also serve a run that has neither yet; the two reports need both and share their layout
 * through TReport. Outcomes are matched to cases, combinations and piles by index, so these lists
 * must keep the same order.
 */
#include "RunFiles.h"

#include "EngineAnalysis.h"
#include "ResultsFile.h"
#include "RunControl.h"
#include "TextBlock.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Int(int value) {
    return IntToText(value);
}

// There is no default label, so a compiler with switch warnings on can point out an enumerator
// added later; a value without a case falls through to FAILED.
const char* StateText(TRunState state) {
    switch (state) {
    case TRunState::Started:
        return "STARTED";
    case TRunState::Completed:
        return "COMPLETED";
    case TRunState::Stopped:
        return "STOPPED";
    case TRunState::Failed:
        return "FAILED";
    }
    return "FAILED";
}

// Gives the words for a status number in the output report. A number without a case reads "error"
// and does not stop the report.
std::string StatusText(int status) {
    switch (status) {
    case RunStatus::NotAnalysed:
        return "not analysed";
    case RunStatus::Analysed:
        return "analysed";
    case RunStatus::Partial:
        return "part of the load solved";
    case RunStatus::NotPerformed:
        return "analysis not performed";
    }
    return "error";
}

// The note of a case, combination or step that was not fully analysed: a
// part of the load solved, or none, or not performed.
std::string OutcomeNote(const std::string& who, int status, const std::string& note) {
    if (status == RunStatus::NotPerformed)
        return NotAnalysedNote(who, note);
    // The final period is added here, so a note is passed without one.
    return who + ": " + note + ".";
}

// What the engine computes, for the notes and the output report.
const char* const kEngineDescription[] = {
    "This is the nonlinear engine of the program. It analyses a rigid pile cap on piles",
    "that are beam-columns with the effect of their axial force on bending (P-delta): each",
    "pile on lateral soil springs k x at the Gauss points of its elements (the p-y modulus",
    "of the layer times the depth below the soil surface, times the p-multiplier over the",
    "y-multiplier), elastic in bending, compression and torsion with its tip fixed, its head",
    "pinned, fixed or sprung to the cap. Each load case, combination (the sum of its cases'",
    "loads) and push-over step is applied in load steps, the cap's movement found by Newton",
    "iterations; a loading solved only in part has status 2 and the results of the fraction",
    "reached. The foundation stiffness is the linear stiffness at the origin, without the",
    "axial force's effect. Whatever needs more than this gets status 9 with its reason below.",
};

} // namespace

// Writes what is known at the time of the call. Without a model there is only the header and END;
// with a model but no outcome every case, step, combination and envelope is listed as not
// analysed; with both, the outcome's own statuses are used. An outcome must hold an entry for each
// case and combination of the model, because it is read by the model's index with no size check.
void WriteStatusFile(const std::string& path, const TAnalysisModel* model,
                     const TRunOutcome* outcome, TRunState state) {
    TTextBlock out;
    out.Line("TORVI ENGINE STATUS");
    out.Line("FORMAT 1");
    out.Line(std::string("RUN ") + StateText(state));
    if (model) {
        out.Line("DIMENSION " + Int(model->ThreeD ? 3 : 2));
        const int cases = static_cast<int>(model->Cases.size());
        out.Line("LOAD CASES " + Int(cases));
        for (int i = 0; i < cases; ++i) {
            const TCaseSpec& spec = model->Cases[i];
            // Null exactly when there is no outcome, and then the status below is NotAnalysed.
            const TCaseOutcome* c = outcome ? &outcome->Cases[i] : nullptr;
            const int status = c ? c->Status : RunStatus::NotAnalysed;
            // The count comes from the model's factors and not from the steps solved, so the
            // number of PUSHOVER lines below equals STEPS even when the run ended early. Factors
            // held by a case whose push-over is not active are not counted.
            const int steps = spec.PushOver.Active
                                  ? static_cast<int>(spec.PushOver.Factors.size())
                                  : 0;
            out << "CASE " << Int(spec.Number) << " STATUS " << Int(status) << " PRINT "
                << Int(spec.PrintCode) << " STEPS " << Int(steps);
            // STIFFNESS appears only when the case asks for it. Its status is the outcome's own
            // once that is marked as requested. Otherwise it follows the case: a case not analysed
            // gives not analysed, and a case with any other status gives not performed.
            if (spec.Stiffness.Method != TStiffnessRequest::TMethod::None)
                out << " STIFFNESS "
                    << Int(c && c->Stiffness.Requested
                               ? c->Stiffness.Status
                               : (status == RunStatus::NotAnalysed ? RunStatus::NotAnalysed
                                                                   : RunStatus::NotPerformed));
            out.End();
            for (int k = 0; k < steps; ++k) {
                // The status of a step the outcome does not cover: not analysed if the case is,
                // else not performed. For example, a case with results, five factors and three
                // steps in the outcome gives steps 1 to 3 their own status and steps 4 and 5
                // status 9.
                int stepStatus = status == RunStatus::NotAnalysed ? RunStatus::NotAnalysed
                                                                  : RunStatus::NotPerformed;
                // The size check comes first because the outcome may hold fewer steps than the
                // model has factors. When the case itself has no results, its steps keep the
                // default even if the outcome lists them.
                if (c && k < static_cast<int>(c->Steps.size()) && RunStatus::HasResults(status))
                    stepStatus = c->Steps[k].Status;
                out.Line("PUSHOVER " + Int(spec.Number) + " STEP " + Int(k + 1) + " FACTOR " +
                         Exact(spec.PushOver.Factors[k]) + " STATUS " + Int(stepStatus));
            }
        }
        const int combs = static_cast<int>(model->Combs.size());
        out.Line("LOAD COMBINATIONS " + Int(combs));
        for (int i = 0; i < combs; ++i) {
            const TCombSpec& spec = model->Combs[i];
            const int status = outcome ? outcome->Combs[i].Status : RunStatus::NotAnalysed;
            out.Line("COMB " + Int(spec.Number) + " STATUS " + Int(status) + " PRINT " +
                     Int(spec.PrintCode));
        }
        // An envelope line is written only if the model asks for that envelope, so a reader cannot
        // count on either line being there.
        if (model->CaseEnvelopes)
            out.Line("ENVELOPE CASES STATUS " +
                     Int(outcome ? outcome->CaseEnvelope.Status : RunStatus::NotAnalysed) +
                     " PRINT " + Int(model->CaseEnvelopePrint));
        if (model->CombEnvelopes)
            out.Line("ENVELOPE COMBINATIONS STATUS " +
                     Int(outcome ? outcome->CombEnvelope.Status : RunStatus::NotAnalysed) +
                     " PRINT " + Int(model->CombEnvelopePrint));
    }
    // Added after everything else, so a reader can tell a complete text by its last line.
    out.Line("END");
    out.WriteTo(path);
}

// Explains the run in sentences: the state, what the engine computes, the messages, then the
// reasons for what was not fully analysed. The model may be null, and then the outcome is not
// looked at; a model without an outcome adds only its own notes.
void WriteNotesFile(const std::string& path, const std::string& inputFile,
                    const TAnalysisModel* model, const TRunOutcome* outcome, TRunState state,
                    const std::vector<std::string>& messages) {
    TTextBlock out;
    out.Line(std::string(EngineName) + ": run notes");
    out.Line("Input file: " + inputFile);
    switch (state) {
    case TRunState::Completed:
        out.Line("The run was completed.");
        break;
    case TRunState::Stopped:
        out.Line("The run was stopped by the user.");
        break;
    // Any state other than completed or stopped is described as failed, Started included.
    default:
        out.Line("The run failed.");
        break;
    }
    out.End();
    for (const char* line : kEngineDescription)
        out.Line(line);
    out.End();
    // Messages are written before the model is tested, so the reason for a failure reaches the
    // file even when there is no model.
    if (!messages.empty()) {
        out.Line("Messages:");
        for (const std::string& message : messages)
            out.Line("  " + message);
        out.End();
    }
    // What follows reads the model, so the file is finished here without one. WriteTo returns
    // nothing, so this return only ends the function after the write.
    if (!model)
        return out.WriteTo(path);
    for (const std::string& note : model->Notes)
        out.Line("Note: " + note);
    if (outcome) {
        for (size_t i = 0; i < model->Cases.size(); ++i) {
            const TCaseSpec& spec = model->Cases[i];
            const TCaseOutcome& c = outcome->Cases[i];
            const std::string who = "Load case " + Int(spec.Number) + " (" + spec.Name + ")";
            // A case that was fully analysed gets no line even if it carries a note, and one with
            // another status gets a line only if it has a note.
            if (!c.Note.empty() && c.Status != RunStatus::Analysed)
                out.Line(OutcomeNote(who, c.Status, c.Note));
            // This goes through the steps in the outcome, unlike the status file, which goes
            // through the model's factors. Steps that the outcome does not hold are therefore not
            // mentioned here.
            for (size_t k = 0; k < c.Steps.size(); ++k) {
                const TStepOutcome& step = c.Steps[k];
                if (step.Status != RunStatus::Analysed)
                    out.Line(OutcomeNote(who + ", push-over step " + Int(int(k) + 1), step.Status,
                                         step.Note));
            }
            // The stiffness has its own status and note, so its reason can appear whether or not
            // the case itself was analysed.
            if (c.Stiffness.Requested && c.Stiffness.Status == RunStatus::NotPerformed)
                out.Line(NotAnalysedNote("The foundation stiffness of " + who, c.Stiffness.Note));
            // The empty test guards the call to back() below, which takes the scale belonging to
            // the last factor.
            if (c.Stiffness.Status == RunStatus::Analysed && !c.Stiffness.LoadScales.empty())
                out.Line("The foundation stiffness of " + who +
                         " is the same at every level of loading; the load is scaled by " +
                         FloatToTextGeneral(c.Stiffness.LoadScales.back(), 6) +
                         " to meet the target deflection at the last factor.");
        }
        for (size_t i = 0; i < model->Combs.size(); ++i) {
            const TCombSpec& spec = model->Combs[i];
            const TCombOutcome& c = outcome->Combs[i];
            if (!c.Note.empty() && c.Status != RunStatus::Analysed)
                out.Line(OutcomeNote("Load combination " + Int(spec.Number) + " (" + spec.Name +
                                         ")",
                                     c.Status, c.Note));
        }
        // An envelope is mentioned only when it was not performed; with any other status the notes
        // stay silent about it.
        if (outcome->CaseEnvelope.Status == RunStatus::NotPerformed)
            out.Line(NotAnalysedNote("The envelopes of the load cases", outcome->CaseEnvelope.Note));
        if (outcome->CombEnvelope.Status == RunStatus::NotPerformed)
            out.Line(NotAnalysedNote("The envelopes of the load combinations",
                                     outcome->CombEnvelope.Note));
    }
    out.WriteTo(path);
}

namespace {

// The layout shared by the output report and the summary. It keeps references and copies nothing,
// so the model and the analysis must outlive it. Its methods are const and add to the text block
// they are given, so the order of the calls is the order of the text.
class TReport {
public:
    TReport(const TAnalysisModel& model, TEngineAnalysis& analysis)
        : m(model), a(analysis), fGroup(analysis.Group()) {}

    void Heading(TTextBlock& out, const std::string& title, const std::string& inputFile) const;
    void Piles(TTextBlock& out) const;
    // A null control turns off the stop check; otherwise a stop can end the response before its
    // tables along the piles are complete.
    void Response(TTextBlock& out, const TGroupResponse& response, int printCode, int increment,
                  TRunControl* control) const;
    void Cap(TTextBlock& out, const TGroupResponse& response) const;
    std::string Units() const {
        return m.SI ? "SI: lengths in m, forces in kN, moments in kN-m"
                    : "English: lengths in in, forces in lbs, moments in lbs-in";
    }

    const TAnalysisModel& m;
    TEngineAnalysis& a;
    const TGroupAnalysis& fGroup;
};

// Shared by headings and figures so that columns line up. The summary adds 7 for the pile number:
// a heading 13 + 7 = 20 wide stands over a figure of 13 and a pile cell of 7.
constexpr int kWidth = 13;

void TReport::Heading(TTextBlock& out, const std::string& title,
                      const std::string& inputFile) const {
    const std::string line = std::string(EngineName) + " - " + title;
    out.Line(line);
    // The rule is made from the finished line, so it fits whatever title and engine name are used.
    out.Line(std::string(line.size(), '='));
    out.Line("Title      : " + m.Title);
    out.Line("Input file : " + inputFile);
    out.Line("Units      : " + Units() + ", rotations in radians");
    out.Line(std::string("Analysis   : ") + (m.ThreeD ? "three" : "two") +
             "-dimensional, rigid cap, linear piles (see the run notes)");
    out.End();
}

void TReport::Piles(TTextBlock& out) const {
    out.Line("PILES (head coordinates, length; fixity of the head z-z and y-y)");
    out << RightCell("Pile", 6) << RightCell("Count", 6);
    for (const char* h : {"Head X", "Head Y", "Head Z", "Length"})
        out << RightCell(h, kWidth);
    out << RightCell("Incr.", 6) << "  Head";
    out.End();
    // Indexed by the numeric value of the head fixity, so the order must match the enumeration: 0
    // pinned, 1 fixed, 2 sprung. A value added there needs a word here, or the lookup reads past
    // the end.
    static const char* const fixity[] = {"pinned", "fixed", "sprung"};
    for (const TGroupPile& pile : m.Piles) {
        out << RightCell(Int(pile.Number), 6) << RightCell(Int(pile.Count), 6);
        for (double v : {pile.Head[0], pile.Head[1], pile.Head[2], pile.Spec.Length})
            out << Cell(v, kWidth);
        out << RightCell(Int(pile.Spec.Increments), 6) << "  "
            << fixity[static_cast<int>(pile.Spec.FixityZZ)];
        // The y-y fixity concerns bending out of the plane, so it is left out in two dimensions.
        if (m.ThreeD)
            out << "/" << fixity[static_cast<int>(pile.Spec.FixityYY)];
        out.End();
    }
    out.End();
}

// Writes two rows under one set of headings. The components are indices into the full
// six-component vectors, so a two-dimensional model picks its entries out of the same arrays and
// no separate layout is needed.
void TReport::Cap(TTextBlock& out, const TGroupResponse& response) const {
    const std::vector<int>& components = CapComponents(m.ThreeD);
    out << LeftCell("  Component", 24);
    for (int c : components)
        out << RightCell(CapComponentName(c), kWidth);
    out.End();
    out << LeftCell("  Cap movement at origin", 24);
    for (int c : components)
        out << Cell(response.CapDisplacement[c], kWidth, 6);
    out.End();
    out << LeftCell("  Load on cap at origin", 24);
    for (int c : components)
        out << Cell(response.CapForce[c], kWidth, 3);
    out.End();
}

// The cap table is always written; the print code decides on the pile heads and the tables along
// the piles. Heads, Rows and the model's piles are read with the same index, so they must be in
// the same order and cover PileCount() piles. The caller must make sure that the response holds
// results.
void TReport::Response(TTextBlock& out, const TGroupResponse& response, int printCode,
                       int increment, TRunControl* control) const {
    Cap(out, response);
    const int piles = fGroup.PileCount();
    const std::vector<int>& components = CapComponents(m.ThreeD);
    if (PrintsHeads(printCode)) {
        out.End();
        out.Line("  Pile heads, local axes (displacements; forces the cap applies)");
        // Both name tables are indexed by component number and not by position in the list of
        // components, so they keep six entries even when fewer columns are printed.
        static const char* const dispNames[] = {"ux", "uy", "uz", "rx", "ry", "rz"};
        static const char* const forceNames[] = {"Axial", "Shear y", "Shear z",
                                                 "Torque", "Moment y", "Moment z"};
        out << RightCell("Pile", 6);
        for (int c : components)
            out << RightCell(dispNames[c], kWidth);
        for (int c : components)
            out << RightCell(forceNames[c], kWidth);
        out.End();
        for (int p = 0; p < piles; ++p) {
            const TPileHeadResult& head = response.Heads[p];
            out << RightCell(Int(m.Piles[p].Number), 6);
            for (int c : components)
                out << Cell(head.DispLocal[c], kWidth, 6);
            for (int c : components)
                out << Cell(head.ForceLocal[c], kWidth, 3);
            out.End();
        }
    }
    if (PrintsAlong(printCode)) {
        using namespace AlongCol;
        // Pairs the index of a value in a station row with its heading. The heading loop and the
        // figure loop both go through this list, so a column added, removed or moved here stays
        // under its own name. There are 11 columns in three dimensions and 7 in two.
        const std::vector<std::pair<int, const char*>> columns =
            m.ThreeD ? std::vector<std::pair<int, const char*>>{{Distance, "Distance"},
                                                               {DispX, "Axial disp."},
                                                               {DispY, "Defl. y"},
                                                               {DispZ, "Defl. z"},
                                                               {MomentZ, "Moment z"},
                                                               {MomentY, "Moment y"},
                                                               {ShearY, "Shear y"},
                                                               {ShearZ, "Shear z"},
                                                               {SoilY, "Soil r. y"},
                                                               {SoilZ, "Soil r. z"},
                                                               {Axial, "Axial force"}}
                     : std::vector<std::pair<int, const char*>>{{Distance, "Distance"},
                                                               {DispX, "Axial disp."},
                                                               {DispY, "Deflection"},
                                                               {MomentZ, "Moment"},
                                                               {ShearY, "Shear"},
                                                               {SoilY, "Soil react."},
                                                               {Axial, "Axial force"}};
        std::vector<TStationRow> rows;
        for (int p = 0; p < piles; ++p) {
            // Asked once per pile, which is cheap because the control spaces out its looks at the
            // file. Once a stop is seen it stays true, so later blocks still get their status, cap
            // and head tables but none along the piles, and the report is still written.
            if (control && control->StopRequested())
                return;
            out.End();
            out.Line("  Along pile " + Int(m.Piles[p].Number) + " (soil reaction per length)");
            for (const auto& [column, name] : columns)
                out << RightCell(name, kWidth);
            out.End();
            rows = response.Rows[p];
            for (size_t i = 0; i < rows.size(); ++i) {
                // Prints every increment-th station and always the last, so the table reaches the
                // end of the pile. With 11 rows and an increment of 4, rows 0, 4, 8 and 10 are
                // printed. The increment must be at least 1, since a remainder by zero is
                // undefined.
                if (i % increment != 0 && i + 1 != rows.size())
                    continue;
                for (const auto& [column, name] : columns)
                    out << Cell(rows[i][column], kWidth, column == Distance ? 3 : 6);
                out.End();
            }
        }
    }
}

} // namespace

// Call this after the analysis has filled its outcome, with an entry for each case and combination
// of the model. The text is held in memory until the end, so its size grows with the number of
// loadings, piles and stations printed.
void WriteOutputReport(const std::string& path, const std::string& inputFile,
                       const TAnalysisModel& model, TEngineAnalysis& analysis,
                       TRunControl& control) {
    TReport report(model, analysis);
    TTextBlock out;
    report.Heading(out, "output report", inputFile);
    report.Piles(out);
    const TRunOutcome& outcome = analysis.Outcome();
    // One layout for cases, push-over steps and combinations: an underlined title, the status with
    // its reason, then the response. The reason is shown only when the loading was not fully
    // analysed. Without results the response is not read, so an unfilled one may be passed.
    auto block = [&](const std::string& who, int status, const std::string& note,
                     const TGroupResponse& response, int printCode, int increment) {
        out.Line(who);
        out.Line(std::string(who.size(), '-'));
        out.Line("  Status " + Int(status) + ": " + StatusText(status) +
                 (status != RunStatus::Analysed && !note.empty() ? " (" + note + ")" : ""));
        if (RunStatus::HasResults(status))
            report.Response(out, response, printCode, increment, &control);
        out.End();
    };
    for (size_t i = 0; i < model.Cases.size(); ++i) {
        const TCaseSpec& spec = model.Cases[i];
        const TCaseOutcome& c = outcome.Cases[i];
        block("LOAD CASE " + Int(spec.Number) + ": " + spec.Name, c.Status, c.Note, c.Response,
              spec.PrintCode, spec.PrintIncrement);
        // A step takes its reason from the failure text of its response. It is given print code 1
        // or 0 and not the case's own code, so of that code only what PrintsCap reports affects
        // the step.
        for (size_t k = 0; k < c.Steps.size(); ++k)
            block("LOAD CASE " + Int(spec.Number) + ", PUSH-OVER STEP " + Int(int(k) + 1) +
                      " (factor " + FloatToTextGeneral(c.Steps[k].Factor, 6) + ")",
                  c.Steps[k].Status, c.Steps[k].Response.Failure, c.Steps[k].Response,
                  PrintsCap(spec.PrintCode) ? 1 : 0, spec.PrintIncrement);
        // This depends on the status of the stiffness alone, so the matrices can appear under a
        // case that has no results itself.
        if (c.Stiffness.Requested && c.Stiffness.Status == RunStatus::Analysed) {
            const std::vector<int>& components = CapComponents(model.ThreeD);
            // Both matrices go through the same printing code, by pointer so that they are not
            // copied. The flexibility is always shown here, the stiffness only when HasStiffness
            // says there is one. The two tuples must have the same type to form one list, which
            // holds because the titles become plain character pointers and both flags are bool.
            for (const auto& [name, matrix, present] :
                 {std::tuple{"Foundation flexibility at the origin (row: load, column: movement)",
                             &c.Stiffness.Flexibility, true},
                  std::tuple{"Foundation stiffness at the origin (row: load, column: movement)",
                             &c.Stiffness.Stiffness, c.Stiffness.HasStiffness}}) {
                if (!present)
                    continue;
                out.Line(std::string("  ") + name);
                for (int r : components) {
                    out << LeftCell("  " + CapComponentName(r), 14);
                    for (int col : components)
                        out << RightCell(Exact((*matrix)[r][col]), 24);
                    out.End();
                }
            }
            out.End();
        }
    }
    for (size_t i = 0; i < model.Combs.size(); ++i) {
        const TCombSpec& spec = model.Combs[i];
        const TCombOutcome& c = outcome.Combs[i];
        block("LOAD COMBINATION " + Int(spec.Number) + ": " + spec.Name, c.Status, c.Note,
              c.Response, spec.PrintCode, spec.PrintIncrement);
    }
    out.WriteTo(path);
}

// Gives each case and combination one line, with no lines for push-over steps. It takes no run
// control, so a stop request does not shorten it.
void WriteSummaryReport(const std::string& path, const std::string& inputFile,
                        const TAnalysisModel& model, TEngineAnalysis& analysis) {
    TReport report(model, analysis);
    TTextBlock out;
    report.Heading(out, "summary", inputFile);
    const std::vector<int>& components = CapComponents(model.ThreeD);
    out.Line("Cap movement at the origin, and the largest pile-head forces (pile number)");
    out << LeftCell("Case/Comb.", 12) << RightCell("Status", 7);
    for (int c : components)
        out << RightCell(CapComponentName(c), kWidth);
    for (const char* h : {"Max. axial", "Max. shear", "Max. moment"})
        out << RightCell(h, kWidth + 7);
    out.End();
    // Writes one line of the table. A loading without results ends after its status, so its
    // response is not read and no figures appear that could be taken for zeros.
    auto line = [&](const std::string& who, int status, const TGroupResponse& response) {
        out << LeftCell(who, 12) << RightCell(Int(status), 7);
        if (!RunStatus::HasResults(status)) {
            out.End();
            return;
        }
        for (int c : components)
            out << Cell(response.CapDisplacement[c], kWidth, 6);
        // The largest magnitudes of the axial force, the shear and the moment
        // at the pile heads, with their signs.
        double extreme[3] = {0, 0, 0};
        // Zero means that no pile has been taken yet, which relies on pile numbers not being zero.
        // The first pile is thus always taken, and a group with no force at all shows the first
        // pile's number and not (0).
        int where[3] = {0, 0, 0};
        for (size_t p = 0; p < response.Heads.size(); ++p) {
            const TVector6 f = response.Heads[p].ForceLocal;
            // The axial force keeps its sign, while shear and moment are resultants of their y and
            // z parts and so are never negative: shears of 3 and 4 give 5. The three maxima are
            // found separately and may belong to different piles.
            const double values[3] = {f[0], std::hypot(f[1], f[2]), std::hypot(f[4], f[5])};
            for (int k = 0; k < 3; ++k)
                if (std::abs(values[k]) > std::abs(extreme[k]) || where[k] == 0) {
                    // Magnitudes are compared but the signed value is kept: axial forces of -120
                    // in pile 1 and 90 in pile 2 show -120 (1). The comparison is strict, so on a
                    // tie the earlier pile stays.
                    extreme[k] = values[k];
                    where[k] = model.Piles[p].Number;
                }
        }
        for (int k = 0; k < 3; ++k) {
            std::string pile(1, '(');
            pile += Int(where[k]);
            pile += ')';
            out << Cell(extreme[k], kWidth, 3) << RightCell(pile, 7);
        }
        out.End();
    };
    const TRunOutcome& outcome = analysis.Outcome();
    for (size_t i = 0; i < model.Cases.size(); ++i)
        line("Case " + Int(model.Cases[i].Number), outcome.Cases[i].Status,
             outcome.Cases[i].Response);
    for (size_t i = 0; i < model.Combs.size(); ++i)
        line("Comb. " + Int(model.Combs[i].Number), outcome.Combs[i].Status,
             outcome.Combs[i].Response);
    out.End();
    out.Line("Status 1: analysed; 2: part of the load solved (the run notes say how much); 9: not "
             "performed (the run notes say why); 0: not analysed.");
    out.WriteTo(path);
}
