// The current result selection: the step of the toolbar's selection buttons
// and the one operation that makes a load case, combination or envelope
// current. Reading the results of the selection belongs here too, with the
// results reading.
#include "app/ResultSelection.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/BusyCursor.h"
#include "tables/MainTables.h"

#include <QToolButton>

namespace {

// The equivalent loads of the current selection, which the 3D view draws.
void RecomputeEquivalentLoads(TMainForm& form) {
    form.EquivDistLoadCaseComb2();
    form.EquivConcLoadCaseComb();
    form.EquivDistLoadPlatesCaseComb();
    form.EquivDistSpringsPlatesCase();
    form.EquivDistLoadBeamsCaseComb();
    form.EquivDistSpringsBeamsCase();
    form.EquivConcLoadBeamsCaseComb();
    form.EquivSpecDispCase();
    form.EquivLoadNodesCaseComb();
    form.EquivSpringNodesCase();
}

} // namespace

bool TMainForm::CurrentCaseIncr() const {
    return ::CurrentCaseIncr(GroupData != nullptr, CurrentCaseComb, CurrentLoadCaseComb,
                             *Tables().LoadCases);
}

void TMainForm::UpdateLoadCaseCombButtons() {
    const QToolButton* enve = fToolBar->Button(QStringLiteral("LoadEnveToolButton"));
    const bool envelopes = enve->isEnabled() && enve->isChecked();
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    const std::optional<TLoadCaseCombRequest> request =
        LoadCaseCombRequest(envelopes, CurrentCaseComb, CurrentLoadCaseComb, cases, combs,
                            *Tables().LoadCases, *Tables().LoadComb);
    if (!request)
        return;
    TBusyCursor busy;
    SelectLoadCombCases(request->combcase, request->loadcase, request->status, request->envelopes,
                        request->pushkode, request->pushstep);
}

void TMainForm::SelectLoadCombCases(int combcase, int loadcase, int /*status*/, int envelopes,
                                    int pushkode, int pushstep) {
    if (combcase == 1) {
        CurrentCaseComb = 1;
        CurrentLoadCase = loadcase;
        PushOverKode = pushkode;
        CurrentStepPush = pushstep;
    } else {
        CurrentCaseComb = 2;
        CurrentLoadComb = loadcase;
        PushOverKode = 0;
        CurrentStepPush = 0;
    }
    CurrentLoadCaseComb = loadcase;
    CurrentEnvelope = envelopes;
    // The selection's results (status tells which can be read) are read by
    // the results reading.
    EnableAllButtons();
    RecomputeEquivalentLoads(*this);
    Refresh3DView();
}
