#pragma once

#include <QStringList>

#include <span>
#include <string>
#include <vector>

class QComboBox;
class QRadioButton;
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
