#pragma once

#include "tables/Column.h"

#include <vector>

// One registry entry: a column kind and the type number under which table
// definitions store it.
struct TColumnTypeStorage {
    const TColumnClass* ColumnClass;
    int index;
};

// The column kinds by type number (0 choice, 1 integer, 2 real, 3 nested
// table, 4 text in the program's definitions; these numbers are stored in
// every table definition and must not change). Entries stay in registration
// order; nothing prevents a second entry for a kind or a number.
class TColumnTypeRegistry {
public:
    void RegisterColumnType(const TColumnClass& ColumnClass, int index);
    // Deletes every entry of that kind.
    void UnregisterColumnType(const TColumnClass& ColumnClass);
    // The number of the first entry of exactly that kind, -1 when there is none.
    int ColumnTypeIdOf(const TColumnClass& ColumnClass) const;
    // The kind of the first entry with that number, nullptr when there is none.
    const TColumnClass* ColumnClassOf(int id) const;

    int Count() const { return static_cast<int>(fEntries.size()); }
    // At shutdown: raises "Column Type list not empty" while entries remain.
    void RequireEmpty() const;

private:
    std::vector<TColumnTypeStorage> fEntries;
};

// The registry of the plain tables' column kinds, created empty on first use.
TColumnTypeRegistry& ColumnTypeRegistry();

void RegisterColumnType(const TColumnClass& ColumnClass, int index);
void UnregisterColumnType(const TColumnClass& ColumnClass);
int ColumnTypeIdOf(const TColumnClass& ColumnClass);
const TColumnClass* ColumnClassOf(int id);
