// The "Col" definition read into and written from real tables.
#include "tables/ColumnTypes.h"
#include "tables/Table.h"

#include "TestColumns.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The fields not passed in, among them Visible and SameGroup, keep their defaults. A test that
// needs other values sets them on the result, as is done for hiddenInt below.
TColumnRecord Record(std::vector<std::string> heading, TColumnKindPart kind) {
    TColumnRecord record;
    record.Heading = std::move(heading);
    record.Kind = std::move(kind);
    return record;
}

// Gives the tests their reference bytes in the current form. The same writer function serves as
// input for ReadCol and as the expected result of WrittenCol, so a changed record layout needs no
// edits here, except where a test patches bytes by position. The optional second field of the
// definition stays unset.
Bytes Encode(const std::vector<TColumnRecord>& columns) {
    TWriter writer;
    WriteColumnDefinition(writer, {columns, std::nullopt});
    return writer.TakeBytes();
}

// A definition whose last record is in an older form: its common part from
// the last record, then the older kind part that olderPart writes (the writers always
// write the current form).
Bytes EncodeOlder(std::vector<TColumnRecord> columns,
                  const std::function<void(TWriter&)>& olderPart) {
    TWriter writer;
    writer.WriteInteger(static_cast<std::int32_t>(columns.size()));
    // Stops before the last record; written as i + 1 < size() because size() - 1 would wrap around
    // for an empty list. With {choice, nested} only choice is written whole here, and with a
    // single column the loop does nothing. The list must still hold at least one record, since
    // back() is taken below.
    for (std::size_t i = 0; i + 1 < columns.size(); ++i)
        WriteColumnRecord(writer, columns[i]);
    // The last record goes to a scratch writer first, because only its leading part is wanted. Its
    // current kind part is written there too but never copied, so the Kind given by the caller
    // matters only for the type number.
    TWriter common;
    WriteColumnRecord(common, columns.back());
    // Type number, heading list, Visible and SameGroup of the last record.
    TReader reader(common.Bytes());
    reader.ReadInteger();
    reader.SkipValue();
    reader.ReadBoolean();
    reader.ReadBoolean();
    // After the four reads the reader stands right behind SameGroup, so Position() is the length
    // of the common part. The reads must match the order and types of the record's fields,
    // otherwise the cut falls in the wrong place and olderPart starts inside another value.
    writer.WriteBytes(std::span(common.Bytes()).first(reader.Position()));
    olderPart(writer);
    return writer.TakeBytes();
}

Bytes WrittenCol(const TGridTable& table) {
    TWriter writer;
    table.WriteCol(writer);
    return writer.TakeBytes();
}

// Reads the bytes into the table; the error text, or "" when it reads.
std::string ReadCol(TGridTable& table, const Bytes& bytes) {
    TReader reader(bytes);
    // Only errors derived from Exception become text; anything else leaves the function and fails
    // the test. Callers use ASSERT_EQ with "" for a successful read, so an unexpected error shows
    // its own message.
    try {
        table.ReadCol(reader);
    } catch (const Exception& e) {
        return e.Message();
    }
    // Reached only when the read succeeded. Bytes left over would mean that a record was read
    // shorter than it was written, which the column definitions alone might not show.
    EXPECT_TRUE(reader.AtEnd());
    return "";
}

// Asks each column for its definition again, in column order, so the result can be compared
// directly with the records that were encoded.
std::vector<TColumnRecord> Definitions(const TGridTable& table) {
    std::vector<TColumnRecord> records;
    for (int i = 0; i < table.ColCount(); ++i)
        records.push_back(table.Columns(i).Definition());
    return records;
}

class TableDefinition : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so registration is repeated when several of them run
    // in one program. Reading a definition needs the registry to turn a type number into a column
    // class.
    void SetUp() override { RegisterColumnTypes(); }
};

