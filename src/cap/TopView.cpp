/*
 * Turns the pile tables and the cap data into a plan of circles and closed outlines, and maps that
 * plan to window pixels or a printed page. Rebuild collects the shapes and computes their extents;
 * FitToClient then has to run to fit the extents to the client's proportions. World x is the
 * model's Y and world y is the model's Z with its sign reversed, so Z grows downwards on the
 * screen. A bad pile type or section comes back as message text, and no circles are kept.
 */
#include "cap/TopView.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/PixelRound.h"
#include "tables/MainTables.h"

#include <algorithm>

namespace {

// The columns the top view reads.
constexpr int kSubGroupPiles = 1;   // PileGroup2D: number of piles
constexpr int kPileType = 2;        // PileGroup2D, PileGroup3D: property type
constexpr int kSubGroupSpacing = 6; // PileGroup2D: pile-to-pile space
constexpr int kHeadY = 1;           // Pile2DXY, Pile3Dxyzt
constexpr int kHeadZ = 2;           // Pile3Dxyzt
constexpr int kTypeSections = 0;    // PileType: the nested sections along the pile
constexpr int kSegmentSection = 2;  // PileSect: the cross-section number
constexpr int kSectionDiameter = 3; // Sections
constexpr int kSurfaceVertices = 0; // CapSurfaces: the nested vertex table
constexpr int kVertexY = 0;         // CapCoordinates
constexpr int kVertexZ = 1;
// The cap extends 1/1.9 of its size on each side of the piles' centre, so
// that its outline stays clear of the window's edges.
constexpr double kCapMargin = 1.9;

const char* const kNoSections = "One or more Pile Types does not have any sections";

// The radius of a pile of property type `type` (1-based), in display units;
// none with the message of the fault.
std::optional<double> PileRadius(const TGroupData& Model, const TMainTables& Tables, int type,
                                 int pile, std::string& error) {
    const TGridTable& types = *Tables.PileType;
    if (type < 1 || type > types.RowCount()) {
        error = "Invalid Pile Type Reference in Pile Group #" + IntToText(pile);
        return std::nullopt;
    }
    const TGridTable* segments = types.GetDataValue(kTypeSections, type - 1);
    const TGridTable& sections = *Tables.Sections;
    // Only the first section along the pile decides the drawn radius. A missing or empty nested
    // table gives 0, which the range test below refuses like any other bad number.
    const int section =
        segments && segments->RowCount() > 0 ? segments->GetIntValue(kSegmentSection, 0) : 0;
    if (section < 1 || section > sections.RowCount()) {
        error = kNoSections;
        return std::nullopt;
    }
    return Model.AdjustDim(sections.GetFloatValue(kSectionDiameter, section - 1) / 2);
}

void AddSubGroups(const TGroupData& Model, const TMainTables& Tables, TCollectedPiles& piles) {
    const TGridTable& groups = *Tables.PileGroup2D;
    const TGridTable& heads = *Tables.Pile2DXY;
    // A pile needs its row in both tables, so the shorter one sets the limit.
    const int rows = std::min(groups.RowCount(), heads.RowCount());
    for (int i = 0; i < rows; ++i) {
        const double x = Model.AdjustDepth(heads.GetFloatValue(kHeadY, i));
        const auto r =
            PileRadius(Model, Tables, groups.GetIntValue(kPileType, i), i + 1, piles.Error);
        if (!r)
            return;
        // The first row sets the minimum outright, so the starting value of SmallestRadius plays
        // no part.
        piles.SmallestRadius = i == 0 ? *r : std::min(piles.SmallestRadius, *r);
        const double spacing = groups.GetFloatValue(kSubGroupSpacing, i);
        // Without a spacing above 0 the piles stand two diameters apart, centre to centre: a
        // radius of 0.5 gives 2.
        const double s = spacing > 0 ? Model.AdjustDepth(spacing) : 4 * *r;
        const int n = groups.GetIntValue(kSubGroupPiles, i);
        if (n == 0)
            return;
        // Centres the row of piles on y = 0; n / 2 is an integer division, and an even count needs
        // half a space more. With s = 2, three piles start at -2 and lie at -2, 0, 2; four start
        // at -4 + 1 = -3 and lie at -3, -1, 1, 3.
        double y = -s * (n / 2);
        if (n % 2 == 0)
            y += s / 2;
        for (int k = 0; k < n; ++k)
            piles.Circles.push_back({x, y + k * s, *r});
    }
}

void AddPiles(const TGroupData& Model, const TMainTables& Tables, TCollectedPiles& piles) {
    const TGridTable& group = *Tables.PileGroup3D;
    const TGridTable& heads = *Tables.Pile3Dxyzt;
    const int rows = std::min(group.RowCount(), heads.RowCount());
    for (int i = 0; i < rows; ++i) {
        const auto r =
            PileRadius(Model, Tables, group.GetIntValue(kPileType, i), i + 1, piles.Error);
        if (!r)
            return;
        piles.SmallestRadius = i == 0 ? *r : std::min(piles.SmallestRadius, *r);
        // The sign of Z is reversed because world y runs upwards; CursorCaption reverses it again
        // for display.
        piles.Circles.push_back({Model.AdjustDepth(heads.GetFloatValue(kHeadY, i)),
                                 Model.AdjustDepth(-heads.GetFloatValue(kHeadZ, i)), *r});
    }
}

int Round(double value) {
    // A value that RoundPixel cannot give as a pixel becomes 0.
    return RoundPixel(value).value_or(0);
}

} // namespace

