// The section look-ups of the 3D view: the shape and the dimensions of a pile
// property's section at a depth, or of a cap beam's section along the beam,
// read from the tables on every call and given in drawing units.

#include "view3d/Dlg3DView.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "view3d/SectionCells.h"

using namespace SectionCells;

namespace {

// Sections columns of the named look-ups.
constexpr int kVoidDiameter = 4;
constexpr int kWidth = 5;
constexpr int kDepth = 6;
constexpr int kVoidWidth = 7;
constexpr int kVoidDepth = 8;
constexpr int kFlangeThickness = 9;
constexpr int kWebThickness = 10;
constexpr int kSteelFamily = 40;
constexpr int kRoundShape = 46;
// NLSections: the kind of section and its corner chamfer.
constexpr int kNonlinearKind = 0;
constexpr int kCornerChamfer = 5;

struct TSegment {
    double Top;
    double Bottom;
    int Section;
};

TSegment SegmentRow(const TGridTable& segments, int row) {
    return {GroupData->AdjustDepth(segments.GetFloatValue(kSegmentTop, row)),
            GroupData->AdjustDepth(segments.GetFloatValue(kSegmentBottom, row)),
            segments.GetIntValue(kSegmentSection, row)};
}

// The segments of property index, nullptr when it has none.
const TGridTable* SegmentsOf(int index) {
    const TGridTable* segments = Segments(index);
    return segments && segments->RowCount() > 0 ? segments : nullptr;
}

// The section number of the segment at depth x: the first segment above its
// top, the last below its bottom, else the first whose bottom is at or below
// x (a depth on a boundary takes the segment above); 0 for none.
int SectionAt(int index, double x) {
    const TGridTable* segments = SegmentsOf(index);
    if (!segments)
        return 0;
    const int last = segments->RowCount() - 1;
    if (x <= SegmentRow(*segments, 0).Top)
        return SegmentRow(*segments, 0).Section;
    if (x >= SegmentRow(*segments, last).Bottom)
        return SegmentRow(*segments, last).Section;
    for (int row = 0; row <= last; ++row) {
        const TSegment segment = SegmentRow(*segments, row);
        if (segment.Bottom >= x)
            return segment.Section;
    }
    return 0;
}

// A float column of section n's nonlinear record in drawing units.
double NonlinearFloat(int column, int n) {
    const TGridTable* record = NonlinearRecord(n);
    return record ? GroupData->AdjustDim(record->GetFloatValue(column, 0)) : 0.0;
}

int NonlinearInt(int column, int n) {
    const TGridTable* record = NonlinearRecord(n);
    return record ? record->GetIntValue(column, 0) : 0;
}

// The value of a column along the segments of property index: top is the
// value at the top of a segment's section, bottom at its bottom. Linear
// within a segment, held above the first and below the last.
template <class Top, class Bottom>
double AlongSegments(int index, double x, Top top, Bottom bottom) {
    const TGridTable* segments = SegmentsOf(index);
    if (!segments)
        return 0.0;
    const int last = segments->RowCount() - 1;
    const TSegment first = SegmentRow(*segments, 0);
    if (x <= first.Top)
        return top(first.Section);
    const TSegment final = SegmentRow(*segments, last);
    if (x >= final.Bottom)
        return bottom(final.Section);
    for (int row = 0; row <= last; ++row) {
        const TSegment segment = SegmentRow(*segments, row);
        if (segment.Bottom < x)
            continue;
        const double w0 = top(segment.Section);
        const double w1 = bottom(segment.Section);
        if (segment.Bottom == segment.Top)
            return w0;
        return w0 + (x - segment.Top) * (w1 - w0) / (segment.Bottom - segment.Top);
    }
    return 0.0;
}

// The section number of cap beam index; 0 for a beam the mesh lacks.
int BeamSection(int index) {
    const std::vector<int>& sections = CapModel().Mesh().BeamsSect;
    return index >= 0 && index < static_cast<int>(sections.size())
               ? sections[static_cast<size_t>(index)]
               : 0;
}

} // namespace

double TDlg3DView::GetParam(int param, int index, double x) const {
    return AlongSegments(
        index, x, [param](int n) { return Float(param, n); },
        [param](int n) { return BottomEnd(param, n); });
}

