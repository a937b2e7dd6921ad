/*
 * Forwards each load editor of the load-case window to the matching window function in loads/ui,
 * so the caller depends on none of those headers. The flag goes through by reference, and the
 * counts come back unchanged.
 */
#include "loading/ui/CaseLoadEditors.h"

#include "loads/ui/CapLoadsDialog.h"
#include "loads/ui/DispLoadDialog.h"
#include "loads/ui/NodalDispDialog.h"
#include "loads/ui/PlateLoadsDialog.h"

#include <QWidget>

int EditConcLoadsAtCap(QWidget* owner, int casenumber, const std::string& casename,
                       bool& ConcLoadExists) {
    return EditCapLoads(owner, casenumber, casename, ConcLoadExists);
}

// The case name is accepted to match the other editors but is not passed on, as EditDispLoads is
// called without one.
void EditDispLoadsAtCap(QWidget* owner, int casenumber, const std::string&,
                        bool& DispLoadExists) {
    EditDispLoads(owner, casenumber, DispLoadExists);
}

int EditNodalDisps(QWidget* owner, int casenumber, const std::string& casename,
                   bool& NodalDispExists) {
    return EditNodalDispWindow(owner, casenumber, casename, NodalDispExists);
}

int EditPlateLoads(QWidget* owner, int casenumber, const std::string& casename, int loadtype,
                   bool& DistPlateLoadExists) {
    return EditPlateLoadsWindow(owner, casenumber, casename, loadtype, DistPlateLoadExists);
}
