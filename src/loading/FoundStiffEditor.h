#pragma once

#include "loading/FactorList.h"

#include <array>
#include <string>

class TGridTable;

// The working copy of the foundation-stiffness options of one load case
// (row loadcase - 1 of LoadCases): columns 13, 14 and 15 and column 0 of the
// nested table of column 21. Column 13 codes the method with the number of
// factors n: 0 no foundation-stiffness data, n (1 to 10) the nonlinear soil
// response, n + 12 the equivalent elastic springs, whose table holds the
// twelve parameter rows after the factors.
class TFoundStiffEditor {
public:
    static constexpr int MaxPoints = 10;
    static constexpr int ElasticCodeBase = 12;
    static constexpr int ParameterRows = 12;
    static constexpr int MinTolerance = 1;
    static constexpr int MaxTolerance = 100;
    static constexpr int MinIterations = 2;
    static constexpr int MaxIterations = 20;

    enum class TMethod { NonlinearResponse, ElasticSprings };
    // The target components in the order of their rows; 0 none selected.
    enum TTarget { NoTarget = 0, TargetUx, TargetUy, TargetUz, TargetRotX, TargetRotY, TargetRotZ };
    static constexpr int TargetCount = 6;

    explicit TFoundStiffEditor(TGridTable& LoadCases);

    // "Foundation Stiffness Data for Load Case: " + loadcase + " (" + casename + ")".
    static std::string Caption(int loadcase, const std::string& casename);
    // Reads case loadcase (1-based). The target group (target, its values,
    // tolerance, iterations and "Scale only load associated with
    // deflection") is read only when the case's level of loading is the
    // target deflection; otherwise it keeps what it holds.
    void Activate(int loadcase);
    bool CaseExists() const;

    // ---- The options ----
    TMethod Method = TMethod::NonlinearResponse;
    // "Compute Foundation Stiffness" and "Consider Only Diagonal Terms" of
    // the nonlinear panel (columns 14 and 15).
    bool ComputeStiffness = false;
    bool DiagonalOnly = false;
    // The elastic panel.
    bool AxialForce = true;
    bool TargetDeflection = false; // else "Based on the applied load"
    int Target = TargetUy;
    std::array<double, TargetCount> TargetValues{0.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    int Tolerance = 5;
    int Iterations = 10;
    bool ScaleOnlyAssociated = true;
    TFactorList Factors{MaxPoints};

    // The one switch shown as "Generate Data for Foundation Stiffness" and
    // as the elastic "Compute Foundation Stiffness".
    bool Switch() const { return fSwitch; }
    // On: the logarithmic series from the last factor (a bad last text
    // raises EConvertError, with the switch on and the factors as they were).
    // Off: the factors in use read "0" and the nonlinear panel's boxes are
    // unchecked.
    void SetSwitch(bool on);
    // Unchecking it unchecks "Consider Only Diagonal Terms".
    void SetComputeStiffness(bool on);
    void SetTolerance(int value);
    void SetIterations(int value);

    // ---- What may be edited ----
    bool FactorsEnabled() const { return fSwitch; }
    bool ComputeStiffnessEnabled() const { return fSwitch; }
    bool DiagonalOnlyEnabled() const { return ComputeStiffness; }
    // "Consider Axial Force in Piles" and the two level radios.
    bool LevelEnabled() const { return fSwitch; }
    // The target radios and "Scale only load associated with deflection".
    bool TargetGroupEnabled() const { return fSwitch && TargetDeflection; }
    bool TargetValueEnabled(int target) const;
    bool ToleranceEnabled() const { return TargetDeflection; }
    // The factors scale a target deflection: "Factors of Displacement".
    bool FactorsOfDisplacement() const;
    // Uz and the rotations about x and y belong to a three-dimensional model.
    static bool TargetShown(int target, int K2D3D);

    // Writes the options into the case. Every factor is checked first: the
    // first text that is not a number raises EConvertError and nothing is
    // written. Marks the model changed when the case then stores something
    // else.
    void Store();

private:
    void ReadElasticParameters(int row, int n);

    TGridTable& fLoadCases;
    int fCase = 0;
    bool fSwitch = false;
};
