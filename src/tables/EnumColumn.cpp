/*
 * Stores 1-based choice numbers and shows them in drop-down lists whose entries are 0-based. Each
 * list carries its row in its tag: a stored value is pushed to the list with that tag, and a pick
 * in a list comes back through ListChanged to SetIntValue. AllocateControls binds lists to rows
 * and may be called again for other rows; ReleaseControls must come before a change of parent.
 */
#include "tables/EnumColumn.h"

#include "tables/Evaluate.h"
#include "tables/Misc.h"
#include "tables/Table.h"

namespace {

// Entries shown when a list drops down.
constexpr int kDropDownCount = 11;

} // namespace

const TColumnClass TEnumColumn::Class = ColumnKind<TEnumColumn>("TEnumColumn");

TEnumColumn::TEnumColumn(TGridTable&) {}

// ---- Names -------------------------------------------------------------------

void TEnumColumn::NamesChanged() {
    if (fOnNamesChange)
        fOnNamesChange(*this);
}

void TEnumColumn::SetNames(const std::vector<std::string>& names) {
    fNames = names;
    NamesChanged();
}

std::string TEnumColumn::GetEnumStr(int iValue) const {
    if (iValue < 0)
        RaiseListIndexError(iValue);
    return iValue < GetEnumCount() ? fNames[iValue] : std::string();
}

void TEnumColumn::SetEnumStr(int iValue, const std::string& Value) {
    // Stricter than GetEnumStr: the index must name an existing entry, and the list grows only
    // through AddEnumStr or SetNames.
    CheckListIndex(iValue, GetEnumCount());
    fNames[iValue] = Value;
    NamesChanged();
}

void TEnumColumn::AddEnumStr(const std::string& Value) {
    fNames.push_back(Value);
    NamesChanged();
}

void TEnumColumn::DelEnumStr(int iValue) {
    if (iValue < 0)
        RaiseListIndexError(iValue);
    if (iValue >= GetEnumCount())
        return;
    fNames.erase(fNames.begin() + iValue);
    NamesChanged();
}

void TEnumColumn::ClearEnumStr() {
    fNames.clear();
    NamesChanged();
}

void TEnumColumn::HookTableEvents(TGridTable& Table) {
    // The handler holds a reference to the table, so the table must live as long as names can
    // change.
    SetOnNamesChange([&Table](TColumn& sender) { Table.ColumnNamesChange(sender); });
}

// ---- Values ------------------------------------------------------------------

void TEnumColumn::SetIntValue(int iValue, int Value) {
    // The callback's result tells whether the row changed.
    WriteRows(iValue, [&](int row) {
        if (fValues[row] == Value)
            return false;
        fValues[row] = Value;
        // The value is stored first because EntryOf reads it back. A row without a list simply
        // finds no matching tag.
        for (auto& control : fControls)
            if (control->Tag() == row)
                control->SetItemIndex(EntryOf(row));
        return true;
    });
}

std::string TEnumColumn::GetStringValue(int iValue) const {
    return std::to_string(ValueAt(iValue));
}

void TEnumColumn::SetStringValue(int iValue, const std::string& Value) {
    CheckRow(iValue);
    const double x = EvaluateExpression(Value);
    // Checked before the cast, which is undefined for a double outside the int range. "5/2" is
    // refused, while "1+2" stores 3 even if there are only two names.
    Require<EAssignError>(IsInt32(x), "Value must be an integer.");
    SetIntValue(iValue, static_cast<int>(x));
}

int TEnumColumn::GetMinWidth(const ICanvas& Canvas) const {
    // At least an inch and a half: 144 pixels at 96 per inch.
    return IntMax(TColumn::GetMinWidth(Canvas), 3 * Canvas.PixelsPerInch() / 2);
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable& NewOwner) const {
    std::unique_ptr<TColumn> copy = TColumn::Clone(NewOwner);
    // Assigned directly instead of through SetNames, so copying the names fires no event.
    static_cast<TEnumColumn&>(*copy).fNames = fNames;
    return copy;
}

// ---- Drop-down lists ---------------------------------------------------------

int TEnumColumn::EntryOf(int iRow) const {
    if (iRow < 0 || iRow >= Count())
        return -1;
    // With three names, choice 3 gives entry 2, while choices 0 and 4 give -1.
    const int entry = fValues[iRow] - 1;
    return entry >= 0 && entry < GetEnumCount() ? entry : -1;
}

void TEnumColumn::AllocateControls(TWinControl* Parent, int ATopRow, int ACount) {
    RaiseIf<Exception>(fControlsParent && fControlsParent != Parent,
                       "Error attempt to change parent with controls already allocated");
    Require<Exception>(Parent != nullptr, "null parent");
    // The parent marks the controls as allocated, so this holds even when the count is 0.
    fControlsParent = Parent;
    const size_t count = static_cast<size_t>(IntMax(ACount, 0));
    if (fControls.size() > count)
        fControls.resize(count);
    // Lists that already exist are kept and bound to new rows below; only the shortfall is
    // created.
    while (fControls.size() < count) {
        // The handlers capture this column and read the tag when they run, so setting a new tag is
        // enough to move a list to another row.
        std::unique_ptr<TGridControl> list = Parent->CreateDropDownList(
            fNames, kDropDownCount, [this](TGridControl& sender) { ListChanged(sender); },
            [this](TGridControl& sender) { DoEnterControl(sender.Tag()); });
        Require<Exception>(list != nullptr, "The editor window made no drop-down list");
        fControls.push_back(std::move(list));
    }
    for (size_t i = 0; i < count; ++i) {
        TGridControl& list = *fControls[i];
        // With ATopRow 5, the third list serves row 7. A row past the end is allowed and shows no
        // entry.
        const int row = ATopRow + static_cast<int>(i);
        list.SetTag(row);
        list.SetVisible(false);
        list.SetItemIndex(EntryOf(row));
        list.BringToFront();
    }
}

void TEnumColumn::ListChanged(TGridControl& Sender) {
    const int row = Sender.Tag();
    Require<Exception>(row >= 0, "Unexpected row for combobox");
    const int choice = Sender.ItemIndex() + 1;
    // Skips the write when the row already holds the choice, so a change reported while
    // SetIntValue updates the list goes no further.
    if (GetIntValue(row) != choice)
        SetIntValue(row, choice);
}

void TEnumColumn::ReleaseControls() {
    fControlsParent = nullptr;
    fControls.clear();
}

TGridControl& TEnumColumn::GetControl(int iControl) const {
    CheckListIndex(iControl, ControlCount());
    return *fControls[iControl];
}

TColumnKindPart TEnumColumn::KindPart() const {
    return TChoicePart{fNames};
}

void TEnumColumn::SetKindPart(const TColumnKindPart& Part) {
    // Raises std::bad_variant_access when the part belongs to another kind.
    SetNames(std::get<TChoicePart>(Part).Names);
}
