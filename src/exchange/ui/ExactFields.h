#pragma once

#include <QString>
#include <map>
#include <string>

class TDataEdit;

// Entry fields that keep the value written into them whole: a field shows
// eight significant digits, so a value converted there and back would lose
// the rest. The value written stays the field's value while the field shows
// the text it was written with; once the user has typed another text, the
// field's own number is the value.
class TExactFields {
public:
    void Add(const std::string& name, TDataEdit* field);
    TDataEdit* Field(const std::string& name) const;
    bool Has(const std::string& name) const { return fFields.count(name) != 0; }

    // The value; fallback while the typed text is no valid entry.
    double Value(const std::string& name, double fallback = 0) const;
    // Shows the value (clamped to the field's limits) and keeps it.
    void SetValue(const std::string& name, double value);

private:
    struct TEntry {
        TDataEdit* Field = nullptr;
        double Value = 0;
        QString Shown;
    };
    const TEntry& Entry(const std::string& name) const;

    std::map<std::string, TEntry> fFields;
};
