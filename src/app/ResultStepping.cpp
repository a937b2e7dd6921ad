/*
 * Steps a 1-based selection number round a ring that ends at the bound from SteppingBound.
 */
#include "app/ResultStepping.h"

int SteppingBound(bool envelopes, int CurrentCaseComb, int NLCASES, int NLCOMBS) {
    if (envelopes)
        return 2;
    return CurrentCaseComb == 1 ? NLCASES : NLCOMBS;
}

int NextLoadCaseComb(int CurrentLoadCaseComb, int bound) {
    if (bound <= 0)
        return CurrentLoadCaseComb;
    const int next = CurrentLoadCaseComb + 1;
    // With bound 3, 2 goes to 3 and 3 goes to 1.
    return next > bound ? 1 : next;
}

int PreviousLoadCaseComb(int CurrentLoadCaseComb, int bound) {
    if (bound <= 0)
        return CurrentLoadCaseComb;
    const int previous = CurrentLoadCaseComb - 1;
    // With bound 3, 2 goes to 1 and 1 goes to 3.
    return previous <= 0 ? bound : previous;
}
