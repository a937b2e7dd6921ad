/*
 * Checks the byte form of column records and of whole column definitions by writing them,
 * comparing the bytes and reading them back. The two Encode overloads and Decode carry the round
 * trips, while B spells out expected bytes and Record builds the values to compare. Two older
 * layouts are read as well, and writing such a record again gives the current layout. ReadError
 * turns a failed read into its message, so the tests can compare the text and then look at the
 * columns that were read before the failure.
 */
#include "tables/ColumnRecord.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds bytes from numbers and texts, as the byte listings are written.
struct B {
    Bytes bytes;
    // Each call appends and returns the same object, so calls chain. A chain ends in .bytes of a
    // temporary, which has to be copied within the same statement.
    B& operator()(std::initializer_list<std::uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    // Appends the characters alone, with neither length nor terminator, so the caller puts the
    // length first: 0x06, 0x0B stands before the eleven letters of "Distributed".
    B& operator()(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    B& Zeros(int count) {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }
};

Bytes Encode(const TColumnRecord& record) {
    TWriter writer;
    WriteColumnRecord(writer, record);
    return writer.TakeBytes();
}

// Requires the reader to stop exactly at the end, so a read that leaves bytes over fails even when
// the record compares equal.
TColumnRecord Decode(const Bytes& bytes) {
    TReader reader(bytes);
    TColumnRecord record = ReadColumnRecord(reader);
    EXPECT_TRUE(reader.AtEnd());
    return record;
}

// Leaves the flags at their defaults, which the listings below show as 0x09 for Visible followed
// by 0x08 for SameGroup.
TColumnRecord Record(std::vector<std::string> heading, decltype(TColumnRecord::Kind) kind) {
    TColumnRecord record;
    record.Heading = std::move(heading);
    record.Kind = std::move(kind);
    return record;
}

TEST(ColumnRecord, WorkedExamplesEncodeToTheirBytesAndReadBack) {
    struct Case {
        TColumnRecord record;
        Bytes bytes;
    };
    // The number after the first 0x02 selects the kind: 3 for a nested table, 0 for a choice, 2
    // for a real. Template -1 takes one signed byte, 0xFF. An empty heading line still gets an
    // entry of its own, 0x12 with four zero bytes, so the number of lines survives.
    const Case cases[] = {
        {Record({"Distributed", "Loads"}, TTablePart{{-1}}),
         B()({0x02, 0x03, 0x01, 0x06, 0x0B})("Distributed")({0x06, 0x05})("Loads")(
             {0x00, 0x09, 0x08, 0x06, 0x0B})("FLEXCOLUMN2")({0x01, 0x02, 0xFF, 0x00})
             .bytes},
        {Record({"Pile-Head", "Connection"},
                TChoicePart{{"Pinned", "Fixed", "Elastically-Restrained"}}),
         B()({0x02, 0x00, 0x01, 0x06, 0x09})("Pile-Head")({0x06, 0x0A})("Connection")(
             {0x00, 0x09, 0x08, 0x01, 0x06, 0x06})("Pinned")({0x06, 0x05})("Fixed")({0x06, 0x16})(
             "Elastically-Restrained")({0x00})
             .bytes},
        {Record({"Spring Constant", ""}, TRealPart{false, "F-L", 0.0}),
         B()({0x02, 0x02, 0x01, 0x06, 0x0F})("Spring Constant")(
             {0x12, 0x00, 0x00, 0x00, 0x00, 0x00, 0x09, 0x08, 0x08, 0x06, 0x0C})("FLOATCOLUMN2")(
             {0x06, 0x03})("F-L")({0x05})
             .Zeros(10)
             .bytes},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Encode(c.record), c.bytes);
        EXPECT_EQ(Decode(c.bytes), c.record);
    }
}

TEST(ColumnRecord, IntegerTextAndFlagsRoundTrip) {
    // 100 and 10 fit a signed byte and are written as 0x02 and the value. 200 does not, so it
    // takes 0x03 and two bytes, low byte first: 0xC8, 0x00.
    TColumnRecord integer = Record({"Increments"}, TIntegerPart{100, 10, 200});
    integer.SameGroup = true;
    EXPECT_EQ(Encode(integer), B()({0x02, 0x01, 0x01, 0x06, 0x0A})("Increments")(
                                   {0x00, 0x09, 0x09, 0x02, 0x64, 0x02, 0x0A, 0x03, 0xC8, 0x00})
                                   .bytes);
    TColumnRecord text = Record({}, TTextPart{"Load Case", 1.0});
    text.Visible = false;
    TColumnRecord depth = Record({"Top"}, TRealPart{true, "L2", 2.5});
    for (const TColumnRecord& record : {integer, text, depth})
        EXPECT_EQ(Decode(Encode(record)), record);
}

TEST(ColumnRecord, EmptyChoiceListIsAnEmptyList) {
    const TColumnRecord record = Record({}, TChoicePart{});
    // Heading and choices are each written as 0x01 directly followed by 0x00, so an empty list
    // still takes its place in the stream.
    EXPECT_EQ(Encode(record), (Bytes{0x02, 0x00, 0x01, 0x00, 0x09, 0x08, 0x01, 0x00}));
    EXPECT_EQ(Decode(Encode(record)), record);
}

TEST(ColumnRecord, OlderRealFormReadsWithDefaultZeroAndIsWrittenInTheCurrentForm) {
    // The units text stands where the current form has "FLOATCOLUMN2", and no default follows it,
    // so the two forms differ in the string found there.
    const Bytes older =
        B()({0x02, 0x02, 0x01, 0x06, 0x03})("Top")({0x00, 0x09, 0x08, 0x09, 0x06, 0x01})("L").bytes;
    const TColumnRecord record = Decode(older);
    const auto& real = std::get<TRealPart>(record.Kind);
    EXPECT_TRUE(real.OlderForm);
    EXPECT_TRUE(real.TopDepth);
    EXPECT_EQ(real.UnitsString, "L");
    EXPECT_EQ(real.Default, 0.0);
    // OlderForm is set but does not bring the older layout back: the marker, the units and a
    // ten-byte default are written.
    EXPECT_EQ(Encode(record),
              B()({0x02, 0x02, 0x01, 0x06, 0x03})("Top")({0x00, 0x09, 0x08, 0x09, 0x06, 0x0C})(
                  "FLOATCOLUMN2")({0x06, 0x01})("L")({0x05})
                  .Zeros(10)
                  .bytes);
}

TEST(ColumnRecord, OlderNestedFormKeepsTheTableIndexForTheCaller) {
    // After the flags comes a text other than "FLEXCOLUMN2" and then a single integer, 5, instead
    // of a list of templates.
    const Bytes older =
        B()({0x02, 0x03, 0x01, 0x00, 0x09, 0x08, 0x06, 0x04})("Text")({0x02, 0x05}).bytes;
    TColumnRecord record = Decode(older);
    auto& table = std::get<TTablePart>(record.Kind);
    EXPECT_TRUE(table.OlderForm);
    EXPECT_EQ(table.OlderTableIndex, 5);
    EXPECT_TRUE(table.Templates.empty());

    // Plays the caller's lookup from table index to identifier; an index other than 5 would show
    // up as -1 in the results.
    const auto identifierAt = [](std::int32_t index) { return index == 5 ? 42 : -1; };
    const TColumnRecord choice = Record({}, TChoicePart{{"a", "b", "c"}});
    const TColumnRecord real = Record({}, TRealPart{});
    // A choice column gives one template per name: the numbers 1 to 3 when the flag is false, the
    // identifier of table 5 repeated when it is true. A real column or a null pointer gives that
    // identifier once.
    EXPECT_EQ(OlderFormTemplates(table, &choice, false, identifierAt),
              (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(OlderFormTemplates(table, &choice, true, identifierAt),
              (std::vector<std::int32_t>{42, 42, 42}));
    EXPECT_EQ(OlderFormTemplates(table, &real, false, identifierAt),
              (std::vector<std::int32_t>{42}));
    EXPECT_EQ(OlderFormTemplates(table, nullptr, true, identifierAt),
              (std::vector<std::int32_t>{42}));

    // The variable table refers into record, so this assignment changes what Encode writes next.
    table.Templates = OlderFormTemplates(table, &choice, false, identifierAt);
    EXPECT_EQ(Encode(record), B()({0x02, 0x03, 0x01, 0x00, 0x09, 0x08, 0x06, 0x0B})("FLEXCOLUMN2")(
                                  {0x01, 0x02, 0x01, 0x02, 0x02, 0x02, 0x03, 0x00})
                                  .bytes);
}

// The chart flag adds the trailer, and the reader has to be given the same flag. The nested column
// has two templates, matching the two names of column 0.
TColumnDefinition SampleDefinition(bool chart) {
    TColumnDefinition definition;
    definition.Columns = {Record({"Soil Type"}, TChoicePart{{"Clay", "Sand"}}),
                          Record({"Top"}, TRealPart{true, "L2", 0.0}),
                          Record({"Bottom"}, TRealPart{false, "L2", 0.0}),
                          Record({"Properties"}, TTablePart{{21, 35}}),
                          Record({"Name"}, TTextPart{"Layer", 1.0})};
    if (chart)
        definition.Chart = TChartTrailer{true, false, 0, 1, 2, 3};
    return definition;
}

Bytes Encode(const TColumnDefinition& definition) {
    TWriter writer;
    WriteColumnDefinition(writer, definition);
    return writer.TakeBytes();
}

std::string ReadError(const Bytes& bytes, bool chart, TColumnDefinition& into) {
    TReader reader(bytes);
    try {
        ReadColumnDefinition(reader, chart, into);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(ColumnDefinition, PlainAndChartDefinitionsRoundTrip) {
    for (bool chart : {false, true}) {
        const TColumnDefinition definition = SampleDefinition(chart);
        const Bytes bytes = Encode(definition);
        TReader reader(bytes);
        TColumnDefinition back;
        ReadColumnDefinition(reader, chart, back);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(back, definition);
    }
}

TEST(ColumnDefinition, FailuresUseTheReaderTextsAndKeepTheColumnsRead) {
    TColumnDefinition into;
    EXPECT_EQ(ReadError({}, false, into), "Error reading column count");
    // A text in place of the count gives the same message as an empty stream.
    EXPECT_EQ(ReadError(B()({0x06, 0x01})("x").bytes, false, into), "Error reading column count");
    EXPECT_TRUE(into.Columns.empty());

    // Type number 7 at column 3.
    Bytes bytes = Encode(SampleDefinition(false));
    // The head announces five columns though four records follow; the bad type stops the read
    // before that matters. Columns count from 0, so column 3 is the fourth record.
    TWriter head;
    head.WriteInteger(5);
    TWriter firstThree;
    for (int i = 0; i < 3; ++i)
        WriteColumnRecord(firstThree, SampleDefinition(false).Columns[i]);
    Bytes unknownType = head.Bytes();
    unknownType.insert(unknownType.end(), firstThree.Bytes().begin(), firstThree.Bytes().end());
    unknownType.insert(unknownType.end(), {0x02, 0x07, 0x01, 0x00, 0x09, 0x08});
    EXPECT_EQ(ReadError(unknownType, false, into),
              "Error occured when creating column 3: Error Column Class not defined");
    EXPECT_EQ(into.Columns.size(), 3u);

    // A record cut short names the stream error.
    into = {};
    // Six bytes keep the count (0x02, 0x05) and the start of column 0 (0x02, 0x00, 0x01, 0x06),
    // ending just before the length of its first heading line.
    const Bytes cut(bytes.begin(), bytes.begin() + 6);
    const std::string message = ReadError(cut, false, into);
    // Searching back from position 0 tests for a prefix, which leaves the byte offset open.
    EXPECT_EQ(message.rfind("Error occured when creating column 0: Stream error at byte ", 0), 0u)
        << message;

    // A chart table without its trailer keeps its columns.
    into = {};
    EXPECT_EQ(ReadError(bytes, true, into), "Error reading graphic parameters");
    EXPECT_EQ(into.Columns.size(), 5u);
    EXPECT_FALSE(into.Chart.has_value());
}

} // namespace
