#pragma once

#include "SoilInput.h"

class TGroupData;
class TMainTables;

// The soil data of a model read into the tables, as plain records in the
// engine's units: the layers of NewerSoilLayer with their parameter tables,
// the user p-y curve sets (LSRData1), the axial load-displacement and
// torque-rotation sets (LDSetData1, TRSetData1), the sets of reduction
// factors along the depth (RedLatDepthSet) and the options that shape the
// curves. Every value is converted by the units of its own column.
TSoilInput ReadSoilInput(const TGroupData& model, const TMainTables& tables);
