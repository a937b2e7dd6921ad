/*
 * Keeps an ordered list of table references, stored as identifiers or registry positions and
 * looked up in the registry only when an entry is read.
 */
#include "tables/TableList.h"

#include "tables/Misc.h"

const TIntWrapper& TGridTableList::Entry(int index) const {
    CheckListIndex(index, Count());
    return fElements[index];
}

void TGridTableList::InsertEntry(int index, TIntWrapper entry) {
    // Count itself is allowed, so that Add can insert behind the last entry.
    if (index < 0 || index > Count())
        RaiseListIndexError(index);
    fElements.insert(fElements.begin() + index, entry);
}

void TGridTableList::Insert(int index, int ATableIndex) {
    InsertEntry(index, {false, ATableIndex});
}

void TGridTableList::Insert(int index, const TGridTable* AGridTable) {
    // The pointer is turned into a position now; the entry does not follow the table if its
    // position changes later.
    InsertEntry(index, {false, fRegistry->IndexOfTable(AGridTable)});
}

void TGridTableList::InsertByIdent(int index, int AIdent) {
    InsertEntry(index, {true, AIdent});
}

void TGridTableList::Delete(int index) {
    CheckListIndex(index, Count());
    fElements.erase(fElements.begin() + index);
}

int TGridTableList::GetTableIndex(int index) const {
    const TIntWrapper& entry = Entry(index);
    // A stored position is returned unchecked; RegisteredTable turns one outside the registry into
    // nullptr.
    return entry.ByIdentifier ? fRegistry->IndexOfIdentifier(entry.value) : entry.value;
}

void TGridTableList::SetTableIndex(int index, int Value) {
    CheckListIndex(index, Count());
    fElements[index] = {false, Value};
}

TGridTable* TGridTableList::GetElements(int index) const {
    return fRegistry->RegisteredTable(GetTableIndex(index));
}

void TGridTableList::SetElements(int index, const TGridTable* Value) {
    SetTableIndex(index, fRegistry->IndexOfTable(Value));
}