TCollectedPiles CollectTopViewPiles(const TGroupData& Model, const TMainTables& Tables) {
    TCollectedPiles piles;
    if (Model.K2D3D == 2)
        AddSubGroups(Model, Tables, piles);
    else
        AddPiles(Model, Tables, piles);
    // The fault may turn up after earlier rows were collected, and a partial group must not be
    // drawn.
    if (!piles.Error.empty())
        piles.Circles.clear();
    return piles;
}

// Grows one direction about its middle until a unit is equally long both ways, so circles stay
// round. Extents of 20 by 10 in 100 by 100 pixels give a = 0.5, and the height becomes 10 / 0.5 =
// 20. In 400 by 100 pixels a is 2, and the width becomes 40.
TWorldWindow FitWorldWindow(const TWorldWindow& extents, double width, double height) {
    TWorldWindow window = extents;
    const double w = extents.Right - extents.Left;
    const double h = extents.Top - extents.Bottom;
    if (width <= 0 || height <= 0 || w == 0 || h == 0)
        return window;
    const double a = (width / height) / (w / h);
    if (a < 1) {
        const double m = (extents.Top + extents.Bottom) / 2;
        window.Top = m + h / a / 2;
        window.Bottom = m - h / a / 2;
    } else {
        const double m = (extents.Right + extents.Left) / 2;
        window.Left = m - w * a / 2;
        window.Right = m + w * a / 2;
    }
    return window;
}

std::optional<TPixelRect> WorldToPixels(const TWorldWindow& window, const TPlanCircle& circle,
                                        int width, int height) {
    const double w = window.Right - window.Left;
    // Negative when Top lies above Bottom, so only 0 is refused. The negative height also turns
    // the picture over: Top maps to pixel 0 and Bottom to the full height.
    const double h = window.Bottom - window.Top;
    if (width <= 0 || height <= 0 || w == 0 || h == 0)
        return std::nullopt;
    auto px = [&](double wx) { return Round((wx - window.Left) / w * width); };
    auto py = [&](double wy) { return Round((wy - window.Top) / h * height); };
    // Y1 comes from the circle's lower edge and is therefore the larger pixel value. With y from
    // 10 down to -10 over 200 pixels, a circle at 0 of radius 1 gives Y1 = 110 and Y2 = 90.
    return TPixelRect{px(circle.x - circle.r), py(circle.y - circle.r), px(circle.x + circle.r),
                      py(circle.y + circle.r)};
}

