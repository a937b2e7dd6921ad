#pragma once

// The angles of the rotate view window, in degrees.

// A typed angle beyond 180 either way becomes 180 with its sign.
double LimitRotationAngle(double angle);
// The track bar's position of an angle: the nearest whole degree, halves to
// the even one, within -180 .. 180.
int RotationBarPosition(double angle);
