#include "view3d/GridValues.h"

#include <cmath>

// Counted rather than stepped, so that the count ends whatever the
// magnitudes are.
TGridAxisValues GetGridMaxs(double vvmax, double vvmin, double vgrid) {
    TGridAxisValues grid;
    if (!(vgrid > 0.0))
        return grid;
    grid.vgrid = vgrid;
    if (vvmin < 0.0)
        grid.vmin = -vgrid * (std::floor(-vvmin / vgrid) + 1.0);
    else
        grid.vmin = vgrid * (std::ceil(vvmin / vgrid) - 1.0);
    const double steps =
        grid.vmin <= vvmax ? std::floor((vvmax - grid.vmin) / vgrid) + 1.0 : 0.0;
    grid.vnum = 1 + static_cast<int>(steps);
    return grid;
}
