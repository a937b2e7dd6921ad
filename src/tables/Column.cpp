/*
 * Keeps cell handles pointing at the right row while rows come and go, and supplies the default
 * behaviour of column kinds. Handles of one row share a counted anchor that the column lists by
 * row; inserting and deleting rows renumbers the anchors, so the handles need no visit. When a row
 * or column goes, its anchor is cut loose and the last handle frees it. Value access by a handle
 * goes through Column(), which raises once the row is gone, and then to the getters and setters
 * that the kinds replace.
 */
#include "tables/Column.h"

#include "tables/Misc.h"

#include <algorithm>

// ---- TData -------------------------------------------------------------------

TData::TData(TCellAnchor* anchor) : fAnchor(anchor) {
    ++fAnchor->Uses;
}

TData::TData(const TData& other) : fAnchor(other.fAnchor) {
    if (fAnchor)
        ++fAnchor->Uses;
}

// The use passes from one handle to the other, so the count stays as it is; the emptied source has
// nothing to give back when destroyed.
TData::TData(TData&& other) noexcept : fAnchor(other.fAnchor) {
    other.fAnchor = nullptr;
}

// The parameter is already a copy or a moved handle. After the swap it carries the old anchor,
// whose use ends when the parameter is destroyed; assigning a handle to itself works the same way.
TData& TData::operator=(TData other) noexcept {
    std::swap(fAnchor, other.fAnchor);
    return *this;
}

TData::~TData() {
    if (!fAnchor || --fAnchor->Uses > 0)
        return;
    // While the column lists the anchor, the column decides when to free it, and AnchorUnused may
    // do so at once. An anchor without a column is in no list, so the last handle must delete it.
    if (fAnchor->Column)
        fAnchor->Column->AnchorUnused();
    else
        delete fAnchor;
}

TColumn& TData::Column() const {
    if (!fAnchor || !fAnchor->Column)
        throw EListError("The row of this cell no longer exists");
    return *fAnchor->Column;
}

int TData::Int() const {
    return Column().GetIntValue(fAnchor->Row);
}

void TData::SetInt(int Value) const {
    Column().SetIntValue(fAnchor->Row, Value);
}

double TData::Float() const {
    return Column().GetFloatValue(fAnchor->Row);
}

void TData::SetFloat(double Value) const {
    Column().SetFloatValue(fAnchor->Row, Value);
}

TGridTable* TData::Data() const {
    return Column().GetDataValue(fAnchor->Row);
}

std::string TData::Value() const {
    return Column().GetStringValue(fAnchor->Row);
}

void TData::SetValue(const std::string& Value) const {
    Column().SetStringValue(fAnchor->Row, Value);
}

// ---- TColumn: rows and handles -----------------------------------------------

namespace {

// Orders the binary searches below. They need fAnchors sorted by Row with at most one anchor per
// row.
bool AnchorBefore(const TCellAnchor* anchor, int row) {
    return anchor->Row < row;
}

// The anchor's row or column is gone: handles still holding it refuse use.
void ReleaseAnchor(TCellAnchor* anchor) {
    if (anchor->Uses == 0) {
        delete anchor;
        return;
    }
    anchor->Column = nullptr;
    anchor->Row = -1;
}

} // namespace

TColumn::~TColumn() {
    for (TCellAnchor* anchor : fAnchors)
        ReleaseAnchor(anchor);
}

void TColumn::InsertRows(TGridTable& AOwner, int atRow, int count) {
    if (atRow < 0 || atRow > fCount)
        RaiseListIndexError(atRow);
    if (count <= 0)
        return;
    // The kind goes first because it may raise; count and anchors are then still unchanged and
    // match its values.
    InsertValues(AOwner, atRow, count);
    fCount += count;
    // An anchor at atRow itself moves too, as its row is pushed down: with anchors at 1, 3 and 5,
    // inserting two rows at 3 gives 1, 5 and 7.
    auto first = std::lower_bound(fAnchors.begin(), fAnchors.end(), atRow, AnchorBefore);
    for (auto it = first; it != fAnchors.end(); ++it)
        (*it)->Row += count;
}

void TColumn::DeleteRow(int iRow) {
    CheckRow(iRow);
    DeleteValue(iRow);
    --fCount;
    auto it = std::lower_bound(fAnchors.begin(), fAnchors.end(), iRow, AnchorBefore);
    if (it != fAnchors.end() && (*it)->Row == iRow) {
        // An unused anchor is counted in fUnusedAnchors, so the count must drop before the anchor
        // is freed and its Uses can no longer be read.
        if ((*it)->Uses == 0)
            --fUnusedAnchors;
        ReleaseAnchor(*it);
        it = fAnchors.erase(it);
    }
    // Later rows move up by one: after deleting row 3, anchors at 1 and 5 stand at 1 and 4.
    for (; it != fAnchors.end(); ++it)
        --(*it)->Row;
}

