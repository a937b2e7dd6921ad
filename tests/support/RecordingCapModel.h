#pragma once

#include "cap/CapMesh.h"
#include "cap/CapModel.h"

#include <map>
#include <string>
#include <vector>

// The cap model of the current tables whose mesh stays empty: GenerFEM,
// AutoFEM and the pile editing are recorded, not run. Installed while it
// lives.
class TRecordingCapModel : public TCapModel {
public:
    struct TGenerFEM {
        int shapetype, platekode, beamkode, intbeam, platemater, beammater;
        double xcoord, thickness, offsetplate, offsetbeam;
    };

    TRecordingCapModel() : TCapModel(fOwnMesh), fPrevious(SetCapModel(this)) {}
    ~TRecordingCapModel() override { SetCapModel(fPrevious); }
    TRecordingCapModel(const TRecordingCapModel&) = delete;
    TRecordingCapModel& operator=(const TRecordingCapModel&) = delete;

    void AutoFEM() override { ++AutoFEMRuns; }
    bool GenerFEM(int shapetype, int platekode, int beamkode, int intbeam, int platemater,
                  int beammater, double xcoord, double thickness, double offsetplate,
                  double offsetbeam) override {
        Generated.push_back({shapetype, platekode, beamkode, intbeam, platemater, beammater,
                             xcoord, thickness, offsetplate, offsetbeam});
        return GenerFEMAnswer;
    }

    // ---- Pile editing: each call recorded with its pile and record; the
    // loads answer from Piles and Selected ----
    struct TPileCall {
        std::string Call; // "AddDataPile", "ChangeDataPile", "ChangeDataPiles"
        int Index = 0;    // the pile of ChangeDataPile
        TPileEdit Pile;   // the marks stay 0 for AddDataPile
    };
    bool AddDataPile(const TPileValues& pile) override {
        PileCalls.push_back({"AddDataPile", 0, {pile, {}}});
        return true;
    }
    bool ChangeDataPile(int index, const TPileEdit& pile) override {
        PileCalls.push_back({"ChangeDataPile", index, pile});
        return true;
    }
    bool ChangeDataPiles(const TPileEdit& pile) override {
        PileCalls.push_back({"ChangeDataPiles", 0, pile});
        return true;
    }
    bool ShowEditPile(int ARow, TPileEdit& pile) override {
        ShownPiles.push_back(ARow);
        const auto found = Piles.find(ARow);
        if (found == Piles.end())
            return false;
        pile = {found->second, {}};
        return true;
    }
    bool EditSelectedPile(TPileEdit& pile) override {
        ++EditSelectedRuns;
        pile = Selected;
        return true;
    }
    void RedrawPileChanges() override { ++PileRedraws; }

    std::vector<TPileCall> PileCalls;
    std::map<int, TPileValues> Piles; // stored values by pile number
    TPileEdit Selected;               // what EditSelectedPile loads
    std::vector<int> ShownPiles;
    int EditSelectedRuns = 0;
    int PileRedraws = 0;

    std::vector<TGenerFEM> Generated;
    int AutoFEMRuns = 0;
    bool GenerFEMAnswer = true;

private:
    TCapMesh fOwnMesh;
    ICapModel* fPrevious;
};
