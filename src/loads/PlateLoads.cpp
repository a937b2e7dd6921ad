/*
 * Edits the loads and springs of a flexible cap's mesh, where one loadtype from 0 to 6 decides the
 * columns, units, captions and storage. PlateLoadColumns builds the grid and Cells maps its
 * columns to those of the record table, so the two must be changed together. Target finds the
 * table and its count, either nested in a load case or model-wide for springs. ShowValues and
 * AssignValues then pass table and map to ShowRecords and StoreRecords, which do the conversion. A
 * target without a table ends both calls early.
 */
#include "loads/PlateLoads.h"

#include "loads/RecordCells.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/MainServices.h"
#include "tables/MainTables.h"

#include <array>

namespace {

using E = TCellEditor;

// Modes 4 to 6, whose grids have an extra Direction column in front of the designator.
bool IsBeamMode(int loadtype) {
    return loadtype >= 4;
}

bool IsSpringMode(int loadtype) {
    return loadtype == 1 || loadtype == 3 || loadtype == 5;
}

// Grid column of the designator.
int DesignatorCol(int loadtype) {
    return IsBeamMode(loadtype) ? 2 : 1;
}

// The designator, End and Incr come before the values, and mode 6 adds the position. Mode 0 gives
// 1 + 3 = 4, mode 4 gives 2 + 3 = 5 and mode 6 gives 2 + 4 = 6.
int FirstValueCol(int loadtype) {
    return DesignatorCol(loadtype) + (loadtype == 6 ? 4 : 3);
}

// Fills the second heading line of columns without units, so that each heading has two lines.
const char* const kNoUnits = "    ";

std::array<const char*, 6> ValueHeadings(int loadtype) {
    switch (loadtype) {
    case 0:
    case 4:
        return {"DL Fx", "DL Fy", "DL Fz", "DL Mx", "DL My", "DL Mz"};
    case 1:
    case 5:
        return {"D SPx", "D SPy", "D Spz", "D SPxx", "D SPyy", "D SPzz"};
    case 3:
        return {"SPx", "SPy", "SPz", "SPxx", "SPyy", "SPzz"};
    default:
        return {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    }
}

// The units of the force-like and the moment-like values.
std::array<std::string, 2> ValueUnits(int loadtype, bool SIUnits, bool kips) {
    // Force and moment units after the force and the length units.
    static const char* const per[kPlateLoadTypes][2] = {
        {"/L^2", "-L/L^2"}, {"/L/L^2", "-L/L^2"}, {"", "-L"}, {"/L", "-L"},
        {"/L", "-L/L"},     {"/L/L", "-L/L"},     {"", "-L"}};
    // SI takes precedence: kips matters only in English units.
    const std::string force = SIUnits ? "kN" : kips ? "kips" : "lb";
    const std::string length = SIUnits ? "m" : "in";
    std::array<std::string, 2> units;
    for (int i = 0; i < 2; ++i) {
        std::string text = force;
        // Each L of the pattern becomes the length unit and other characters are copied. Mode 1 in
        // SI turns "/L/L^2" into "(kN/m/m^2)"; mode 0 in kips turns "-L/L^2" into
        // "(kips-in/in^2)".
        for (const char* c = per[loadtype][i]; *c; ++c)
            text += *c == 'L' ? length : std::string(1, *c);
        units[i] = "(" + text + ")";
    }
    return units;
}

// Grid and table order differ: the direction stands in grid column 1 but table column 9, and the
// position in table column 10. For mode 6 the grid columns 1 to 5 map to 9, 0, 1, 2 and 10, and 6
// to 11 map to 3 to 8. The six values are of kind Load and change with the force units; the
// position is Real and does not.
std::vector<TRecordCell> Cells(int loadtype) {
    const int d = DesignatorCol(loadtype);
    std::vector<TRecordCell> cells = {{d, 0, TRecordCell::Text},
                                      {d + 1, 1, TRecordCell::Integer},
                                      {d + 2, 2, TRecordCell::Integer}};
    if (IsBeamMode(loadtype))
        cells.push_back({1, 9, TRecordCell::Integer});
    if (loadtype == 6)
        cells.push_back({d + 3, 10, TRecordCell::Real});
    for (int v = 0; v < 6; ++v)
        cells.push_back({FirstValueCol(loadtype) + v, 3 + v, TRecordCell::Load});
    return cells;
}

// Without a Table there is nothing to show or store. With one, a set ModelCount says where the
// count lives; otherwise CaseRow, counted from 0, does.
struct TTarget {
    TGridTable* Table = nullptr;
    int* ModelCount = nullptr; // the count in GroupData, or
    int CaseRow = -1;          // the case's row of LoadCases
};

TLoadGridTexts PlateLoadTexts(int loadtype) {
    static const char* const nouns[kPlateLoadTypes] = {
        "distributed load on plate", "distributed spring on plate", "concentrated load at node",
        "concentrated spring at node", "distributed load on beam", "distributed spring on beam",
        "concentrated load on beam"};
    TLoadGridTexts texts;
    texts.DeleteQuestion = std::string("Do you want to delete ") + nouns[loadtype] + " in row ";
    return texts;
}

// Keeps the later lookups in arrays of kPlateLoadTypes entries within bounds: -1 and 7 both become
// 0.
int ValidLoadType(int loadtype) {
    return loadtype >= 0 && loadtype < kPlateLoadTypes ? loadtype : 0;
}

} // namespace

std::vector<TLoadGridColumn> PlateLoadColumns(int loadtype, bool SIUnits, bool kips) {
    loadtype = ValidLoadType(loadtype);
    const std::string blank = std::string("\n") + kNoUnits;
    const bool beams = IsBeamMode(loadtype);
    // The widths they were laid out in.
    const int number = loadtype == 6 ? 50 : 55;
    const int designator = loadtype == 6 ? 65 : 70;
    const int value = loadtype == 6 ? 55 : beams ? 60 : 70;
    std::vector<TLoadGridColumn> columns = {{"N" + blank, E::RowNumber, number, "", {}}};
    // An item's place in the list is its code, so the default "0" is Local.
    if (beams)
        columns.push_back({"Direction" + blank, E::Choice, loadtype == 6 ? 55 : 60, "0",
                           {"Local", "Global"}});
    const char* name = beams ? "Beam/Set" : loadtype <= 1 ? "Plate/Set" : "Node/Set";
    columns.push_back({name + blank, E::Text, designator, "0", {}});
    columns.push_back({"End" + blank, E::Integer, number, "0", {}});
    columns.push_back({"Incr" + blank, E::Integer, number, "0", {}});
    // The position has its own unit text, feet in English units, where ValueUnits uses inches.
    if (loadtype == 6)
        columns.push_back({std::string("Pos\n") + (SIUnits ? "(m)" : "(ft)"), E::Real, value, "0",
                           {}});
    const auto headings = ValueHeadings(loadtype);
    const auto units = ValueUnits(loadtype, SIUnits, kips);
    // The first three values take the force unit, the last three the moment unit.
    for (int v = 0; v < 6; ++v)
        columns.push_back(
            {std::string(headings[v]) + "\n" + units[v < 3 ? 0 : 1], E::Real, value, "0", {}});
    return columns;
}

// fSpringsType is worked out from the corrected fLoadType, which relies on fLoadType being
// declared first in the class. A request for springs in a load mode such as 2 is dropped.
TPlateLoadsEditor::TPlateLoadsEditor(int loadtype, bool springstype)
    : TLoadGridEditor(PlateLoadTexts(ValidLoadType(loadtype))),
      fLoadType(ValidLoadType(loadtype)),
      fSpringsType(springstype && IsSpringMode(fLoadType)) {
    Grid().SetRowLimit(RowLimit);
    Grid().SetPasteLimit(PasteLimit);
    // English units in pounds stand in until ShowValues asks the model.
    Grid().SetColumns(PlateLoadColumns(fLoadType, false, false));
}

std::string TPlateLoadsEditor::WindowCaption(int casenumber, const std::string& casename) const {
    static const char* const captions[kPlateLoadTypes] = {
        "Distributed Loads on Plates for Load Case: ",
        "Distributed Springs on Plates for Load Case",
        "Concentrated Loads at Nodes for Load Case: ",
        "Concentrated Springs at Nodes",
        "Distributed Loads on Beams for Load Case: ",
        "Distributed Springs on Beams",
        "Concentrated Loads on Beams for Load Case: "};
    if (IsSpringMode(fLoadType))
        return captions[fLoadType];
    return captions[fLoadType] + std::to_string(casenumber) + " (" + casename + ")";
}

std::string TPlateLoadsEditor::GroupCaption() const {
    static const char* const captions[kPlateLoadTypes] = {
        "Distributed Loads on Plates",  "Distributed Springs on Plates",
        "Concentrated Loads at Nodes",  "Concentrated Springs at Nodes",
        "Distributed Loads on Beams",   "Distributed Springs on Beams",
        "Concentrated Loads on Beams"};
    return Grid().GroupCaption(captions[fLoadType]);
}

std::string TPlateLoadsEditor::SetsCaption() const {
    return fLoadType <= 1 ? "Plate Sets" : fLoadType <= 3 ? "Node Sets" : "Beam Sets";
}

// Modes 0 and 1 give 1, 2 and 3 give 2, 4 to 6 give 3; the split must stay that of SetsCaption.
int TPlateLoadsEditor::SetKind() const {
    return fLoadType <= 1 ? 1 : fLoadType <= 3 ? 2 : 3;
}

std::string TPlateLoadsEditor::Note() const {
    switch (fLoadType) {
    case 1:
        return "A load case with defined distributed springs on plates can not be included in any "
               "load combination definition.";
    case 3:
        return "A load case with defined concentrated springs at nodes can not be included in any "
               "load combination definition.";
    case 5:
        return "A load case with defined distributed springs on beams can not be included in any "
               "load combination definition.";
    default:
        return "";
    }
}

namespace {

// The model-wide springs ignore casenumber but need GroupData, which holds their counts. The
// target points into GroupData, so it is fetched anew for each call and not kept.
TTarget Target(int loadtype, bool springstype, int casenumber) {
    TTarget target;
    TMainTables& tables = MainTables();
    if (springstype) {
        if (!GroupData)
            return target;
        // The last branch is mode 5, because the constructor lets springstype through only for 1,
        // 3 and 5.
        if (loadtype == 1)
            target = {tables.DistSpringPlates, &GroupData->NSPRPLATE};
        else if (loadtype == 3)
            target = {tables.NodalConcSprings, &GroupData->NSPRNODE};
        else
            target = {tables.DistSpringBeams, &GroupData->NSPRBEAM};
        return target;
    }
    TGridTable& cases = *tables.LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return target;
    // Tables and counts alternate in LoadCases, hence the step of 2: mode 3 has its table in
    // column 50 + 6 = 56 and its count in 55.
    target.Table = cases.GetDataValue(CaseCol::PlateLoads + 2 * loadtype, casenumber - 1);
    target.CaseRow = casenumber - 1;
    return target;
}

// Call only with a target that has a Table; an empty one has CaseRow -1, which is no row.
int Count(const TTarget& target, int loadtype) {
    if (target.ModelCount)
        return *target.ModelCount;
    return MainTables().LoadCases->GetIntValue(CaseCol::PlateLoadNumber + 2 * loadtype,
                                               target.CaseRow);
}

} // namespace

void TPlateLoadsEditor::ShowValues(int casenumber) {
    TLoadGrid& grid = Grid();
    // Rebuilt on each call, so the headings follow the model's present units, the same ones the
    // values are converted to.
    grid.SetColumns(PlateLoadColumns(fLoadType, GroupData && GroupData->SIUnits(),
                                     GroupData && GroupData->UseKipsLoad()));
    const TTarget target = Target(fLoadType, fSpringsType, casenumber);
    if (!target.Table)
        return;
    ShowRecords(grid, *target.Table, Count(target, fLoadType), Cells(fLoadType));
}

void TPlateLoadsEditor::AssignValues(int casenumber) {
    const TTarget target = Target(fLoadType, fSpringsType, casenumber);
    if (!target.Table)
        return;
    const int n = Grid().Rows();
    bool changed = StoreRecords(Grid(), *target.Table, Cells(fLoadType));
    // Compared before the count is overwritten below. It catches a count that disagreed with its
    // table: a count of 4 over 3 unchanged rows is stored as 3 and marks the model changed.
    changed = changed || Count(target, fLoadType) != n;
    if (target.ModelCount)
        *target.ModelCount = n;
    else
        MainTables().LoadCases->SetIntValue(CaseCol::PlateLoadNumber + 2 * fLoadType,
                                            target.CaseRow, n);
    if (changed)
        MainServices().SetDataChanged(true);
}
