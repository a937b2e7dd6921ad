#pragma once

// The Next and Previous steps of the toolbar's result selection. The upper
// bound is 2 (minimum and maximum) for envelopes, else the number of load
// cases (CurrentCaseComb 1) or of combinations. With no case or combination
// to step through the number is left as it is.

int SteppingBound(bool envelopes, int CurrentCaseComb, int NLCASES, int NLCOMBS);
// After the last comes the first.
int NextLoadCaseComb(int CurrentLoadCaseComb, int bound);
// Before the first comes the last.
int PreviousLoadCaseComb(int CurrentLoadCaseComb, int bound);
