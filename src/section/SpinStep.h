#pragma once

// The step of an up and down button pair beside an integer entry field: the
// field's number truncated toward zero, one up or down, kept within the
// limits min and max of the field. Raises ERangeError when the number does
// not fit a 32-bit integer (NaN included).
int SpinButtonStep(double number, bool upClick, int min, int max);
