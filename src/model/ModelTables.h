#pragma once

class TGroupData;

// Operations of the model on the main window's tables as a whole (the
// catalogue, MainTables()). They work with or without a window.

// Every TGridTable, then every TGridTableChart, set to 0 rows.
void ClearTables();
// Every table with fewer rows than its MinRows raised to MinRows rows of
// column defaults; the others are left as they are.
void RaiseTablesToMinRows();
// CenterGroupTable set to exactly 1 row.
void ResetCenterGroupTable();
// PileSets, NOdeSets, ElemSets, BeamSets, then PIleSets2, NOdeSets2, ElemSets2,
// BeamSets2: exactly 1 row each, "ALL" in column 0.
void ResetSetTables();
// The table half of the units switch: Units of the tables the switch converts,
// in their fixed order (1 English, 2 SI), then of the other saved tables whose
// values carry units (the centre of the pile group, the generated
// moment-curvature curves, the soil-response displacements, the cap springs).
void SwitchTableUnits(int units);
// The target displacements of the load cases whose foundation stiffness is
// estimated for a target deflection, multiplied by lengthFactor.
void ConvertFoundStiffTargets(double lengthFactor);
// The changed flag of every table, nested tables included, cleared: what
// writing the main window's DataChanged False does to the tables.
void ClearTablesChanged();

// Which columns of the layout and segment tables are visible, from the
// model's option codes; no cell changes, the tables' open editors close.
// Without an argument the options are those of the global model (nothing
// without one); a reader passes the model it is filling, which is not yet
// the global one.
void PileGroup2DTableVisibility();
void PileGroup2DTableVisibility(const TGroupData& Model);
void PileGroup3DTableVisibility();
void PileGroup3DTableVisibility(const TGroupData& Model);
void PileSectTableVisibility();
// Column 2 of SoilMove, shown only in a 3-D model.
void SoilMoveTableVisibility(const TGroupData& Model);
// The additional p-y curve-set columns of the layout tables, shown only with
// MIXPY 1; the tables are redrawn.
void MixedPYTableVisibility(const TGroupData& Model);
