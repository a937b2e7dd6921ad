#pragma once

#include "tables/ColumnRecord.h"
#include "tables/FormStream.h"

#include <span>
#include <string_view>

// A form stream that holds tables: every object of class TGridTable or
// TGridTableChart carries its columns in the custom property "Col", last of
// its properties.

inline constexpr std::string_view kGridTableClass = "TGridTable";
inline constexpr std::string_view kGridTableChartClass = "TGridTableChart";

bool IsTableObject(const TFormObject& object);
bool IsChartTableObject(const TFormObject& object);

// Reads the whole stream; raises what ReadFormStream and ReadColumnDefinition raise.
TFormObject ReadTableForm(std::span<const std::uint8_t> bytes);

// The column definition of a table object read by ReadTableForm (empty when it
// has no "Col").
TColumnDefinition TableColumns(const TFormObject& table);
