#pragma once

#include <initializer_list>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QRadioButton;
class TDataEdit;

// The controls the cap dialogs build their panels of, found by name.
QRadioButton* NewCapRadio(const char* name, const char* caption);
QCheckBox* NewCapCheckBox(const char* name, const char* caption);
// A numeric field with its label as a row of form; units a units string
// ("L2"), empty for a plain number.
TDataEdit* AddCapField(QFormLayout* form, const char* name, const char* caption,
                       const char* units, QLabel** labelOut = nullptr);
// The number shown, or fallback while the text is no valid entry.
double CapFieldValue(const TDataEdit* field, double fallback);
int CapFieldInt(const TDataEdit* field, int fallback);
// The place of the checked radio in radios; 0 when none is checked.
int CheckedCapRadio(std::initializer_list<const QRadioButton*> radios);

// A list of numbers (existing properties, sections), the first chosen, and
// the number of the chosen item (0 for none).
void FillNumberList(QComboBox* list, const std::vector<int>& numbers);
int ChosenNumber(const QComboBox* list);
