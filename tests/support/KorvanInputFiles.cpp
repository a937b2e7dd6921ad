/*
 * Composes Korvan input text from small pieces. Each KorvanRecord function returns the lines that
 * follow a section's title and code; the block functions then put a heading and a count in front
 * and join the records or layers. Every piece ends with a line break, so pieces can be joined by
 * plain addition. Nothing is checked: counts, codes and sizes go out as given.
 */
#include "support/KorvanInputFiles.h"

#include <sstream>

namespace {

// Seventeen significant digits let any finite double be read back exactly. Whole values stay
// short, as 4000 gives "4000", while 0.1 gives "0.10000000000000001".
std::string N(double value) {
    std::ostringstream out;
    out.precision(17);
    out << value;
    return out.str();
}

std::string Concrete(double fc) {
    return KorvanLines({N(fc), "Concrete model", "Default tensile strength", "Concrete end"});
}

// Closes the concrete section records; UserCurves has no such lines and SteelH writes only the
// first.
const std::string kOptions = KorvanLines({"Compute Equivalent Elastoplastic", "Adjust curves"});

} // namespace

std::string KorvanLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

namespace KorvanRecord {

std::string Circular(double length, double diameter, double fc) {
    return KorvanLines({N(length), "0", N(diameter)}) + Concrete(fc) + "No rebar\n" +
           "Unconfined Section\n" + kOptions;
}

std::string Rectangular(double length, double width, double height, double fc) {
    return KorvanLines({N(length), "0", N(height), N(width)}) + Concrete(fc) + "No rebar\n" +
           "Unconfined Section\n" + kOptions;
}

// Concrete strength is fixed at 4000 here, as in RectangularWithBars, so it cannot be varied in
// tests with bars.
std::string CircularWithBars(double length, double diameter, int n, int k, double barDiameter,
                             double barArea, double cover) {
    return KorvanLines({N(length), "0", N(diameter)}) + Concrete(4000) +
           KorvanLines({"Rebar", "Rebar in circle", "60000", "29000000", std::to_string(n),
                        std::to_string(k), "0", N(barDiameter), N(barArea), N(cover), "end of bars",
                        "Unconfined Section"}) +
           kOptions;
}

std::string RectangularWithBars(double length, double width, double height, int n, int nx, int ny,
                                double barDiameter, double barArea, double cover) {
    // The "1" after the bar count stands where the circle layout writes k; nx and ny follow it.
    return KorvanLines({N(length), "0", N(height), N(width)}) + Concrete(4000) +
           KorvanLines({"Rebar", "Rebar in Rectangular Layout", "60000", "29000000",
                        std::to_string(n), "1", std::to_string(nx), std::to_string(ny), "0",
                        N(barDiameter), N(barArea), N(cover), "end of bars",
                        "Unconfined Section"}) +
           kOptions;
}

// The strand lines take the place of both the rebar lines and "Unconfined Section", and the
// concrete strength is fixed at 6000.
std::string PrestressedCircular(double length, double diameter, int type, int size, int n) {
    return KorvanLines({N(length), "0", N(diameter)}) + Concrete(6000) +
           KorvanLines({"Autoposition strands", std::to_string(type), std::to_string(size),
                        std::to_string(n), "100000", "0.2", "3", "0"}) +
           kOptions;
}

// Each thrust is followed by its number of points, then by moment and value on separate lines. One
// thrust with two points makes 4 + 2 + 4 = 10 lines. There must be a curve for each thrust, since
// curves is indexed by the thrust's position.
std::string UserCurves(double length, double diameter, const std::vector<double>& thrusts,
                       const std::vector<std::vector<std::pair<double, double>>>& curves) {
    std::vector<std::string> lines = {N(length), "0", N(diameter), std::to_string(thrusts.size())};
    for (std::size_t t = 0; t < thrusts.size(); ++t) {
        lines.push_back(N(thrusts[t]));
        lines.push_back(std::to_string(curves[t].size()));
        for (const auto& [moment, value] : curves[t]) {
            lines.push_back(N(moment));
            lines.push_back(N(value));
        }
    }
    return KorvanLines(lines);
}

std::string SteelH(double length, double height, double width, double flange, double web) {
    return KorvanLines({N(length), "0", N(height), N(width), N(flange), N(web), "36000", "29000000",
                        "Compute Equivalent Elastoplastic"});
}

} // namespace KorvanRecord

// A record is followed at once by the next title, so it must end with a line break, as those from
// KorvanRecord do.
std::string KorvanSectionsBlock(const std::vector<TKorvanTestSection>& sections) {
    std::string text = "SECTIONS\n" + std::to_string(sections.size()) + "\n";
    for (std::size_t k = 0; k < sections.size(); ++k)
        text += "Section title " + std::to_string(k + 1) + "\n" + std::to_string(sections[k].Code) +
                "\n" + sections[k].Record;
    return text;
}

// Code, top and bottom share one line, parted by spaces; the layer's own lines follow one by one.
std::string KorvanSoilBlock(const std::vector<TKorvanTestLayer>& layers) {
    std::string text = "SOIL LAYERS\n" + std::to_string(layers.size()) + "\n";
    for (const TKorvanTestLayer& layer : layers) {
        text += std::to_string(layer.Code) + " " + N(layer.Top) + " " + N(layer.Bottom) + "\n";
        text += KorvanLines(layer.Lines);
    }
    return text;
}
