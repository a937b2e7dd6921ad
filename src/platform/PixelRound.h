#pragma once

#include <optional>

// Drawings scale model values to whole pixels. A value is rounded to the
// nearest whole number, halves to the even one. Dimensions typed while editing
// may be absurd: a value beyond kFarPixel is held at that bound, far outside
// any window yet within what painting handles (it clips it), and a value that
// is not finite gives no pixel at all.
inline constexpr int kFarPixel = 1 << 24;

std::optional<int> RoundPixel(double value);
