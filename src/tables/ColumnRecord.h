#pragma once

#include "tables/FormStream.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One column record of a table's "Col" definition in the form stream, as plain
// data: the part common to all columns and the part of its kind. The column
// classes build themselves from a record and write themselves through one, so
// the byte layout is kept here only.

// Type numbers of the column kinds in the stream (the column-type registry's
// numbers; the chart tables use the same ones).
enum TColumnTypeNumber : int {
    ctChoice = 0,
    ctInteger = 1,
    ctReal = 2,
    ctTable = 3,
    ctText = 4,
};

struct TChoicePart {
    std::vector<std::string> Names; // the first is choice 1

    bool operator==(const TChoicePart&) const = default;
};

struct TIntegerPart {
    std::int32_t Default = 0;
    std::int32_t Minimum = std::numeric_limits<std::int32_t>::min();
    std::int32_t Maximum = std::numeric_limits<std::int32_t>::max();

    bool operator==(const TIntegerPart&) const = default;
};

struct TRealPart {
    bool TopDepth = false;
    std::string UnitsString;
    double Default = 0.0;
    // Read in the older form (no marker, no default); written in the current one.
    bool OlderForm = false;

    bool operator==(const TRealPart&) const = default;
};

struct TTablePart {
    // Entry k-1 is the template of choice k: the template's Identifier, -1 for none.
    std::vector<std::int32_t> Templates;
    // Read in the older form: Templates is empty and OlderTableIndex holds the
    // registry position that the caller resolves with OlderFormTemplates.
    bool OlderForm = false;
    std::int32_t OlderTableIndex = -1;

    bool operator==(const TTablePart&) const = default;
};

struct TTextPart {
    std::string Default;
    double MinWidth = 1.0; // inches

    bool operator==(const TTextPart&) const = default;
};

// The part of a record that its kind decides; the alternative's index is the
// type number.
using TColumnKindPart = std::variant<TChoicePart, TIntegerPart, TRealPart, TTablePart, TTextPart>;

struct TColumnRecord {
    std::vector<std::string> Heading; // top line first
    bool Visible = true;
    bool SameGroup = false;
    TColumnKindPart Kind;

    int TypeNumber() const { return static_cast<int>(Kind.index()); }

    bool operator==(const TColumnRecord&) const = default;
};

// The trailer of a chart table's "Col" definition.
struct TChartTrailer {
    bool VisibleChart = false;
    bool RowsOption = false;
    std::int32_t Xcolumn = 0;
    std::int32_t Ycolumn = 0;
    std::int32_t X2column = 0;
    std::int32_t Y2column = 0;

    bool operator==(const TChartTrailer&) const = default;
};

// One record: type number, then the body.
TColumnRecord ReadColumnRecord(TReader& reader);
void WriteColumnRecord(TWriter& writer, const TColumnRecord& record);

// The inner text of the error for a type number without a column kind.
inline constexpr const char* kColumnClassNotDefined = "Error Column Class not defined";

// The record after its type number, as a column kind's CreateFromStream and
// WriteDefinition read and write it. An unknown type number raises Exception
// kColumnClassNotDefined; stream errors raise EReadError.
TColumnRecord ReadColumnRecordBody(TReader& reader, int typeNumber);
void WriteColumnRecordBody(TWriter& writer, const TColumnRecord& record);

TChartTrailer ReadChartTrailer(TReader& reader);
void WriteChartTrailer(TWriter& writer, const TChartTrailer& trailer);

// The whole "Col" data of a table.
struct TColumnDefinition {
    std::vector<TColumnRecord> Columns;
    std::optional<TChartTrailer> Chart; // chart tables only

    bool operator==(const TColumnDefinition&) const = default;
};

// Reads "Col": the column count, then for each column its type number and
// readColumn(typeNumber), which reads the rest of the record; then, for a chart
// table, the trailer, given to readTrailer. Raises Exception "Error reading
// column count", "Error occured when creating column %d: %s" (the inner text
// after the colon; also for an error of readColumn) or "Error reading graphic
// parameters".
void ReadColumnDefinition(TReader& reader, bool chartTable,
                          const std::function<void(int typeNumber)>& readColumn,
                          const std::function<void(const TChartTrailer&)>& readTrailer);

// Reads "Col" into `into`, appending each column as it is read, so that the
// columns before a failure stay; raises as above.
void ReadColumnDefinition(TReader& reader, bool chartTable, TColumnDefinition& into);
void WriteColumnDefinition(TWriter& writer, const TColumnDefinition& definition);

// The template entries of a nested-table column read in the older form, from
// the table as read so far: with column 0 a choice column of m names, m entries
// (all the stored table when hardwiredButton is set, else identifiers 1 to m);
// otherwise one entry for the stored table. identifierAt gives the Identifier
// of the table at a registry position (-1 for none).
std::vector<std::int32_t>
OlderFormTemplates(const TTablePart& part, const TColumnRecord* column0, bool hardwiredButton,
                   const std::function<std::int32_t(std::int32_t)>& identifierAt);
