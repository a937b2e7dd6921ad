/*
 * Writes the results of an analysis as lines of keywords and numbers: a header, the load cases,
 * the combinations and the envelopes of each. Write drives the order and passes every case,
 * combination and envelope through Guarded, which builds it in a block of its own and appends it
 * only when complete. A stop request makes the inner writers return false, and from then on the
 * blocks are marked not performed in the shared outcome, so the statuses held in memory agree with
 * the file. The text is gathered in memory and goes to the path at the end.
 */
#include "ResultsFile.h"

#include "EngineAnalysis.h"
#include "RunControl.h"
#include "TextBlock.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Writing moves the progress from the first of these values towards the second, shared evenly
// among the cases and combinations.
constexpr int kWritingPercent = 70;
constexpr int kWrittenPercent = 90;

std::string Int(int value) {
    return IntToText(value);
}

// The components of the pile heads in the files: global X, Y, Z, RX, RY, RZ
// in three dimensions, X, Y, RZ in two (the same positions in local axes).
const std::vector<int>& HeadComponents(bool threeD) {
    return CapComponents(threeD);
}

class TResultsWriter {
public:
    TResultsWriter(const TAnalysisModel& model, TEngineAnalysis& analysis, TRunControl& control)
        : m(model), a(analysis), fControl(control), fGroup(analysis.Group()) {}

    void Write(TTextBlock& out);

private:
    int Ndof() const { return m.ThreeD ? 6 : 3; }
    // Four groups of components, the stress twice, and the tip's force and displacement: 28 values
    // in three dimensions, 16 in two. It must match what HeadRow pushes, because Envelopes sizes
    // its rows by this and fills them by HeadRow's index.
    int HeadValues() const { return 4 * Ndof() + 4; }
    bool Stop();

    void Header(TTextBlock& out) const;
    // A block of results: the cap, then the pile heads and the values along
    // the piles when the printing code asks for them. False when a stop came.
    bool Response(TTextBlock& out, const TGroupResponse& response, int printCode);
    void Cap(TTextBlock& out, const TVector6& displacement, const TVector6& force) const;
    std::vector<double> HeadRow(const TPileHeadResult& head) const;
    void HeadLine(TTextBlock& out, int pile, const std::vector<double>& values) const;
    // "REDUCTION FACTORS <piles>", then per pile its P and Y factor.
    void Factors(TTextBlock& out) const;
    void AlongHeader(TTextBlock& out, int pile) const;
    void AlongRow(TTextBlock& out, int pile, const TStationRow& row) const;

    // The heading lines of a block; True when its results follow.
    bool BlockStart(TTextBlock& out, const std::string& key, int number, const std::string& name,
                    int status, int printCode) const;
    bool Case(TTextBlock& out, int index);
    void Stiffness(TTextBlock& out, const TStiffnessOutcome& stiffness) const;
    bool Comb(TTextBlock& out, int index);
    // The minimum and maximum envelopes of the analysed responses.
    bool Envelopes(TTextBlock& out, const std::vector<const TGroupResponse*>& members,
                   const TEnvelopeOutcome& outcome, int printCode, const std::string& key,
                   const std::string& what);
    void Guarded(TTextBlock& out, int& status, std::string& note,
                 const std::function<bool(TTextBlock&)>& write);

    // All held by reference, so they must outlive the writer. The analysis is not const because
    // Guarded changes statuses and notes in its outcome.
    const TAnalysisModel& m;
    TEngineAnalysis& a;
    TRunControl& fControl;
    const TGroupAnalysis& fGroup;
};

// Asked before each pile's station rows, which make up the bulk of a block. Caps, heads and
// foundation stiffness are written without asking.
bool TResultsWriter::Stop() {
    return fControl.StopRequested();
}

void TResultsWriter::Header(TTextBlock& out) const {
    out.Line("TORVI ENGINE RESULTS");
    out.Line("FORMAT 1");
    out.Line(std::string("ENGINE ") + EngineName);
    out.Line("TITLE " + m.Title);
    out.Line("UNITS " + Int(m.SI ? 2 : 1));
    out.Line("DIMENSION " + Int(m.ThreeD ? 3 : 2));
    out.Line("NDOF " + Int(Ndof()));
    out.Line("PILES " + Int(static_cast<int>(m.Piles.size())));
    // The group is asked for its columns only when it exists; without it every pile reports STRESS
    // 0.
    const bool built = a.HasGroup();
    for (size_t p = 0; p < m.Piles.size(); ++p) {
        const TGroupPile& pile = m.Piles[p];
        const bool stress =
            built && std::ranges::count(fGroup.StationColumns(static_cast<int>(p)),
                                        AlongCol::Stress) > 0;
        out << "PILE " << Int(pile.Number) << " COUNT " << Int(pile.Count) << " INCREMENTS "
            << Int(pile.Spec.Increments) << " LENGTH " << Exact(pile.Spec.Length) << " STRESS "
            << Int(stress ? 1 : 0);
        out.End();
    }
}

