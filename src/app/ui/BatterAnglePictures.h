#pragma once

#include "tables/Picture.h"

// The help pictures of the pile-head coordinate tables: how the batter angles
// of a pile are measured, in the 3-D layout (Alpha and Beta) and in the 2-D
// layout (the batter angle from the vertical X axis). PNG images.
TPicture BatterAnglePicture();
TPicture BatterAngle2DPicture();
