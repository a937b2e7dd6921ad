#pragma once

#include <array>

// 4 x 4 matrices column-major, as OpenGL keeps them, and the products the
// matrix calls of OpenGL multiply the current matrix by.
using TGlMatrix = std::array<double, 16>;

TGlMatrix IdentityMatrix();
// a times b.
TGlMatrix MultiplyMatrices(const TGlMatrix& a, const TGlMatrix& b);
// As glRotate: angle in degrees about (x, y, z); the identity about an axis
// of no length, as GL leaves the matrix then.
TGlMatrix RotationMatrix(double angle, double x, double y, double z);
TGlMatrix TranslationMatrix(double x, double y, double z);
TGlMatrix ScalingMatrix(double x, double y, double z);
// The point (x, y, z, 1) times m, its w dropped (the model-view matrices
// keep w at 1).
std::array<double, 3> TransformPoint(const TGlMatrix& m, double x, double y, double z);