void TResultsWriter::Cap(TTextBlock& out, const TVector6& displacement,
                         const TVector6& force) const {
    out << "CAP DISPLACEMENTS";
    // The components are positions in the six-entry vectors, so a two-dimensional model writes
    // three values picked from the same storage.
    for (int c : CapComponents(m.ThreeD))
        out << " " << Exact(displacement[c]);
    out.End();
    out << "CAP FORCES";
    for (int c : CapComponents(m.ThreeD))
        out << " " << Exact(force[c]);
    out.End();
}

// Global displacements, global forces, stress, local displacements, local
// forces, stress, axial force and axial displacement at the tip.
std::vector<double> TResultsWriter::HeadRow(const TPileHeadResult& head) const {
    std::vector<double> values;
    values.reserve(HeadValues());
    const std::vector<int>& components = HeadComponents(m.ThreeD);
    // The order of the pushes is the file's layout: a reader finds values by position alone, so a
    // new value changes HeadValues and the format too.
    for (const TVector6* block : {&head.DispGlobal, &head.ForceGlobal})
        for (int c : components)
            values.push_back((*block)[c]);
    values.push_back(head.Stress);
    for (const TVector6* block : {&head.DispLocal, &head.ForceLocal})
        for (int c : components)
            values.push_back((*block)[c]);
    values.push_back(head.Stress);
    values.push_back(head.TipForce);
    values.push_back(head.TipDisplacement);
    return values;
}

void TResultsWriter::HeadLine(TTextBlock& out, int pile, const std::vector<double>& values) const {
    out << RightCell(Int(m.Piles[pile].Number), 6);
    for (double v : values)
        out << " " << Exact(v);
    out.End();
}

void TResultsWriter::AlongHeader(TTextBlock& out, int pile) const {
    const std::vector<int> columns = fGroup.StationColumns(pile);
    out << "PILE " << Int(m.Piles[pile].Number) << " STATIONS "
        << Int(m.Piles[pile].Spec.Increments + 1) << " COLUMNS "
        << Int(static_cast<int>(columns.size()));
    // The column numbers are written once here, and AlongRow takes the same list in the same
    // order, so the values below can be matched to them.
    for (int c : columns)
        out << " " << Int(c);
    out.End();
}

void TResultsWriter::AlongRow(TTextBlock& out, int pile, const TStationRow& row) const {
    bool first = true;
    for (int c : fGroup.StationColumns(pile)) {
        // The column number indexes the full row, so columns this pile does not report are
        // skipped, not shifted.
        out << (first ? "" : " ") << Short(row[c]);
        first = false;
    }
    out.End();
}

void TResultsWriter::Factors(TTextBlock& out) const {
    const int piles = fGroup.PileCount();
    out.Line("REDUCTION FACTORS " + Int(piles));
    // The two factors go through HeadLine, so these lines start with the pile's number like those
    // of the heads.
    for (int p = 0; p < piles; ++p)
        HeadLine(out, p, {m.Piles[p].ReductionFactors[0], m.Piles[p].ReductionFactors[1]});
}

bool TResultsWriter::Response(TTextBlock& out, const TGroupResponse& response, int printCode) {
    Cap(out, response.CapDisplacement, response.CapForce);
    const int piles = fGroup.PileCount();
    if (PrintsHeads(printCode)) {
        out.Line("PILE HEADS " + Int(piles) + " VALUES " + Int(HeadValues()));
        // The index p stands for the same pile in the model, in the heads and in the rows, so the
        // three must keep one order.
        for (int p = 0; p < piles; ++p)
            HeadLine(out, p, HeadRow(response.Heads[p]));
        Factors(out);
    }
    if (PrintsAlong(printCode)) {
        out.Line("PILES ALONG " + Int(piles));
        for (int p = 0; p < piles; ++p) {
            if (Stop())
                return false;
            // Each pile has its own heading because piles may differ in increments and in columns:
            // one whose fibres are unknown has no stress column.
            AlongHeader(out, p);
            for (const TStationRow& row : response.Rows[p])
                AlongRow(out, p, row);
        }
    }
    return true;
}

