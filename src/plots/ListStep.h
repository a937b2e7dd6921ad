#pragma once

// One click of a list's stepper: the entry delta entries on, the same entry
// at the end of the list (and for a list without a selection, -1 stays).
inline int SteppedIndex(int current, int count, int delta) {
    const int next = current + delta;
    if (current < 0 || next < 0 || next >= count)
        return current;
    return next;
}
