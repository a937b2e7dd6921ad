/*
 * Describes the loading and springs option windows as data and works out their layout. Each table
 * entry ties the control names, captions and designed rectangle of one box to members of
 * T3DViewRecord, so one piece of window code can serve every box. OptionWindowWidth takes the
 * rectangles as actually placed and gives the window's width, and OptionBoxShown then uses that
 * width to decide which boxes appear. The order of the tables matters, because placed rectangles
 * are matched to boxes by index.
 */
#include "view3d/OptionBoxes.h"

#include <algorithm>
#include <cstring>

namespace {

using R = T3DViewRecord;

constexpr const char* kShowValues = "Show Values";
constexpr const char* kLoadColour = "Use same color as loads";
constexpr const char* kSpringColour = "Use same color as springs";
constexpr const char* kTip = "Show Tip Forces at Point of Application";

// Built on the first call and kept for the whole run, which the span returned by OptionBoxes
// relies on. An empty {} in an entry stands for a control the box does not have; distributed loads
// in piles, for instance, have neither a colour nor a tip check box. The boxes stand in three
// columns, at Left 16, 328 and 603. The trailing true sets FlexibleCapOnly.
const std::vector<TOptionBox>& LoadingBoxes() {
    static const std::vector<TOptionBox> boxes = {
        {"Concentrated Loads",
         {"CheckBoxConcentratedLoads", "Show Concentrated Loads at Pile Cap", &R::ShowLoading,
          TOptionSideAction::EquivalentAtCap},
         {{"CheckBoxResultant", "Show Resultant(s)", &R::ShowResultantLoading},
          {"CheckBoxEquivLoads", "Equivalent Loads at Origin", &R::ShowConcLoading,
           TOptionSideAction::EquivalentAtCap}},
         {"CheckBoxValues", kShowValues, &R::ShowConcLoadingValues},
         {"CheckBoxColor", kLoadColour, &R::ShowColorValues},
         {"CheckBoxTip", kTip, &R::ShowTipLoading},
         "RadioGroupScale", &R::ShowConcLoadingScale,
         "EditLenghtFactor", "SpinButtonLengthFactor", &R::ConcLoadFactor,
         {16, 8, 297, 240}},
        {"Distributed Loads in Piles",
         {"CheckBoxDistributedLoads", "Show Distributed Loads in Piles", &R::ShowDistLoading,
          TOptionSideAction::AlongPiles},
         {},
         {"CheckBoxDistValues", "Show Maximum Values", &R::ShowDistLoadingValues},
         {},
         {},
         "RadioGroupDistScale", &R::ShowDistLoadingScale,
         "EditDistFactor", "SpinButtonDistFactor", &R::DistLoadFactor,
         {16, 272, 297, 177}},
        {"Specified Displacement at Nodes",
         {"CheckBoxSpecDisp", "Show Specified Displacements at Nodes", &R::ShowSpecDisp},
         {},
         {"CheckBoxSpecDispvalues", kShowValues, &R::ShowSpecDispValues},
         {"CheckBoxSDColor", "Use same color as disp.", &R::ShowColorDispNodesValues},
         {},
         "RadioGroupSpecDispScale", &R::ShowSpecDispScale,
         "EditSpecDispFactor", "SpinButtonSpecDispFactor", &R::SpecDispFactor,
         {328, 8, 261, 177}, true},
        {"Concentrated Loads at Nodes",
         {"CheckBoxLoadNodes", "Show Concentrated Loads at Nodes", &R::ShowLoadNodes},
         {},
         {"CheckBoxLoadNodesValues", kShowValues, &R::ShowLoadNodesValues},
         {"CheckBoxCLColor", kLoadColour, &R::ShowColorLoadNodesValues},
         {"CheckBoxTipNodes", kTip, &R::ShowTipLoadingNodes},
         "RadioGroupLoadNodesScale", &R::ShowLoadNodesScale,
         "EditLoadNodesFactor", "SpinButtonLoadNodesFactor", &R::LoadNodesFactor,
         {328, 191, 261, 177}},
        {"Distributed Loads on Plates",
         {"CheckBoxDistPlates", "Show Distributed Loads in Plates", &R::ShowDistLoadingPlates},
         {},
         {"CheckBoxDistPlatesValues", kShowValues, &R::ShowDistPlatesValues},
         {"CheckBoxDLCOlor", kLoadColour, &R::ShowColorLoadPlatesValues},
         {"CheckBoxTipPlates", kTip, &R::ShowTipLoadingPlates},
         "RadioGroupDistPlatesScale", &R::ShowDistPlatesScale,
         "EditDistPlatesFactor", "SpinButtonDistPlatesFactor", &R::DistPlatesFactor,
         {603, 8, 261, 177}, true},
        {"Distributed Loads on Beams",
         {"CheckBoxDistBeams", "Show Distributed Loads on Beams", &R::ShowDistLoadingBeams},
         {},
         {"CheckBoxDistBeamsValues", kShowValues, &R::ShowDistBeamsValues},
         {"CheckBoxDLBCOlor", kLoadColour, &R::ShowColorLoadBeamsValues},
         {"CheckBoxTipDistBeams", kTip, &R::ShowTipLoadingBeams},
         "RadioGroupDistBeamsScale", &R::ShowDistBeamsScale,
         "EditDistBeamsFactor", "SpinButtonDistBeamsFactor", &R::DistBeamsFactor,
         {603, 191, 261, 177}},
        {"Concentrated Loads on Beams",
         {"CheckBoxLoadBeams", "Show Concentrated Loads on Beams", &R::ShowConcLoadingBeams},
         {},
         {"CheckBoxLoadBeamsValues", kShowValues, &R::ShowConcBeamsValues},
         {"CheckBoxCLBColor", kLoadColour, &R::ShowColorConcLoadBeamsValues},
         {"CheckBoxTipBeams", kTip, &R::ShowTipConcLoadingBeams},
         "RadioGroupLoadBeamsScale", &R::ShowConcBeamsScale,
         "EditLoadBeamsFactor", "SpinButtonLoadBeamsFactor", &R::ConcBeamsFactor,
         {603, 374, 261, 177}},
    };
    return boxes;
}

// Laid out like the loading table, but in two columns, at Left 17 and 303. No entry here has a tip
// check box, and only the plates box is limited to a flexible cap by its flag.
const std::vector<TOptionBox>& SpringBoxes() {
    static const std::vector<TOptionBox> boxes = {
        {"Concentrated Springs at Nodes",
         {"CheckBoxSpringNodes", "Show Concentrated Springs at Nodes", &R::ShowSpringNodes},
         {},
         {"CheckBoxSpringNodesValues", kShowValues, &R::ShowSpringNodesValues},
         {"CheckBoxCSColor", kSpringColour, &R::ShowColorSpringNodesValues},
         {},
         "RadioGroupSpringNodesScale", &R::ShowSpringNodesScale,
         "EditSpringNodesFactor", "SpinButtonSpringNodesFactor", &R::SpringNodesFactor,
         {17, 8, 280, 177}},
        {"Distributed Springs on Plates",
         {"CheckBoxDistSpringPlates", "Show Distributed Springs on Plates",
          &R::ShowDistSpringPlates},
         {},
         {"CheckBoxDistSpringPlatesValues", kShowValues, &R::ShowDistSpringPlatesValues},
         {"CheckBoxDSColor", kSpringColour, &R::ShowColorSpringPlatesValues},
         {},
         "RadioGroupDistSpringPlatesScale", &R::ShowDistSpringPlatesScale,
         "EditDistSpringPlatesFactor", "SpinButtonDistSpringPlatesFactor",
         &R::DistSpringPlatesFactor,
         {303, 8, 280, 177}, true},
        {"Distributed Springs on Beams",
         {"CheckBoxDistSpringBeams", "Show Distributed Springs on Beams", &R::ShowDistSpringBeams},
         {},
         {"CheckBoxDistSpringBeamsValues", kShowValues, &R::ShowDistSpringBeamsValues},
         {"CheckBoxDSBColor", kSpringColour, &R::ShowColorSpringBeamsValues},
         {},
         "RadioGroupDistSpringBeamsScale", &R::ShowDistSpringBeamsScale,
         "EditDistSpringBeamsFactor", "SpinButtonDistSpringBeamsFactor",
         &R::DistSpringBeamsFactor,
         {303, 195, 280, 177}},
    };
    return boxes;
}

int Right(const TScreenRect& r) {
    return r.Left + r.Width;
}

// The box whose right edge, plus 20, ends the loading window.
const char* LoadingEndBox(bool flexibleCap) {
    // A flexible cap needs all three columns, so a box of the last one ends the window. Otherwise
    // the window stops after the first column.
    return flexibleCap ? "Distributed Loads on Plates" : "Concentrated Loads";
}

} // namespace