void TResultsWriter::Stiffness(TTextBlock& out, const TStiffnessOutcome& s) const {
    const int method = s.Method == TStiffnessRequest::TMethod::Secant ? 1 : 2;
    out.Line("FOUNDATION STIFFNESS METHOD " + Int(method) + " FACTORS " +
             Int(static_cast<int>(s.Factors.size())) + " STATUS " + Int(s.Status));
    // When the stiffness was not analysed, only the heading with its status and the closing line
    // are written.
    if (s.Status == RunStatus::Analysed) {
        const std::vector<int>& components = CapComponents(m.ThreeD);
        for (size_t k = 0; k < s.Factors.size(); ++k) {
            out << "FACTOR " << Int(static_cast<int>(k) + 1) << " " << Exact(s.Factors[k]);
            // The scales may be fewer than the factors; a factor beyond them gets no LOAD SCALE.
            if (k < s.LoadScales.size())
                out << " LOAD SCALE " << Exact(s.LoadScales[k]);
            out.End();
            // Row: a load component; column: a displacement component.
            for (const auto& [name, matrix, present] :
                 {std::tuple{"FLEXIBILITY ", &s.Flexibility, true},
                  std::tuple{"STIFFNESS ", &s.Stiffness, s.HasStiffness}}) {
                // A flexibility may have no stiffness to go with it; its heading is then left out
                // altogether rather than followed by zeros.
                if (!present)
                    continue;
                out.Line(name + Int(Ndof()));
                for (int i : components) {
                    bool first = true;
                    for (int j : components) {
                        out << (first ? "" : " ") << Exact((*matrix)[i][j]);
                        first = false;
                    }
                    out.End();
                }
            }
        }
    }
    out.Line("END FOUNDATION STIFFNESS");
}

bool TResultsWriter::BlockStart(TTextBlock& out, const std::string& key, int number,
                                const std::string& name, int status, int printCode) const {
    out.Line(key + " : " + Int(number));
    out.Line("NAME " + name);
    out.Line("STATUS " + Int(status));
    // Without results the block ends after its status, with no PRINT line. The caller still writes
    // the closing line, so every block is closed.
    if (!RunStatus::HasResults(status))
        return false;
    out.Line("PRINT " + Int(printCode));
    return true;
}

bool TResultsWriter::Case(TTextBlock& out, int index) {
    const TCaseSpec& spec = m.Cases[index];
    TCaseOutcome& outcome = a.Outcome().Cases[index];
    if (BlockStart(out, "LOAD CASE", spec.Number, spec.Name, outcome.Status, spec.PrintCode)) {
        if (!Response(out, outcome.Response, spec.PrintCode))
            return false;
        // The case's own response comes first, then one block per step under the same printing
        // code. Cases without steps get no heading for them.
        if (!outcome.Steps.empty()) {
            out.Line("PUSHOVER STEPS " + Int(static_cast<int>(outcome.Steps.size())));
            for (size_t k = 0; k < outcome.Steps.size(); ++k) {
                const TStepOutcome& step = outcome.Steps[k];
                const std::string number = Int(static_cast<int>(k) + 1);
                out.Line("PUSHOVER STEP " + number + " FACTOR " + Exact(step.Factor) + " STATUS " +
                         Int(step.Status));
                // A step without results keeps its heading and closing line, so the number of
                // steps announced above still holds. A stop inside a step gives up the whole case.
                if (RunStatus::HasResults(step.Status) && !Response(out, step.Response, spec.PrintCode))
                    return false;
                out.Line("END PUSHOVER STEP " + number);
            }
        }
        if (outcome.Stiffness.Requested)
            Stiffness(out, outcome.Stiffness);
    }
    out.Line("END LOAD CASE " + Int(spec.Number));
    return true;
}

bool TResultsWriter::Comb(TTextBlock& out, int index) {
    const TCombSpec& spec = m.Combs[index];
    const TCombOutcome& outcome = a.Outcome().Combs[index];
    // The heading is written by the first operand; a combination without results then skips the
    // response and goes on to its closing line.
    if (BlockStart(out, "LOAD COMB.", spec.Number, spec.Name, outcome.Status, spec.PrintCode) &&
        !Response(out, outcome.Response, spec.PrintCode))
        return false;
    out.Line("END LOAD COMB. " + Int(spec.Number));
    return true;
}

