#pragma once

// The ladder on which the spin buttons of value and factor fields step: one
// significant digit, 1, 2, ... 9, 10, 20, ... in every decade. A value
// between rungs is first cut to its leading digit (3.7 steps up to 4 and
// down to 2); up from 10 gives 20, down from 1 gives 0.9.

// The two buttons of an up-down control: "next" steps up, "previous" down.
enum class TUDBtnType { btNext, btPrev };

// One step of a value that may be negative or zero: up always raises it (a
// negative value moves toward zero), down always lowers it; 0 steps to 1
// either way.
double UpDownSpinButtonValue(bool UpClick, double dFactor);
double UpDownValue(TUDBtnType Button, double dFactor);

// One step of a positive scale factor; a factor of 0 or below steps to 1
// either way.
double UpDownFactorValue(bool UpClick, double dFactor);