TEST_F(TableDefinition, EveryKindReadsIntoItsColumnAndWritesBackTheSameBytes) {
    TColumnRecord hiddenInt = Record({"Number", "of Piles"}, TIntegerPart{1, 1, 100});
    hiddenInt.Visible = false;
    hiddenInt.SameGroup = true;
    // The nested record has two template entries because column 0 has two choices. With another
    // number the table would fit the list to the choices, and the bytes written back would differ
    // from those read.
    const std::vector<TColumnRecord> records{
        Record({"Soil Type"}, TChoicePart{{"Clay", "Sand"}}),
        hiddenInt,
        Record({"Top"}, TRealPart{true, "L2", 2.5}),
        Record({"Bottom"}, TRealPart{false, "L2", 0.0}),
        Record({}, TTablePart{{-1, -1}}),
        Record({"Name", ""}, TTextPart{"Layer", 1.5}),
    };
    const Bytes bytes = Encode(records);
    TGridTable table;
    int majorChanges = 0;
    table.SetOnMajorChange([&] { ++majorChanges; });
    ASSERT_EQ(ReadCol(table, bytes), "");
    // Six columns were attached but a single event was raised: the definition counts as one
    // change, not as one change per column.
    EXPECT_EQ(majorChanges, 1);
    EXPECT_EQ(Definitions(table), records);
    EXPECT_EQ(WrittenCol(table), bytes);

    // The columns are the registered kinds with their settings in force.
    EXPECT_EQ(&table.Columns(4).ClassType(), &TTableColumn::Class);
    EXPECT_EQ(IntColumn(table, 1).Maximum(), 100);
    EXPECT_TRUE(FloatColumn(table, 2).TopDepth());
    // New rows take the defaults from the definition, which is how the integer default 1 and the
    // text default "Layer" become visible in cells that nobody wrote.
    table.SetRowCount(2);
    EXPECT_EQ(table.GetIntValue(1, 1), 1);
    EXPECT_EQ(table.GetStringValue(5, 0), "Layer");
    // Column 2 is the top of the pair and column 3 the bottom. Writing 7.0 as the top of row 1
    // also sets the bottom of row 0, so two rows are needed to see the link.
    table.SetFloatValue(2, 1, 7.0); // the depth pair is linked
    EXPECT_EQ(table.GetFloatValue(3, 0), 7.0);
}

