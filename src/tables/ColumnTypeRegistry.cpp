/*
 * Keeps column kinds and their type numbers as a plain list of pairs and searches it from the
 * front in both directions, so the earliest of several matching entries wins. The free functions
 * at the end forward to one shared registry.
 */
#include "tables/ColumnTypeRegistry.h"

#include "tables/Misc.h"

void TColumnTypeRegistry::RegisterColumnType(const TColumnClass& ColumnClass, int index) {
    fEntries.push_back({&ColumnClass, index});
}

void TColumnTypeRegistry::UnregisterColumnType(const TColumnClass& ColumnClass) {
    // Runs backwards because erasing moves the later entries down; counting up would skip the
    // entry after a deleted one.
    for (int i = Count() - 1; i >= 0; --i)
        if (fEntries[i].ColumnClass == &ColumnClass)
            fEntries.erase(fEntries.begin() + i);
}

int TColumnTypeRegistry::ColumnTypeIdOf(const TColumnClass& ColumnClass) const {
    // Kinds are compared by the address of their class object, so a derived kind does not match
    // its base's entry.
    for (const TColumnTypeStorage& entry : fEntries)
        if (entry.ColumnClass == &ColumnClass)
            return entry.index;
    return -1;
}

const TColumnClass* TColumnTypeRegistry::ColumnClassOf(int id) const {
    for (const TColumnTypeStorage& entry : fEntries)
        if (entry.index == id)
            return entry.ColumnClass;
    return nullptr;
}

void TColumnTypeRegistry::RequireEmpty() const {
    Require<Exception>(fEntries.empty(), "Column Type list not empty");
}

TColumnTypeRegistry& ColumnTypeRegistry() {
    static TColumnTypeRegistry registry;
    return registry;
}

void RegisterColumnType(const TColumnClass& ColumnClass, int index) {
    ColumnTypeRegistry().RegisterColumnType(ColumnClass, index);
}

void UnregisterColumnType(const TColumnClass& ColumnClass) {
    ColumnTypeRegistry().UnregisterColumnType(ColumnClass);
}

int ColumnTypeIdOf(const TColumnClass& ColumnClass) {
    return ColumnTypeRegistry().ColumnTypeIdOf(ColumnClass);
}

const TColumnClass* ColumnClassOf(int id) {
    return ColumnTypeRegistry().ColumnClassOf(id);
}
