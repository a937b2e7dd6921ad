#include "tables/Table.h"

#include <algorithm>
#include <climits>

TGridTable* TTableRegistry::RegisteredTable(int index) const {
    return index >= 0 && index < Count() ? fTables[index] : nullptr;
}

int TTableRegistry::IndexOfTable(const TGridTable* table) const {
    if (!table)
        return -1;
    auto it = std::find(fTables.begin(), fTables.end(), table);
    return it == fTables.end() ? -1 : static_cast<int>(it - fTables.begin());
}

int TTableRegistry::IndexOfIdentifier(int identifier) const {
    if (identifier < 0)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (fTables[i]->Identifier() == identifier)
            return i;
    return -1;
}

int TTableRegistry::DrawIdentifier() {
    int identifier = fCounter;
    // The counter is a signed 32-bit integer that wraps round.
    fCounter = fCounter == INT_MAX ? INT_MIN : fCounter + 1;
    return identifier;
}

void TTableRegistry::Add(TGridTable* table) {
    fTables.push_back(table);
}

void TTableRegistry::Remove(TGridTable* table) {
    // Tables are mostly destroyed newest first (rows are deleted from the end).
    auto it = std::find(fTables.rbegin(), fTables.rend(), table);
    if (it != fTables.rend())
        fTables.erase(std::next(it).base());
}

TTableRegistry& TableRegistry() {
    // Never destroyed, so that tables that outlive static destruction can leave it.
    static TTableRegistry* registry = new TTableRegistry;
    return *registry;
}

TGridTable* RegisteredTable(int index) {
    return TableRegistry().RegisteredTable(index);
}

int IndexOfTable(const TGridTable* table) {
    return TableRegistry().IndexOfTable(table);
}

int IndexOfIdentifier(int identifier) {
    return TableRegistry().IndexOfIdentifier(identifier);
}
