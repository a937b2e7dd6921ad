/*
 * Lets the pile values and their marks be addressed by one running index, which is split over the
 * integer, pile real and head arrays. An index outside 0 to 23 throws EAssertionFailed before an
 * array is touched.
 */
#include "cap/PileValues.h"

#include "platform/Exception.h"

#include <cmath>
#include <string>

namespace {

constexpr int kPileRealCount = 8;

void CheckField(int field) {
    if (field < 0 || field >= PileValueCount)
        throw EAssertionFailed("No pile value " + std::to_string(field));
}

// The mark of a field, of a const or a changeable record.
template <class Marks> auto& MarkOf(Marks& marks, int field) {
    // Marks follow the same split as the values: field 5 is k[5], field 12 is f[3] since 12 - 9 =
    // 3, and field 20 is g[3] since 20 - 9 - 8 = 3.
    CheckField(field);
    if (field < PileIntegerCount)
        return marks.k[field];
    if (field < PileIntegerCount + kPileRealCount)
        return marks.f[field - PileIntegerCount];
    return marks.g[field - PileIntegerCount - kPileRealCount];
}

} // namespace

double PileValue(const TPileValues& values, int field) {
    CheckField(field);
    if (field < PileIntegerCount)
        return values.i[field];
    if (field < PileIntegerCount + kPileRealCount)
        return values.x[field - PileIntegerCount];
    return values.y[field - PileIntegerCount - kPileRealCount];
}

void SetPileValue(TPileValues& values, int field, double value) {
    CheckField(field);
    // Integer fields are rounded to the nearest whole number, not cut off, so 2.9999 is stored as
    // 3.
    if (field < PileIntegerCount)
        values.i[field] = static_cast<int>(std::lround(value));
    else if (field < PileIntegerCount + kPileRealCount)
        values.x[field - PileIntegerCount] = value;
    else
        values.y[field - PileIntegerCount - kPileRealCount] = value;
}

int& PileMark(TPileMarks& marks, int field) {
    return MarkOf(marks, field);
}

int PileMark(const TPileMarks& marks, int field) {
    return MarkOf(marks, field);
}
