/*
 * Turns typed text into whole-number cells: the text is evaluated, checked against the range only
 * while the table's form is visible, then rounded and stored through SetIntValue. A column's
 * settings leave it by two routes: Clone copies the entry maximum too, while KindPart and
 * SetKindPart carry only the default and the fixed range.
 */
#include "tables/IntColumn.h"

#include "tables/Evaluate.h"
#include "tables/Misc.h"
#include "tables/Table.h"

#include <algorithm>
#include <cmath>

namespace {

// The largest fraction an entry may carry and still count as whole.
constexpr double kWholeTolerance = 1e-10;

} // namespace

const TColumnClass TIntColumn::Class = ColumnKind<TIntColumn>("TIntColumn");

void TIntColumn::SetIntValue(int iValue, int Value) {
    WriteRows(iValue, [&](int row) {
        fValues[row] = Value;
        return true;
    });
}

std::string TIntColumn::GetStringValue(int iValue) const {
    return std::to_string(ValueAt(iValue));
}

void TIntColumn::SetStringValue(int iValue, const std::string& Value) {
    CheckRow(iValue);
    const double x = EvaluateExpression(Value);
    if (fGridTable.FormVisible()) {
        RaiseIf<EAssignError>(std::fabs(Frac(x)) > kWholeTolerance, "Entry must be an integer.");
        // With a range of 1 to 100, a count of 7 makes 7 the largest entry, and a count of 0 is
        // lifted to 1. std::clamp needs fMinimum <= fMaximum.
        const int largest =
            fEntryMaximum ? std::clamp(fEntryMaximum(), fMinimum, fMaximum) : fMaximum;
        RaiseIfFmt<EAssignError>(x < fMinimum || x > largest, "Entry must be between %d and %d.",
                                 fMinimum, largest);
    }
    SetIntValue(iValue, RoundInt(x));
}

int TIntColumn::GetMinWidth(const ICanvas& Canvas) const {
    return IntMax(TColumn::GetMinWidth(Canvas), Canvas.PixelsPerInch() / 2);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable& NewOwner) const {
    std::unique_ptr<TColumn> copy = TColumn::Clone(NewOwner);
    // The cast relies on the base Clone having made a TIntColumn.
    auto& column = static_cast<TIntColumn&>(*copy);
    column.fDefault = fDefault;
    column.fMinimum = fMinimum;
    column.fMaximum = fMaximum;
    column.fEntryMaximum = fEntryMaximum;
    return copy;
}

TColumnKindPart TIntColumn::KindPart() const {
    return TIntegerPart{fDefault, fMinimum, fMaximum};
}

void TIntColumn::SetKindPart(const TColumnKindPart& Part) {
    // A part of another kind throws here, before a field has changed.
    const auto& part = std::get<TIntegerPart>(Part);
    fDefault = part.Default;
    fMinimum = part.Minimum;
    fMaximum = part.Maximum;
}