TData TColumn::GetCellData(int iRow) {
    CheckRow(iRow);
    auto it = std::lower_bound(fAnchors.begin(), fAnchors.end(), iRow, AnchorBefore);
    if (it != fAnchors.end() && (*it)->Row == iRow) {
        // An anchor kept without handles comes back into use and stops counting as unused; the new
        // handle raises Uses to 1.
        if ((*it)->Uses == 0)
            --fUnusedAnchors;
        return TData(*it);
    }
    auto* anchor = new TCellAnchor{this, iRow, 0};
    // Until the insert succeeds nothing else owns the anchor, so a failed insert must free it.
    // Inserting at the found position keeps the list sorted.
    try {
        fAnchors.insert(it, anchor);
    } catch (...) {
        delete anchor;
        throw;
    }
    return TData(anchor);
}

int TColumn::IndexOfData(const TData& handle) const {
    return handle.BaseCol() == this ? handle.fAnchor->Row : -1;
}

void TColumn::AnchorUnused() {
    ++fUnusedAnchors;
    // Sweeps when more than half are unused: of four anchors, two unused ones stay and the third
    // triggers the sweep. This may delete the anchor whose handle is just being destroyed, so that
    // handle must not touch it afterwards.
    if (2 * fUnusedAnchors <= static_cast<int>(fAnchors.size()))
        return;
    std::erase_if(fAnchors, [](TCellAnchor* anchor) {
        if (anchor->Uses > 0)
            return false;
        delete anchor;
        return true;
    });
    fUnusedAnchors = 0;
}

void TColumn::CheckRow(int iRow) const {
    CheckListIndex(iRow, fCount);
}

// ---- TColumn: base behaviour of the virtual operations -------------------------

void TColumn::RaiseWrongType() {
    throw EInvalidCast("Data of wrong type");
}

std::string TColumn::GetDisplayHeadings(int iLine) const {
    CheckListIndex(iLine, DisplayHeadingCount());
    return fHeading[iLine];
}

TGridTable* TColumn::GetDataValue(int) const {
    RaiseWrongType();
}

double TColumn::GetFloatValue(int) const {
    RaiseWrongType();
}

void TColumn::SetFloatValue(int, double) {
    RaiseWrongType();
}

int TColumn::GetIntValue(int) const {
    RaiseWrongType();
}

void TColumn::SetIntValue(int, int) {
    RaiseWrongType();
}

TCellObject* TColumn::GetObjValue(int) const {
    RaiseWrongType();
}

std::string TColumn::GetStringValue(int) const {
    return {};
}

void TColumn::SetStringValue(int, const std::string&) {}

void TColumn::ChangeUnits(int) {}

int TColumn::GetMinWidth(const ICanvas& Canvas) const {
    int width = 0;
    for (const std::string& line : fHeading)
        width = IntMax(width, Canvas.TextWidth(line + "  "));
    return width;
}

std::unique_ptr<TColumn> TColumn::Clone(TGridTable& NewOwner) const {
    // Creating through ClassType gives the copy the kind of this column, though the base does not
    // know which kind that is.
    std::unique_ptr<TColumn> copy = ClassType().Create(NewOwner);
    copy->fVisible = fVisible;
    copy->fHeading = fHeading;
    return copy;
}

void TColumn::AllocateControls(TWinControl*, int, int) {}

// Ask HasControl first: a kind without controls raises here rather than answering false.
bool TColumn::ControlsAllocated() const {
    throw EAbstractError();
}

TGridControl& TColumn::GetControl(int) const {
    throw EAbstractError();
}

int TColumn::RowGroup() const {
    // A handler that leaves the count untouched thus yields 1.
    int count = 1;
    if (fOnGetRowGroup)
        fOnGetRowGroup(*this, count);
    return count;
}

void TColumn::DoCellChange(int iRow) {
    if (fOnCellChange)
        fOnCellChange(*this, iRow);
}

void TColumn::DoEnterControl(int iRow) {
    if (fOnEnterControl)
        fOnEnterControl(*this, iRow);
}

std::string TColumn::GetEnumStr(int) const {
    return {};
}

void TColumn::SetEnumStr(int, const std::string&) {}

void TColumn::AddEnumStr(const std::string&) {}

void TColumn::DelEnumStr(int) {}

void TColumn::SetTemplateCount(int) {}

void TColumn::UpdateDataValue(TGridTable&, int) {}

void TColumn::HookTableEvents(TGridTable&) {}

// ---- Definition --------------------------------------------------------------

TColumnKindPart TColumn::KindPart() const {
    throw EAbstractError();
}

void TColumn::SetKindPart(const TColumnKindPart&) {
    throw EAbstractError();
}

TColumnRecord TColumn::Definition() const {
    return {fHeading, fVisible, fSameGroup, KindPart()};
}

void TColumn::WriteDefinition(TWriter& Writer) const {
    WriteColumnRecordBody(Writer, Definition());
}

// The position of the kind's part in the TColumnKindPart variant serves as its type number, so the
// order of the alternatives must agree with the ct numbers.
void TColumn::ReadDefinition(TReader& Reader) {
    // The kind reads its own form, whatever number the table found it under.
    const int typeNumber = static_cast<int>(KindPart().index());
    // The record is read whole before a field is set, so a read error leaves the column as it was.
    TColumnRecord record = ReadColumnRecordBody(Reader, typeNumber);
    fHeading = std::move(record.Heading);
    fVisible = record.Visible;
    fSameGroup = record.SameGroup;
    SetKindPart(record.Kind);
}
