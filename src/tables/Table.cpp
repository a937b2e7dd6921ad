/*
 * Keeps a table's columns in step with one row count and reports changes to listeners. Columns
 * enter through AttachColumn, which hooks their events to the table and fills them up to
 * fRowCount; their cell changes come back through ColumnCellChange and go on to fOnCellChange. Row
 * insertions across the columns are rolled back when one of them throws. The registry supplies an
 * identifier at construction and loses the table at destruction. Owner and owned tables point at
 * each other without ownership, so the destructor clears both directions.
 */
#include "tables/Table.h"

#include "tables/Misc.h"

#include <algorithm>

// ---- Construction ------------------------------------------------------------

TGridTable::TGridTable(TGridTable* AOwner) : TGridTable(AOwner, TableRegistry()) {}

TGridTable::TGridTable(TGridTable* AOwner, TTableRegistry& Registry)
    : fRegistry(Registry), fOwner(AOwner) {
    fUnits = AOwner ? AOwner->Units() : 1;
    fIdentifier = fRegistry.DrawIdentifier();
    fRegistry.Add(this);
    if (fOwner)
        fOwner->fOwned.push_back(this);
}

// The virtual CopyOf picks the family, so a copy made through a base reference still has the
// source's kind.
std::unique_ptr<TGridTable> TGridTable::CreateCopy(TGridTable* AOwner, const TGridTable& Source,
                                                   int AID) {
    return Source.CopyOf(AOwner, AID);
}

std::unique_ptr<TGridTable> TGridTable::CopyOf(TGridTable* AOwner, int AID) const {
    auto copy = std::make_unique<TGridTable>(AOwner);
    copy->CopyDefinitionFrom(*this, AID);
    copy->DoMajorChange();
    return copy;
}

// Rows are set to 0 before the columns are cloned, so that AttachColumn adds none; the last step
// then fills all columns together. The row group is not taken over.
void TGridTable::CopyDefinitionFrom(const TGridTable& Source, int AID) {
    fCaption = Source.fCaption;
    fComments = Source.fComments;
    fTopLeft = Source.fTopLeft;
    SetHelpPicture(Source.fHelpPicture);
    SetRowCount(0);
    SetMinRows(Source.fMinRows);
    fMaxRows = Source.fMaxRows;
    for (const auto& column : Source.fColumns)
        AppendColumn(column->Clone(*this));
    SetID(AID);
    SetRowCount(fMinRows);
}

// The window goes first, while the columns it shows still exist. The rows follow, and the table
// leaves the registry and its owner's list only once its columns are gone. Owned tables may
// outlive this one, so they are merely cut loose.
TGridTable::~TGridTable() {
    if (fForm) {
        DetachEditor();
        fForm->TableDestroyed();
        fForm.reset();
    }
    // Columns delete their rows from the end, nested tables with them.
    for (auto& column : fColumns)
        while (column->Count() > 0)
            column->DeleteRow(column->Count() - 1);
    while (!fColumns.empty())
        fColumns.pop_back();
    ++fColumnsVersion;
    fRegistry.Remove(this);
    if (fOwner)
        std::erase(fOwner->fOwned, this);
    for (TGridTable* owned : fOwned)
        owned->fOwner = nullptr;
}

// ---- Properties --------------------------------------------------------------

void TGridTable::SetIdentifier(int value) {
    if (value < 0)
        return;
    // The identifiers change places: if this table has 7 and another has 3, writing 3 here gives
    // the other one 7. Writing the table's own identifier changes nothing.
    for (int i = 0; i < fRegistry.Count(); ++i) {
        TGridTable* table = fRegistry.RegisteredTable(i);
        if (table->fIdentifier == value)
            table->fIdentifier = fIdentifier;
    }
    fIdentifier = value;
}

void TGridTable::SetMinRows(int value) {
    if (value < 1) {
        Require<Exception>(fLoading, "Value must be greater than 0");
        value = 1;
    }
    fMinRows = value;
}

// The group size serves as a divisor in the row methods, so it must never fall below 1. Rows
// already present are not regrouped.
void TGridTable::SetRowGroup(int value) {
    fRowGroup = std::max(1, value);
}

