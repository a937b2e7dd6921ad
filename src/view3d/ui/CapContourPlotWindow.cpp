/*
 * Lets the user pick a result type, a quantity of that type and the source of the plate values,
 * and writes the choice into the 3D view. The base window reaches the cap's own fields in the view
 * through kCapFields, and the overrides route its calls to the cap versions. A click handler
 * stores the choice first, then resets the default range, redraws and writes the labels.
 * FormActivate goes the other way and loads the view's state into the controls.
 */
#include "view3d/ui/CapContourPlotWindow.h"

#include "platform/ui/ErrorReport.h"
#include "view3d/ContourQuantities.h"
#include "view3d/Dlg3DView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The entries are matched by position, so their order must follow the fields of
// TContourViewFields.
const TContourViewFields kCapFields = {
    &T3DViewRecord::ShowCapContourPlot,         &T3DViewRecord::ShowCapContourLegend,
    &T3DViewRecord::ShowCapContourPlotOnlyMaxs, &T3DViewRecord::ShowCapContourPlotOnlyView,
    &T3DViewRecord::CapContourSelected,         &T3DViewRecord::CapContourString,
    &T3DViewRecord::CapContourUnitsString,      &T3DViewRecord::CapContourMin,
    &T3DViewRecord::CapContourMax,              &T3DViewRecord::CapContourInc,
    &T3DViewRecord::CapContourDiv,
};

} // namespace

TDlgCapContourPlot::TDlgCapContourPlot()
    : TContourWindow("DlgCapContourPlot", QStringLiteral("Contour Plot at Flexible Cap"),
                     &T3DViewRecord::CapContourPlotExists, kCapFields,
                     QStringLiteral("Show Only Plate(s) with Max/Min Values"),
                     QStringLiteral("Contour Variable")) {
    QStringList types;
    for (const std::string& type : CapContourTypes())
        types << QString::fromStdString(type);
    TypeRadioGroup = RadioGroup("TypeRadioGroup", QStringLiteral("Variable Type"), types, TypeButtons);
    InterRadioGroup = RadioGroup(
        "InterRadioGroup", QStringLiteral("Interpolated From"),
        {QStringLiteral("Average at Nodes"), QStringLiteral("Integration Points at Plates")},
        InterButtons);
    AboveList()->addWidget(TypeRadioGroup);
    BelowList()->addWidget(InterRadioGroup);
    // idToggled fires both for the button switched off and for the one switched on. Handling only
    // the latter runs the handler once for a change.
    connect(TypeButtons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RunReported([this] { TypeRadioGroupClick(); });
    });
    connect(InterButtons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RunReported([this] { InterRadioGroupClick(); });
    });
    // The list is as wide as its longest item.
    FillList(CapContourItems(3, true), 0);
    FitAndPlace({ClientWidth, ClientHeight}, QPointF(0.75, 0.25));
}

// The old index is first fitted to the new type and then checked against the number of items. The
// view gets the result too, so that it and the combo box name the same quantity.
void TDlgCapContourPlot::FillTypeList(bool underscores) {
    const std::vector<std::string> items = CapContourItems(fType, underscores);
    fIndex = ContourQuantityIndex(CapContourIndexForType(fType, fIndex),
                                  static_cast<int>(items.size()));
    if (TDlg3DView* view = View())
        view->CapContourSelected = fIndex;
    FillList(items, fIndex);
}

void TDlgCapContourPlot::TypeRadioGroupClick() {
    TDlg3DView* view = View();
    const int type = TypeButtons->checkedId();
    // checkedId is -1 while no button is checked.
    if (!view || type < 0)
        return;
    fType = type;
    view->CapContourType = type;
    fIndex = view->CapContourSelected;
    InterRadioGroup->setVisible(CapContourInterpolated(fType));
    FillTypeList(true);
    // Read after the list is refilled, as the text must name a quantity of the new type.
    view->CapContourString = ComboBoxContourPlot->currentText().toStdString();
    view->SetDefaultCapContourValues();
    SetDefaultValues();
    // The units depend on the list's current index, so they also wait for the refill. The view
    // then takes its units string from the label.
    WriteLabelUnits();
    view->CapContourUnitsString = Label6->text().toStdString();
    view->RedrawComplete();
    SetMaxMinLabels();
}

void TDlgCapContourPlot::InterRadioGroupClick() {
    TDlg3DView* view = View();
    const int inter = InterButtons->checkedId();
    if (!view || inter < 0)
        return;
    fInter = inter;
    view->CapContourInterType = inter;
    // The interpolation changes the plotted values, so all three sets of extremes are taken again
    // before the default range is reset and the labels are written.
    view->GetMaxCapContour();
    view->GetMaxCapContourView();
    view->GetMaxCapContourSel();
    view->SetDefaultCapContourValues();
    SetDefaultValues();
    view->RedrawComplete();
    SetMaxMinLabels();
}

void TDlgCapContourPlot::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const int types = static_cast<int>(CapContourTypes().size());
    // The stored type is checked against the number of types and written back, since button()
    // below returns null for an id it does not know.
    fType = ContourQuantityIndex(view->CapContourType, types);
    view->CapContourType = fType;
    // A stored value other than 0 selects the second button.
    fInter = view->CapContourInterType == 0 ? 0 : 1;
    TypeButtons->button(fType)->setChecked(true);
    InterButtons->button(fInter)->setChecked(true);
    // After the handlers of a fresh window, which may have moved it.
    fIndex = view->CapContourSelected;
    FillTypeList(false);
    CheckBoxContourPlot->setChecked(view->ShowCapContourPlot);
    CheckBoxContourLegend->setChecked(view->ShowCapContourLegend);
    SetDefaultValues();
    LoadOptions();
    SetMaxMinLabels();
    WriteLabelUnits();
}

// The interpolation group follows the plot check box like the type group, but is visible only for
// types whose results are interpolated.
void TDlgCapContourPlot::EnableControls() {
    TContourWindow::EnableControls();
    const bool on = CheckBoxContourPlot->isChecked();
    TypeRadioGroup->setEnabled(on);
    InterRadioGroup->setEnabled(on);
    InterRadioGroup->setVisible(CapContourInterpolated(fType));
}

void TDlgCapContourPlot::SetDefaultRange(TDlg3DView& view) {
    view.SetDefaultCapContourValues();
}

// Type and list position together choose the units, so the list must already hold the items of the
// checked type.
std::string TDlgCapContourPlot::UnitsText() const {
    return CapContourUnits(TypeButtons->checkedId(), ComboBoxContourPlot->currentIndex(),
                           ModelResultUnits());
}

// Basis 0 takes the labels without a suffix, 1 the View ones and any other value the Sel ones.
std::pair<std::string, std::string> TDlgCapContourPlot::ExtremeLabels(const TDlg3DView& view,
                                                                      int basis) const {
    if (basis == 0)
        return {view.GetCapContourMaxLabels(), view.GetCapContourMinLabels()};
    if (basis == 1)
        return {view.GetCapContourMaxLabelsView(), view.GetCapContourMinLabelsView()};
    return {view.GetCapContourMaxLabelsSel(), view.GetCapContourMinLabelsSel()};
}

void TDlgCapContourPlot::ShowChanged(TDlg3DView& view, bool checked) {
    view.ShowCapContourPlot = checked;
}
