#pragma once

#include <array>
#include <string>

// The working copy of the single-load window: one concentrated load at the
// pile cap of a case, edited, or the equivalent load at the origin of all the
// case's loads, shown only. Values are as the window shows them: forces and
// moments through AdjustLoad (kips where the model loads in kips), the point
// as stored.
class TConLoadEditor {
public:
    // Fx, Fy, Mz, Fz, My, Mx, then the point X, Y, Z: the order of the
    // fields and of ConLoadCases.
    static constexpr int FieldCount = 9;
    using TValues = std::array<double, FieldCount>;

    int casenumber = 1; // 1-based
    int loadnumber = 1; // 1-based row of the case's loads; not used for the equivalent load
    int equivload = 0;  // 1: the equivalent load at the origin, shown only

    // "Concentrated Loads on Pile Cap (equivalent at origin)" or
    // "Concentrated Loads on Pile Cap (" + loadnumber + ")".
    std::string Caption() const;

    static const char* FieldCaption(int field);
    // The units of the global model: 2 in SI, else 1; the fields' units
    // strings: forces "F" (or "F1" in kips), moments "F*L" ("F1*L"), the
    // point "L2".
    static int Units();
    static std::string UnitsString(int field);
    // Every field unless the load is the equivalent one; Fz, My, Mx and the
    // point's Z never in two dimensions.
    bool FieldEnabled(int field) const;

    // The values of the load, or of the equivalent load, loaded by Activate.
    const TValues& Values() const { return fShown; }
    void Activate();
    void ShowLoadCaseValues();
    // Over all the case's loads, the point in inches in English units:
    // Fx, Fy, Fz their sums; Mz = sum(Mz + X Fy - Y Fx); My = sum(My + Z Fx -
    // X Fz); Mx = sum(Mx + Y Fz - Z Fy). The point shows 0.
    void ShowEquivLoadCaseValues();

    // The load := the values shown (forces through ReAdjustLoad); a value
    // that shows as it was loaded keeps the stored one exactly. Marks the
    // model changed when the load then differs. Nothing for the equivalent
    // load or a load that does not exist.
    void AssignLoadCaseValues(const TValues& shown);

private:
    TValues fShown{};
    TValues fStored{};
    bool fLoaded = false;
};
