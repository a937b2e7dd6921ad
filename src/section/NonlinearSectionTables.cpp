// The table windows of the nonlinear section editor: the bars or strands
// placed by hand ("Edit Bar Positions", "Edit Strand Positions") in the main
// window's BarAreaCoordsChart, the thrusts entered by hand ("Edit Thrust
// Forces") in its ThrustChart. Each command writes the table, the window
// shows it modally, and the rows are taken back.
#include "section/NonlinearSection.h"

#include "section/BarStrandCatalogues.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/FloatColumn.h"
#include "tables/Table.h"

#include <algorithm>

using E = TSectionEntry;

namespace {

// The "Bar" column's choice numbers count from 1: choice k is catalogue
// position k - 1.
int ChoiceOf(int index) {
    return index + 1;
}
int IndexOf(int choice) {
    return choice - 1;
}

struct TPositionLists {
    std::vector<int>& Index;
    std::vector<double>& Area;
    std::vector<double>& X;
    std::vector<double>& Y;
    std::vector<double>& Diam;
};

void WriteRows(TGridTable& table, int n, const std::vector<int>& index,
               const std::vector<double>& area, const std::vector<double>& x,
               const std::vector<double>& y, const std::vector<double>& diam) {
    // Row count 1 first: every row the table held before is cleared.
    table.SetRowCount(1);
    table.SetRowCount(std::max(n, 1));
    if (n <= 0) {
        table.SetRowCount(0);
        return;
    }
    auto at = [](const auto& list, int i) {
        return i < static_cast<int>(list.size()) ? list[i] : 0;
    };
    for (int i = 0; i < n; ++i) {
        table.SetIntValue(BarCol::Bar, i, ChoiceOf(at(index, i)));
        table.SetFloatValue(BarCol::Area, i, at(area, i));
        table.SetFloatValue(BarCol::YCoord, i, at(x, i));
        table.SetFloatValue(BarCol::ZCoord, i, at(y, i));
        table.SetFloatValue(BarCol::Diam, i, at(diam, i));
    }
}

// The rows as the bars, the lists already sized to the rows. A catalogue size
// gives its own area and diameter; a user-defined one keeps its area and
// takes the diameter of that area.
template <typename Lookup>
void ReadRows(const TGridTable& table, const TPositionLists& bars, Lookup catalogue) {
    const int m = std::min<int>(table.RowCount(), static_cast<int>(bars.Index.size()));
    for (int i = 0; i < m; ++i) {
        const int index = IndexOf(table.GetIntValue(BarCol::Bar, i));
        bars.Index[i] = index;
        bars.Area[i] = table.GetFloatValue(BarCol::Area, i);
        bars.X[i] = table.GetFloatValue(BarCol::YCoord, i);
        bars.Y[i] = table.GetFloatValue(BarCol::ZCoord, i);
        if (index > 0) {
            bars.Diam[i] = catalogue(index).first;
            bars.Area[i] = catalogue(index).second;
        } else {
            bars.Diam[i] = GetDiamFromArea(bars.Area[i]);
        }
    }
}

void SetNames(TGridTable& table, const std::vector<std::string>& names) {
    TColumn& column = table.Columns(BarCol::Bar);
    column.ClearEnumStr();
    for (const std::string& name : names)
        column.AddEnumStr(name);
}

TFloatColumn* ForceColumn(TGridTable& table) {
    return dynamic_cast<TFloatColumn*>(&table.Columns(0));
}

} // namespace

void TNonlinearSection::WriteBarPositionTable(TGridTable& table) const {
    table.SetUnits(SIModel() ? 2 : 1);
    table.SetComments("Enter Area for User Defined Rebars\rFor other rebars, area will be "
                      "updated while exiting the window");
    table.SetCaption("Input Rebar Coordinates");
    std::vector<std::string> names;
    for (int i = 0; i < BarSizeCount; ++i)
        names.push_back(BarEditorName(i));
    SetNames(table, names);
    WriteRows(table, GetNReinf(), indexreinf, areabreinf, coordxreinf, coordyreinf, diambreinf);
}

void TNonlinearSection::ReadBarPositionTable(const TGridTable& table) {
    const int m = table.RowCount();
    if (!TakesCount(TSectionCount::Bars, m, static_cast<int>(coordxreinf.size())))
        return;
    WriteEntry(E::NumberReinfEdt, m);
    SetReinfBtnClick();
    UpdateReinfCoords();
    ReadRows(table, {indexreinf, areabreinf, coordxreinf, coordyreinf, diambreinf},
             [this](int index) {
                 return std::pair{GetDiamReinf(index), GetAreaReinf(index)};
             });
    UpdateReinfGrid();
}

void TNonlinearSection::WriteStrandPositionTable(TGridTable& table) const {
    table.SetUnits(SIModel() ? 2 : 1);
    table.SetComments("Enter Area for User Defined Strands\rFor other strands, area will be "
                      "updated while exiting the window");
    table.SetCaption("Input Strands Coordinates");
    SetNames(table, StrandSizeNames(Choices.StrandTypeCombo));
    WriteRows(table, GetNStrand(), indexstrand, areabstrand, coordxstrand, coordystrand,
              diambstrand);
}

void TNonlinearSection::ReadStrandPositionTable(const TGridTable& table) {
    const int m = table.RowCount();
    if (!TakesCount(TSectionCount::Strands, m, static_cast<int>(coordxstrand.size())))
        return;
    WriteEntry(E::NumberStrandEdt, m);
    SetStrandBtnClick();
    UpdateStrandCoords();
    const int type = Choices.StrandTypeCombo;
    ReadRows(table, {indexstrand, areabstrand, coordxstrand, coordystrand, diambstrand},
             [this, type](int size) {
                 return std::pair{GetDiamStrand(type, size), GetAreaStrand(type, size)};
             });
}

void TNonlinearSection::WriteThrustTable(TGridTable& table) const {
    table.SetUnits(SIModel() ? 2 : 1);
    const int n = RoundCount(Entry(E::NumberThrustEdt));
    table.SetRowCount(1);
    table.SetRowCount(std::max(n, 1));
    if (n <= 0)
        table.SetRowCount(0);
    for (int i = 0; i < n; ++i)
        table.SetFloatValue(0, i, i < static_cast<int>(thrusts.size()) ? thrusts[i] : 0.0);
    // The editor holds forces in kips where the model shows them so.
    if (KipsLoad())
        if (TFloatColumn* force = ForceColumn(table))
            force->SetUnitsString("F1");
}

void TNonlinearSection::ReadThrustTable(TGridTable& table) {
    const int m = table.RowCount();
    if (TakesCount(TSectionCount::Thrusts, m, static_cast<int>(thrusts.size()))) {
        WriteEntry(E::NumberThrustEdt, m);
        SetThrustBtnClick();
        UpdateThrustValues();
        for (int i = 0; i < m && i < static_cast<int>(thrusts.size()); ++i)
            thrusts[i] = table.GetFloatValue(0, i);
        UpdateThrustGrid();
    }
    if (TFloatColumn* force = ForceColumn(table))
        force->SetUnitsString("F");
}
