/*
 * Writes text cells through WriteRows and carries the column's two settings, default text and
 * minimum width, through Clone, KindPart and SetKindPart.
 */
#include "tables/StringColumn.h"

#include "tables/Misc.h"

const TColumnClass TStringColumn::Class = ColumnKind<TStringColumn>("TStringColumn");

TStringColumn::TStringColumn(TGridTable&) {}

void TStringColumn::SetStringValue(int iValue, const std::string& Value) {
    WriteRows(iValue, [&](int row) {
        fValues[row] = Value;
        return true;
    });
}

// A minimum width of 1.0 inch at 96 pixels per inch asks for 96 pixels, unless the base class
// needs more.
int TStringColumn::GetMinWidth(const ICanvas& Canvas) const {
    return IntMax(TColumn::GetMinWidth(Canvas), RoundInt(fMinWidth * Canvas.PixelsPerInch()));
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable& NewOwner) const {
    std::unique_ptr<TColumn> copy = TColumn::Clone(NewOwner);
    // The cast needs the base Clone to have made a TStringColumn.
    auto& column = static_cast<TStringColumn&>(*copy);
    column.fDefault = fDefault;
    column.fMinWidth = fMinWidth;
    return copy;
}

TColumnKindPart TStringColumn::KindPart() const {
    return TTextPart{fDefault, fMinWidth};
}

void TStringColumn::SetKindPart(const TColumnKindPart& Part) {
    const auto& part = std::get<TTextPart>(Part);
    fDefault = part.Default;
    fMinWidth = part.MinWidth;
}
