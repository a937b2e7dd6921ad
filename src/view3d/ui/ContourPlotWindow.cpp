/*
 * Supplies the pile side of the contour window: which record fields hold its state, which
 * quantities and units the list offers, and where the extreme labels come from. The base class
 * owns the controls and their handlers and calls back here through the virtual hooks. On
 * activation the list is filled and the record's state is loaded into the controls; later edits go
 * from the base handlers to the view.
 */
#include "view3d/ui/ContourPlotWindow.h"

#include "model/GrpData.h"
#include "view3d/ContourQuantities.h"
#include "view3d/Dlg3DView.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// Positional, so the order must match the members of TContourViewFields; two swapped flags of one
// type would still compile.
const TContourViewFields kPileFields = {
    &T3DViewRecord::ShowContourPlot,         &T3DViewRecord::ShowContourLegend,
    &T3DViewRecord::ShowContourPlotOnlyMaxs, &T3DViewRecord::ShowContourPlotOnlyView,
    &T3DViewRecord::ContourSelected,         &T3DViewRecord::ContourString,
    &T3DViewRecord::ContourUnitsString,      &T3DViewRecord::ContourMin,
    &T3DViewRecord::ContourMax,              &T3DViewRecord::ContourInc,
    &T3DViewRecord::ContourDiv,
};

bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

} // namespace

TDlgContourPlot::TDlgContourPlot()
    : TContourWindow("DlgContourPlot", QStringLiteral("Contour Plot"),
                     &T3DViewRecord::ContourPlotExists, kPileFields,
                     QStringLiteral("Show Only Pile(s) with Max/Min Values"),
                     QStringLiteral("Contour Plot Type")) {
    // The list is as wide as its longest item of either dimension.
    FillList(PileContourItems(false), 0);
    FitAndPlace({ClientWidth, ClientHeight}, QPointF(0.75, 0.25));
}

void TDlgContourPlot::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const std::vector<std::string>& items = PileContourItems(TwoD());
    fIndex = ContourQuantityIndex(view->ContourSelected, static_cast<int>(items.size()));
    view->ContourSelected = fIndex;
    // Filled before the check boxes are set: a change of CheckBoxContourPlot runs the base
    // handler, which stores the list's current index in the view.
    FillList(items, fIndex);
    CheckBoxContourPlot->setChecked(view->ShowContourPlot);
    CheckBoxContourLegend->setChecked(view->ShowContourLegend);
    SetDefaultValues();
    LoadOptions();
    SetMaxMinLabels();
    WriteLabelUnits();
}

void TDlgContourPlot::SetDefaultRange(TDlg3DView& view) {
    view.SetDefaultContourValues();
}

std::string TDlgContourPlot::UnitsText() const {
    return PileContourUnits(TwoD(), ComboBoxContourPlot->currentIndex(), ModelResultUnits());
}

std::pair<std::string, std::string> TDlgContourPlot::ExtremeLabels(const TDlg3DView& view,
                                                                   int basis) const {
    if (basis == 0)
        return {view.GetContourMaxLabels(), view.GetContourMinLabels()};
    if (basis == 1)
        return {view.GetContourMaxLabelsView(), view.GetContourMinLabelsView()};
    return {view.GetContourMaxLabelsSel(), view.GetContourMinLabelsSel()};
}

// Turning the pile contour on turns the cap contour off; turning it off leaves the cap flag as it
// was.
void TDlgContourPlot::ShowChanged(TDlg3DView& view, bool checked) {
    view.ShowContourPlot = checked;
    if (checked)
        view.ShowCapContourPlot = false;
}
