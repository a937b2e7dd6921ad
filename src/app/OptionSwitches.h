#pragma once

#include "app/CommandPatterns.h"

#include <span>
#include <string_view>

class TGroupData;
class TGridTable;

// The option switches of the Options menu as data: which code of the model
// each item switches between 0 and 1, how, and what must follow. Every code
// here is stored in the input file, so every switch marks the model changed.

// What follows a switch, as flags.
enum TOptionFollowUp : unsigned {
    NoFollowUp = 0,
    LayoutColumns = 1,  // the 2-D then the 3-D layout columns
    SectionColumns = 2, // the segment columns
    DataToolbar = 4,    // the data group of the toolbar
    SoilMoveColumn = 8, // column 2 of SoilMove, shown only in 3-D
    UpdateLayouts = 16, // the 2-D and 3-D layout tables redrawn
};

struct TOptionSwitch {
    std::string_view Item;
    int TGroupData::*Code;
    TSwitchVariant Variant;
    unsigned FollowUp;
};

std::span<const TOptionSwitch> OptionSwitches();

// The user-curve options: the model gets soil data (KDATA 1), then the code
// switches; switched off, the editor of its curve-set table closes.
enum class TCurveColumns {
    Both,      // the 2-D and 3-D layout columns
    ThreeD,    // the 3-D layout columns only
    MixedPY,   // the mixed p-y columns of the layout tables
};

struct TCurveOption {
    std::string_view Item;
    int TGroupData::*Code;
    // The curve-set table whose editor closes when the option goes off.
    TGridTable* (*Table)();
    TCurveColumns Columns;
};

std::span<const TCurveOption> CurveOptions();

// The code switched as a user-curve option: KDATA := 1; 1 becomes 0 and the
// table's editor closes, anything else becomes 1.
void SwitchCurveOption(TGroupData& model, const TCurveOption& option);
