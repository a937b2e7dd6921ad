#pragma once

class TMainTables;
class TPicture;

// The help comments of the tables that need guidance, and the pictures of the
// batter-angle conventions on the pile-head coordinate tables (3-D and 2-D).
// The comments of the layout tables are replaced when their columns are set
// up for a model.
void SetTableHelpTexts(TMainTables& Tables, const TPicture& BatterAngle,
                       const TPicture& BatterAngle2D);