bool TResultsWriter::Envelopes(TTextBlock& out, const std::vector<const TGroupResponse*>& members,
                               const TEnvelopeOutcome& outcome, int printCode,
                               const std::string& key, const std::string& what) {
    constexpr double kBig = std::numeric_limits<double>::max();
    // Both envelopes are built side by side, since one pass over the members gives the minimum and
    // the maximum. They are joined, minimum first, at the end.
    TTextBlock blocks[2];
    const char* const names[2] = {"Minimum Envelope, ", "Maximum Envelope, "};
    for (int e = 0; e < 2; ++e) {
        blocks[e].Line(key + " ENV : " + Int(e + 1));
        blocks[e].Line(std::string("NAME ") + names[e] + what);
        blocks[e].Line("STATUS " + Int(outcome.Status));
    }
    if (outcome.Status == RunStatus::Analysed) {
        for (int e = 0; e < 2; ++e)
            blocks[e].Line("PRINT " + Int(printCode));
        auto keep = [](double& low, double& high, double v) {
            // The limits start at the largest double and its negative, so the first value replaces
            // both: 3 then -2 leaves a low of -2 and a high of 3.
            low = std::min(low, v);
            high = std::max(high, v);
        };
        TVector6 low[2], high[2];
        for (int k = 0; k < 2; ++k) {
            low[k].fill(kBig);
            high[k].fill(-kBig);
        }
        // Index 0 holds displacements and 1 forces. All six components are compared, and Cap picks
        // those of the model.
        for (const TGroupResponse* r : members)
            for (int c = 0; c < 6; ++c) {
                keep(low[0][c], high[0][c], r->CapDisplacement[c]);
                keep(low[1][c], high[1][c], r->CapForce[c]);
            }
        Cap(blocks[0], low[0], low[1]);
        Cap(blocks[1], high[0], high[1]);
        const int piles = fGroup.PileCount();
        if (PrintsHeads(printCode)) {
            for (int e = 0; e < 2; ++e)
                blocks[e].Line("PILE HEADS " + Int(piles) + " VALUES " + Int(HeadValues()));
            for (int p = 0; p < piles; ++p) {
                std::vector<double> lowRow(HeadValues(), kBig), highRow(HeadValues(), -kBig);
                for (const TGroupResponse* r : members) {
                    const std::vector<double> row = HeadRow(r->Heads[p]);
                    // Each value is compared by itself, so one envelope line can mix members: its
                    // largest force and its largest moment may come from different cases and need
                    // not occur together.
                    for (size_t k = 0; k < row.size(); ++k)
                        keep(lowRow[k], highRow[k], row[k]);
                }
                HeadLine(blocks[0], p, lowRow);
                HeadLine(blocks[1], p, highRow);
            }
            // The reduction factors belong to the piles, not to a response, so both envelopes
            // carry the same ones.
            for (int e = 0; e < 2; ++e)
                Factors(blocks[e]);
        }
        if (PrintsAlong(printCode)) {
            for (int e = 0; e < 2; ++e)
                blocks[e].Line("PILES ALONG " + Int(piles));
            std::vector<TStationRow> lowRows, highRows;
            for (int p = 0; p < piles; ++p) {
                if (Stop())
                    return false;
                // Every member must hold this many rows for the pile, because the loop below
                // indexes them without checking.
                const int stations = m.Piles[p].Spec.Increments + 1;
                TStationRow lowFill, highFill;
                lowFill.fill(kBig);
                highFill.fill(-kBig);
                // The buffers are reused from pile to pile; assigning resets both the size and the
                // starting limits, so nothing carries over from the previous pile.
                lowRows.assign(stations, lowFill);
                highRows.assign(stations, highFill);
                for (const TGroupResponse* r : members) {
                    const std::vector<TStationRow>& rows = r->Rows[p];
                    // Resultants are compared as such, not recomputed from the extremes of their
                    // components. The distance is equal in all members, so it comes out unchanged
                    // in both envelopes.
                    for (int i = 0; i < stations; ++i)
                        for (int c = 0; c < AlongCol::Count; ++c)
                            keep(lowRows[i][c], highRows[i][c], rows[i][c]);
                }
                for (int e = 0; e < 2; ++e) {
                    AlongHeader(blocks[e], p);
                    for (const TStationRow& row : e == 0 ? lowRows : highRows)
                        AlongRow(blocks[e], p, row);
                }
            }
        }
    }
    for (int e = 0; e < 2; ++e) {
        blocks[e].Line("END " + key + " ENV " + Int(e + 1));
        // Reached only without a stop, so a cut envelope leaves the given block empty.
        out.Append(blocks[e]);
    }
    return true;
}

