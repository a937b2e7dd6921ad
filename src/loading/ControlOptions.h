#pragma once

#include <array>
#include <variant>

struct TControlDefaults;
class TGridTable;

// Which program defaults of the analysis control options the copy to every
// load case and combination writes. Not stored with the settings: the Control
// Options dialog sets them from its mark boxes before each copy.
struct TControlOptionMarks {
    bool DefNumProcsB = false;
    bool DefMAXFDB = false;
    bool DefMAXITB = false;
    bool DefTOLFDB = false;
    bool DefTOLPB = false;
    bool DefDeltaTB = false;
    bool DefDeltaTMINB = false;
    bool DefConTypeB = false;
    bool DefTOLFD1B = false;
    bool DefTOLFD2B = false;
    bool DefAxialPilesB = false;
    bool DefAdjustEIB = false;
};

// One control option: its columns in LoadCases and LoadComb, its program
// default and the mark that says whether it is copied to every row.
struct TControlOption {
    int CaseColumn;
    int CombColumn;
    std::variant<int, double> Default;
    bool TControlOptionMarks::*Mark;
};

// The twelve control options, in this order.
namespace ControlOption {
enum : int {
    NumProcs,
    MaxIterGroup,
    MaxIterPile,
    TolEquilibrium,
    TolPileDeflection, // a length
    InitialStep,
    MinimumStep,
    ConType,
    TolCapDeflection, // a length
    TolCapRotation,
    AxialPiles,
    AdjustEI,
    Count
};
} // namespace ControlOption

// The twelve control options with their program defaults; the two length
// tolerances (pile and cap deflection) in the units of the model (SIUnits),
// chosen now.
std::array<TControlOption, ControlOption::Count> ControlOptions(const TControlDefaults& Defaults,
                                                                bool SIUnits);

// Makes value the program default of the option: integers truncated; a
// length tolerance, given in the model's units, into both its English
// default (inches) and its SI default (metres).
void SetControlOptionDefault(TControlDefaults& Defaults, int Option, double Value, bool SIUnits);

// Writes an option's value into a row's column by the value's kind.
void WriteControlOption(TGridTable& Table, int Row, int Column,
                        const std::variant<int, double>& Value);

// Writes each marked program default into every row of LoadCases and then of
// LoadComb, rows beyond the model's counts included; nothing else changes.
void SetControlOptionsAllLoads(TGridTable& LoadCases, TGridTable& LoadComb,
                               const TControlDefaults& Defaults, const TControlOptionMarks& Marks,
                               bool SIUnits);
