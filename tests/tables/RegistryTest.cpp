/*
 * Checks the bookkeeping by which tables and column kinds are found by number: the table registry,
 * lists whose entries name a table by position or by identifier, and the map between column kinds
 * and type numbers. A table enters the registry when it is constructed and leaves it when
 * destroyed, so a table that must go early is held in a unique_ptr. Registry and identifier
 * counter are shared by the tests of a run, hence expectations are relative to a starting count or
 * to a live table's identifier. Column kinds are mostly registered in a local registry.
 */
#include "TestColumns.h"

#include "tables/ColumnTypeRegistry.h"
#include "tables/Table.h"
#include "tables/TableList.h"

#include <gtest/gtest.h>

namespace {

TEST(TableRegistry, TablesRegisterInCreationOrderAndDrawIdentifiersFromTheCounter) {
    // Other tables may be registered already, so positions are counted from here: with start = 3
    // the new tables stand at 3, 4 and 5.
    int start = TableRegistry().Count();
    auto a = std::make_unique<TGridTable>();
    auto b = std::make_unique<TGridTable>();
    auto c = std::make_unique<TGridTable>();
    EXPECT_EQ(b->Identifier(), a->Identifier() + 1);
    EXPECT_EQ(c->Identifier(), a->Identifier() + 2);
    EXPECT_EQ(IndexOfTable(a.get()), start);
    EXPECT_EQ(IndexOfTable(c.get()), start + 2);
    EXPECT_EQ(RegisteredTable(start + 1), b.get());
    // A position outside 0 to Count() - 1 gives null and a failed search gives -1, so the result
    // of a search can be passed straight on to RegisteredTable.
    EXPECT_EQ(RegisteredTable(-1), nullptr);
    EXPECT_EQ(RegisteredTable(TableRegistry().Count()), nullptr);
    EXPECT_EQ(IndexOfTable(nullptr), -1);
    EXPECT_EQ(IndexOfIdentifier(-1), -1);

    // Positions move when an earlier table goes; identifiers do not.
    int identifierOfC = c->Identifier();
    a.reset();
    EXPECT_EQ(IndexOfTable(c.get()), start + 1);
    EXPECT_EQ(c->Identifier(), identifierOfC);
    EXPECT_EQ(IndexOfIdentifier(identifierOfC), start + 1);
}

TEST(TableRegistry, WritingAnIdentifierExchangesItWithItsHolder) {
    TGridTable a, b;
    int idA = a.Identifier();
    int idB = b.Identifier();
    struct Case {
        const char* name;
        int value;
        int expectedA, expectedB;
    };
    // The cases run in order on the same two tables: the first two must leave idA and idB in
    // place, because the third starts from them.
    const Case cases[] = {
        {"negative: ignored", -1, idA, idB},
        {"own identifier: unchanged", idA, idA, idB},
        {"held by b: b takes a's old one", idB, idB, idA},
    };
    for (const Case& c : cases) {
        a.SetIdentifier(c.value);
        EXPECT_EQ(a.Identifier(), c.expectedA) << c.name;
        EXPECT_EQ(b.Identifier(), c.expectedB) << c.name;
    }
}

TEST(TableRegistry, ACopyThatDrawsAStoredIdentifierDoesNotHideTheFormTable) {
    TGridTable formTable;
    TGridTable templ;
    templ.AddColumn(TIntColumn::Class);
    // The form stores the identifier the counter gives next.
    int stored = templ.Identifier() + 1;
    // Writing an identifier does not advance the counter. If templ has 12, formTable takes 13 and
    // the copy then draws 13 too; the search yields formTable, which was registered first.
    formTable.SetIdentifier(stored);
    auto copy = TGridTable::CreateCopy(nullptr, templ, 1);
    EXPECT_EQ(copy->Identifier(), stored);
    EXPECT_EQ(RegisteredTable(IndexOfIdentifier(stored)), &formTable);
}

TEST(TableRegistry, WritingAHeldIdentifierLeavesItWithTheWriterOnly) {
    TGridTable first;
    TGridTable second;
    int shared = second.Identifier() + 1;
    TGridTable third; // draws shared from the counter
    ASSERT_EQ(third.Identifier(), shared);
    int firstOld = first.Identifier();
    // With identifiers 5, 6 and 7, first asks for 7; third gives it up and receives 5, so no two
    // of them share one.
    first.SetIdentifier(shared);
    EXPECT_EQ(third.Identifier(), firstOld);
    EXPECT_EQ(RegisteredTable(IndexOfIdentifier(shared)), &first);
    EXPECT_EQ(RegisteredTable(IndexOfIdentifier(firstOld)), &third);
}

TEST(TableList, EntriesByIdentifierKeepFindingTheirTableWhileEntriesByPositionDrift) {
    auto earlier = std::make_unique<TGridTable>();
    TGridTable target;
    TGridTable later;
    TGridTableList list;
    list.AddByIdent(target.Identifier());
    // Adding a table by pointer stores the position it has at this moment, not the pointer, so
    // this entry drifts just as the next one does.
    list.Add(&target);
    list.Add(IndexOfTable(&later));
    EXPECT_EQ(list.Elements(0), &target);
    EXPECT_EQ(list.Elements(1), &target);
    EXPECT_EQ(list.Elements(2), &later);

    // If target stood at 5 and later at 6, they now stand at 4 and 5. Entry 1 still says 5 and
    // finds later; entry 2 still says 6.
    earlier.reset();
    EXPECT_EQ(list.Elements(0), &target); // by identifier
    EXPECT_EQ(list.Elements(1), &later);  // by position: now the next table
    EXPECT_EQ(list.TableIndices(0), IndexOfTable(&target));
    EXPECT_NE(list.Elements(2), &later);
}

TEST(TableList, EntriesThatReferToNoTable) {
    TGridTableList list;
    list.Add(static_cast<const TGridTable*>(nullptr));
    list.AddByIdent(-1);
    list.AddByIdent(2147483000); // held by no live table
    list.Add(-1);
    for (int i = 0; i < list.Count(); ++i) {
        EXPECT_EQ(list.GetTableIndex(i), -1) << i;
        EXPECT_EQ(list.GetElements(i), nullptr) << i;
    }
    EXPECT_FALSE(list.Entry(0).ByIdentifier);
    EXPECT_TRUE(list.Entry(1).ByIdentifier);
    // A position beyond the registry is accepted when written; the lookup is what turns it into
    // null.
    list.SetTableIndex(0, 1000000);
    EXPECT_EQ(list.GetElements(0), nullptr);
}

TEST(TableList, WritingAnElementMakesTheEntryOneByPosition) {
    TGridTable table;
    TGridTableList list;
    list.AddByIdent(table.Identifier());
    list.SetElements(0, &table);
    EXPECT_FALSE(list.Entry(0).ByIdentifier);
    EXPECT_EQ(list.Entry(0).value, IndexOfTable(&table));
    list.SetTableIndex(0, 5);
    EXPECT_EQ(list.Entry(0).value, 5);
}

TEST(TableList, InsertAndDeleteByPosition) {
    TGridTableList list;
    list.Add(1);
    list.Add(3);
    // The new entry goes before the one at the given position: {1, 3} becomes {1, 2, 3}, and 40 at
    // position 0 then leads the list.
    list.Insert(1, 2);
    list.InsertByIdent(0, 40);
    std::vector<int> values;
    for (int i = 0; i < list.Count(); ++i)
        values.push_back(list.Entry(i).value);
    EXPECT_EQ(values, (std::vector<int>{40, 1, 2, 3}));
    list.Delete(0);
    EXPECT_EQ(list.Entry(0).value, 1);
    // Three entries are left, with indices 0 to 2. The refused calls must leave the count at 3.
    EXPECT_THROW(list.Insert(4, 0), EListError);
    EXPECT_THROW(list.InsertByIdent(-1, 0), EListError);
    EXPECT_THROW(list.Delete(3), EListError);
    EXPECT_THROW(list.GetTableIndex(3), EListError);
    EXPECT_THROW(list.SetElements(3, nullptr), EListError);
    EXPECT_EQ(list.Count(), 3);
}

TEST(ColumnTypeRegistry, MapsKindsToTypeNumbersAndBack) {
    TColumnTypeRegistry registry;
    registry.RegisterColumnType(TEnumColumn::Class, 0);
    registry.RegisterColumnType(TIntColumn::Class, 1);
    registry.RegisterColumnType(TFloatColumn::Class, 2);
    registry.RegisterColumnType(TTableColumn::Class, 3);
    registry.RegisterColumnType(TStringColumn::Class, 4);
    EXPECT_EQ(registry.ColumnTypeIdOf(TFloatColumn::Class), 2);
    // A kind is known by the address of its Class object, so pointers are compared.
    EXPECT_EQ(registry.ColumnClassOf(3), &TTableColumn::Class);
    EXPECT_EQ(registry.ColumnClassOf(5), nullptr);
    // Exactly that kind: a kind derived from a registered one is not registered.
    EXPECT_EQ(registry.ColumnTypeIdOf(TRefusingColumn::Class), -1);
}

TEST(ColumnTypeRegistry, UnregisteringRemovesEveryEntryOfTheKind) {
    TColumnTypeRegistry registry;
    registry.RegisterColumnType(TIntColumn::Class, 1);
    registry.RegisterColumnType(TStringColumn::Class, 4);
    // A kind may hold several type numbers. Asked for its number, the registry gives 1, registered
    // first, while 7 still leads to the kind.
    registry.RegisterColumnType(TIntColumn::Class, 7);
    EXPECT_EQ(registry.ColumnTypeIdOf(TIntColumn::Class), 1);
    EXPECT_EQ(registry.ColumnClassOf(7), &TIntColumn::Class);
    registry.UnregisterColumnType(TIntColumn::Class);
    EXPECT_EQ(registry.ColumnTypeIdOf(TIntColumn::Class), -1);
    EXPECT_EQ(registry.ColumnClassOf(7), nullptr);
    try {
        registry.RequireEmpty();
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Column Type list not empty");
    }
    registry.UnregisterColumnType(TStringColumn::Class);
    EXPECT_NO_THROW(registry.RequireEmpty());
}

TEST(ColumnTypeRegistry, TheGlobalRegistryBuildsTheProgramsKindsByTypeNumber) {
    RegisterColumnTypes();
    RegisterColumnTypes(); // a second start registers nothing twice
    const TColumnClass* kinds[] = {&TEnumColumn::Class, &TIntColumn::Class, &TFloatColumn::Class,
                                   &TTableColumn::Class, &TStringColumn::Class};
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(ColumnClassOf(id), kinds[id]) << id;
        EXPECT_EQ(ColumnTypeIdOf(*kinds[id]), id) << id;
    }
    // The count is exact, so a test that needs another kind must register it in a registry of its
    // own.
    EXPECT_EQ(ColumnTypeRegistry().Count(), 5);
    EXPECT_EQ(ColumnClassOf(5), nullptr);
    TGridTable table;
    table.AddColumn(*ColumnClassOf(4));
    EXPECT_EQ(ColumnTypeIdOf(table.Columns(0).ClassType()), 4);
}

TEST(ColumnTypeRegistry, AFamilyLeavesItsRegistryAndReportsEntriesLeftBehind) {
    TColumnTypeRegistry registry;
    RegisterColumnFamily(registry, ColumnTypes());
    registry.RegisterColumnType(TRefusingColumn::Class, 7);
    try {
        UnregisterColumnFamily(registry, ColumnTypes());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Column Type list not empty");
    }
    // The family's entries are gone although the call threw: they are removed before the check for
    // an empty list, and the foreign entry under 7 stays.
    for (int id = 0; id < 5; ++id)
        EXPECT_EQ(registry.ColumnClassOf(id), nullptr) << id;
    EXPECT_EQ(registry.ColumnClassOf(7), &TRefusingColumn::Class);
}

} // namespace
