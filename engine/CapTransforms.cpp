/*
 * Builds the 6x6 matrices that rotate and shift the cap's movements, with the products and
 * transpose needed to chain them; every result starts from zero, so the builders write only the
 * nonzero terms.
 */
#include "CapTransforms.h"

TMatrix6 Multiply(const TMatrix6& a, const TMatrix6& b) {
    TMatrix6 c{};
    for (int i = 0; i < 6; ++i)
        for (int k = 0; k < 6; ++k) {
            if (a[i][k] == 0.0)
                continue;
            for (int j = 0; j < 6; ++j)
                c[i][j] += a[i][k] * b[k][j];
        }
    return c;
}

TMatrix6 Transposed(const TMatrix6& a) {
    TMatrix6 t{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            t[i][j] = a[j][i];
    return t;
}

TVector6 Multiply(const TMatrix6& a, const TVector6& v) {
    TVector6 r{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            r[i] += a[i][j] * v[j];
    return r;
}

TMatrix6 AxesTransform(const TAxes& axes) {
    TMatrix6 t{};
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 3; ++c) {
            t[g][c] = axes[g][c];
            t[g + 3][c + 3] = axes[g][c];
        }
    return t;
}

// The upper right block adds theta x r to the translations; rotations pass unchanged. For r = (0,
// 0, 2), a rotation of 0.1 about y moves x by 2 * 0.1 = 0.2.
TMatrix6 Offset(const TPoint& r) {
    TMatrix6 a{};
    for (int i = 0; i < 6; ++i)
        a[i][i] = 1.0;
    // -[r]x
    a[0][4] = r[2];
    a[0][5] = -r[1];
    a[1][3] = -r[2];
    a[1][5] = r[0];
    a[2][3] = r[1];
    a[2][4] = -r[0];
    return a;
}

