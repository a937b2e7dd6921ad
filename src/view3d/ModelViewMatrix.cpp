/*
 * Builds the matrices of the OpenGL matrix calls in plain code and applies them to points. The
 * element at row r and column c is at index c * 4 + r, so a translation sits in 12 to 14. Vectors
 * are columns: in a product a times b, b acts on the point first.
 */
#include "view3d/ModelViewMatrix.h"

#include <cmath>
#include <numbers>

TGlMatrix IdentityMatrix() {
    TGlMatrix m{};
    m[0] = m[5] = m[10] = m[15] = 1.0;
    return m;
}

TGlMatrix MultiplyMatrices(const TGlMatrix& a, const TGlMatrix& b) {
    TGlMatrix r{};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a[static_cast<std::size_t>(k * 4 + row)] *
                       b[static_cast<std::size_t>(col * 4 + k)];
            r[static_cast<std::size_t>(col * 4 + row)] = sum;
        }
    return r;
}

TGlMatrix RotationMatrix(double angle, double x, double y, double z) {
    TGlMatrix r = IdentityMatrix();
    const double length = std::sqrt(x * x + y * y + z * z);
    // Returns before the division by a length near zero.
    if (length <= 1.0e-4)
        return r;
    x /= length;
    y /= length;
    z /= length;
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double t = 1.0 - c;
    // The upper 3 x 3 block of the axis-angle formula. For 90 degrees about z, r[0] is 0 and r[1]
    // is 1, so (1, 0, 0) turns to (0, 1, 0).
    r[0] = x * x * t + c;
    r[1] = y * x * t + z * s;
    r[2] = x * z * t - y * s;
    r[4] = x * y * t - z * s;
    r[5] = y * y * t + c;
    r[6] = y * z * t + x * s;
    r[8] = x * z * t + y * s;
    r[9] = y * z * t - x * s;
    r[10] = z * z * t + c;
    return r;
}

TGlMatrix TranslationMatrix(double x, double y, double z) {
    TGlMatrix m = IdentityMatrix();
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

TGlMatrix ScalingMatrix(double x, double y, double z) {
    TGlMatrix m = IdentityMatrix();
    m[0] = x;
    m[5] = y;
    m[10] = z;
    return m;
}

std::array<double, 3> TransformPoint(const TGlMatrix& m, double x, double y, double z) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
            m[2] * x + m[6] * y + m[10] * z + m[14]};
}
