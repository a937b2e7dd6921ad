#pragma once

#include "loading/FactorList.h"

#include <array>
#include <string>

class TGridTable;

// The working copy of the incremental (push-over) options of one load case
// (row loadcase - 1 of LoadCases): column 34 (perform the analysis), 35 (the
// number of loading factors, 0 without the analysis), column 0 of the nested
// table of column 36 (the factors, applied to all the loading) and the eight
// flags of columns 37 to 44 that keep a load or displacement constant.
class TPushOverEditor {
public:
    static constexpr int MaxPoints = 25;
    // The constant flags in the order of their columns.
    enum TConstant { ConstUx, ConstUy, ConstRotZ, ConstUz, ConstRotY, ConstRotX, ConstDistLoads,
                     ConstSoilMove, ConstantCount };

    explicit TPushOverEditor(TGridTable& LoadCases);

    // "Incremental/PushOver Data for Load Case: " + loadcase + " (" + casename + ")".
    static std::string Caption(int loadcase, const std::string& casename);
    // Reads case loadcase (1-based). A case without factors shows 25 points
    // of "0" and no constant checked, whatever flags it stores.
    void Activate(int loadcase);
    bool CaseExists() const;

    TFactorList Factors{MaxPoints};
    std::array<bool, ConstantCount> Constant{};

    // "Perform Incremental/PushOver Analysis". On: the arithmetic series from
    // the last factor (a bad last text raises EConvertError, with the box on
    // and the factors as they were). Off: ZeroValues.
    bool Perform() const { return fPerform; }
    void SetPerform(bool on);
    // The factors in use read "0" and every constant flag is cleared.
    void ZeroValues();
    // The factors, "Number of Points", the series buttons and the constants.
    bool OptionsEnabled() const { return fPerform; }
    // Uz and the rotations about y and x belong to a three-dimensional model;
    // hidden, their flags keep their state.
    static bool ConstantShown(int constant, int K2D3D);

    // Writes the options into the case. Every factor is checked first: the
    // first text that is not a number raises EConvertError and nothing is
    // written. Marks the model changed when the case then stores something
    // else.
    void Store();

private:
    TGridTable& fLoadCases;
    int fCase = 0;
    bool fPerform = false;
};
