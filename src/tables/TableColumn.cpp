/*
 * Keeps one owned object per row in fValues and fills it from the template list, from a handler,
 * or not at all. UpdateDataValue makes a row's object, and InsertValues and DeleteValue move the
 * objects with the rows and then renumber those behind. The operations on the whole column walk
 * fValues, calling a nested table directly and passing other cells, empty ones included, to the
 * matching event. HookTableEvents points these events at the owning table.
 */
#include "tables/TableColumn.h"

#include "tables/Misc.h"

#include <iterator>
#include <optional>

const TColumnClass TTableColumn::Class = ColumnKind<TTableColumn>("TTableColumn");

TTableColumn::TTableColumn(TGridTable& AOwner)
    : TTableColumn(AOwner, std::make_unique<TGridTableList>(TableRegistry())) {}

TTableColumn::TTableColumn(TGridTable& AOwner, std::unique_ptr<TGridTableList> Templates)
    : fGridTable(AOwner), fTemplates(std::move(Templates)) {}

TTableColumn::~TTableColumn() {
    // Newest first: the registry finds late tables fastest.
    while (!fValues.empty())
        fValues.pop_back();
}

// ---- Templates ---------------------------------------------------------------

int TTableColumn::TemplateIdentifier(int index) const {
    const TGridTable* table = fTemplates->Elements(index);
    return table ? table->Identifier() : -1;
}

TGridTable* TTableColumn::TemplateOf(int choice) const {
    // Choice 1 gives entry 0. Choice 0 gives -1 and, with three templates, choice 4 gives 3; both
    // are out of range and yield nullptr.
    const int entry = choice - 1;
    if (entry < 0 || entry >= fTemplates->Count())
        return nullptr;
    return fTemplates->Elements(entry);
}

TColumnKindPart TTableColumn::KindPart() const {
    TTablePart part;
    // An entry without a table is written as -1, not skipped, because an entry's position is what
    // ties it to a choice.
    for (int i = 0; i < fTemplates->Count(); ++i)
        part.Templates.push_back(TemplateIdentifier(i));
    return part;
}

void TTableColumn::SetKindPart(const TColumnKindPart& Part) {
    const auto& part = std::get<TTablePart>(Part);
    std::vector<std::int32_t> identifiers = part.Templates;
    if (part.OlderForm) {
        // An older-form part is resolved with the help of column 0, so that column must already be
        // in the table; with no columns yet a null pointer is passed instead.
        std::optional<TColumnRecord> column0;
        if (fGridTable.ColCount() > 0)
            column0 = fGridTable.Columns(0).Definition();
        const TTableRegistry& registry = fTemplates->Registry();
        // The lambda turns a registry index into the identifier of the table found there, or -1,
        // so both forms end up as identifiers for the loop below.
        identifiers = OlderFormTemplates(part, column0 ? &*column0 : nullptr,
                                         fGridTable.HardwiredButton(), [&](std::int32_t index) {
                                             const TGridTable* table =
                                                 registry.RegisteredTable(index);
                                             return table ? table->Identifier() : -1;
                                         });
    }
    // The old entries go first, since AddByIdent appends: the first identifier must land at entry
    // 0 to serve choice 1.
    while (fTemplates->Count() > 0)
        fTemplates->Delete(fTemplates->Count() - 1);
    for (std::int32_t identifier : identifiers)
        fTemplates->AddByIdent(identifier);
}

void TTableColumn::SetTemplateCount(int n) {
    while (fTemplates->Count() < n)
        fTemplates->Add(-1);
    // The clamp matters for a negative n: with -1, the bare test 0 > -1 would hold for an empty
    // list and the loop would go on deleting.
    while (fTemplates->Count() > IntMax(n, 0))
        fTemplates->Delete(fTemplates->Count() - 1);
}

// ---- Cell objects ------------------------------------------------------------

TCellObject* TTableColumn::Cell(int iRow) const {
    CheckListIndex(iRow, static_cast<long long>(fValues.size()));
    return fValues[iRow].get();
}

std::unique_ptr<TGridTable> TTableColumn::CreateNestedTable(TGridTable& AOwner,
                                                            const TGridTable& Template, int iRow,
                                                            TCellObject*) {
    return TGridTable::CreateCopy(&AOwner, Template, iRow + 1);
}

