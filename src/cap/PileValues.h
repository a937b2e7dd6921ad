#pragma once

#include <array>

// The 24 values of one pile as the pile dialog (TdlgNewPile) hands them to the
// pile editing operations, named and ordered as their parameters: i1 to i9
// the integers, x1 to x8 the pile reals, y1 to y7 the head position. Springs
// are in the stored units (the dialog converts kips both ways). A value that
// the model's kind does not store (the y-y head in 2-D, the number of piles
// in 3-D, ...) is handed all the same and ignored by the writers.
struct TPileValues {
    // head connection z-z, head connection y-y (1 "Pinned", 2 "Fixed",
    // 3 "Elastically Restrained"), number of piles, pile property type, p-y
    // set, axial load-settlement set, torque-rotation set, set of lateral
    // reduction factors at depth (Y), the same in Z
    std::array<int, 9> i{1, 1, 1, 1, 0, 0, 0, 0, 0};
    // rotational spring z-z, rotational spring y-y, pile-to-pile spacing,
    // P-multiplier Y, Y-multiplier Y, P-multiplier Z, Y-multiplier Z,
    // reduction factor of the axial load
    std::array<double, 8> x{0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    // head X, Y, Z, angle alpha (2-D: the batter angle), angle beta, angle
    // theta (section rotation), distance from the pile top to the ground line
    std::array<double, 7> y{0.0, 0.0, 0.0, 0.0, 90.0, 0.0, 0.0};

    bool operator==(const TPileValues&) const = default;
};

// One change mark per value, k of i, f of x, g of y: 0 the value is common
// to the piles edited and unchanged, 1 the selected piles differ in it, 2
// changed by the user from 0, 3 changed from 1. A writer stores a value only
// when its mark is above 1.
struct TPileMarks {
    std::array<int, 9> k{};
    std::array<int, 8> f{};
    std::array<int, 7> g{};

    bool operator==(const TPileMarks&) const = default;
};

// The values with their marks: what ChangeDataPile(s) write and what
// ShowEditPile and EditSelectedPile load.
struct TPileEdit {
    TPileValues Values;
    TPileMarks Marks;

    bool operator==(const TPileEdit&) const = default;
};

// The values by one index 0 to 23 in the order above (0 to 8 the integers).
constexpr int PileValueCount = 24;
constexpr int PileIntegerCount = 9;
double PileValue(const TPileValues& values, int field);
void SetPileValue(TPileValues& values, int field, double value);
int& PileMark(TPileMarks& marks, int field);
int PileMark(const TPileMarks& marks, int field);
// A writer stores the value of a field with this mark.
inline bool PileMarkWrites(int mark) {
    return mark > 1;
}
