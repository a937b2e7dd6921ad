/*
 * Builds the small controls of the cap dialogs and reads them back without letting a bad entry
 * throw. The makers put the object name on a control so that it can be found by name, and the
 * readers turn unreadable text or an empty choice into a plain fallback value.
 */
#include "cap/ui/CapDialogControls.h"

#include "platform/Exception.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>

// The radio comes back without a parent; the layout it is added to gives it one, and with it an
// owner.
QRadioButton* NewCapRadio(const char* name, const char* caption) {
    auto* radio = new QRadioButton(QString::fromLatin1(caption));
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

QCheckBox* NewCapCheckBox(const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption));
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

TDataEdit* AddCapField(QFormLayout* form, const char* name, const char* caption,
                       const char* units, QLabel** labelOut) {
    auto* label = new QLabel;
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetCaption(QString::fromLatin1(caption));
    field->SetUnitsString(QString::fromLatin1(units));
    field->SetEditLabel(label);
    field->setFixedWidth(90);
    form->addRow(label, field);
    if (labelOut)
        *labelOut = label;
    return field;
}

double CapFieldValue(const TDataEdit* field, double fallback) {
    try {
        return field->Number();
    } catch (const Exception&) {
        return fallback;
    }
}

int CapFieldInt(const TDataEdit* field, int fallback) {
    // The fallback comes back for unreadable text and also for a number that fails IsInt32, which
    // is tested before rounding.
    const double value = CapFieldValue(field, fallback);
    return IsInt32(value) ? RoundInt(value) : fallback;
}

int CheckedCapRadio(std::initializer_list<const QRadioButton*> radios) {
    int i = 0;
    for (const QRadioButton* radio : radios) {
        if (radio->isChecked())
            return i;
        ++i;
    }
    // No checked radio therefore looks the same as the first one checked.
    return 0;
}

void FillNumberList(QComboBox* list, const std::vector<int>& numbers) {
    list->clear();
    // The number is stored as item data too, which is what ChosenNumber reads.
    for (int n : numbers)
        list->addItem(QString::number(n), n);
    if (!numbers.empty())
        list->setCurrentIndex(0);
}

int ChosenNumber(const QComboBox* list) {
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}
