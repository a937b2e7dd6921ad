#pragma once

#include "tables/ColumnTypeRegistry.h"
#include "tables/EnumColumn.h"
#include "tables/FloatColumn.h"
#include "tables/IntColumn.h"
#include "tables/StringColumn.h"
#include "tables/TableColumn.h"

#include <array>

// The five column kinds of one family of tables, by the type number that
// table definitions store: 0 choice, 1 integer, 2 real, 3 nested table, 4 text.
using TColumnFamily = std::array<const TColumnClass*, 5>;

// The kinds of the plain tables.
const TColumnFamily& ColumnTypes();

// Registers a family's kinds under the numbers 0 to 4, once: a family already
// registered there is left as it is.
void RegisterColumnFamily(TColumnTypeRegistry& registry, const TColumnFamily& family);
// Removes the family's kinds; raises "Column Type list not empty" when other
// entries remain.
void UnregisterColumnFamily(TColumnTypeRegistry& registry, const TColumnFamily& family);

// The plain family in ColumnTypeRegistry(). The program registers it as it
// starts, before any table definition is read.
void RegisterColumnTypes();
void UnregisterColumnTypes();