void TTableColumn::UpdateDataValue(TGridTable& AOwner, int iRow) {
    // The old object stays in fValues until the new one is complete, so CreateNestedTable can
    // still read values from it.
    TCellObject* previous = Cell(iRow);
    // Without a choice column in front, choice stays 1 and TemplateOf picks entry 0 for the row.
    int choice = 1;
    if (AOwner.ColCount() > 0 && AOwner.Columns(0).IsChoiceColumn())
        choice = AOwner.GetIntValue(0, iRow);
    std::unique_ptr<TCellObject> made;
    try {
        if (const TGridTable* source = TemplateOf(choice)) {
            made = CreateNestedTable(AOwner, *source, iRow, previous);
        } else if (fOnInitRow) {
            // The handler may leave made empty; OnSetRow is then called with a null object.
            fOnInitRow(*this, iRow, choice, made);
            if (fOnSetRow)
                fOnSetRow(*this, made.get(), iRow);
        }
        Cell(iRow); // the handlers must have left the row in place
    } catch (...) {
        // A handler may have removed rows before the error, so the index is tested again before
        // the cell is emptied.
        if (iRow < static_cast<int>(fValues.size()))
            fValues[iRow].reset();
        RefreshCaptions(iRow);
        throw;
    }
    // The assignment frees the previous object. The captions follow it because GetButtonCaption
    // reads the object now in the cell.
    fValues[iRow] = std::move(made);
    RefreshCaptions(iRow);
}

// Nested tables take the 1-based row as ID, other cells hear the 0-based row through OnSetRow.
// After row 2 is deleted, the object with ID 4 sits at index 2 and gets ID 3. A fromRow at or past
// the end does nothing.
void TTableColumn::Renumber(int fromRow) {
    for (int i = fromRow; i < static_cast<int>(fValues.size()); ++i) {
        TCellObject* object = fValues[i].get();
        if (auto* table = dynamic_cast<TGridTable*>(object))
            table->SetID(i + 1);
        else if (fOnSetRow)
            fOnSetRow(*this, object, i);
    }
}

void TTableColumn::InsertValues(TGridTable& AOwner, int atRow, int count) {
    // All new cells at once: many rows, as a file gives them, move the
    // rows after them only once.
    std::vector<std::unique_ptr<TCellObject>> cells(static_cast<size_t>(count));
    // The empty cells open the gap before any is filled. With atRow 2 and count 3 the former row 2
    // moves to 5, rows 2 to 4 are filled below, and renumbering starts at 5.
    fValues.insert(fValues.begin() + atRow, std::make_move_iterator(cells.begin()),
                   std::make_move_iterator(cells.end()));
    try {
        for (int i = atRow; i < atRow + count; ++i)
            UpdateDataValue(AOwner, i);
        Renumber(atRow + count);
    } catch (...) {
        // The values must stay in step with the rows, which do not grow.
        fValues.erase(fValues.begin() + atRow, fValues.begin() + atRow + count);
        // Rows behind the gap may already carry their higher numbers, so they are set back. A
        // second error here is swallowed to let the original one pass on.
        try {
            Renumber(atRow);
        } catch (...) {
            // The first error is the one reported.
        }
        throw;
    }
}

void TTableColumn::DeleteValue(int iRow) {
    // The object is taken out before its slot is erased and freed after that, so whatever its
    // destruction sets off finds the list already shortened. The index is not checked here; the
    // caller must pass an existing row.
    std::unique_ptr<TCellObject> object = std::move(fValues[iRow]);
    fValues.erase(fValues.begin() + iRow);
    object.reset();
    Renumber(iRow);
}

TGridTable* TTableColumn::GetDataValue(int iValue) const {
    CheckRow(iValue);
    TCellObject* object = fValues[iValue].get();
    if (!object)
        return nullptr;
    auto* table = dynamic_cast<TGridTable*>(object);
    if (!table)
        RaiseWrongType();
    return table;
}

TCellObject* TTableColumn::GetObjValue(int iValue) const {
    CheckRow(iValue);
    return fValues[iValue].get();
}

// ---- Nested objects as a whole -----------------------------------------------

