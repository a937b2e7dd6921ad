/*
 * Keeps for each named field the full number and the text shown for it; Value compares that text
 * with the present one to choose between the kept number and the field's own. Add and SetValue
 * record the pair.
 */
#include "exchange/ui/ExactFields.h"

#include "platform/Exception.h"
#include "tables/ui/DataEdit.h"

#include <algorithm>
#include <cmath>

void TExactFields::Add(const std::string& name, TDataEdit* field) {
    TEntry entry{field, 0, QString()};
    try {
        entry.Value = field->Number();
    } catch (const Exception&) {
    }
    entry.Shown = field->text();
    fFields[name] = entry;
}

const TExactFields::TEntry& TExactFields::Entry(const std::string& name) const {
    const auto found = fFields.find(name);
    if (found == fFields.end())
        throw EAssertionFailed("No entry field " + name);
    return found->second;
}

TDataEdit* TExactFields::Field(const std::string& name) const {
    return Entry(name).Field;
}

double TExactFields::Value(const std::string& name, double fallback) const {
    const TEntry& entry = Entry(name);
    if (entry.Field->text() == entry.Shown)
        return entry.Value;
    try {
        return entry.Field->Number();
    } catch (const Exception&) {
        return fallback;
    }
}

void TExactFields::SetValue(const std::string& name, double value) {
    // Called only for its exception, so an unknown name is reported even when the value is NaN.
    Entry(name);
    if (std::isnan(value))
        return;
    TEntry& entry = fFields.at(name);
    entry.Value = std::clamp(value, entry.Field->MinVal(), entry.Field->MaxVal());
    entry.Field->SetNumber(entry.Value);
    // Read back after SetNumber, because Value compares against the field's own formatting.
    entry.Shown = entry.Field->text();
}
