#include "plots/PlotMarkers.h"

#include <cmath>
#include <numbers>

int MarkerKind(int curveIndex) {
    const int m = curveIndex % 10;
    return (m < 0 ? m + 10 : m) + 1;
}

TMarkerShape MarkerShape(int kind, TPlotPoint ppi) {
    constexpr double pi = std::numbers::pi;
    // The angle of vertex 0 from straight up, the step between vertices and
    // the number of steps.
    double first = 0;
    double step = 0;
    int steps = 0;
    if (kind == 1) {
        first = pi;
        step = 2 * pi / 3;
        steps = 3;
    } else if (kind == 2) {
        first = pi / 4;
        step = pi / 2;
        steps = 4;
    } else {
        kind = kind < 3 || kind > 10 ? 3 : kind;
        step = 2 * pi / kind;
        steps = kind;
    }
    // The vertices as the exact sines and cosines give them: a cosine of 0.5
    // must not round differently on the two sides of a triangle.
    const auto pixels = [](double v) {
        return static_cast<int>(std::nearbyint(std::round(v * 1e6) / 1e6));
    };
    TMarkerShape shape;
    shape.Count = steps + 1;
    for (int i = 0; i <= steps; ++i) {
        const double theta = first + i * step;
        shape.Vertex[static_cast<std::size_t>(i)] = {pixels(ppi.X * std::sin(theta) / 32),
                                                     -pixels(ppi.Y * std::cos(theta) / 32)};
    }
    return shape;
}
