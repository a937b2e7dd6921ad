/*
 * Helpers that turn tables into combo box texts and build named radio buttons with a caption line
 * below.
 */
#include "plots/ui/ChartControls.h"

#include "platform/ui/QtText.h"
#include "plots/ui/OptionDialogFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

QStringList ListTexts(std::span<const char* const> list) {
    QStringList texts;
    for (const char* entry : list)
        texts << QString::fromLatin1(entry);
    return texts;
}

QStringList ListTexts(const std::vector<std::string>& list) {
    QStringList texts;
    for (const std::string& entry : list)
        texts << ToQString(entry);
    return texts;
}

QStringList NumberTexts(int first, int last) {
    QStringList texts;
    // Both ends are included: 3 to 5 gives three texts, and a last below first gives none.
    for (int i = first; i <= last; ++i)
        texts << QString::number(i);
    return texts;
}

void SetListPosition(QComboBox* list, int index) {
    // An index outside the list, -1 included, leaves the position as it is. Handlers on
    // QComboBox::activated stay silent, as Qt emits that signal for user choices alone.
    if (index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

QRadioButton* NamedRadio(const char* name, const char* caption, QWidget* parent) {
    return NamedControl(name, new QRadioButton(QString::fromLatin1(caption), parent));
}

void AddCaptionedRadios(QVBoxLayout& layout, QWidget* group, std::span<const TCaptionedRadio> rows) {
    for (const TCaptionedRadio& row : rows) {
        layout.addWidget(row.Button);
        auto* label = NamedControl(row.LabelName, new QLabel(QString::fromLatin1(row.Line), group));
        label->setIndent(18);
        layout.addWidget(label);
    }
}