// The responses of the analysed cases or combinations.
template <class TOutcome>
std::vector<const TGroupResponse*> AnalysedResponses(const std::vector<TOutcome>& outcomes) {
    std::vector<const TGroupResponse*> members;
    // The pointers lead into the outcomes, so the vector must not be resized while they are in
    // use. A status other than Analysed keeps a response out of the envelope, even if its own
    // block shows results.
    for (const TOutcome& o : outcomes)
        if (o.Status == RunStatus::Analysed)
            members.push_back(&o.Response);
    return members;
}

// A block goes into the file only when complete. When a stop cuts it, or came
// before it, what it was to hold is marked not performed and the block of
// that status (which holds no results, so no stop can cut it) goes in.
void TResultsWriter::Guarded(TTextBlock& out, int& status, std::string& note,
                             const std::function<bool(TTextBlock&)>& write) {
    TRunOutcome& outcome = a.Outcome();
    TTextBlock block;
    // After the first stop the writer is no longer tried, so all later blocks go straight to the
    // marking below.
    if (outcome.Stopped || !write(block)) {
        // A case that failed for a reason of its own keeps its status and note; only results or a
        // pending analysis give way to the stop.
        if (RunStatus::HasResults(status) || status == RunStatus::NotAnalysed) {
            status = RunStatus::NotPerformed;
            note = StoppedNote;
        }
        outcome.Stopped = true;
        // The half-written text is dropped. The status is a reference into the outcome that the
        // callback reads, so the second call sees the new value and writes the short block.
        block = TTextBlock();
        write(block);
    }
    out.Append(block);
}

void TResultsWriter::Write(TTextBlock& out) {
    TRunOutcome& outcome = a.Outcome();
    Header(out);
    out.Line("** COMPUTATION RESULTS **");
    const int cases = static_cast<int>(m.Cases.size());
    const int combs = static_cast<int>(m.Combs.size());
    const int blocks = std::max(1, cases + combs);
    auto progress = [&](int block, const std::string& what) {
        // The product is taken before the integer division, which would otherwise give zero. With
        // three cases and one combination the blocks report 70, 75, 80 and 85.
        fControl.Progress(kWritingPercent + (kWrittenPercent - kWritingPercent) * block / blocks,
                          "Writing the results of " + what);
    };
    auto envelopes = [&](const char* heading, TEnvelopeOutcome& envelope,
                         const std::vector<const TGroupResponse*>& members, int printCode,
                         const std::string& key, const std::string& what) {
        // An envelope that was not requested leaves no trace in the file, not even its heading.
        if (!envelope.Requested)
            return;
        out.Line(heading);
        Guarded(out, envelope.Status, envelope.Note, [&](TTextBlock& block) {
            return Envelopes(block, members, envelope, printCode, key, what);
        });
    };

    out.Line("LOAD CASES RESULTS " + Int(cases));
    for (int i = 0; i < cases; ++i) {
        progress(i, "load case " + Int(i + 1));
        TCaseOutcome& c = outcome.Cases[i];
        Guarded(out, c.Status, c.Note, [&](TTextBlock& block) { return Case(block, i); });
    }
    // The members are gathered after the loop above, so they reflect any status that Guarded
    // changed there.
    envelopes("LOAD CASES ENVELOPES", outcome.CaseEnvelope, AnalysedResponses(outcome.Cases),
              m.CaseEnvelopePrint, "LOAD CASE", "Load Cases");
    out.Line("LOAD COMBINATIONS RESULTS " + Int(combs));
    for (int i = 0; i < combs; ++i) {
        // Combinations count on from the cases, so the progress does not fall back.
        progress(cases + i, "load combination " + Int(i + 1));
        TCombOutcome& c = outcome.Combs[i];
        Guarded(out, c.Status, c.Note, [&](TTextBlock& block) { return Comb(block, i); });
    }
    envelopes("LOAD COMBINATIONS ENVELOPES", outcome.CombEnvelope,
              AnalysedResponses(outcome.Combs), m.CombEnvelopePrint, "LOAD COMB.",
              "Load Combinations");
    out.Line("** END OF RESULTS **");
}

} // namespace

void WriteResultsFile(const std::string& path, const TAnalysisModel& model,
                      TEngineAnalysis& analysis, TRunControl& control) {
    // The path is not touched until all text is ready, so a stop while writing still ends in a
    // file with all its headings and its end line.
    TTextBlock out;
    TResultsWriter(model, analysis, control).Write(out);
    out.WriteTo(path);
}