bool TTableColumn::Changed() const {
    // Stops at the first changed object. The flag starts as false for each row, so a handler that
    // leaves it alone reports no change.
    for (int i = 0; i < static_cast<int>(fValues.size()); ++i) {
        TCellObject* object = fValues[i].get();
        bool changed = false;
        if (auto* table = dynamic_cast<TGridTable*>(object))
            changed = table->Changed();
        else if (fOnGetChanged)
            fOnGetChanged(*this, i, object, changed);
        if (changed)
            return true;
    }
    return false;
}

void TTableColumn::HideChildren() {
    for (int i = 0; i < static_cast<int>(fValues.size()); ++i) {
        TCellObject* object = fValues[i].get();
        if (auto* table = dynamic_cast<TGridTable*>(object))
            table->Hide();
        else if (fOnHide)
            fOnHide(*this, i, object);
    }
}

void TTableColumn::ResetChildrenChanged() {
    for (int i = 0; i < static_cast<int>(fValues.size()); ++i) {
        TCellObject* object = fValues[i].get();
        if (auto* table = dynamic_cast<TGridTable*>(object))
            table->ResetChanged();
        else if (fOnResetChanged)
            fOnResetChanged(*this, i, object);
    }
}

void TTableColumn::ChangeUnits(int Value) {
    for (int i = 0; i < static_cast<int>(fValues.size()); ++i) {
        TCellObject* object = fValues[i].get();
        if (auto* table = dynamic_cast<TGridTable*>(object))
            table->SetUnits(Value);
        else if (fOnSetUnits)
            fOnSetUnits(*this, i, object, Value);
    }
}

int TTableColumn::GetMinWidth(const ICanvas& Canvas) const {
    // At 96 pixels per inch the floor is 192 and the margins are 16, so a caption 200 pixels wide
    // raises the result to 216.
    int width = IntMax(TColumn::GetMinWidth(Canvas), 2 * Canvas.PixelsPerInch());
    // Wide enough for each row's button to show its caption whole, with the
    // button's own margins.
    const int margins = Canvas.PixelsPerInch() / 6;
    for (int row = 0; row < Count(); ++row)
        width = IntMax(width, Canvas.TextWidth(GetButtonCaption(row)) + margins);
    return width;
}

std::unique_ptr<TColumn> TTableColumn::Clone(TGridTable& NewOwner) const {
    std::unique_ptr<TColumn> copy = TColumn::Clone(NewOwner);
    // The cast relies on TColumn::Clone giving back a column of this class. The entries are
    // appended, so its template list must start empty for the positions to match; no cell objects
    // are copied here.
    auto& column = static_cast<TTableColumn&>(*copy);
    for (int i = 0; i < fTemplates->Count(); ++i)
        column.fTemplates->Add(fTemplates->GetTableIndex(i));
    return copy;
}

void TTableColumn::HookTableEvents(TGridTable& Table) {
    // The handlers keep this bare pointer, so the table must live as long as they can be called.
    // Hooking replaces handlers set earlier, and from then on every event has a handler, so the
    // tests for an unset one no longer hold cells back.
    TGridTable* table = &Table;
    fOnButtonClick = [table](const TColumn& sender, int row, TCellObject* data) {
        table->RelayButtonClick(sender, row, data);
    };
    fOnGetButtonCaption = [table](const TColumn& sender, int row, TCellObject* data,
                                  std::string& caption) {
        table->RelayGetButtonCaption(sender, row, data, caption);
    };
    fOnGetChanged = [table](const TColumn& sender, int row, TCellObject* data, bool& changed) {
        table->RelayGetChanged(sender, row, data, changed);
    };
    fOnHide = [table](const TColumn& sender, int row, TCellObject* data) {
        table->RelayHide(sender, row, data);
    };
    fOnInitRow = [table](const TColumn& sender, int row, int enumType,
                         std::unique_ptr<TCellObject>& data) {
        table->RelayInitRow(sender, row, enumType, data);
    };
    fOnResetChanged = [table](const TColumn& sender, int row, TCellObject* data) {
        table->RelayResetChanged(sender, row, data);
    };
    fOnSetRow = [table](const TColumn& sender, TCellObject* data, int row) {
        table->RelaySetRow(sender, data, row);
    };
    fOnSetUnits = [table](const TColumn& sender, int row, TCellObject* data, int value) {
        table->RelaySetUnits(sender, row, data, value);
    };
}
