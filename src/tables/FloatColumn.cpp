#include "tables/FloatColumn.h"

#include "platform/Numbers.h"
#include "tables/Evaluate.h"
#include "tables/Misc.h"
#include "tables/Table.h"
#include "tables/Units.h"

const TColumnClass TFloatColumn::Class = ColumnKind<TFloatColumn>("TFloatColumn");

// ---- Depth pairs -------------------------------------------------------------

int TFloatColumn::IndexIn(const TGridTable& table) const {
    if (fIndexHint < 0 || fIndexHint >= table.ColCount() || &table.Columns(fIndexHint) != this)
        fIndexHint = table.IndexOf(this);
    return fIndexHint;
}

TFloatColumn* TFloatColumn::Neighbour(const TGridTable& table, int offset) const {
    const int index = IndexIn(table);
    if (index < 0)
        return nullptr; // not yet (or no longer) in the table
    const int other = index + offset;
    if (other < 0 || other >= table.ColCount())
        return nullptr;
    return dynamic_cast<TFloatColumn*>(&table.Columns(other));
}

// Found once for the table's columns as they stand, not at every cell write.
const TFloatColumn::TNeighbours& TFloatColumn::Neighbours(const TGridTable& table) const {
    if (fNeighbours.Table != &table || fNeighbours.Version != table.ColumnsVersion())
        fNeighbours = {&table, table.ColumnsVersion(), Neighbour(table, -1), Neighbour(table, 1)};
    return fNeighbours;
}

TFloatColumn* TFloatColumn::BottomColumn(const TGridTable& table) const {
    return fTopDepth ? Neighbours(table).After : nullptr;
}

TFloatColumn* TFloatColumn::TopColumn(const TGridTable& table) const {
    TFloatColumn* previous = Neighbours(table).Before;
    return previous && previous->fTopDepth ? previous : nullptr;
}

void TFloatColumn::StoreLinked(int iRow, double Value) {
    fValues[iRow] = Value;
    DoCellChange(iRow);
}

void TFloatColumn::InsertValues(TGridTable& AOwner, int atRow, int count) {
    TFloatColumn* bottom = nullptr;
    if (fTopDepth) {
        const int index = IndexIn(AOwner);
        if (index >= 0 && index + 1 < AOwner.ColCount()) {
            bottom = dynamic_cast<TFloatColumn*>(&AOwner.Columns(index + 1));
            Require<Exception>(
                bottom != nullptr,
                "If column if a topdepth then the next column must be a float column");
        }
    }
    TFloatColumn* top = bottom ? nullptr : TopColumn(AOwner);
    fValues.insert(fValues.begin() + atRow, count, fDefault);
    for (int i = atRow; i < atRow + count; ++i) {
        // The bottom column has not got its new rows yet. A layer appended
        // after the last starts at its bottom too: a top of the default would
        // overlap the layers above.
        if (bottom && i >= 1 && i - 1 < bottom->Count())
            fValues[i] = bottom->fValues[i - 1];
        // The top column already holds its new rows.
        else if (top && i + 1 < top->Count())
            fValues[i] = top->fValues[i + 1];
    }
}

void TFloatColumn::DeleteValue(int iRow) {
    TFloatColumn* bottom = BottomColumn(fGridTable);
    if (bottom && iRow > 0 && iRow < Count() - 1 && iRow - 1 < bottom->Count())
        fValues[iRow + 1] = bottom->fValues[iRow - 1];
    TValueColumn::DeleteValue(iRow);
}

// ---- Values ------------------------------------------------------------------

void TFloatColumn::SetFloatValue(int iValue, double Value) {
    if (SameGroup()) {
        WriteRows(iValue, [&](int row) {
            fValues[row] = Value;
            return true;
        });
        return;
    }
    CheckRow(iValue);
    fValues[iValue] = Value;
    TFloatColumn* bottom = BottomColumn(fGridTable);
    if (bottom && iValue >= 1 && iValue - 1 < bottom->Count())
        bottom->StoreLinked(iValue - 1, Value);
    else if (TFloatColumn* top = TopColumn(fGridTable); top && iValue + 1 < top->Count())
        top->StoreLinked(iValue + 1, Value);
    DoCellChange(iValue);
}

std::string TFloatColumn::GetStringValue(int iValue) const {
    return FloatToTextGeneral(ValueAt(iValue), 8, UserNumberFormat().DecimalSeparator);
}