// Builds the columns through the setters instead of reading them, which checks the writer without
// relying on the reader. Column 0 is itself a nested table and offers no choices, so its template
// list has a single unset entry, written as -1.
TEST_F(TableDefinition, TheWorkedExampleColumnsWriteTheirRecords) {
    TGridTable table;
    table.AddColumn(TTableColumn::Class);
    table.AddColumn(TEnumColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.Columns(0).Heading() = {"Distributed", "Loads"};
    table.Columns(1).Heading() = {"Pile-Head", "Connection"};
    EnumColumn(table, 1).SetNames({"Pinned", "Fixed", "Elastically-Restrained"});
    table.Columns(2).Heading() = {"Spring Constant", ""};
    FloatColumn(table, 2).SetUnitsString("F-L");
    EXPECT_EQ(WrittenCol(table),
              Encode({Record({"Distributed", "Loads"}, TTablePart{{-1}}),
                      Record({"Pile-Head", "Connection"},
                             TChoicePart{{"Pinned", "Fixed", "Elastically-Restrained"}}),
                      Record({"Spring Constant", ""}, TRealPart{false, "F-L", 0.0})}));
}

// Both forms start with the TopDepth flag and differ in what follows. The reader must take a text
// that is not the marker as the units string itself and then expect no default, which leaves it at
// 0.0. Reading on for a default would run past the end of these bytes.
TEST_F(TableDefinition, OlderRealFormReadsWithoutDefaultAndIsWrittenInTheCurrentForm) {
    const Bytes older = EncodeOlder({Record({"Depth"}, TRealPart{})}, [](TWriter& w) {
        w.WriteBoolean(false); // TopDepth
        w.WriteString("L");    // no marker: the units string
    });
    TGridTable table;
    ASSERT_EQ(ReadCol(table, older), "");
    EXPECT_EQ(FloatColumn(table, 0).UnitsString(), "L");
    EXPECT_EQ(FloatColumn(table, 0).Default(), 0.0);
    // Reading and writing is not byte for byte here: the table keeps no trace of the older form,
    // so the result equals a freshly encoded current record.
    EXPECT_EQ(WrittenCol(table), Encode({Record({"Depth"}, TRealPart{false, "L", 0.0})}));
}

// The older nested-table form stores one registry position; the reader turns
// it into template entries from the table as read so far.
TEST_F(TableDefinition, OlderNestedFormResolvesAgainstTheRegistry) {
    // Gets no identifier from the test, unlike the three tables below. The older form refers to it
    // by storedIndex alone, so it has to stay alive while the cases run.
    TGridTable stored;
    const int storedIndex = IndexOfTable(&stored);
    std::vector<std::unique_ptr<TGridTable>> numbered;
    for (int identifier = 1; identifier <= 3; ++identifier) {
        numbered.push_back(std::make_unique<TGridTable>());
        numbered.back()->SetIdentifier(identifier);
    }
    const TColumnRecord choice = Record({"Kind"}, TChoicePart{{"a", "b", "c"}});
    const TColumnRecord nested = Record({"Set"}, TTablePart{});
    const auto olderPart = [&](TWriter& w) {
        w.WriteString("Sets"); // any text but the marker
        w.WriteInteger(storedIndex);
    };

    struct Case {
        bool hardwired;
        std::vector<TColumnRecord> records;
        std::vector<const TGridTable*> templates;
    };
    // With three choices and no hardwired button, the entries are the tables with identifiers 1, 2
    // and 3, one for each choice. With the hardwired button, the stored table fills all three
    // entries. Without a choice column there is one entry, the stored table.
    const Case cases[] = {
        {false, {choice, nested}, {numbered[0].get(), numbered[1].get(), numbered[2].get()}},
        {true, {choice, nested}, {&stored, &stored, &stored}},
        {false, {nested}, {&stored}},
    };
    for (const Case& c : cases) {
        TGridTable table;
        // Has to come before ReadCol, because the older form is resolved while the definition is
        // being read and the result depends on this flag.
        table.SetHardwiredButton(c.hardwired);
        ASSERT_EQ(ReadCol(table, EncodeOlder(c.records, olderPart)), "");
        const TTableColumn& column = TableColumn(table, table.ColCount() - 1);
        ASSERT_EQ(column.Templates().Count(), static_cast<int>(c.templates.size()));
        // The expected identifiers are taken from the expected tables and not written as numbers,
        // since the identifier of stored is not fixed by the test.
        std::vector<std::int32_t> identifiers;
        for (int k = 0; k < column.Templates().Count(); ++k) {
            EXPECT_EQ(column.Templates().Elements(k), c.templates[k]) << k;
            identifiers.push_back(c.templates[k]->Identifier());
        }
        // Written back as the identifiers it resolved to.
        std::vector<TColumnRecord> current = c.records;
        // Only the kind part of the last record is replaced. For the first case the expected list
        // is {1, 2, 3}, and the registry position that was read does not appear in the output.
        current.back().Kind = TTablePart{identifiers};
        EXPECT_EQ(WrittenCol(table), Encode(current));
    }
}

// The number of entries in the bytes does not decide the length of the list; the choices of column
// 0 do. With three choices, five entries are cut to 3 and one entry is extended to 3.
TEST_F(TableDefinition, TemplateListsFollowTheChoicesOfColumn0) {
    const TColumnRecord choice = Record({"Kind"}, TChoicePart{{"a", "b", "c"}});
    TGridTable longer;
    ASSERT_EQ(ReadCol(longer, Encode({choice, Record({}, TTablePart{{-1, -1, -1, -1, -1}})})), "");
    EXPECT_EQ(TableColumn(longer, 1).Templates().Count(), 3);
    TGridTable shorter;
    ASSERT_EQ(ReadCol(shorter, Encode({choice, Record({}, TTablePart{{-1}})})), "");
    EXPECT_EQ(TableColumn(shorter, 1).Templates().Count(), 3);
    // A choice column without names leaves an empty list.
    TGridTable empty;
    ASSERT_EQ(ReadCol(empty, Encode({Record({}, TChoicePart{}), Record({}, TTablePart{{5}})})), "");
    EXPECT_EQ(TableColumn(empty, 1).Templates().Count(), 0);
}

// A template stored by identifier is found once a table holds it, also when
// that table comes into being after the definition was read.
TEST_F(TableDefinition, TemplatesAreResolvedWhenNeeded) {
    TGridTable owner;
    ASSERT_EQ(ReadCol(owner, Encode({Record({"Loads"}, TTablePart{{2000000001}})})), "");
    // No table holds the identifier yet, so the row is added without an error and its cell stays
    // null. An unknown identifier must not make the definition or the rows fail.
    owner.SetRowCount(1);
    EXPECT_EQ(owner.GetDataValue(0, 0), nullptr);

    TGridTable later;
    later.AddColumn(TIntColumn::Class);
    later.SetCaption("Later");
    later.SetIdentifier(2000000001);
    // The new row looks the identifier up again and now finds the table. The entry must therefore
    // keep the stored number after a failed lookup. Only the cell of the new row is checked here.
    owner.AddRowGroup();
    ASSERT_NE(owner.GetDataValue(0, 1), nullptr);
    EXPECT_EQ(owner.GetDataValue(0, 1)->Caption(), "Later");
}

TEST_F(TableDefinition, MalformedDefinitionsFailWithTheReaderTextsAndKeepTheColumnsRead) {
    const std::vector<TColumnRecord> three{Record({"a"}, TIntegerPart{}),
                                           Record({"b"}, TChoicePart{{"x"}}),
                                           Record({"c"}, TRealPart{})};
    const Bytes complete = Encode(three);
    // The count says five; column 3 has type number 7.
    Bytes unknownType = Encode(three);
    // The second byte holds the count, so this raises it from 3 to 5 without touching the records
    // behind it.
    unknownType[1] = 5;
    unknownType.insert(unknownType.end(), {0x02, 0x07, 0x01, 0x00, 0x09, 0x08});
    // The count says four; column 3 is a real column cut short in its kind part.
    Bytes cut = Encode(three);
    cut[1] = 4;
    const Bytes real = Encode({Record({"d"}, TRealPart{})});
    // Skips the two bytes of that definition's own count, so the record follows directly on the
    // three complete ones. Leaving off the last five bytes makes it end inside its kind part.
    cut.insert(cut.end(), real.begin() + 2, real.end() - 5);

    struct Case {
        const char* name;
        Bytes bytes;
        std::string message; // the start of the error text
        int columns;         // the columns that stay
    };
    // Column numbers in the messages start at 0: after three good records the failing one is
    // column 3, and cutting into the third record gives column 2. The columns before the failing
    // one stay in the table.
    const Case cases[] = {
        {"no count", {}, "Error reading column count", 0},
        {"count of the wrong type", {0x06, 0x01, 'x'}, "Error reading column count", 0},
        {"type 7 at column 3", unknownType,
         "Error occured when creating column 3: Error Column Class not defined", 3},
        {"record cut short", cut, "Error occured when creating column 3: Stream error at byte", 3},
        {"records missing", Bytes(complete.begin(), complete.end() - 3),
         "Error occured when creating column 2: ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TGridTable table;
        table.SetRowCount(2); // columns read into a live table get its rows
        const std::string message = ReadCol(table, c.bytes);
        // Compares only the start, because some messages continue with details such as a byte
        // position. A read that wrongly succeeds returns "" and fails here too.
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << message;
        ASSERT_EQ(table.ColCount(), c.columns);
        for (int i = 0; i < c.columns; ++i)
            EXPECT_EQ(table.Columns(i).Definition(), three[i]) << i;
        // Two rows plus one added make three. A column kept after the failure without its share of
        // rows would show another count here.
        table.AddRowGroup();
        for (int i = 0; i < c.columns; ++i)
            EXPECT_EQ(table.Columns(i).Count(), 3) << i;
    }
}

// A column that fails while it is attached (here: it refuses rows) is freed
// and never becomes one of the table's columns.
TEST_F(TableDefinition, AColumnThatCannotBeAttachedIsNotKept) {
    // The registry is shared by the whole program, so the number 9 is given back right after the
    // read, before the checks. ReadCol turns the error into text, so the line that unregisters is
    // reached.
    ColumnTypeRegistry().RegisterColumnType(TRefusingColumn::Class, 9);
    TWriter writer;
    writer.WriteInteger(2);
    WriteColumnRecord(writer, Record({"a"}, TIntegerPart{}));
    // The type number is written by hand and followed by the body of an integer record.
    // WriteColumnRecord would put the integer type's own number there, and the refusing column
    // would never be created.
    writer.WriteInteger(9);
    WriteColumnRecordBody(writer, Record({"b"}, TIntegerPart{}));
    TGridTable table;
    // The table needs a row before the read: attaching then asks the column for one, and that is
    // the step it refuses. An empty table would accept it.
    table.SetRowCount(1);
    const std::string message = ReadCol(table, writer.TakeBytes());
    ColumnTypeRegistry().UnregisterColumnType(TRefusingColumn::Class);
    EXPECT_EQ(message.rfind("Error occured when creating column 1: ", 0), 0u) << message;
    EXPECT_EQ(table.ColCount(), 1);
}

TEST_F(TableDefinition, PublishedPropertiesOfTheFormObject) {
    const auto value = [](auto write) {
        TWriter writer;
        write(writer);
        return writer.TakeBytes();
    };
    // Returns whether the table knows the property and checks that its value was used up
    // completely. A value read only in part would shift everything that follows it in a real
    // stream.
    const auto read = [](TGridTable& table, const char* name, const Bytes& bytes) {
        TReader reader(bytes);
        const bool known = table.ReadProperty(name, reader);
        EXPECT_TRUE(reader.AtEnd()) << name;
        return known;
    };
    TGridTable table;
    // Needed for MinRows below: outside loading a value of 0 raises an error, while during loading
    // it is raised to 1.
    table.SetLoading(true);
    EXPECT_TRUE(read(table, "Caption", value([](TWriter& w) { w.WriteString("Loads"); })));
    EXPECT_TRUE(read(table, "MinRows", value([](TWriter& w) { w.WriteInteger(0); })));
    EXPECT_TRUE(read(table, "MaxRows", value([](TWriter& w) { w.WriteInteger(252500); })));
    EXPECT_TRUE(read(table, "RowGroup", value([](TWriter& w) { w.WriteInteger(0); })));
    EXPECT_TRUE(read(table, "HardwiredButton", value([](TWriter& w) { w.WriteBoolean(true); })));
    EXPECT_TRUE(read(table, "TopLeft", value([](TWriter& w) { w.WriteString("Case"); })));
    EXPECT_TRUE(read(table, "Comments", value([](TWriter& w) { w.WriteString("Note"); })));
    EXPECT_TRUE(read(table, "Identifier", value([](TWriter& w) { w.WriteInteger(2000000002); })));
    EXPECT_TRUE(read(table, "Col", Encode({Record({"a"}, TIntegerPart{})})));
    const Bytes flag = value([](TWriter& w) { w.WriteBoolean(true); });
    // Uses a reader of its own and not the read helper, as the helper also demands that the value
    // be consumed, and this test makes no such demand for an unknown property.
    TReader chartOnly(flag);
    EXPECT_FALSE(table.ReadProperty("GetDataFromFile", chartOnly));
    EXPECT_EQ(table.Caption(), "Loads");
    EXPECT_EQ(table.MinRows(), 1); // below 1 while loading
    EXPECT_EQ(table.MaxRows(), 252500);
    EXPECT_EQ(table.RowGroup(), 1);
    EXPECT_TRUE(table.HardwiredButton());
    EXPECT_EQ(table.TopLeft(), "Case");
    EXPECT_EQ(table.Comments(), "Note");
    EXPECT_EQ(table.Identifier(), 2000000002);
    EXPECT_EQ(table.ColCount(), 1);
    // MinRows is 1, yet loading these properties adds no row.
    EXPECT_EQ(table.RowCount(), 0);
}

} // namespace
