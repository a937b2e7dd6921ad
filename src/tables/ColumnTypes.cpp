/*
 * Ties column kinds to type numbers by their position in an array, and enters such a family into a
 * registry or takes it out again.
 */
#include "tables/ColumnTypes.h"

const TColumnFamily& ColumnTypes() {
    static const TColumnFamily family{&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class,
                                      &TTableColumn::Class, &TStringColumn::Class};
    return family;
}

void RegisterColumnFamily(TColumnTypeRegistry& registry, const TColumnFamily& family) {
    // The choice kind stands for the whole family here: when it has an entry, nothing is added, so
    // repeated calls make no duplicates.
    if (registry.ColumnTypeIdOf(*family[0]) >= 0)
        return;
    for (size_t id = 0; id < family.size(); ++id)
        registry.RegisterColumnType(*family[id], static_cast<int>(id));
}

void UnregisterColumnFamily(TColumnTypeRegistry& registry, const TColumnFamily& family) {
    for (const TColumnClass* kind : family)
        registry.UnregisterColumnType(*kind);
    registry.RequireEmpty();
}

void RegisterColumnTypes() {
    RegisterColumnFamily(ColumnTypeRegistry(), ColumnTypes());
}

void UnregisterColumnTypes() {
    UnregisterColumnFamily(ColumnTypeRegistry(), ColumnTypes());
}
