/*
 * Defines the pile and beam diagram windows as two variants of one shared window. Each passes the
 * base a definition that names its view fields by member pointer, and overrides the parts that
 * differ: the quantity list, where the choice is stored, the units and the extreme labels. The
 * pile window's list depends on whether the model is 2D, and it adds direction and color groups.
 * The beam window turns one list position into a pair of view fields and back.
 */
#include "view3d/ui/DiagramWindows.h"

#include "model/GrpData.h"
#include "view3d/DiagramQuantities.h"
#include "view3d/Dlg3DView.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

using R = T3DViewRecord;

// Entries are matched to the definition's members by position, so two of the same type could be
// swapped without a compile error. The view fields here and in the beam table have to stay in the
// same order.
const TDiagramWindowDef kPileWindow = {
    "DlgPileDiagrams",         "Pile Diagrams",
    "Pile",                    292,
    541,                       &R::PileDiagramsExists,
    &R::ShowPileDiagrams,      &R::ShowPileDiagramsValues,
    &R::ShowPileDiagramsOnlyMaxs, &R::ShowPileDiagramsOnlyView,
    &R::ShowPileDiagramsScale, &R::PileDiagramsFactor,
    &R::kodewirepile,          &IViewOptionServices::tempkodewirepile,
};

const TDiagramWindowDef kBeamWindow = {
    "DlgBeamDiagrams",         "Beam Diagrams",
    "Beam",                    282,
    463,                       &R::BeamDiagramsExists,
    &R::ShowBeamDiagrams,      &R::ShowBeamDiagramsValues,
    &R::ShowBeamDiagramsOnlyMaxs, &R::ShowBeamDiagramsOnlyView,
    &R::ShowBeamDiagramsScale, &R::BeamDiagramsFactor,
    &R::kodewirebeam,          &IViewOptionServices::tempkodewirebeam,
};

// Without group data the model counts as not 2D, so the pile window then offers the full 3D
// choices.
bool TwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

void Fill(QComboBox& list, const std::vector<std::string>& items, int index) {
    list.clear();
    for (const std::string& item : items)
        list.addItem(QString::fromStdString(item));
    // An index outside the list selects nothing instead of the nearest item: with 6 items, 5
    // selects the last one, while 6 or a negative index gives -1.
    list.setCurrentIndex(index >= 0 && index < list.count() ? index : -1);
}

} // namespace

TDlgPileDiagrams::TDlgPileDiagrams() : TDiagramsWindow(kPileWindow) {
    RadioGroupDirection = RadioGroup(
        "RadioGroupDirection", QStringLiteral("Direction"),
        {QStringLiteral("Default"), QStringLiteral("Along y-axis"), QStringLiteral("Along z-axis")},
        &R::ShowPileDiagramsDirection, DirectionButtons);
    RadioGroupColor = RadioGroup("RadioGroupColor", QStringLiteral("Color"),
                                 {QStringLiteral("Default"), QStringLiteral("Blue"),
                                  QStringLiteral("Cyan"), QStringLiteral("Purple")},
                                 &R::ShowPileDiagramsColor, ColorButtons);
    Below()->addWidget(RadioGroupDirection);
    Below()->addWidget(RadioGroupColor);
    // The list is as wide as its longest item.
    Fill(*ComboBoxPileDiagrams, PileDiagramItems(false), 0);
    // Sizing comes last, after the groups and the list items are in, so that they count towards
    // the fit.
    FitAsOptionWindow({kPileWindow.ClientWidth, kPileWindow.ClientHeight});
}

// The stored value is the list position itself, so StoreQuantity can save the index unchanged.
// Without a view the list stays as it was.
void TDlgPileDiagrams::FillList() {
    if (const TDlg3DView* view = View())
        Fill(*ComboBoxPileDiagrams, PileDiagramItems(TwoD()), view->PileDiagramsSelected);
}

void TDlgPileDiagrams::StoreQuantity(TDlg3DView& view, int index) {
    view.PileDiagramsSelected = index;
}

// The position is looked up with the same 2D test that FillList used, because the items depend on
// it.
std::string TDlgPileDiagrams::UnitsText() const {
    return PileDiagramUnits(TwoD(), ComboBoxPileDiagrams->currentIndex(), ModelResultUnits());
}

std::pair<std::string, std::string> TDlgPileDiagrams::ExtremeLabels(const TDlg3DView& view,
                                                                    int basis) const {
    // The maximum comes first in the pair. Basis 0 covers all piles and 1 the visible ones; any
    // other value falls through to the selected ones.
    if (basis == 0)
        return {view.GetMaxLabels(), view.GetMinLabels()};
    if (basis == 1)
        return {view.GetMaxLabelsView(), view.GetMinLabelsView()};
    return {view.GetMaxLabelsSel(), view.GetMinLabelsSel()};
}

// A 2D model hides both groups, but their buttons are still set from the view, so they are right
// when a 3D model shows them again.
void TDlgPileDiagrams::LoadOwnGroups(const TDlg3DView& view) {
    const bool threeD = !TwoD();
    RadioGroupDirection->setVisible(threeD);
    RadioGroupColor->setVisible(threeD);
    CheckButton(*DirectionButtons, view.ShowPileDiagramsDirection);
    CheckButton(*ColorButtons, view.ShowPileDiagramsColor);
}

TDlgBeamDiagrams::TDlgBeamDiagrams() : TDiagramsWindow(kBeamWindow) {
    Fill(*ComboBoxPileDiagrams, BeamDiagramItems(), 0);
    FitAsOptionWindow({kBeamWindow.ClientWidth, kBeamWindow.ClientHeight});
}

// The view keeps a beam quantity as a group and an index within it, which are joined here into one
// list position. StoreQuantity splits the position again, so the two conversions have to stay
// inverse to each other, or reopening the window would select another quantity.
void TDlgBeamDiagrams::FillList() {
    if (const TDlg3DView* view = View())
        Fill(*ComboBoxPileDiagrams, BeamDiagramItems(),
             BeamDiagramListIndex(view->BeamContourType, view->BeamDiagramsSelected));
}

void TDlgBeamDiagrams::StoreQuantity(TDlg3DView& view, int index) {
    const TBeamDiagramChoice choice = BeamDiagramChoice(index);
    view.BeamContourType = choice.Group;
    view.BeamDiagramsSelected = choice.Index;
}

std::string TDlgBeamDiagrams::UnitsText() const {
    return BeamDiagramUnits(ComboBoxPileDiagrams->currentIndex(), ModelResultUnits());
}

std::pair<std::string, std::string> TDlgBeamDiagrams::ExtremeLabels(const TDlg3DView& view,
                                                                    int basis) const {
    // Same basis order as in the pile window, taken from the view's beam labels.
    if (basis == 0)
        return {view.GetBeamMaxLabels(), view.GetBeamMinLabels()};
    if (basis == 1)
        return {view.GetBeamMaxLabelsView(), view.GetBeamMinLabelsView()};
    return {view.GetBeamMaxLabelsSel(), view.GetBeamMinLabelsSel()};
}
