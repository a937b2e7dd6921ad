#pragma once

#include <array>
#include <string>

// The working copy of the specified displacements and loads of a rigid cap
// in one load case: row 0 of the case's DispLoadCases record (LoadCases column
// 32; model/LoadTableColumns.h, DispLoadCol). Each of the six degrees of
// freedom, in the order X, Y, RZ, Z, RY, RX, is given either as a
// displacement (or rotation) or as a force (or moment), all at one point.
// Forces and moments are as shown: through AdjustLoad (kips where the model
// loads in kips).
class TDispLoadEditor {
public:
    static constexpr int DofCount = 6;
    // Z, RY and RX: only in three dimensions.
    static constexpr int FirstThreeDimensionalDof = 3;

    struct TDof {
        int Kind = 0; // 0 displacement, 1 force (DispLoadCol::KindDisplacement, KindForce)
        double Displacement = 0;
        double Force = 0; // as shown
    };
    struct TRecord {
        std::array<TDof, DofCount> Dofs{};
        std::array<double, 3> Point{};
    };

    int casenumber = 1;

    // "Specified Displacements/Loads on Pile Cap (" + casenumber + ")".
    std::string Caption() const;

    // The record of the case; a case without a record row shows the
    // defaults (every degree of freedom a displacement of 0).
    void ShowLoadCaseValues();
    // The record := these values: per degree of freedom the kind and the
    // value of that kind, the other value of the pair 0; the point. A value
    // that shows as it was loaded keeps the stored one exactly. The record
    // row is made when the case has none. Marks the model changed when the
    // record then differs. Nothing for a case that does not exist.
    void AssignLoadCaseValues(const TRecord& shown);

    const TRecord& Record() const { return fShown; }

    // The field of a degree of freedom's displacement or force takes input:
    // its kind is the chosen one, and Z, RY, RX only in three dimensions.
    static bool FieldEnabled(const TRecord& record, int dof, bool force);
    static bool ThreeDimensional();

    // "Select All Disp./Rot." (kind 0) and "Select All For./Mom." (kind 1):
    // every degree of freedom, those of three dimensions too.
    static void SelectAll(TRecord& record, int kind);

    static const char* DisplacementCaption(int dof);
    static const char* ForceCaption(int dof);
    static const char* DisplacementOption(int dof);
    static const char* ForceOption(int dof);
    // Units of the global model: 2 in SI, else 1; the displacement fields'
    // units strings "L" or "rad", the force fields' "F" or "F*L" ("F1",
    // "F1*L" in kips).
    static int Units();
    static std::string DisplacementUnits(int dof);
    static std::string ForceUnits(int dof);
    // The label of the quantity given along an axis, with its positive
    // sense: "Ux(+)" or "Fx(+)" and so on.
    static std::string FigureLabel(int dof, int kind);

private:
    TRecord fShown;
    TRecord fStored; // forces as stored
};
