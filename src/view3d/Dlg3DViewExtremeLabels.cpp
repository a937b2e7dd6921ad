// The one-line texts of the extremes that the contour and diagram windows
// show: "Max: 0.25, Pile: 3".

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "view3d/SceneResults.h"

#include <cmath>
#include <vector>

namespace {

// Builds the one-line maximum and minimum texts for piles, beams and the cap from extremes that
// were scanned beforehand. Each getter pairs one stored set (all, visible or selected items) with
// the quantity now chosen in the view and hands both to a shared helper. The helper checks the
// choice, picks the value with its item, and lets ExtremeLabel write the text. Nothing is computed
// from results here, so the scans must have run first. A choice outside the tables gives an empty
// text.
enum class TEnd { Max, Min };

// Must run before an index is cast to std::size_t, because a negative one would turn into a huge
// position.
bool InTable(int i, int size) {
    return i >= 0 && i < size;
}

std::string Label(TEnd end, double v, const char* item, int n) {
    return ExtremeLabel(end == TEnd::Max, v, item, n);
}

std::string PileLabel(const TPileExtremes& set, int q, TEnd end) {
    if (!InTable(q, PileResultQuantities))
        return {};
    // Only the minimum can be refused for a valid quantity. Missing group data counts as K2D3D not
    // being 2.
    if (end == TEnd::Min && !PileQuantityHasMinimum(q, GroupData && GroupData->K2D3D == 2))
        return {};
    const auto at = static_cast<std::size_t>(q);
    // The set holds positions counted from 0 and the text counts from 1, so position 2 reads as
    // pile 3.
    return end == TEnd::Max ? Label(end, set.MaxValue[at], ", Pile: ", set.MaxPile[at] + 1)
                            : Label(end, set.MinValue[at], ", Pile: ", set.MinPile[at] + 1);
}

// The set is indexed by type first and quantity second. The beam number is its position plus 1,
// unlike cap nodes and plates, whose numbers are looked up in the mesh.
std::string BeamLabel(const TBeamExtremes& set, int t, int q, TEnd end) {
    if (!InTable(t, CapResultTypes) || !InTable(q, CapResultTypes))
        return {};
    const auto a = static_cast<std::size_t>(t);
    const auto b = static_cast<std::size_t>(q);
    return end == TEnd::Max ? Label(end, set.MaxValue[a][b], ", Beam: ", set.MaxBeam[a][b] + 1)
                            : Label(end, set.MinValue[a][b], ", Beam: ", set.MinBeam[a][b] + 1);
}

// The number of the item at a mesh position; 0 for none.
int NumberAt(const std::vector<int>& numbers, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < numbers.size()
               ? numbers[static_cast<std::size_t>(position)]
               : 0;
}

// Takes the whole view because type, quantity and CapContourInterType together decide which item
// the text names.
std::string CapLabel(const TDlg3DView& v, const TCapExtremes& set, TEnd end) {
    const int t = v.CapContourType;
    const int q = v.CapContourSelected;
    if (!InTable(t, CapResultTypes) || !InTable(q, CapResultTypes))
        return {};
    const auto a = static_cast<std::size_t>(t);
    const auto b = static_cast<std::size_t>(q);
    const double value = end == TEnd::Max ? set.MaxValue[a][b] : set.MinValue[a][b];
    const TCapMesh& mesh = CapModel().Mesh();
    // Types 0 and 1 come from nodes only. Types 2 and 3 name a plate once CapContourInterType is 1
    // or more, since the scan then replaces their values with integration point values. So type 1
    // with setting 1 gives a node, and type 2 with setting 1 gives a plate. The setting must be
    // the one the scan ran with, or value and item do not belong together.
    if (t < 2 || v.CapContourInterType < 1) {
        const int node = end == TEnd::Max ? set.MaxNode[a][b] : set.MinNode[a][b];
        // The stored position is turned into the mesh's own number: position 4 with NodeIndex[4]
        // equal to 12 reads as node 12.
        return Label(end, value, ", Node: ", NumberAt(mesh.NodeIndex, node));
    }
    const int plate = end == TEnd::Max ? set.MaxPlate[a][b] : set.MinPlate[a][b];
    return Label(end, value, ", Plate: ", NumberAt(mesh.ElemIndex, plate));
}

} // namespace

