/*
 * Offers the set-up and copying of load case and combination rows as methods of the main window,
 * each handing its tables, and where needed its settings and units, to the free function of the
 * same name. The leading :: reaches that function instead of the member.
 */
#include "app/ui/MainForm.h"

#include "loading/ControlOptions.h"
#include "loading/LoadRows.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace {

bool ModelInSIUnits() {
    // Without a model the answer is false, so the rows are then set up as for a model that is not
    // in SI units.
    return GroupData && GroupData->SIUnits();
}

} // namespace

void TMainForm::InitLoadCaseValues(int i) {
    ::InitLoadCaseValues(*Tables().LoadCases, i, Settings, ModelInSIUnits());
}

void TMainForm::InitLoadCombValues(int i) {
    ::InitLoadCombValues(*Tables().LoadComb, i, Settings, ModelInSIUnits());
}

void TMainForm::CopyLoadCasesValues(int i, int j) {
    ::CopyLoadCasesValues(*Tables().LoadCases, i, j);
}

void TMainForm::CopyLoadCombValues(int i, int j) {
    ::CopyLoadCombValues(*Tables().LoadComb, i, j);
}

void TMainForm::SetControlOptionsAllLoads() {
    ::SetControlOptionsAllLoads(*Tables().LoadCases, *Tables().LoadComb, Settings,
                                ControlOptionMarks, ModelInSIUnits());
}