TPlanPoint PixelsToWorld(const TWorldWindow& window, int X, int Y, int width, int height) {
    // A client without area would divide by zero, so the window's top left corner is returned
    // instead.
    if (width <= 0 || height <= 0)
        return {window.Left, window.Top};
    return {static_cast<double>(X) / width * (window.Right - window.Left) + window.Left,
            static_cast<double>(Y) / height * (window.Bottom - window.Top) + window.Top};
}

// Moves the text corner left of the centre by a tenth of the width and up by 0.15 of the height,
// counting on Y1 being the larger. X from 90 to 110 and Y1 = 110, Y2 = 90 give 98 and 97.
TTextCorner CircleNumberCorner(const TPixelRect& rect) {
    return {Round((rect.X1 + rect.X2) * 0.5 + (rect.X1 - rect.X2) * 0.1),
            Round((rect.Y1 + rect.Y2) * 0.5 - (rect.Y1 - rect.Y2) * 0.15)};
}

// Maps a rough resolution to the nearest step of a fixed list: 76 to 125 give 100, 226 to 449 give
// 300, and 900 or more gives 1200.
int SnapResolution(int nominal) {
    if (nominal < 76)
        return 75;
    if (nominal <= 125)
        return 100;
    if (nominal <= 225)
        return 150;
    if (nominal <= 449)
        return 300;
    if (nominal <= 899)
        return 600;
    return 1200;
}

// The quotients are only estimates, which the snapping evens out. In portrait, 5100 by 6600 gives
// 637 and 660, and both become 600.
TPageResolution PageResolution(int W, int H, bool landscape) {
    return landscape ? TPageResolution{SnapResolution(W / 10), SnapResolution(H / 8)}
                     : TPageResolution{SnapResolution(W / 8), SnapResolution(H / 10)};
}

TPrintedCircle PrintedCircle(const TPixelRect& rect, const TPageResolution& resolution) {
    TPrintedCircle c;
    c.cx = (rect.X1 + rect.X2) / 2;
    c.cy = (rect.Y1 + rect.Y2) / 2;
    // The absolute values are needed because Y1 is usually larger than Y2. The smaller side is
    // used, so the circle stays inside the rectangle.
    c.rx = std::min(std::abs(rect.X2 - rect.X1), std::abs(rect.Y2 - rect.Y1)) / 2;
    // Scales the vertical radius by the ratio of the resolutions, so the circle is round on paper.
    // With 600 horizontally and 300 vertically, rx = 50 gives ry = 25.
    c.ry = Round(static_cast<double>(c.rx) * resolution.Vertical / resolution.Horizontal);
    return c;
}

// ---- The view ----

std::string TTopView::Rebuild() {
    // Everything is reset before the first possible return, so a missing model or a pile fault
    // leaves an empty view with default extents and nothing of the previous drawing.
    DLeft = -10;
    DRight = 10;
    DTop = 10;
    DBottom = -10;
    xc = yc = CAPL1 = CAPW1 = 0;
    Data.clear();
    fCapSurfaces.clear();
    fGeneralCap = false;
    if (!GroupData)
        return "";
    const TMainTables& tables = MainTables();
    TCollectedPiles piles = CollectTopViewPiles(*GroupData, tables);
    if (!piles.Error.empty())
        return piles.Error;
    Data = std::move(piles.Circles);
    fGeneralCap = GroupData->KCAPGEN == 1;
    if (fGeneralCap) {
        const TGridTable& surfaces = *tables.CapSurfaces;
        for (int row = 0; row < surfaces.RowCount(); ++row) {
            const TGridTable* vertices = surfaces.GetDataValue(kSurfaceVertices, row);
            if (!vertices || vertices->RowCount() <= 2)
                continue;
            std::vector<TPlanPoint> outline;
            // Runs one step past the last vertex, and the remainder leads back to the first, which
            // closes the outline: four vertices give 0, 1, 2, 3, 0.
            for (int v = 0; v <= vertices->RowCount(); ++v) {
                const int at = v % vertices->RowCount();
                outline.push_back({GroupData->AdjustDepth(vertices->GetFloatValue(kVertexY, at)),
                                   -GroupData->AdjustDepth(vertices->GetFloatValue(kVertexZ, at))});
            }
            fCapSurfaces.push_back(std::move(outline));
        }
    }
    // Needs Data to be filled already. Only the circles were moved out of piles, so SmallestRadius
    // still holds its value.
    ComputeExtents(piles.SmallestRadius, GroupData->AdjustDepth(GroupData->CapL),
                   GroupData->AdjustDepth(GroupData->CapW));
    return "";
}