void TFloatColumn::SetStringValue(int iValue, const std::string& Value) {
    CheckRow(iValue);
    const double x = EvaluateExpression(Value);
    if (fGridTable.FormVisible()) {
        CheckEntryMinimum(x);
        CheckDepthOrder(iValue, x);
    }
    SetFloatValue(iValue, x);
}

void TFloatColumn::CheckEntryMinimum(double x) const {
    if (!fEntryMinimum)
        return;
    const std::string bound = FloatToTextGeneral(*fEntryMinimum, 8);
    if (fEntryInclusive)
        RaiseIf<EAssignError>(x < *fEntryMinimum, "Entry must be greater than or equal to " + bound + ".");
    else
        RaiseIf<EAssignError>(x <= *fEntryMinimum, "Entry must be greater than " + bound + ".");
}

// A layer whose bottom lies above its top can only be a mistake. A typed
// bottom stays at or below its row's top; a typed top, which is also the
// bottom of the row above, stays at or below that row's top, and above its
// own row's bottom where the row already has a thickness.
void TFloatColumn::CheckDepthOrder(int iRow, double x) const {
    const auto text = [](double v) { return FloatToTextGeneral(v, 8); };
    if (const TFloatColumn* top = TopColumn(fGridTable); top && iRow < top->Count()) {
        const double rowTop = top->ValueAt(iRow);
        RaiseIf<EAssignError>(x < rowTop, "Entry must be greater than or equal to " + text(rowTop) + ".");
        return;
    }
    const TFloatColumn* bottom = BottomColumn(fGridTable);
    if (!bottom)
        return;
    if (iRow >= 1) {
        const double above = ValueAt(iRow - 1);
        RaiseIf<EAssignError>(x < above, "Entry must be greater than or equal to " + text(above) + ".");
    }
    if (iRow < bottom->Count()) {
        const double rowBottom = bottom->ValueAt(iRow);
        RaiseIf<EAssignError>(rowBottom > ValueAt(iRow) && x > rowBottom,
                              "Entry must be less than or equal to " + text(rowBottom) + ".");
    }
}

void TFloatColumn::SetEntryMinimum(double minimum, bool inclusive) {
    fEntryMinimum = minimum;
    fEntryInclusive = inclusive;
}

// ---- Headings, units and copies ----------------------------------------------

double TFloatColumn::UnitsFactorOf(int fromUnits, int toUnits) const {
    return UnitsFactor(fromUnits, toUnits, fUnitsString);
}

std::string TFloatColumn::UnitsLabelOf(int units) const {
    return UnitsLabel(fUnitsString, units);
}

std::string TFloatColumn::GetDisplayHeadings(int iLine) const {
    std::string line = TColumn::GetDisplayHeadings(iLine);
    if (iLine != DisplayHeadingCount() - 1 || fUnitsString.empty())
        return line;
    return Format("%s (%s)  ", line, UnitsLabelOf(fGridTable.Units()));
}

void TFloatColumn::ChangeUnits(int Value) {
    // The table still holds its old units while its columns convert.
    const double factor = UnitsFactorOf(fGridTable.Units(), Value);
    for (int i = 0; i < Count(); ++i) {
        fValues[i] *= factor;
        DoCellChange(i);
    }
}

int TFloatColumn::GetMinWidth(const ICanvas& Canvas) const {
    return IntMax(TColumn::GetMinWidth(Canvas), Canvas.PixelsPerInch() / 2);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable& NewOwner) const {
    std::unique_ptr<TColumn> copy = TColumn::Clone(NewOwner);
    auto& column = static_cast<TFloatColumn&>(*copy);
    column.fTopDepth = fTopDepth;
    column.fUnitsString = fUnitsString;
    column.fDefault = fDefault;
    column.fEntryMinimum = fEntryMinimum;
    column.fEntryInclusive = fEntryInclusive;
    return copy;
}

TColumnKindPart TFloatColumn::KindPart() const {
    return TRealPart{fTopDepth, fUnitsString, fDefault};
}

void TFloatColumn::SetKindPart(const TColumnKindPart& Part) {
    const auto& part = std::get<TRealPart>(Part);
    fTopDepth = part.TopDepth;
    fUnitsString = part.UnitsString;
    fDefault = part.Default; // 0.0 in the older form, which has none
}
