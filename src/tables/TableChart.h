#pragma once

#include "tables/Table.h"
#include "tables/TableList.h"

#include <memory>
#include <string>

// The chart tables: a second family of tables, whose editor window can add an
// x-y preview of the rows and read values from files and the clipboard. The
// family shares the plain tables' code and rules; what sets it apart is its
// own table registry with its own identifier counter, its own column kinds
// (ColumnTypesChart.h) in a column-type registry of their own, the ten chart
// settings and the chart trailer of "Col". The families never mix: a chart
// table holds chart columns only, its nested tables are copies of chart
// templates, and its template lists resolve in the chart registry.

class TGridTableChart;

// The chart kinds share the plain kinds' base.
using TColumnChart = TColumn;
using TColumnChartClass = TColumnClass;

// The registry of the chart tables; its counter starts at 0 and counts apart
// from the plain tables' one.
TTableRegistry& TableChartRegistry();
// The chart tables' column kinds by type number (RegisterColumnChartTypes).
TColumnTypeRegistry& ColumnChartTypeRegistry();

// A cell handle of a chart table: Data gives the nested chart table.
class TDataChart : public TData {
public:
    TDataChart() = default;
    explicit TDataChart(TData handle) : TData(std::move(handle)) {}
    // EInvalidCast "Data of wrong type" for a nested table of the plain family.
    TGridTableChart* Data() const;
};

// A list of references to chart tables (entries resolve in TableChartRegistry).
class TGridTableListChart : public TGridTableList {
public:
    TGridTableListChart() : TGridTableList(TableChartRegistry()) {}
    TGridTableChart* GetElements(int index) const;
    TGridTableChart* Elements(int index) const { return GetElements(index); }
};

class TGridTableChart : public TGridTable {
public:
    explicit TGridTableChart(TGridTable* AOwner = nullptr);
    // As TGridTable::CreateCopy, and the copy keeps the ten chart settings.
    static std::unique_ptr<TGridTableChart> CreateCopy(TGridTable* AOwner,
                                                       const TGridTableChart& Source, int AID);

    // Settings of the editor window, kept in the chart trailer of "Col": the
    // preview is shown, the rows-option preview is used, and the columns of
    // the first and second curve's x and y values.
    bool VisibleChart() const { return fChart.VisibleChart; }
    void SetVisibleChart(bool value) { fChart.VisibleChart = value; }
    bool RowsOption() const { return fChart.RowsOption; }
    void SetRowsOption(bool value) { fChart.RowsOption = value; }
    int Xcolumn() const { return fChart.Xcolumn; }
    void SetXcolumn(int value) { fChart.Xcolumn = value; }
    int Ycolumn() const { return fChart.Ycolumn; }
    void SetYcolumn(int value) { fChart.Ycolumn = value; }
    int X2column() const { return fChart.X2column; }
    void SetX2column(int value) { fChart.X2column = value; }
    int Y2column() const { return fChart.Y2column; }
    void SetY2column(int value) { fChart.Y2column = value; }
    // Published settings of the editor window: the file and clipboard
    // controls, the OK and Cancel buttons, inverted preview axes.
    bool GetDataFromFile() const { return fGetDataFromFile; }
    void SetGetDataFromFile(bool value) { fGetDataFromFile = value; }
    bool OKCancelButtons() const { return fOKCancelButtons; }
    void SetOKCancelButtons(bool value) { fOKCancelButtons = value; }
    bool InvertedXAxis() const { return fInvertedXAxis; }
    void SetInvertedXAxis(bool value) { fInvertedXAxis = value; }
    bool InvertedYAxis() const { return fInvertedYAxis; }
    void SetInvertedYAxis(bool value) { fInvertedYAxis = value; }

    TDataChart GetData(int ACol, int ARow) { return TDataChart(TGridTable::GetData(ACol, ARow)); }
    TDataChart Data(int ACol, int ARow) { return GetData(ACol, ARow); }
    // EInvalidCast "Data of wrong type" for a nested table of the plain family.
    TGridTableChart* GetDataValue(int iCol, int iRow) const;

    const TColumnTypeRegistry& ColumnKinds() const override;
    bool ReadProperty(const std::string& Name, TReader& Reader) override;

protected:
    std::unique_ptr<TGridTable> CopyOf(TGridTable* AOwner, int AID) const override;
    std::optional<TChartTrailer> ColTrailer() const override { return fChart; }
    void SetColTrailer(const TChartTrailer& trailer) override { fChart = trailer; }

private:
    TChartTrailer fChart;
    bool fGetDataFromFile = false;
    bool fOKCancelButtons = false;
    bool fInvertedXAxis = false;
    bool fInvertedYAxis = false;
};
