/*
 * Reads and writes column definitions as a stream: a column count, then for each column a type
 * number and its record, and for chart tables a trailer of chart settings. A record starts with
 * the heading lines and two flags shared by the kinds, followed by a part whose layout depends on
 * the type number. Fields carry no names or lengths, so reading and writing must keep the same
 * order. Real and nested-table parts also have an older form, which is recognised on reading but
 * not written.
 */
#include "tables/ColumnRecord.h"

#include "tables/Misc.h"

namespace {

// Markers that announce the current forms of the real and nested-table parts.
constexpr const char* kRealMarker = "FLOATCOLUMN2";
// Stands where the older form has another text, so one string read tells the two forms apart.
constexpr const char* kTableMarker = "FLEXCOLUMN2";

std::vector<std::string> ReadStringList(TReader& reader) {
    std::vector<std::string> items;
    reader.ReadListBegin();
    while (!reader.EndOfList())
        items.push_back(reader.ReadString());
    reader.ReadListEnd();
    return items;
}

void WriteStringList(TWriter& writer, const std::vector<std::string>& items) {
    writer.WriteListBegin();
    for (const std::string& item : items)
        writer.WriteString(item);
    writer.WriteListEnd();
}

TRealPart ReadRealPart(TReader& reader) {
    TRealPart part;
    part.TopDepth = reader.ReadBoolean();
    std::string text = reader.ReadString();
    // In the older form this string is already the units text and no default value follows;
    // reading a further number would eat into the next record. Default then keeps its initial
    // value.
    if (text == kRealMarker) {
        part.UnitsString = reader.ReadString();
        part.Default = reader.ReadFloat();
    } else {
        part.UnitsString = std::move(text);
        part.OlderForm = true;
    }
    return part;
}

TTablePart ReadTablePart(TReader& reader) {
    TTablePart part;
    if (reader.ReadString() == kTableMarker) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            part.Templates.push_back(reader.ReadInteger());
        reader.ReadListEnd();
    } else {
        // The older form holds a single table index instead of a list; the text before it only
        // served to tell the forms apart and is dropped. OlderFormTemplates turns the index into
        // template entries.
        part.OlderTableIndex = reader.ReadInteger();
        part.OlderForm = true;
    }
    return part;
}

// The overloads are picked by std::visit in WriteColumnRecordBody, so a new alternative of the
// variant needs its own overload here, and its fields must follow the order in which
// ReadColumnRecordBody takes them.
void WriteKindPart(TWriter& writer, const TChoicePart& part) {
    WriteStringList(writer, part.Names);
}

void WriteKindPart(TWriter& writer, const TIntegerPart& part) {
    writer.WriteInteger(part.Default);
    writer.WriteInteger(part.Minimum);
    writer.WriteInteger(part.Maximum);
}

// Writes the current form even when OlderForm is set, so a part read from the older form gains the
// marker and a default.
void WriteKindPart(TWriter& writer, const TRealPart& part) {
    writer.WriteBoolean(part.TopDepth);
    writer.WriteString(kRealMarker);
    writer.WriteString(part.UnitsString);
    writer.WriteFloat(part.Default);
}

// OlderTableIndex is not written. A part read in the older form has no Templates yet and needs
// them filled before it is written, or the index is lost.
void WriteKindPart(TWriter& writer, const TTablePart& part) {
    writer.WriteString(kTableMarker);
    writer.WriteListBegin();
    for (std::int32_t identifier : part.Templates)
        writer.WriteInteger(identifier);
    writer.WriteListEnd();
}

void WriteKindPart(TWriter& writer, const TTextPart& part) {
    writer.WriteString(part.Default);
    writer.WriteFloat(part.MinWidth);
}

} // namespace

TColumnRecord ReadColumnRecordBody(TReader& reader, int typeNumber) {
    // Checked before anything is read: the length of an unknown kind's part cannot be known, so
    // there is no way to skip it and go on with the next column. The range check relies on the
    // type numbers being contiguous.
    if (typeNumber < ctChoice || typeNumber > ctText)
        throw Exception(kColumnClassNotDefined);
    TColumnRecord record;
    record.Heading = ReadStringList(reader);
    record.Visible = reader.ReadBoolean();
    record.SameGroup = reader.ReadBoolean();
    switch (typeNumber) {
    case ctChoice:
        record.Kind = TChoicePart{ReadStringList(reader)};
        break;
    case ctInteger: {
        TIntegerPart part;
        part.Default = reader.ReadInteger();
        part.Minimum = reader.ReadInteger();
        part.Maximum = reader.ReadInteger();
        record.Kind = part;
        break;
    }
    case ctReal:
        record.Kind = ReadRealPart(reader);
        break;
    case ctTable:
        record.Kind = ReadTablePart(reader);
        break;
    case ctText: {
        TTextPart part;
        part.Default = reader.ReadString();
        part.MinWidth = reader.ReadFloat();
        record.Kind = part;
        break;
    }
    }
    return record;
}

