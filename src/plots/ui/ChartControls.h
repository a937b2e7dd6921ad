#pragma once

#include <QStringList>

#include <span>
#include <string>
#include <vector>

class QComboBox;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// Small pieces the chart windows build their choices of.

// The entries of a list table.
QStringList ListTexts(std::span<const char* const> list);
QStringList ListTexts(const std::vector<std::string>& list);
// "first" to "last" as decimal numbers.
QStringList NumberTexts(int first, int last);
// The list's position moved to an entry inside it, without its handlers.
void SetListPosition(QComboBox* list, int index);
// A radio button under its name, by which the tests find it.
QRadioButton* NamedRadio(const char* name, const char* caption, QWidget* parent);

// A radio button of a group with the indented line under it that goes on
// with its caption.
struct TCaptionedRadio {
    QRadioButton* Button;
    const char* LabelName;
    const char* Line;
};
// Adds each button and its line, in order, to the group's layout.
void AddCaptionedRadios(QVBoxLayout& layout, QWidget* group, std::span<const TCaptionedRadio> rows);
