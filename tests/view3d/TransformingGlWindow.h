/*
 * Keeps a software copy of the GL matrix stack beside the recording of the base class. The matrix
 * overrides call the base version first and then do the same to the top of fStack, while vertices
 * and text positions go through Apply with the matrix current at that moment. A test draws, then
 * reads the world lists to see where things landed, and Current, Depth and Underflow to see
 * whether the drawing left the stack as it found it.
 */
#pragma once

#include "support/GeometryGlWindow.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

// The geometry-recording control that also follows the model-view matrix:
// every vertex and text position is kept as well in the coordinates of the
// frame current when the recording began, and the matrix can be compared
// before and after a drawing.
class TTransformingGlWindow : public TGeometryGlWindow {
public:
    using TMatrix = std::array<double, 16>; // column-major, as GL keeps it

    // World points of Shapes, index for index.
    std::vector<std::vector<TPoint>> WorldShapes;
    std::vector<TPoint> WorldTexts;

    // Empties the recording and the world lists together, which keeps their indexes matched. The
    // matrix stack and an underflow already noted stay as they are.
    void ClearAll() {
        ClearGeometry();
        WorldShapes.clear();
        WorldTexts.clear();
    }
    // Refers to the live top of the stack, so a later call changes it or, after a push, may leave
    // it dangling. Copy it to compare before and after.
    const TMatrix& Current() const { return fStack.back(); }
    int Depth() const { return static_cast<int>(fStack.size()); }

    // Takes w as 1 and skips the fourth row, which translation, scaling and rotation keep at 0 0 0
    // 1. After a translation by 5 in x and a scaling by 2, x = 1 gives 2 * 1 + 5 = 7.
    TPoint Apply(const TPoint& p) const {
        const TMatrix& m = Current();
        return {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
                m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
    }

protected:
    void DoLoadIdentity() override {
        TGeometryGlWindow::DoLoadIdentity();
        fStack.back() = Identity();
    }
    void DoPushMatrix() override {
        TGeometryGlWindow::DoPushMatrix();
        fStack.push_back(fStack.back());
    }
    void DoPopMatrix() override {
        TGeometryGlWindow::DoPopMatrix();
        // The last matrix is never popped, since Current and Multiply need a top; the extra pop is
        // noted instead.
        if (fStack.size() > 1)
            fStack.pop_back();
        else
            fUnderflow = true;
    }
    void DoTranslate(double x, double y, double z) override {
        TGeometryGlWindow::DoTranslate(x, y, z);
        TMatrix t = Identity();
        t[12] = x;
        t[13] = y;
        t[14] = z;
        Multiply(t);
    }
    void DoScale(double x, double y, double z) override {
        TGeometryGlWindow::DoScale(x, y, z);
        TMatrix m = Identity();
        m[0] = x;
        m[5] = y;
        m[10] = z;
        Multiply(m);
    }
    void DoRotate(double angle, double x, double y, double z) override {
        TGeometryGlWindow::DoRotate(angle, x, y, z);
        const double n = std::sqrt(x * x + y * y + z * z);
        // An axis of length zero has no direction, and dividing by n would fill the matrix with
        // NaN.
        if (n == 0.0)
            return;
        x /= n;
        y /= n;
        z /= n;
        const double a = angle * std::numbers::pi / 180.0;
        const double c = std::cos(a), s = std::sin(a), k = 1.0 - c;
        TMatrix r = Identity();
        // Rotation by the angle, in degrees, about the unit axis. For 90 about z, r[0] is 0 and
        // r[1] is 1, so the x axis turns onto y.
        r[0] = x * x * k + c;
        r[1] = y * x * k + z * s;
        r[2] = x * z * k - y * s;
        r[4] = x * y * k - z * s;
        r[5] = y * y * k + c;
        r[6] = y * z * k + x * s;
        r[8] = x * z * k + y * s;
        r[9] = y * z * k - x * s;
        r[10] = z * z * k + c;
        Multiply(r);
    }
    void DoBegin(unsigned mode) override {
        TGeometryGlWindow::DoBegin(mode);
        WorldShapes.emplace_back();
    }
    void DoVertex3(double x, double y, double z) override {
        TGeometryGlWindow::DoVertex3(x, y, z);
        // A vertex before the first begin has no shape to go to.
        if (!WorldShapes.empty())
            WorldShapes.back().push_back(Apply({x, y, z}));
    }
    void DoRasterPos3(float x, float y, float z) override {
        TGeometryGlWindow::DoRasterPos3(x, y, z);
        WorldTexts.push_back(Apply({x, y, z}));
    }

public:
    bool Underflow() const { return fUnderflow; }

private:
    static TMatrix Identity() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }
    // Sets the top to top * b, so the newest transformation acts on a point first, as in GL.
    void Multiply(const TMatrix& b) {
        const TMatrix a = fStack.back();
        TMatrix r{};
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row) {
                double sum = 0.0;
                for (int i = 0; i < 4; ++i)
                    sum += a[i * 4 + row] * b[col * 4 + i];
                r[col * 4 + row] = sum;
            }
        fStack.back() = r;
    }

    std::vector<TMatrix> fStack{Identity()};
    bool fUnderflow = false;
};
