#pragma once

#include "exchange/ModelWorkbook.h"

#include <string>

class TGroupData;
class TMainTables;

// The pile layout workbook: the pile-head coordinates and pile properties of
// a 2-D or 3-D model and, for a 3-D model with a flexible cap, its nodes,
// plates, beams and the springs on them (LayoutSheets.h), in the frame of the
// model workbooks (ModelWorkbook.h). The user edits it and reads it back.
// Messages go through the message layer.

// Writes the layout of the model into a new workbook at fileName. Before it
// writes, the export tidies the layout as the input file does: both tables of
// the layout take the larger of their row counts and the option cells the
// model does not use are reset (LayoutOptionResets.h); when that changed a
// row count or a cell the model is marked changed. False, with the reason
// shown, when the workbook could not be written.
bool GroupLayoutToExcel(TGroupData& model, TMainTables& tables, const std::string& fileName);
// The workbook that GroupLayoutToExcel writes, built in memory, the model
// tidied (and marked changed) as by the export.
TModelWorkbook LayoutWorkbook(TGroupData& model, TMainTables& tables);

// Replaces the layout of the model with the workbook's: the layout sheet of
// the model's analysis mode and, from a "3D-Flex" workbook, every cap sheet
// it holds (a cap sheet that is missing leaves its table and count as they
// are). Every sheet is counted, converted and checked before anything is
// stored; a refusal is shown and leaves the model as it was. On success the
// tables, counts, Version and FLEXCAP are stored, the cap's mesh is rebuilt
// from a flexible cap's tables, the model is marked changed and the
// completion message is shown.
bool GroupLayoutFromExcel(TGroupData& model, TMainTables& tables, const std::string& fileName);
