#pragma once

#include "platform/Exception.h"
#include "tables/FormStream.h"

#include <string>
#include <string_view>
#include <vector>

// A general catalogue of measurement units in categories (length, time, force,
// temperature, angle, computer storage) with conversion between the units of
// one category, saved and loaded in the form stream's value encoding. The
// model's own units are those of the units strings; nothing reads this
// catalogue but itself.

// A caption that already exists.
class eNameError : public Exception {
public:
    using Exception::Exception;
};

class TUnit {
public:
    TUnit(std::string caption, std::string definition, double conversion);
    // Reads one unit as Write writes it.
    explicit TUnit(TReader& reader);
    void Write(TWriter& writer) const;

    // The symbol, unique within its category.
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string value) { fCaption = std::move(value); }
    // The unit's name in words.
    const std::string& Definition() const { return fDefinition; }
    void SetDefinition(std::string value) { fDefinition = std::move(value); }
    // The size of the unit in base units of its category.
    double Conversion() const { return fConversion; }
    void SetConversion(double value) { fConversion = value; }
    bool UserCreated() const { return fUserCreated; }
    void SetUserCreated(bool value) { fUserCreated = value; }
    bool Hidden() const { return fHidden; }
    void SetHidden(bool value) { fHidden = value; }

    bool operator==(const TUnit&) const = default;

private:
    std::string fCaption;
    std::string fDefinition;
    double fConversion = 1.0;
    bool fUserCreated = true;
    bool fHidden = false;
};

class TCategory {
public:
    explicit TCategory(std::string caption);
    // Reads one category with its units as Write writes it; a symbol given
    // twice raises eNameError and an index outside the units EReadError.
    explicit TCategory(TReader& reader);
    void Write(TWriter& writer) const;

    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string value) { fCaption = std::move(value); }

    TUnit& Units(int index);
    const TUnit& Units(int index) const;
    int UnitsCount() const { return static_cast<int>(fUnits.size()); }
    int VisibleUnitsCount() const;

    // Appends a user-created, visible unit; the first unit becomes the base unit.
    // Raises eNameError when the category already has the caption.
    void AddUnit(std::string caption, std::string definition, double conversion);
    // Frees the unit; the indices of base, active and selected unit follow.
    void RemoveUnit(int index);
    // Removes every user-created unit, from the last to the first.
    void ClearUserUnits();

    // -1: no base unit.
    int BaseUnit() const { return fBaseUnit; }
    // Rescales every size so that unit i has size 1 (nothing for -1).
    void SetBaseUnit(int index);
    int ActiveUnit() const { return fActiveUnit; }
    void SetActiveUnit(int index) { fActiveUnit = index; }
    int SelectedUnit() const { return fSelectedUnit; }
    void SetSelectedUnit(int index) { fSelectedUnit = index; }
    // Make the first unit with that symbol active (selected); False when none has it.
    bool SetActiveUnit(std::string_view symbol);
    bool SetSelectedUnit(std::string_view symbol);

    // The value being converted, in the active unit.
    double NumEntry() const { return fNumEntry; }
    void SetNumEntry(double value) { fNumEntry = value; }
    bool UserCreated() const { return fUserCreated; }
    void SetUserCreated(bool value) { fUserCreated = value; }

    // NumEntry expressed in unit targetIndex (temperatures by formula).
    double Convert(int targetIndex) const;
    double ConvertToSelected() const { return Convert(fSelectedUnit); }

    int IndexOf(std::string_view symbol) const;

    bool operator==(const TCategory&) const = default;

private:
    void CheckIndex(int index) const;

    std::string fCaption;
    std::vector<TUnit> fUnits;
    int fBaseUnit = -1;
    int fActiveUnit = -1;
    int fSelectedUnit = -1;
    double fNumEntry = 1.0;
    bool fUserCreated = true;
};

class TCategories {
public:
    const std::string& Caption() const { return fCaption; }
    void SetCaption(std::string value) { fCaption = std::move(value); }
    bool LastUsed() const { return fLastUsed; }
    void SetLastUsed(bool value) { fLastUsed = value; }

    // An index outside 0 to count - 1 raises Exception "<index> Out of Range 0-<count>".
    TCategory& Categories(int index);
    const TCategory& Categories(int index) const;
    int CategoriesCount() const { return static_cast<int>(fCategories.size()); }

    // Appends an empty user-created category; raises eNameError when the
    // caption exists.
    TCategory& AddCategory(std::string caption);
    void RemoveCategory(int index);
    // Removes the user-created categories, from the last to the first.
    void ClearUserCategories();
    // The first category with a unit of that symbol, -1 when there is none.
    int InCategory(std::string_view symbol) const;
    // True when any unit of any category is user-created.
    bool Modified() const;

    // Saves the whole catalogue; raises EFileError when the file cannot be written.
    void Write(const std::string& fileName) const;
    // Loads a catalogue saved by Write in place of the one held. A file that
    // cannot be read or is malformed raises an error and leaves the held
    // catalogue as it was.
    void Read(const std::string& fileName);

    void Write(TWriter& writer) const;
    void Read(TReader& reader);

    bool operator==(const TCategories&) const = default;

private:
    void CheckIndex(int index) const;
    void CheckNewCaption(const std::string& caption) const;

    std::string fCaption;
    bool fLastUsed = false;
    std::vector<TCategory> fCategories;
};

// The catalogue as the program builds it at start-up: six categories with their
// sizes in base units.
TCategories StartupUnitCatalogue();

// The program's one catalogue, built on the first call (at start-up) and freed
// when the program ends.
TCategories& UnitCatalogue();
