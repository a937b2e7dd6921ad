/*
 * Reads form streams whose table objects carry a column definition in a property of its own
 * format. ReadTableForm hands ReadColumnProperty to the stream reader as a hook, and TableColumns
 * later decodes the stored bytes of one table.
 */
#include "tables/TableForm.h"

namespace {

constexpr std::string_view kColumnProperty = "Col";

bool ReadColumnProperty(TReader& reader, const TFormObject& object, const std::string& property) {
    if (property != kColumnProperty || !IsTableObject(object))
        return false;
    // The columns are dropped here: decoding moves the reader past the property, and TableColumns
    // decodes the data again.
    TColumnDefinition ignored;
    ReadColumnDefinition(reader, IsChartTableObject(object), ignored);
    return true;
}

} // namespace

bool IsTableObject(const TFormObject& object) {
    return object.ClassName == kGridTableClass || object.ClassName == kGridTableChartClass;
}

bool IsChartTableObject(const TFormObject& object) {
    return object.ClassName == kGridTableChartClass;
}

TFormObject ReadTableForm(std::span<const std::uint8_t> bytes) {
    return ReadFormStream(bytes, ReadColumnProperty);
}

TColumnDefinition TableColumns(const TFormObject& table) {
    TColumnDefinition definition;
    if (const TFormProperty* property = table.FindProperty(kColumnProperty)) {
        TReader reader(property->Data);
        ReadColumnDefinition(reader, IsChartTableObject(table), definition);
    }
    return definition;
}