double TDlg3DView::GetParamNL(int param, int index, double x) const {
    const auto value = [param](int n) { return NonlinearFloat(param, n); };
    return AlongSegments(index, x, value, value);
}

int TDlg3DView::GetParamInt(int param, int index, double x) const {
    return Int(param, SectionAt(index, x));
}

int TDlg3DView::GetParamNLInt(int param, int index, double x) const {
    return NonlinearInt(param, SectionAt(index, x));
}

int TDlg3DView::GetSectIndex(int index, double x) const {
    return SectionAt(index, x) - 1;
}

double TDlg3DView::GetDiam(int index, double x) const {
    return GetParam(kDiameter, index, x);
}
double TDlg3DView::GetDiamInt(int index, double x) const {
    return GetParam(kVoidDiameter, index, x);
}
double TDlg3DView::GetWidthS(int index, double x) const {
    return GetParam(kWidth, index, x);
}
double TDlg3DView::GetDepthS(int index, double x) const {
    return GetParam(kDepth, index, x);
}
double TDlg3DView::GetWidthSInt(int index, double x) const {
    return GetParam(kVoidWidth, index, x);
}
double TDlg3DView::GetDepthSInt(int index, double x) const {
    return GetParam(kVoidDepth, index, x);
}
double TDlg3DView::GetFlangeTh(int index, double x) const {
    return GetParam(kFlangeThickness, index, x);
}
double TDlg3DView::GetWebth(int index, double x) const {
    return GetParam(kWebThickness, index, x);
}
double TDlg3DView::GetCornerCh(int index, double x) const {
    return GetParamNL(kCornerChamfer, index, x);
}
int TDlg3DView::GetSectType(int index, double x) const {
    return GetParamInt(kType, index, x);
}
int TDlg3DView::GetAISCitype(int index, double x) const {
    return GetParamInt(kSteelFamily, index, x);
}
int TDlg3DView::GetAISCRound(int index, double x) const {
    return GetParamInt(kRoundShape, index, x);
}
int TDlg3DView::GetNlSectType(int index, double x) const {
    return GetParamInt(kNonlinear, index, x) != 0 ? GetParamNLInt(kNonlinearKind, index, x) : 0;
}

double TDlg3DView::GetBeamParam(int param, int index, double x, double xl) const {
    const int n = BeamSection(index);
    const double s = Float(param, n);
    const double e = BottomEnd(param, n);
    if (x <= 0.0)
        return s;
    if (x >= xl)
        return e;
    return s + x * (e - s) / xl;
}

int TDlg3DView::GetBeamParamInt(int param, int index, double, double) const {
    return Int(param, BeamSection(index));
}

double TDlg3DView::GetBeamDiam(int index, double x, double xl) const {
    return GetBeamParam(kDiameter, index, x, xl);
}
double TDlg3DView::GetBeamDiamInt(int index, double x, double xl) const {
    return GetBeamParam(kVoidDiameter, index, x, xl);
}
double TDlg3DView::GetBeamWidthS(int index, double x, double xl) const {
    return GetBeamParam(kWidth, index, x, xl);
}
double TDlg3DView::GetBeamDepthS(int index, double x, double xl) const {
    return GetBeamParam(kDepth, index, x, xl);
}
double TDlg3DView::GetBeamWidthSInt(int index, double x, double xl) const {
    return GetBeamParam(kVoidWidth, index, x, xl);
}
double TDlg3DView::GetBeamDepthSInt(int index, double x, double xl) const {
    return GetBeamParam(kVoidDepth, index, x, xl);
}
double TDlg3DView::GetBeamFlangeTh(int index, double x, double xl) const {
    return GetBeamParam(kFlangeThickness, index, x, xl);
}
double TDlg3DView::GetBeamWebth(int index, double x, double xl) const {
    return GetBeamParam(kWebThickness, index, x, xl);
}
int TDlg3DView::GetBeamSectType(int index, double x, double xl) const {
    return GetBeamParamInt(kType, index, x, xl);
}
int TDlg3DView::GetBeamAISCitype(int index, double x, double xl) const {
    return GetBeamParamInt(kSteelFamily, index, x, xl);
}
int TDlg3DView::GetBeamAISCRound(int index, double x, double xl) const {
    return GetBeamParamInt(kRoundShape, index, x, xl);
}
