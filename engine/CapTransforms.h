#pragma once

#include "AnalysisModel.h"

// Small dense algebra of the rigid cap's six components.
TMatrix6 Multiply(const TMatrix6& a, const TMatrix6& b);
TVector6 Multiply(const TMatrix6& a, const TVector6& v);
TMatrix6 Transposed(const TMatrix6& a);

// Vectors of local axes turned into global ones, translations and rotations.
TMatrix6 AxesTransform(const TAxes& axes);

// The movement at the point r of a rigid body that moves by u at the
// origin: translations u + theta x r = u - [r]x theta.
TMatrix6 Offset(const TPoint& r);
