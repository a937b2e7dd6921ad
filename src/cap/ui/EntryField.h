#pragma once

#include <QString>

class QLabel;
class TDataEdit;

// A numeric entry field of the placement dialogs with its label, which shows
// the caption and, with a units token ("L2"), the current unit.
TDataEdit* NewEntryField(const QString& name, const QString& caption, const char* units,
                         bool integerOnly, QLabel*& label);
