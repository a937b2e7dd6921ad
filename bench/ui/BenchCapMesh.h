#pragma once

#include "cap/CapMesh.h"
#include "support/GridCapMesh.h"

#include <cmath>

// A regular mesh of about count plates filling a window of width x height
// pixels, with the codes of its shared edges.
inline void BuildBenchMesh(TCapMesh& mesh, int count, int width, int height) {
    const int ny = static_cast<int>(std::ceil(std::sqrt(count * 1.6)));
    const int nz = (count + ny - 1) / ny;
    const double dy = (width - 40.0) / ny;
    const double dz = (height - 40.0) / nz;
    BuildGridCapMesh(mesh, ny, nz, [&](int a, int b) {
        return std::array<double, 3>{0.0, -width / 2.0 + 20 + a * dy, -height / 2.0 + 20 + b * dz};
    });
}
