#pragma once

#include "exchange/Workbook.h"

#include <span>
#include <string>

class IGraphData;

// The units string of an axis with its tokens turned into unit names for
// CurUnits (1 English, 2 SI, 3 the tokens as written): the graphs' own rule.
std::string UnitsTitle(const std::string& UnitsString, int CurUnits);

// Result graphs written into a workbook: the sheet "Legend" and, for graph n,
// its data sheet "Page_n" and chart sheet "Plot_n". The same for the graphs of
// the main window and the curve holder of the chart windows.
class TGraphWorkbook {
public:
    // markers: the charts mark their points.
    explicit TGraphWorkbook(bool markers) : fMarkers(markers) {}

    // The workbook of the graphs, numbered 1 to n in their order. Clears
    // more255 first and sets it when a chart was cut.
    TWorkbook ExportExcel(std::span<const IGraphData* const> graphs);
    // Graph index's Legend row, data sheet and chart sheet. The workbook
    // holds the Legend sheet.
    void GenerateChart(TWorkbook& workbook, int index, const IGraphData& plt);

    // A chart of this workbook shows only the first 255 of its curves.
    bool more255 = false;

private:
    bool fMarkers;
};
