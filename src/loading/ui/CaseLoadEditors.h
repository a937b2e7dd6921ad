#pragma once

#include <string>

class QWidget;

// The editors of the loads of one case that the load-case window opens.
// Each kind has its own window in loads/ui, shown modally; while it is open
// its flag is True. Each returns the case's count afterwards, by which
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
// The case's loads or springs of loadtype 0 to 6 (loads/PlateLoads.h): columns 49 + 2 loadtype and 50 + 2 loadtype.
int EditPlateLoads(QWidget* owner, int casenumber, const std::string& casename, int loadtype,
                   bool& DistPlateLoadExists);
