#pragma once

#include <QString>

class QPushButton;

// A push button of a dialog, found by its name. Enter belongs to the dialog's
// entry fields, so no button becomes the default button.
QPushButton* NewDialogButton(const char* name, const QString& caption);
