#pragma once

#include "AnalysisModel.h"
#include "PileModel.h"

#include <optional>
#include <string>
#include <vector>

// The results at the head of one pile: displacements with the pile's own
// rotations and the forces the cap applies, in local and global axes.
struct TPileHeadResult {
    TVector6 DispLocal{};
    TVector6 ForceLocal{};
    TVector6 DispGlobal{};
    TVector6 ForceGlobal{};
    bool HasStress = false;
    double Stress = 0.0;
    // Axial displacement and axial force at the tip.
    double TipDisplacement = 0.0;
    double TipForce = 0.0;
};

// The response of the group to one loading: the cap's movement at the origin,
// the load applied to the cap there (what the piles carry together), and per
// pile its head and the rows along it. A loading solved only in part keeps
// the response of the last fraction reached.
struct TGroupResponse {
    bool Solved = false;
    // The share of the loading solved (1 when Solved and not Partial).
    bool Partial = false;
    double Fraction = 0.0;
    // Why the loading could not be solved, or was solved only in part.
    std::string Failure;
    TVector6 CapDisplacement{};
    TVector6 CapForce{};
    std::vector<TPileHeadResult> Heads;
    std::vector<std::vector<TStationRow>> Rows;
};

// The rigid cap on its piles: every pile's head stiffness carried to the cap's
// origin through the pile's batter and head position, summed, and the cap's
// six (in two dimensions three) equations solved for its movement.
class TGroupAnalysis {
public:
    explicit TGroupAnalysis(const TAnalysisModel& model);

    int PileCount() const { return static_cast<int>(fPiles.size()); }
    // Builds the stiffness of pile i (0-based); the reason when it is not stable.
    std::optional<std::string> BuildPile(int i);
    // Sums the built piles into the cap's stiffness at the origin.
    void AssembleCap();
    const TMatrix6& CapStiffness() const { return fCap; }

    // The cap's response to a loading; not solved when the piles give the cap
    // no stiffness against a component the loading leaves free.
    TGroupResponse Solve(const TCapLoading& loading) const;
    // The cap's flexibility at the origin over its components, or the reason
    // why the stiffness cannot be inverted.
    std::optional<TMatrix6> Flexibility(std::string& failure) const;

    TPileHeadResult Head(int pile, const TPileState& state) const;
    void Stations(int pile, const TPileState& state, std::vector<TStationRow>& rows) const;
    std::vector<int> StationColumns(int pile) const { return fPiles[pile].StationColumns(); }
    const TGroupPile& Pile(int pile) const { return fModel.Piles[pile]; }

private:
    // The cap's movement at the head of the pile in the pile's local axes.
    TVector6 LocalMovement(int pile, const TVector6& capDisplacement) const;

    const TAnalysisModel& fModel;
    std::vector<TPileModel> fPiles;
    TMatrix6 fCap{};
};

// Solves the symmetric system over the listed components (a at the
// positions of the list) by Cholesky with diagonal scaling; False, with the
// position of the first component without stiffness, when it is singular.
bool SolveSymmetric(const TMatrix6& a, const std::vector<int>& components, TVector6& b,
                    int& singular);
