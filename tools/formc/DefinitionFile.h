#pragma once

#include "platform/Exception.h"
#include "tables/ColumnRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A table definition file (.tdef, described in resources/forms/README.md) as
// data, and its reader with all checks.

// A definition file that is malformed or inconsistent; the message starts with
// "file:line: ".
class EDefinitionError : public Exception {
public:
    using Exception::Exception;
};

enum class TPropertyType { Integer, Boolean, Text };

struct TPropertyInfo {
    const char* Name;
    TPropertyType Type;
    bool ChartOnly;
    // Travels in the chart trailer of "Col", not as a property of its own.
    bool InTrailer;
};

// The table properties in the order in which the class writes them.
std::span<const TPropertyInfo> TableProperties();

struct TTableProperty {
    std::string Name;
    std::variant<std::int32_t, bool, std::string> Value;

    bool operator==(const TTableProperty&) const = default;
};

struct TTableDefinition {
    std::string ClassName;
    std::string Name;
    int Line = 0;
    // The published properties the file states, in file order.
    std::vector<TTableProperty> Properties;
    TColumnDefinition Columns;

    bool IsChart() const;
    const TTableProperty* FindProperty(std::string_view name) const;
};

struct TFormDefinition {
    std::string ClassName;
    std::string Name;
    std::vector<TTableDefinition> Tables;
};

// Reads and checks a definition file's text; fileName only names the file in
// the messages. Template names come out resolved to identifiers.
TFormDefinition ParseDefinitionFile(std::string_view text, const std::string& fileName);