void WriteColumnRecordBody(TWriter& writer, const TColumnRecord& record) {
    WriteStringList(writer, record.Heading);
    writer.WriteBoolean(record.Visible);
    writer.WriteBoolean(record.SameGroup);
    std::visit([&](const auto& part) { WriteKindPart(writer, part); }, record.Kind);
}

// Takes the type number itself; ReadColumnRecordBody is for callers that have already read it,
// such as TColumn::ReadDefinition.
TColumnRecord ReadColumnRecord(TReader& reader) {
    const int typeNumber = reader.ReadInteger();
    return ReadColumnRecordBody(reader, typeNumber);
}

void WriteColumnRecord(TWriter& writer, const TColumnRecord& record) {
    writer.WriteInteger(record.TypeNumber());
    WriteColumnRecordBody(writer, record);
}

TChartTrailer ReadChartTrailer(TReader& reader) {
    TChartTrailer trailer;
    trailer.VisibleChart = reader.ReadBoolean();
    trailer.RowsOption = reader.ReadBoolean();
    trailer.Xcolumn = reader.ReadInteger();
    trailer.Ycolumn = reader.ReadInteger();
    trailer.X2column = reader.ReadInteger();
    trailer.Y2column = reader.ReadInteger();
    return trailer;
}

void WriteChartTrailer(TWriter& writer, const TChartTrailer& trailer) {
    writer.WriteBoolean(trailer.VisibleChart);
    writer.WriteBoolean(trailer.RowsOption);
    writer.WriteInteger(trailer.Xcolumn);
    writer.WriteInteger(trailer.Ycolumn);
    writer.WriteInteger(trailer.X2column);
    writer.WriteInteger(trailer.Y2column);
}

// Walks the stream and leaves the building of columns to the callbacks. readColumn gets the type
// number and must consume exactly that column's record, because the next type number follows
// directly. Columns handed over before an error are not taken back.
void ReadColumnDefinition(TReader& reader, bool chartTable,
                          const std::function<void(int typeNumber)>& readColumn,
                          const std::function<void(const TChartTrailer&)>& readTrailer) {
    int count = 0;
    try {
        count = reader.ReadInteger();
    } catch (const std::exception&) {
        throw Exception("Error reading column count");
    }
    // A count of zero or less reads no columns and goes on to the trailer.
    for (int i = 0; i < count; ++i) {
        try {
            readColumn(reader.ReadInteger());
        } catch (const std::exception& e) {
            // Adds the column's position, counted from 0, to the cause: a failure in the second
            // column is reported as column 1.
            throw Exception(Format("Error occured when creating column %d: %s", i, e.what()));
        }
    }
    // The stream itself does not tell whether a trailer follows, so the caller must know the kind
    // of table.
    if (!chartTable)
        return;
    TChartTrailer trailer;
    try {
        trailer = ReadChartTrailer(reader);
    } catch (const std::exception&) {
        throw Exception("Error reading graphic parameters");
    }
    // Called outside the try block, so an error raised by the callback keeps its own message
    // instead of being reported as a reading error.
    readTrailer(trailer);
}

// Appends to the columns already in the definition. After an error it holds the columns read so
// far, so a caller that wants all or nothing should read into a fresh one.
void ReadColumnDefinition(TReader& reader, bool chartTable, TColumnDefinition& into) {
    ReadColumnDefinition(
        reader, chartTable,
        [&](int typeNumber) { into.Columns.push_back(ReadColumnRecordBody(reader, typeNumber)); },
        [&](const TChartTrailer& trailer) { into.Chart = trailer; });
}

void WriteColumnDefinition(TWriter& writer, const TColumnDefinition& definition) {
    writer.WriteInteger(static_cast<std::int32_t>(definition.Columns.size()));
    for (const TColumnRecord& record : definition.Columns)
        WriteColumnRecord(writer, record);
    // The trailer is written when Chart is set; the reader must then be told chartTable, or the
    // trailer's values remain unread in the stream.
    if (definition.Chart)
        WriteChartTrailer(writer, *definition.Chart);
}

std::vector<std::int32_t>
OlderFormTemplates(const TTablePart& part, const TColumnRecord* column0, bool hardwiredButton,
                   const std::function<std::int32_t(std::int32_t)>& identifierAt) {
    const auto* choice = column0 ? std::get_if<TChoicePart>(&column0->Kind) : nullptr;
    // Without a choice column in front there is nothing to select by, so one entry serves the
    // column.
    if (!choice)
        return {identifierAt(part.OlderTableIndex)};
    std::vector<std::int32_t> entries;
    // Makes one entry per choice name. With three names and older index 4, a hardwired button
    // gives identifierAt(4) three times, otherwise the entries are 1, 2 and 3. A choice column
    // without names gives an empty list.
    for (std::size_t k = 1; k <= choice->Names.size(); ++k)
        entries.push_back(hardwiredButton ? identifierAt(part.OlderTableIndex)
                                          : static_cast<std::int32_t>(k));
    return entries;
}
