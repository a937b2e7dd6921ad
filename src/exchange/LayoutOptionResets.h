#pragma once

class TGridTable;
class TGroupData;

// The cells of the pile property tables (PileGroup2D, PileGroup3D) whose
// option the model does not use hold the value that stands for the option
// left out: the multipliers 1 without p- and y-multipliers (IFA), the axial
// reduction factor 1 without it (RFAL), no set of reduction factors along
// depth without them (IFAD), no axial load-settlement curve set without
// those curves (KAX) and no torque-rotation set without them (KTM). The
// layout workbook's export resets them before it writes a row, its import
// after it read one; the 2-D import keeps the axial curve set as read.

enum class TResetsOf { Export, Import };

// Resets row `row` of the property table of the model's analysis mode;
// true when a cell changed.
bool ResetUnusedOptions(const TGroupData& model, TGridTable& properties, int row, TResetsOf of);
