#pragma once

#include "loads/LoadGridEditor.h"

#include <array>
#include <functional>
#include <string>

class TGridTable;

// The two editors of loads along piles per load case: the distributed lateral
// loads and the soil movements. Both edit rows of the layout of
// DistLoadCases (model/LoadTableColumns.h, DistCol) nested in a column of
// the case's row of LoadCases, with a count column beside it.
enum class TPileLoadKind { DistributedLoads, SoilMovements };

// What differs between the two.
struct TPileLoadParameters {
    const char* WindowCaption; // followed by the case number and its name
    const char* GroupCaption;  // of the grid, followed by the row count
    const char* DeleteQuestion;
    // The direction list's items by code: distributed loads 0 local, 1 global;
    // soil movements 0 global, 1 local.
    std::array<const char*, 2> DirectionItems;
    int CountColumn; // of LoadCases
    int TableColumn;
    int CodeColumn; // the axial-component code; -1 none
};

const TPileLoadParameters& PileLoadParameters(TPileLoadKind kind);

// The grid's columns in a model of kind K2D3D (2 or 3): the row number,
// direction, designator, pile end and increment, then the set and factor of
// Y (and of Z in three dimensions).
std::vector<TLoadGridColumn> PileLoadColumns(TPileLoadKind kind, int K2D3D);

// The working copy of one case's distributed loads or soil movements.
class TPileLoadsEditor : public TLoadGridEditor {
public:
    static constexpr int RowLimit = 100;

    explicit TPileLoadsEditor(TPileLoadKind kind);

    TPileLoadKind Kind() const { return fKind; }
    const TPileLoadParameters& Parameters() const { return PileLoadParameters(fKind); }

    // Caption + casenumber + " (" + casename + ")".
    std::string WindowCaption(int casenumber, const std::string& casename) const;
    std::string GroupCaption() const { return Grid().GroupCaption(Parameters().GroupCaption); }

    // The columns of the global model's kind and the rows of case pos
    // (1-based); the focus row is 1 when there are rows. A case that does not
    // exist shows none. Distributed loads also load AxialComponent.
    void ShowLoadCaseValues(int pos);
    // "For Global Loading, Include Axial Component" of distributed loads.
    bool AxialComponent = false;

    // Writes the rows into case pos: the nested table holds exactly the rows,
    // each from neutral values (the case number, zeros, no designator) with
    // every non-empty cell converted into its column; then the count and, for
    // distributed loads, the axial code. Marks the model changed when the case
    // then holds other rows, count or code than before. Nothing for a case
    // that does not exist.
    void AssignCaseValues(int pos);

    // "Set of Distributed Lateral Loads" / "Set of Soil Movement": the sets
    // of the kind edited as below.
    void SetLateralClick(const std::function<void(TGridTable&)>& ShowModal = {});

private:
    TPileLoadKind fKind;
};

// The model's sets of distributed loads (DistLoadDataSet) in their table
// editor (ShowModal; by default the table's own), then the model's count of
// them, NDLSETS. Where the model shows forces in kips the loads are shown in
// kips per unit length, and stored in pounds again on every path.
void EditDistLoadSets(const std::function<void(TGridTable&)>& ShowModal = {});
// The same for the sets of soil movement (SoilMoveDataSet, NSMSETS): lengths,
// shown and stored as they are whatever the loads' units.
void EditSoilMoveSets(const std::function<void(TGridTable&)>& ShowModal = {});