void TTopView::ComputeExtents(double smallestRadius, double capL, double capW) {
    // Without piles the default extents set by Rebuild remain.
    if (Data.empty())
        return;
    double minx = Data.front().x, maxx = minx;
    double miny = Data.front().y, maxy = miny;
    for (const TPlanCircle& c : Data) {
        minx = std::min(minx, c.x);
        maxx = std::max(maxx, c.x);
        miny = std::min(miny, c.y);
        maxy = std::max(maxy, c.y);
    }
    xc = (minx + maxx) / 2;
    yc = (miny + maxy) / 2;
    // A cap size of 0 means none was given, and the cap then reaches two of the smallest radii
    // past the outermost pile centres. Centres at 0 and 6 with radius 0.5 give 6 + 2 = 8, and the
    // extents run from 3 - 8 / 1.9 = -1.21 to 7.21.
    CAPL1 = capL != 0 ? capL : maxx - minx + 4 * smallestRadius;
    CAPW1 = capW != 0 ? capW : maxy - miny + 4 * smallestRadius;
    DLeft = xc - CAPL1 / kCapMargin;
    DRight = xc + CAPL1 / kCapMargin;
    DTop = yc + CAPW1 / kCapMargin;
    DBottom = yc - CAPW1 / kCapMargin;
    // A given cap size can be smaller than the pile group, so the extents are widened until each
    // circle fits.
    for (const TPlanCircle& c : Data) {
        DLeft = std::min(DLeft, c.x - c.r);
        DRight = std::max(DRight, c.x + c.r);
        DTop = std::max(DTop, c.y + c.r);
        DBottom = std::min(DBottom, c.y - c.r);
    }
}

void TTopView::FitToClient(int width, int height) {
    if (GetNoDraw() || width <= 0 || height <= 0)
        return;
    // Starts from the extents and not from the window fitted last, so repeated resizing does not
    // add up.
    const TWorldWindow window = FitWorldWindow(Extents(), width, height);
    Left = window.Left;
    Right = window.Right;
    Top = window.Top;
    Bottom = window.Bottom;
}

std::vector<std::vector<TPlanPoint>> TTopView::CapOutline() const {
    if (fGeneralCap)
        return fCapSurfaces;
    if (Data.empty())
        return {};
    // A plain cap is one rectangle about the piles' centre, with its first corner repeated to
    // close it like the general outlines.
    const double l = CAPL1 / 2, w = CAPW1 / 2;
    return {
        {{xc - l, yc - w}, {xc + l, yc - w}, {xc + l, yc + w}, {xc - l, yc + w}, {xc - l, yc - w}}};
}

std::string TTopView::CursorCaption(int X, int Y, int width, int height) const {
    const TPlanPoint p = PixelsToWorld(Window(), X, Y, width, height);
    return "Top View Y: " + ToUserDecimal(FloatToTextFixed(p.x, 1)) +
           " Z: " + ToUserDecimal(FloatToTextFixed(-p.y, 1));
}
