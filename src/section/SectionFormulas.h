#pragma once

// Areas and moments of inertia of the plain shapes that the section editors
// compute, in the unit of their arguments. Moments are about the shape's
// centroidal axis parallel to its width w (the depth h across it).

inline constexpr double SectionPi = 3.141592653589793;

inline double CircleArea(double d) {
    return SectionPi * d * d / 4;
}

inline double CircleInertia(double d) {
    return SectionPi * (d * d * d * d) / 64;
}

inline double RectInertia(double w, double h) {
    return w * (h * h * h) / 12;
}

// An I of width w and depth h: flanges of thickness tf along the width, a web
// of thickness tw across it.
inline double IArea(double w, double h, double tw, double tf) {
    return w * h - (w - tw) * (h - 2 * tf);
}

inline double IInertia(double w, double h, double tw, double tf) {
    const double inner = h - 2 * tf;
    return w * (h * h * h) / 12 - (w - tw) * (inner * inner * inner) / 12;
}

// An H of width w and depth h: the I turned a quarter turn, its flanges of
// thickness tf at the ends of the width, its web of thickness tw along it.
inline double HArea(double w, double h, double tw, double tf) {
    return w * h - (h - tw) * (w - 2 * tf);
}

inline double HInertia(double w, double h, double tw, double tf) {
    return 2 * tf * (h * h * h) / 12 + (w - 2 * tf) * (tw * tw * tw) / 12;
}
