#pragma once

#include "tables/Table.h"

#include <vector>

// One entry of a TGridTableList: a table by its Identifier or by its position
// in the registry; -1 stands for no table.
struct TIntWrapper {
    bool ByIdentifier;
    int value;
};

// An ordered list of references to tables of one registry. An entry by
// identifier keeps finding its table while other tables come and go; an entry
// by position names whatever table stands there when it is read. Entry
// positions outside the list raise the list-index error.
class TGridTableList {
public:
    explicit TGridTableList(const TTableRegistry& Registry = TableRegistry())
        : fRegistry(&Registry) {}

    // The registry the entries refer to.
    const TTableRegistry& Registry() const { return *fRegistry; }
    int Count() const { return static_cast<int>(fElements.size()); }
    const TIntWrapper& Entry(int index) const;

    void Add(int ATableIndex) { Insert(Count(), ATableIndex); }
    // By position: -1 for a table that is not registered, or none.
    void Add(const TGridTable* AGridTable) { Insert(Count(), AGridTable); }
    void AddByIdent(int AIdent) { InsertByIdent(Count(), AIdent); }
    // index lies in 0..Count.
    void Insert(int index, int ATableIndex);
    void Insert(int index, const TGridTable* AGridTable);
    void InsertByIdent(int index, int AIdent);
    void Delete(int index);

    // The registry position the entry resolves to (-1 for an identifier that
    // no live table holds).
    int GetTableIndex(int index) const;
    int TableIndices(int index) const { return GetTableIndex(index); }
    // Makes the entry one by position.
    void SetTableIndex(int index, int Value);
    // The table the entry resolves to, nullptr for none.
    TGridTable* GetElements(int index) const;
    TGridTable* Elements(int index) const { return GetElements(index); }
    void SetElements(int index, const TGridTable* Value);

private:
    void InsertEntry(int index, TIntWrapper entry);

    const TTableRegistry* fRegistry;
    std::vector<TIntWrapper> fElements;
};