void TGridTable::SetHelpPicture(const TPicture& value) {
    fHelpPicture = value;
    if (fForm)
        fForm->HelpPictureChanged();
}

void TGridTable::SetID(int value) {
    fID = value;
    if (fForm)
        fForm->SetCaption(fCaption + " " + GetIDText());
}

// The recursion puts the outermost table first: ID 5 inside a table with ID 2 gives " 2 5". A
// table with ID 0 adds nothing.
std::string TGridTable::GetIDText() const {
    std::string text = fOwner ? fOwner->GetIDText() : std::string();
    if (fID != 0) {
        text += ' ';
        text += std::to_string(fID);
    }
    return text;
}

bool TGridTable::Changed() const {
    if (fChanged)
        return true;
    return std::any_of(fColumns.begin(), fColumns.end(),
                       [](const auto& column) { return column->Changed(); });
}

// Setting true marks only the table itself, but setting false also clears the columns, since
// Changed asks them too.
void TGridTable::SetChanged(bool value) {
    if (value)
        fChanged = true;
    else
        ResetChanged();
}

void TGridTable::ResetChanged() {
    fChanged = false;
    for (auto& column : fColumns)
        column->ResetChildrenChanged();
}

void TGridTable::SetUnits(int value) {
    if (value == fUnits)
        return;
    // The columns convert from the table's Units, which changes only afterwards.
    for (auto& column : fColumns)
        column->ChangeUnits(value);
    fUnits = value;
    DoMajorChange();
}

// ---- Columns -----------------------------------------------------------------

void TGridTable::CheckColumnIndex(int iColumn) const {
    CheckListIndex(iColumn, ColCount());
}

TColumn& TGridTable::Columns(int Index) const {
    CheckColumnIndex(Index);
    return *fColumns[Index];
}

void TGridTable::AddColumn(const TColumnClass& ColumnClass) {
    InsertColumn(ColCount(), ColumnClass);
}

void TGridTable::InsertColumn(int iColumn, const TColumnClass& ColumnClass) {
    if (iColumn < 0 || iColumn > ColCount())
        RaiseListIndexError(iColumn);
    std::unique_ptr<TColumn> column = ColumnClass.Create(*this);
    // The column is attached before it enters the list, so a failure while its rows are made
    // leaves the table's columns as they were.
    AttachColumn(*column);
    fColumns.insert(fColumns.begin() + iColumn, std::move(column));
    ++fColumnsVersion;
    UpdateTemplateCount();
    DoMajorChange();
}

void TGridTable::DeleteColumn(int iColumn) {
    CheckColumnIndex(iColumn);
    fColumns.erase(fColumns.begin() + iColumn);
    ++fColumnsVersion;
    DoMajorChange();
}

void TGridTable::ReplaceColumn(int iColumn, const TColumnClass& NewClass) {
    CheckColumnIndex(iColumn);
    std::unique_ptr<TColumn> column = NewClass.Create(*this);
    AttachColumn(*column);
    // This reference dies when the slot is reassigned below, so the settings must be copied before
    // that.
    const TColumn& old = *fColumns[iColumn];
    column->Heading() = old.Heading();
    column->SetVisible(old.Visible());
    column->SetSameGroup(old.SameGroup());
    fColumns[iColumn] = std::move(column);
    ++fColumnsVersion;
    UpdateTemplateCount();
    DoMajorChange();
}

int TGridTable::IndexOf(const TColumn* Column) const {
    for (int i = 0; i < ColCount(); ++i)
        if (fColumns[i].get() == Column)
            return i;
    return -1;
}

