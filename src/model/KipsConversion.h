#pragma once

#include <functional>
#include <span>
#include <string>

class TGridTable;

// Kips display of force-bearing columns: an English model whose loading uses
// kips keeps its forces in pounds, and an editor shows them in kips. Before
// the editor opens the values are divided by 1000 and their columns
// relabelled with the kips tokens ("F1", "F1-L", "F1/L2^2" ...); afterwards
// both go back to the pound forms ("F", "F-L", "F/L2^2" ...) over the rows the
// table then holds.

// A force-bearing real column and its units in pounds.
struct TForceColumn {
    int Column;
    const char* PoundUnits;
};

// The kips form of a pound units string: its force token F becomes F1.
std::string KipsUnits(const std::string& PoundUnits);

// The units strings of the columns in kips (isKips) or pound form; columns
// the table lacks, or that hold no reals, are skipped.
void RelabelForceColumns(TGridTable& table, std::span<const TForceColumn> columns, bool isKips);
// Relabels the columns and converts their values in every row, pounds to kips
// (isKips) or back, with the global model's AdjustLoad and ReAdjustLoad.
void ConvertForceColumns(TGridTable& table, std::span<const TForceColumn> columns, bool isKips);
// The curve of every set (the nested table in column setColumn of each row of
// sets) converted, and the curves' template relabelled.
void ConvertCurveSets(TGridTable& sets, int setColumn, TGridTable& curveTemplate,
                      std::span<const TForceColumn> columns, bool isKips);

// Runs Edit between Convert(true) and Convert(false) when the global model
// shows forces in kips, else simply runs it. The pound form is restored also
// when Edit raises.
void WithKipsDisplay(const std::function<void(bool isKips)>& Convert,
                     const std::function<void()>& Edit);
