#pragma once

#include <string>

class QWidget;

// The editors of the loads of one case that the load-case window opens.
// Concentrated loads at the pile cap and the specified-load record of a rigid
// cap have their own windows (loads/ui). The kinds whose own windows are yet
// to come (specified displacements at the nodes of a flexible cap and the
// loads on its plates, nodes and beams) show the case's nested table in the
// table's own editor, modally, and then make the case's count agree with the
// table's rows (0 when only the row of defaults is left). While the editor is
// open its flag is True. Each returns the case's count afterwards, by which
// the load-case window shows its marker. Messages go over owner.

// LoadCases columns 16 and 19.
int EditConcLoadsAtCap(QWidget* owner, int casenumber, const std::string& casename,
                       bool& ConcLoadExists);
// Row 0 of the column-32 table, which the caller has made sure exists; the
// record has no count.
void EditDispLoadsAtCap(QWidget* owner, int casenumber, const std::string& casename,
                        bool& DispLoadExists);
// Columns 47 and 48.
int EditNodalDisps(QWidget* owner, int casenumber, const std::string& casename,
                   bool& NodalDispExists);
// The case's loads of loadtype 0 (plates), 2 (nodes), 4 (beams) or 6
// (concentrated on beams): columns 49 + 2 loadtype and 50 + 2 loadtype.
int EditPlateLoads(QWidget* owner, int casenumber, const std::string& casename, int loadtype,
                   bool& DistPlateLoadExists);
