/*
 * Works out where ticks fall on a plot and writes their numbers. A side's length gives a count of
 * major intervals, the count and the range give a rounded spacing, and ticks are then kept as
 * whole multiples of a fifth of it. A spacing of 0 marks an axis without ticks.
 */
#include "plots/PlotTicks.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// A tick index, held within what an int holds.
int Index(double value) {
    constexpr double most = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::clamp(value, -most, most));
}

} // namespace

int TickIntervals(int length, int k, int H) {
    const int step = k * H;
    return step > 0 ? std::abs(length) / step : 0;
}

// At 96 pixels per inch, 600 pixels give 2400 / 288 = 8 intervals. The products are formed in long
// long so that they cannot overflow an int.
int ChartTickIntervals(int length, int pixelsPerInch) {
    const long long step = 3LL * pixelsPerInch;
    return step > 0 ? static_cast<int>(std::llabs(4LL * length) / step) : 0;
}

// Needs s above 0 for the logarithm. For s = 30, r is 10 and t is 3, giving 20.
double MajorSpacing(double s) {
    const double r = std::pow(10.0, std::floor(std::log10(s)));
    const double t = std::floor(NearWhole(s / r));
    if (t < 2)
        return r;
    if (t <= 4)
        return 2 * r;
    if (t <= 8)
        return 5 * r;
    return 10 * r;
}

TTickAxis TickAxis(double low, double high, int intervals) {
    TTickAxis axis;
    const double s = (high - low) / intervals;
    // Written as a negation so that NaN is refused too; zero intervals also end here.
    if (!(s > 0) || !std::isfinite(s))
        return axis;
    axis.Minor = MajorSpacing(s) / 5;
    if (!(axis.Minor > 0) || !std::isfinite(axis.Minor))
        return TTickAxis{};
    // From -3 to 12 with 5 intervals, the minor spacing is 0.4 and the ticks run from -7 to 30.
    axis.Start = low <= 0 ? Index(std::ceil(NearWhole(low / axis.Minor))) : 0;
    axis.Finish = high >= 0 ? Index(std::floor(NearWhole(high / axis.Minor))) : 0;
    return axis;
}

TTicks TickSpacing(const TPlotRect& area, const TFloatRect& bounds, int k, int H) {
    return TickSpacingOf(bounds, TickIntervals(area.Width(), k, H),
                         TickIntervals(area.Height(), k, H));
}

TTicks TickSpacingOf(const TFloatRect& bounds, int nx, int ny) {
    TTicks ticks;
    if (nx == 0 || ny == 0 || !SpansBothAxes(bounds))
        return ticks;
    ticks.X = TickAxis(bounds.Left, bounds.Right, nx);
    ticks.Y = TickAxis(bounds.Top, bounds.Bottom, ny);
    ticks.Any = ticks.X.Minor > 0 && ticks.Y.Minor > 0;
    return ticks;
}

TTickAxis VisibleTicks(const TTickAxis& axis, double low, double high) {
    TTickAxis visible = axis;
    if (axis.Minor > 0) {
        visible.Start = std::max(axis.Start, Index(std::ceil(NearWhole(low / axis.Minor))));
        visible.Finish = std::min(axis.Finish, Index(std::floor(NearWhole(high / axis.Minor))));
    }
    return visible;
}

std::string PlotNumberText(double value, int significantDigits) {
    return FloatToTextGeneral(value, significantDigits, UserNumberFormat().DecimalSeparator,
                              kPlotNotation);
}

std::string TickLabel(double value) {
    return PlotNumberText(value, 4);
}
