#pragma once

struct TControlDefaults;
class TGridTable;

// The rows of the load-case and combination tables: the defaults a new row
// receives and the copy of one row onto another. Rows are 0-based; rows that
// do not exist raise the list-index error.

// Row i of LoadCases takes the defaults of a new load case: the control
// options from the program defaults (the length tolerances in the model's
// units), the name "Load Case ", no loads of any kind, one concentrated load
// and one distributed-load row of zeros and ten zero foundation-stiffness
// factors. The printing choices, run flag, scale factor, push-over settings,
// output variables and the loads of a flexible cap keep what the row holds.
void InitLoadCaseValues(TGridTable& LoadCases, int i, const TControlDefaults& Defaults,
                        bool SIUnits);
// Row i of LoadComb takes the defaults of a new combination: the control
// options, the name "Load Comb ", resistance factors 1 and no cases (one
// entry of case 0 with factor 1). The printing choices, run flag and output
// variables keep what the row holds.
void InitLoadCombValues(TGridTable& LoadComb, int i, const TControlDefaults& Defaults,
                        bool SIUnits);

// Row i := row j. Every nested table of row i first takes the row count of
// row j's, so no stale rows stay; only the output flags that are stored are
// copied.
void CopyLoadCasesValues(TGridTable& LoadCases, int i, int j);
void CopyLoadCombValues(TGridTable& LoadComb, int i, int j);