// The span refers to the static tables and does not copy them, so it can be kept, but its entries
// can't be changed.
std::span<const TOptionBox> OptionBoxes(TOptionWindow window) {
    return window == TOptionWindow::Loading ? LoadingBoxes() : SpringBoxes();
}

// Returns one of two static frames, built on the first call. The shading check box is bound to a
// record member in the same way as those of the boxes.
const TOptionWindowFrame& OptionWindowFrame(TOptionWindow window) {
    static const TOptionWindowFrame loading = {
        "Show Loading Options", 878, 566,
        {"CheckBoxShadeLoading", "Shade Loading", &R::shadeloading},
        {358, 392, 107, 17}, {24, 463, 107, 17}, {144, 495, 75, 25}};
    static const TOptionWindowFrame springs = {
        "Show Springs Options", 599, 429,
        {"CheckBoxShadeSprings", "Shade Springs", &R::shadesprings},
        {86, 209, 107, 17}, {86, 209, 107, 17}, {207, 387, 75, 25}};
    return window == TOptionWindow::Loading ? loading : springs;
}

// boxRects holds the placed rectangles in table order and may be shorter than the table; boxes
// past its end are left out of the calculation.
int OptionWindowWidth(TOptionWindow window, bool flexibleCap,
                      const std::vector<TScreenRect>& boxRects) {
    const std::span<const TOptionBox> boxes = OptionBoxes(window);
    // The loading window is cut to the cap type. As designed, the concentrated loads box ends at
    // 16 + 297 = 313, giving a width of 333 without a flexible cap; the plates box ends at 603 +
    // 261 = 864, giving 884 with one.
    if (window == TOptionWindow::Loading) {
        const char* end = LoadingEndBox(flexibleCap);
        for (std::size_t i = 0; i < boxes.size() && i < boxRects.size(); ++i)
            if (std::strcmp(boxes[i].Caption, end) == 0)
                return Right(boxRects[i]) + 20;
    }
    // Reached for springs, and for loading when boxRects does not extend to the end box. The
    // window keeps its designed right margin and widens by as much as the rightmost edge moved.
    // The spring boxes end at 303 + 280 = 583 as designed, so a placed edge of 603 adds 20. Both
    // maxima run over the same boxes, so with an empty boxRects they are 0 and the designed width
    // comes back.
    int designedRight = 0;
    int right = 0;
    for (std::size_t i = 0; i < boxes.size() && i < boxRects.size(); ++i) {
        designedRight = std::max(designedRight, Right(boxes[i].Rect));
        right = std::max(right, Right(boxRects[i]));
    }
    return OptionWindowFrame(window).ClientWidth + right - designedRight;
}

// Expects clientWidth to be the result of OptionWindowWidth for the same placed rectangles and cap
// type, since the width hides boxes just as the flag does.
bool OptionBoxShown(const TOptionBox& box, const TScreenRect& placed, bool flexibleCap,
                    int clientWidth) {
    if (box.FlexibleCapOnly && !flexibleCap)
        return false;
    // Hides the boxes without the flag that lie past a narrowed window. At a width of 333, the
    // nodes load box ending at 328 + 261 = 589 is hidden, while the pile loads box ending at 313
    // stays. A box ending exactly at the width is shown.
    return Right(placed) <= clientWidth;
}

// The second result needs both checks, so clearing the main check box disables everything, even
// while the values check box keeps its mark.
TOptionBoxEnabling OptionBoxEnabling(bool mainChecked, bool valuesChecked) {
    return {mainChecked, mainChecked && valuesChecked};
}
