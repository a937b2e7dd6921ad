#pragma once

// The grid values along one axis of the 3D view's model box.
struct TGridAxisValues {
    // The first value and the number of values, vgrid apart.
    double vmin = 0.0;
    int vnum = 0;
    double vgrid = 0.0;

    double Value(int i) const { return vmin + vgrid * i; }
    double First() const { return vmin; }
    double Last() const { return Value(vnum - 1); }
};

// The multiples of vgrid covering [vvmin, vvmax]: from the multiple below
// vvmin (strictly below when vvmin is negative, one step below the first at or
// above it otherwise, so -vgrid for 0) to the first multiple above vvmax. An
// increment of 0 or below gives no values.
TGridAxisValues GetGridMaxs(double vvmax, double vvmin, double vgrid);
