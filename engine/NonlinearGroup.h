#pragma once

#include "AnalysisModel.h"
#include "GroupAnalysis.h"
#include "NonlinearPile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The rigid cap on nonlinear piles. Each loading is applied from rest in load
// steps (from the initial increment, a step that does not converge halved
// down to the minimum increment); within a step the cap's movement is found
// by Newton-Raphson with the piles' tangent head stiffness, each pile moved
// to the cap's new position by its own Newton iterations.
class TNonlinearGroup {
public:
    explicit TNonlinearGroup(const TAnalysisModel& model);

    // Builds every pile at rest; the reason when one cannot be analysed.
    std::optional<std::string> Build();

    // The response to a loading: Solved with the whole load, Partial with
    // the fraction reached and the cause, or not solved.
    TGroupResponse Solve(const TCapLoading& loading, const TLoadControl& control);

    // Asked between iterations; when it says so, the loading ends unsolved
    // and Stopped says why.
    void SetStop(std::function<bool()> stop) { fStop = std::move(stop); }
    bool Stopped() const { return fStopped; }

private:
    struct TEquilibrium {
        TVector6 Force{};
        TMatrix6 Stiffness{};
    };
    // Moves every pile to the cap's movement at the origin; False with the
    // cause when a pile does not follow.
    bool MovePiles(const TVector6& capDisplacement, const TSolveControl& control,
                   TEquilibrium& at, std::string& cause);
    // Finds the cap's movement at the loading's point under a fraction of
    // the loading, from the present one.
    bool Equilibrate(const TCapLoading& loading, double fraction, const TLoadControl& control,
                     TVector6& up, std::string& cause);
    void Fill(TGroupResponse& response, const TCapLoading& loading, double fraction,
              const TVector6& up) const;

    const TAnalysisModel& fModel;
    std::vector<TNonlinearPile> fRest;
    std::vector<TNonlinearPile> fPiles;
    // The lever that makes a force a moment in the equilibrium tolerance.
    double fLever = 1e300;
    std::function<bool()> fStop;
    bool fStopped = false;
};

// A combination's loading: the sum of its cases' loadings times the factors,
// or the reason why they do not add up to one loading.
std::optional<TCapLoading> CombinedLoading(const std::vector<const TCapLoading*>& loadings,
                                           const std::vector<double>& factors,
                                           std::string& failure);
