// The Edit menu's commands that divide and delete piles and cap objects of
// the 3D view's selection.
#include "app/ui/MainForm.h"
#include "cap/CapDeletion.h"
#include "cap/CapDivision.h"
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/ui/DividePlateDialog.h"
#include "model/GrpData.h"
#include "model/PileHeads.h"
#include "platform/Messages.h"
#include "view3d/Dlg3DView.h"

#include <algorithm>

namespace {

// The 1-based positions of the first count objects whose flag is set.
std::vector<int> SelectedPositions(const std::vector<int>& flags, int count) {
    std::vector<int> positions;
    const int n = std::min(count, static_cast<int>(flags.size()));
    for (int i = 0; i < n; ++i)
        if (flags[i] > 0)
            positions.push_back(i + 1);
    return positions;
}

TDeletionSelection DeletionSelectionOf(const TDlg3DView& view) {
    const TCapMesh& mesh = CapModel().Mesh();
    return {SelectedPositions(view.Selection.SelectedPileFlags, GetNumberPile()),
            SelectedPositions(view.Selection.SelectedNodeFlags, mesh.nnodes),
            SelectedPositions(view.Selection.SelectedPlateFlags, mesh.nelemns),
            SelectedPositions(view.Selection.SelectedBeamFlags, mesh.ntbeams)};
}

// The status text of the deletion done; empty when nothing was done.
std::string DeletionDone(TDeletion what) {
    TDlg3DView* view = Dlg3DView();
    if (!GroupData || !view)
        return {};
    const TDeletionSelection selection = DeletionSelectionOf(*view);
    if (AskUser(DeletionQuestion(what, selection), TMessageButtons::OkCancel) !=
        TMessageAnswer::Ok)
        return {};
    const TDeletionCounts deleted = DeleteObjects(what, CapModel().Mesh(), selection);
    RedrawAfterDeletion(view->Selection);
    return DeletionStatusText(deleted);
}

// The previous command's text would stay in the status bar.
void RunDeletion(TMainForm& form, TDeletion what) {
    const std::string text = DeletionDone(what);
    if (!text.empty())
        form.ShowSelectionStatus(text);
}

} // namespace

void TMainForm::BindCapEditingCommands() {
    RegisterDividePlateDialog({[this](int ny, int nz) { DivideElements(ny, nz); },
                               [this](int n) { DivideBeams(n); }});
    BindCommand("DivideBeam", &TMainForm::DivideBeamClick);
    BindCommand("DeleteMenu", &TMainForm::DeleteMenuClick);
    BindCommand("DeleteNode", &TMainForm::DeleteNodeClick);
    BindCommand("DeleteUnconnectNode", &TMainForm::DeleteUnconnectNodeClick);
    BindCommand("DeleteElement", &TMainForm::DeleteElementClick);
    BindCommand("DeleteBeam", &TMainForm::DeleteBeamClick);
    BindCommand("DeleteAllSelected", &TMainForm::DeleteAllSelectedClick);
}

void TMainForm::DivideElements(int ny, int nz) {
    if (TDlg3DView* view = Dlg3DView()) {
        const TDivisionResult result =
            ::DivideElements(CapModel().Mesh(), view->Selection.SelectedPlateFlags, ny, nz);
        if (!result.Refusal.empty())
            ShowInformation(result.Refusal);
    }
}

void TMainForm::DivideBeams(int ny) {
    if (TDlg3DView* view = Dlg3DView()) {
        const TDivisionResult result =
            ::DivideBeams(CapModel().Mesh(), view->Selection.SelectedBeamFlags, ny);
        if (!result.Refusal.empty())
            ShowInformation(result.Refusal);
    }
}

void TMainForm::DivideBeamClick() {
    TDialogSteps steps;
    steps.Fields = {{"kodebeam", true}};
    ShowDialogOnFirstUse(*this, Dialogs["TdlgDividePlate"], steps);
}

void TMainForm::DeleteMenuClick() {
    RunDeletion(*this, TDeletion::Piles);
}

void TMainForm::DeleteNodeClick() {
    RunDeletion(*this, TDeletion::Nodes);
}

void TMainForm::DeleteUnconnectNodeClick() {
    RunDeletion(*this, TDeletion::UnconnectedNodes);
}

void TMainForm::DeleteElementClick() {
    RunDeletion(*this, TDeletion::Plates);
}

void TMainForm::DeleteBeamClick() {
    RunDeletion(*this, TDeletion::Beams);
}

void TMainForm::DeleteAllSelectedClick() {
    RunDeletion(*this, TDeletion::AllSelected);
}
