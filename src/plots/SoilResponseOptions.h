#pragma once

#include <string>
#include <string_view>

class TGroupData;

// The working copy of "Soil Response": the five options of the model that
// control the soil response file the analysis writes (KodeSoilR, KodeBin,
// NodeSoilR, KodeLatR, KodeAxiR).
class TSoilResponseOptions {
public:
    static constexpr int MinIncrements = 2;
    static constexpr int MaxIncrements = 100;

    // "Create Soil Response File" and the hidden "Use Binary File".
    bool CreateFile = false;
    bool BinaryFile = true;
    // The discretisations at user-defined displacements (else the default).
    // They are kept while no file is created, so that a model keeps its
    // tables in use when the file is turned off and on again.
    bool LateralUserDefined = false;
    bool AxialUserDefined = false;

    // The options of the model, its number of increments brought into range.
    void Load(const TGroupData& model);

    // The number of increments (the up-down position), 2 to 100.
    int Increments() const { return fIncrements; }
    void SetIncrements(int value);
    // The up-down arrows: one step, stopping at the ends.
    void StepIncrements(int delta);
    // A text typed or pasted into the count: an empty one changes nothing
    // (false); an integer sets the count, brought into range (true); any other
    // text raises EConvertError "'-' is not a valid integer value" and the
    // count keeps its value.
    bool EditIncrements(std::string_view text);
    std::string IncrementsText() const;

    // The number of increments, the discretisations and the binary option
    // may be edited only while the file is created.
    bool GroupsEnabled() const { return CreateFile; }
    // The choice shown: "Default" while no file is created, whatever is kept.
    bool LateralShownUserDefined() const { return CreateFile && LateralUserDefined; }
    bool AxialShownUserDefined() const { return CreateFile && AxialUserDefined; }

    // Writes the options into the model: the discretisations only while the
    // file is created. Marks the model changed when it then holds other
    // values; true when it did.
    bool Store(TGroupData& model) const;

private:
    int fIncrements = 40;
};
