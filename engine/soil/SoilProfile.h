#pragma once

#include "SoilInput.h"
#include "SoilMessages.h"
#include "SoilModels.h"
#include "UserPyCurves.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One layer of the profile, checked, with its zero values estimated.
struct TSoilLayer {
    int Number = 0;
    const TSoilModel* Model = nullptr;
    double Top = 0.0;
    double Bottom = 0.0;
    std::array<TSoilValues, 2> Rows{};
    int Choice = 0;
    std::string ChoiceText;

    int Type() const { return Model->Type; }
    // The parameters at a vertical coordinate within the layer: straight
    // between its rows, the choice columns from row 0.
    TSoilValues ValuesAt(double x) const;
    double ValueAt(int column, double x) const;
    // "soil layer 2 (Soft Clay (Matlock))".
    std::string Subject() const;
};

// The site: the soil layers of the model, checked once per run, with what
// every pile's profile needs of them (effective stress and average
// strength from the top of the soil down, the top of the rock, the user
// curve sets). Layer depths are vertical coordinates of the model.
class TSoilProfile {
public:
    explicit TSoilProfile(const TSoilInput& input);

    // Why no curve can be built; empty when the profile is usable.
    const TSoilRefusals& Refusals() const { return fRefusals; }
    bool Refused() const { return !fRefusals.empty(); }
    // The estimates used and the remarks of the models, once each.
    const TSoilNotes& Notes() const { return fNotes; }
    // The models that have no cyclic curve, once each, under cyclic loading.
    TSoilNotes LoadingNotes(const TLoading& loading) const;

    const TSoilInput& Input() const { return fInput; }
    const TEngineUnits& Units() const { return fInput.Units; }
    const TSoilOptions& Options() const { return fInput.Options; }
    // By their tops, from the top down.
    const std::vector<TSoilLayer>& Layers() const { return fLayers; }
    // The top of the soil (of its first layer).
    double Top() const;

    // The index of the layer that holds x (a boundary belongs to the layer
    // below it), -1 above, below or between the layers.
    int LayerAt(double x) const;
    // The integral of the effective unit weight, and of the undrained
    // strength of the cohesive layers, between two vertical coordinates.
    double WeightIntegral(double from, double to) const;
    double StrengthIntegral(double from, double to) const;
    // The top of the first rock layer (kUnlimited without rock).
    double RockTop() const { return fRockTop; }

    // The user p-y set of a number (1-based), nullptr with the reason when it
    // does not exist or its curves are faulty.
    const TUserPySetCurves* PySet(int number, std::string& why) const;

private:
    void ReadLayers();
    void CheckLayer(TSoilLayer& layer, const TSoilLayerData& data);
    bool CheckColumn(const TSoilLayer& layer, const TModelColumn& column);
    void Estimate(TSoilLayer& layer, const TSoilLayerData& data, const TModelColumn& column);
    TEstimateBasis BasisAt(const TSoilLayer& layer, int row) const;
    void AddRemarks();
    void Refuse(const TSoilLayer& layer, std::string column, std::string reason);

    TSoilInput fInput;
    std::vector<TSoilLayer> fLayers;
    TSoilRefusals fRefusals;
    TSoilNotes fNotes;
    double fRockTop = kUnlimited;
    std::vector<std::optional<TUserPySetCurves>> fPySets;
    std::vector<std::string> fPySetFaults;
};