std::string TDlg3DView::GetContourMaxLabels() const {
    return PileLabel(PileExtremesAll, ContourSelected, TEnd::Max);
}
std::string TDlg3DView::GetContourMinLabels() const {
    return PileLabel(PileExtremesAll, ContourSelected, TEnd::Min);
}
std::string TDlg3DView::GetContourMaxLabelsView() const {
    return PileLabel(PileExtremesView, ContourSelected, TEnd::Max);
}
std::string TDlg3DView::GetContourMinLabelsView() const {
    return PileLabel(PileExtremesView, ContourSelected, TEnd::Min);
}
std::string TDlg3DView::GetContourMaxLabelsSel() const {
    return PileLabel(PileExtremesSel, ContourSelected, TEnd::Max);
}
std::string TDlg3DView::GetContourMinLabelsSel() const {
    return PileLabel(PileExtremesSel, ContourSelected, TEnd::Min);
}

// The diagram texts read the same pile sets as the contour texts above and differ only in the
// selected quantity, so one scan serves both windows.
std::string TDlg3DView::GetMaxLabels() const {
    return PileLabel(PileExtremesAll, PileDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetMinLabels() const {
    return PileLabel(PileExtremesAll, PileDiagramsSelected, TEnd::Min);
}
std::string TDlg3DView::GetMaxLabelsView() const {
    return PileLabel(PileExtremesView, PileDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetMinLabelsView() const {
    return PileLabel(PileExtremesView, PileDiagramsSelected, TEnd::Min);
}
std::string TDlg3DView::GetMaxLabelsSel() const {
    return PileLabel(PileExtremesSel, PileDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetMinLabelsSel() const {
    return PileLabel(PileExtremesSel, PileDiagramsSelected, TEnd::Min);
}

// The type comes from the contour setting, but the quantity from the diagram selection.
std::string TDlg3DView::GetBeamMaxLabels() const {
    return BeamLabel(BeamExtremesAll, BeamContourType, BeamDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetBeamMinLabels() const {
    return BeamLabel(BeamExtremesAll, BeamContourType, BeamDiagramsSelected, TEnd::Min);
}
std::string TDlg3DView::GetBeamMaxLabelsView() const {
    return BeamLabel(BeamExtremesView, BeamContourType, BeamDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetBeamMinLabelsView() const {
    return BeamLabel(BeamExtremesView, BeamContourType, BeamDiagramsSelected, TEnd::Min);
}
std::string TDlg3DView::GetBeamMaxLabelsSel() const {
    return BeamLabel(BeamExtremesSel, BeamContourType, BeamDiagramsSelected, TEnd::Max);
}
std::string TDlg3DView::GetBeamMinLabelsSel() const {
    return BeamLabel(BeamExtremesSel, BeamContourType, BeamDiagramsSelected, TEnd::Min);
}

std::string TDlg3DView::GetCapContourMaxLabels() const {
    return CapLabel(*this, CapExtremesAll, TEnd::Max);
}
std::string TDlg3DView::GetCapContourMinLabels() const {
    return CapLabel(*this, CapExtremesAll, TEnd::Min);
}
std::string TDlg3DView::GetCapContourMaxLabelsView() const {
    return CapLabel(*this, CapExtremesView, TEnd::Max);
}
std::string TDlg3DView::GetCapContourMinLabelsView() const {
    return CapLabel(*this, CapExtremesView, TEnd::Min);
}
std::string TDlg3DView::GetCapContourMaxLabelsSel() const {
    return CapLabel(*this, CapExtremesSel, TEnd::Max);
}
std::string TDlg3DView::GetCapContourMinLabelsSel() const {
    return CapLabel(*this, CapExtremesSel, TEnd::Min);
}

std::string TDlg3DView::NoResultsText() const {
    return NoSceneResultsText();
}
