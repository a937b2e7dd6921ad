#pragma once

#include "cap/CapMesh.h"
#include "cap/CapModel.h"

#include <vector>

// The cap model of the current tables whose mesh stays empty: GenerFEM and
// AutoFEM are recorded, not run. Installed while it lives.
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

    std::vector<TGenerFEM> Generated;
    int AutoFEMRuns = 0;
    bool GenerFEMAnswer = true;

private:
    TCapMesh fOwnMesh;
    ICapModel* fPrevious;
};
