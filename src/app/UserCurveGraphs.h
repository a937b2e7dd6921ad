#pragma once

class TMainTables;
struct TResultGraphs;

// The graphs of the user-defined curves from the curve-set tables: LSPlot1
// one curve per axial load-settlement set (x the load, y the pile-top
// displacement), TRPlot1 one per torque-rotation set (x the torque, y the
// rotation), PYPlot1 one per depth of every p-y set (x the deflection, y
// the soil resistance, Value the depth). True when some curve has two
// points or more.
bool UserDefinedCurves(TResultGraphs& graphs, const TMainTables& tables);
