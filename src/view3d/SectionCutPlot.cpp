/*
 * Computes what the section-cut window displays from parallel lists of station distances, plate
 * indices and values. A station takes part only when its plate index is 0 or above, and missing
 * entries are tolerated. The other functions turn the values into axis formats, titles, colours
 * and slider positions, and check a typed step count before it joins the pending cut.
 */
#include "view3d/SectionCutPlot.h"

#include "section/AxisLabelFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// A list shorter than the stations counts as outside any plate for the rest.
bool InPlate(const std::vector<int>& elem, std::size_t i) {
    return i < elem.size() && elem[i] >= 0;
}

double At(const std::vector<double>& values, std::size_t i) {
    return i < values.size() ? values[i] : 0.0;
}

// "* kN-m/m *" to "kN-m/m".
std::string Bare(std::string units) {
    const auto first = units.find_first_not_of("* ");
    const auto last = units.find_last_not_of("* ");
    return first == std::string::npos ? std::string() : units.substr(first, last - first + 1);
}

} // namespace

std::optional<double> SectionCutValueAt(const std::vector<double>& dist,
                                        const std::vector<int>& elem,
                                        const std::vector<double>& values, double s) {
    if (dist.empty() || s < dist.front() || s > dist.back())
        return std::nullopt;
    const std::size_t last = dist.size() - 1;
    // The two ends answer for themselves: an end outside the plates gives nothing, where the
    // interval rule below would lend it its neighbour's value.
    for (const std::size_t end : {std::size_t{0}, last})
        if (s == dist[end])
            return InPlate(elem, end) ? std::optional<double>(At(values, end)) : std::nullopt;
    for (std::size_t j = 0; j < last; ++j) {
        if (!(dist[j] <= s && s <= dist[j + 1]))
            continue;
        const bool a = InPlate(elem, j), b = InPlate(elem, j + 1);
        if (a && b) {
            const double span = dist[j + 1] - dist[j];
            // Two stations at the same distance have no span, so the first one's value is taken
            // instead of dividing by 0. Otherwise, stations at 2 and 4 with values 10 and 20 give
            // f = 0.25 and 12.5 at s = 2.5.
            const double f = span > 0.0 ? (s - dist[j]) / span : 0.0;
            return At(values, j) + f * (At(values, j + 1) - At(values, j));
        }
        if (a || b)
            return At(values, a ? j : j + 1);
        return std::nullopt;
    }
    return std::nullopt;
}

double SectionCutLargestValue(const std::vector<int>& elem, const std::vector<double>& values) {
    double largest = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (InPlate(elem, i))
            largest = std::max(largest, std::abs(values[i]));
    return largest;
}

std::string_view SectionCutAxisFormat(double largest) {
    return largest < 1e-5 || largest >= 1000000.0 ? AxisFormat::Exponent : AxisFormat::Curvature;
}

std::string SectionCutValueTitle(int type, int index, TResultUnits units) {
    const std::vector<std::string> items = CapContourItems(type, false);
    const std::string name = index >= 0 && index < static_cast<int>(items.size())
                                 ? items[static_cast<std::size_t>(index)]
                                 : std::string();
    return name + " (" + Bare(CapContourUnits(type, index, units)) + ")";
}

std::string SectionCutDistanceTitle(bool siUnits) {
    return siUnits ? "S Location along cut line (m)" : "S Location along cut line (ft)";
}

int SectionCutSlider(double s, double total) {
    // The ratio is tested too, because rounding an infinite or NaN value to an integer has no
    // defined result.
    if (total == 0.0 || !std::isfinite(s / total))
        return 0;
    // A position of 3.72 on a cut of 10 gives 37, which SectionCutPosition turns back into 3.7, so
    // a round trip moves to the nearest hundredth of the cut.
    return std::clamp(static_cast<int>(std::lround(s / total * 100.0)), 0, 100);
}

double SectionCutPosition(int slider, double total) {
    return total * slider / 100.0;
}

const std::vector<TCutLineColour>& SectionCutLineColours() {
    static const std::vector<TCutLineColour> colours = {
        {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
        {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
        {"Silver", 0xc0c0c0}, {"Red", 0xff0000},     {"Lime", 0x00ff00},  {"Yellow", 0xffff00},
        {"Blue", 0x0000ff},   {"Fuchsia", 0xff00ff}, {"Aqua", 0x00ffff},  {"White", 0xffffff}};
    return colours;
}

unsigned SectionCutLineRgb(int i) {
    const auto& colours = SectionCutLineColours();
    return i >= 0 && i < static_cast<int>(colours.size()) ? colours[static_cast<std::size_t>(i)].Rgb
                                                          : 0x000000;
}

bool TSectionCutEdit::SetSteps(double typed) {
    if (!std::isfinite(typed))
        return false;
    // Rounding comes before the range test, so 0.5 is taken as 1 and 10000.4 as 10000, while 0.4
    // is refused. The test is made on the double, so a huge entry is refused before the conversion
    // to int.
    const double steps = std::round(typed);
    if (steps < 1.0 || steps > MaxSteps)
        return false;
    fPending.Ninc = static_cast<int>(steps);
    return true;
}
