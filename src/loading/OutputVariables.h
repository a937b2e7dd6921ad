#pragma once

#include "model/LoadTableColumns.h"

#include <array>
#include <string>

class TGridTable;
class TMainTables;

// Which output variables along the piles the analysis prints: the 25 stored
// flags of an output-variable row (OutputVarTable), chosen per load case, per
// combination, for the envelopes of the cases and of the combinations, or as
// the defaults that can be set for all of them at once.

// One flag with its check box: the caption in a 3-D model and in a 2-D model
// (the same where the box shows in both), and whether it shows in 2-D.
enum class TOutputVarGroup { LocalDisplacement, GlobalDisplacement, Forces, Ratios };
struct TOutputVarBox {
    const char* Caption3D;
    const char* Caption2D;
    TOutputVarGroup Group;
    bool In2D;
    bool Default;
};
const std::array<TOutputVarBox, StoredOutputVars>& OutputVarBoxes();

using TOutputVarFlags = std::array<bool, StoredOutputVars>;

// The opener's choice of what the dialog edits (its public fields).
struct TOutputVarMode {
    int loadcase = 0; // 1-based case; in the envelope mode >= 1 for the cases' envelopes
    int loadcomb = 0; // 1-based combination; in the envelope mode 1 for the combinations'
    std::string casename;
    std::string combname;
    bool defvalues = false; // the defaults, set for all cases and combinations on demand
    bool envelopes = false;
};

// The working copy of the Output Variables dialog.
class TOutputVariables {
public:
    explicit TOutputVariables(TMainTables& Tables, const TOutputVarMode& Mode = {});

    // What is edited; set before the activation.
    TOutputVarMode& Mode() { return fMode; }
    // The flags of what is edited in a model of the dimension K2D3D (3 for
    // 3-D); the built-in defaults in the defaults mode.
    void Activate(int K2D3D);
    // Stores the flags where they were read (nothing in the defaults mode);
    // the model is marked changed when a stored flag changes.
    void Commit();

    std::string Caption() const;
    bool ThreeD() const { return fThreeD; }
    // The box shows in the model's dimension.
    bool Shown(int flag) const;
    // The ratios group: for combinations, their envelopes and the defaults.
    bool RatiosShown() const;
    bool DefaultsMode() const { return fMode.defvalues; }

    const TOutputVarFlags& Flags() const { return fFlags; }
    void SetFlag(int flag, bool value) { fFlags.at(flag) = value; }
    // "Default", "Select All", "Unselect All": hidden boxes too.
    void SetDefaults();
    void SelectAll();
    void UnselectAll();
    // Defaults mode: the flags into every case and combination row (rows
    // beyond the counts too) and both envelopes, then a confirmation; the
    // variables of the results read keep theirs. Marks the model changed.
    void SetForAll();

private:
    // The row of flags edited; nullptr in the defaults mode or when the case
    // or combination does not exist.
    TGridTable* Target() const;

    TMainTables& fTables;
    TOutputVarMode fMode;
    bool fThreeD = true;
    TOutputVarFlags fFlags{};
};