int TGridTable::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(fColumns.begin(), fColumns.end(),
                                          [](const auto& column) { return column->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int n) const {
    int visible = 0;
    // The counter moves only on visible columns, because the test stops early at hidden ones. With
    // visible, hidden, visible, n = 1 returns the third column.
    for (const auto& column : fColumns)
        if (column->Visible() && visible++ == n)
            return *column;
    throw EListError("Index out of bounds");
}

int TGridTable::VisibleIndexOf(const TColumn* Column) const {
    int visible = 0;
    for (const auto& column : fColumns) {
        if (!column->Visible())
            continue;
        if (column.get() == Column)
            return visible;
        ++visible;
    }
    return -1;
}

int TGridTable::HeadingRows() const {
    int rows = 0;
    for (const auto& column : fColumns)
        if (column->Visible())
            rows = std::max(rows, column->DisplayHeadingCount());
    return rows;
}

// The handlers capture this table, so a column must not outlive it while hooked. The row group is
// read at each request, so a later SetRowGroup takes effect without hooking again. Rows are added
// after the hooks are in place.
void TGridTable::AttachColumn(TColumn& column) {
    column.SetOnCellChange([this](TColumn& sender, int row) { ColumnCellChange(sender, row); });
    column.SetOnEnterControl([this](TColumn& sender, int row) { ColumnEnterControl(sender, row); });
    column.SetOnGetRowGroup([this](const TColumn&, int& count) { count = fRowGroup; });
    column.HookTableEvents(*this);
    GrowColumn(column, fRowCount);
    if (fForm && fColControlParent)
        column.AllocateControls(fColControlParent, fForm->TopRow(), fForm->RowsVisible());
}

// Unlike InsertColumn, this neither updates the template count nor raises a major change; both are
// left to the caller.
void TGridTable::AppendColumn(std::unique_ptr<TColumn> column) {
    AttachColumn(*column);
    fColumns.push_back(std::move(column));
    ++fColumnsVersion;
}

void TGridTable::UpdateTemplateCount() {
    if (fColumns.empty())
        return;
    // Column 0 decides: if it offers 4 choices, each nested-table column gets 4 templates, and if
    // it is no choice column, 1.
    const TColumn& first = *fColumns[0];
    int n = first.IsChoiceColumn() ? first.GetEnumCount() : 1;
    for (auto& column : fColumns)
        if (column->IsNestedTableColumn())
            column->SetTemplateCount(n);
}

void TGridTable::ColumnNamesChange(TColumn& column) {
    if (IndexOf(&column) == 0)
        UpdateTemplateCount();
}

// ---- Rows --------------------------------------------------------------------

void TGridTable::InsertInColumns(const std::function<int(const TColumn&)>& positionOf, int count) {
    // A position is noted only after its column has taken the rows, so the rollback passes over
    // the column that threw. It deletes repeatedly at the same position because the rows behind
    // move up.
    std::vector<int> positions;
    try {
        for (auto& column : fColumns) {
            int position = positionOf(*column);
            column->InsertRows(*this, position, count);
            positions.push_back(position);
        }
    } catch (...) {
        for (size_t i = 0; i < positions.size(); ++i)
            for (int k = 0; k < count; ++k)
                fColumns[i]->DeleteRow(positions[i]);
        throw;
    }
}

// Whole row groups, as many as reach the count, in one step: a table read
// from a file gets its rows at once, not one group at a time.
void TGridTable::GrowColumn(TColumn& column, int count) {
    // The shortfall is rounded up to whole groups: from 2 rows to 5 with groups of 2, 3 are
    // missing, 4 are added and the column holds 6. A column can therefore hold more rows than
    // fRowCount.
    const int missing = count - column.Count();
    if (missing > 0)
        column.InsertRows(*this, column.Count(), (missing + fRowGroup - 1) / fRowGroup * fRowGroup);
}

void TGridTable::SetRowCount(int value) {
    value = std::max(0, value);
    int previous = fRowCount;
    fRowCount = value;
    std::vector<int> counts;
    try {
        for (auto& column : fColumns) {
            while (column->Count() > value)
                column->DeleteRow(column->Count() - 1);
            // Noted after the cut and before the growth, so this is the length the column returns
            // to on failure. Columns the loop has not reached have no entry and keep their current
            // length.
            counts.push_back(column->Count());
            GrowColumn(*column, value);
        }
    } catch (...) {
        // The columns that grew lose their new rows again.
        for (size_t i = 0; i < fColumns.size(); ++i) {
            int keep = i < counts.size() ? counts[i] : fColumns[i]->Count();
            while (fColumns[i]->Count() > keep)
                fColumns[i]->DeleteRow(fColumns[i]->Count() - 1);
        }
        fRowCount = previous;
        throw;
    }
}

// Each column is extended at its own end, since its count may exceed fRowCount. The row count is
// raised before the columns grow and taken back if one throws.
void TGridTable::AddRowGroup() {
    fRowCount += fRowGroup;
    try {
        InsertInColumns([](const TColumn& column) { return column.Count(); }, fRowGroup);
    } catch (...) {
        fRowCount -= fRowGroup;
        throw;
    }
    DoMajorChange();
}

void TGridTable::InsertRowGroup(int iRow) {
    if (iRow < 0 || iRow > fRowCount)
        RaiseListIndexError(iRow);
    // Integer division finds the start of the group: with groups of 3, row 5 gives 3. A row equal
    // to fRowCount is allowed, and at a group boundary it appends.
    int start = iRow / fRowGroup * fRowGroup;
    fRowCount += fRowGroup;
    try {
        InsertInColumns([start](const TColumn&) { return start; }, fRowGroup);
    } catch (...) {
        fRowCount -= fRowGroup;
        throw;
    }
    DoMajorChange();
}

void TGridTable::DeleteRowGroup(int index) {
    if (index < 0 || index >= fRowCount)
        RaiseListIndexError(index);
    int start = index / fRowGroup * fRowGroup;
    // All columns are checked before any row goes, so the error leaves the table untouched. With
    // groups of 3, index 4 starts at 3 and needs 6 rows in every column.
    for (const auto& column : fColumns)
        if (start + fRowGroup > column->Count())
            RaiseListIndexError(index);
    // The last group may be only partly counted: 2 rows less a group of 3 stops at 0.
    fRowCount = std::max(0, fRowCount - fRowGroup);
    for (auto& column : fColumns)
        for (int k = 0; k < fRowGroup; ++k)
            column->DeleteRow(start);
    DoMajorChange();
}

bool TGridTable::CellExists(int iCol, int iRow) const {
    // The column's own count decides, so rows that only fill up a group exist here although they
    // lie beyond fRowCount.
    return iCol >= 0 && iCol < ColCount() && iRow >= 0 && iRow < fColumns[iCol]->Count();
}

// ---- Cells -------------------------------------------------------------------

double TGridTable::GetFloatValue(int iCol, int iRow) const {
    // In this and the other cell methods, Columns checks the column index; the row goes to the
    // column unchecked.
    return Columns(iCol).GetFloatValue(iRow);
}

void TGridTable::SetFloatValue(int iCol, int iRow, double Value) {
    Columns(iCol).SetFloatValue(iRow, Value);
}

int TGridTable::GetIntValue(int iCol, int iRow) const {
    return Columns(iCol).GetIntValue(iRow);
}

void TGridTable::SetIntValue(int iCol, int iRow, int Value) {
    Columns(iCol).SetIntValue(iRow, Value);
}

std::string TGridTable::GetStringValue(int iCol, int iRow) const {
    return Columns(iCol).GetStringValue(iRow);
}

void TGridTable::SetStringValue(int iCol, int iRow, const std::string& Value) {
    Columns(iCol).SetStringValue(iRow, Value);
}

TGridTable* TGridTable::GetDataValue(int iCol, int iRow) const {
    return Columns(iCol).GetDataValue(iRow);
}

// ---- Notifications -----------------------------------------------------------

void TGridTable::DoMajorChange() {
    if (fOnMajorChange)
        fOnMajorChange();
}

// The column's position is looked for only when someone listens: a table
// filled from a file writes every cell.
void TGridTable::ColumnCellChange(TColumn& column, int row) {
    // A new choice in column 0 reaches the first nested-table column before the listener is told,
    // so the listener finds that update already made. The list can still be empty here, because a
    // column is hooked and filled before it is inserted.
    if (column.IsChoiceColumn() && !fColumns.empty() && fColumns.front().get() == &column) {
        auto nested = std::find_if(fColumns.begin(), fColumns.end(),
                                   [](const auto& c) { return c->IsNestedTableColumn(); });
        if (nested != fColumns.end())
            (*nested)->UpdateDataValue(*this, row);
    }
    if (fOnCellChange)
        fOnCellChange(IndexOf(&column), row);
}
