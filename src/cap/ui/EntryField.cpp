/*
 * Builds a named numeric field tied to a new label, both without a parent, and hands the label
 * back by reference for the caller to lay out.
 */
#include "cap/ui/EntryField.h"

#include "tables/ui/DataEdit.h"

#include <QLabel>

TDataEdit* NewEntryField(const QString& name, const QString& caption, const char* units,
                         bool integerOnly, QLabel*& label) {
    auto* field = new TDataEdit;
    field->setObjectName(name);
    label = new QLabel;
    field->SetEditLabel(label);
    field->SetCaption(caption);
    if (units)
        field->SetUnitsString(QString::fromLatin1(units));
    if (integerOnly)
        field->SetIntegerOnly(true);
    return field;
}
