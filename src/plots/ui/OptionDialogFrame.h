#pragma once

#include <QSize>
#include <QString>

class QDialog;

// The frame of the analysis option dialogs: a fixed border with the title
// bar's menu, minimise and close buttons, and the dialogs' font.
void SetUpOptionDialog(QDialog& dialog, const char* name, const QString& caption);

// Sizes the dialog to its texts, at least to its designed client size, keeps
// it at that size and places it over the main window.
void FitOptionDialog(QDialog& dialog, QSize least);

// A control of a dialog under its name, by which the tests find it.
template <class T> T* NamedControl(const char* name, T* control) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}
