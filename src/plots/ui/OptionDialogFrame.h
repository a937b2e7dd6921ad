#pragma once

#include "model/ui/FieldlessDialogWindow.h"

#include <QSize>
#include <QString>
#include <memory>

class QDialog;

// The frame of the analysis option dialogs: a fixed border with the title
// bar's menu, minimise and close buttons, and the dialogs' font.
void SetUpOptionDialog(QDialog& dialog, const char* name, const QString& caption);

// Sizes the dialog to its texts, at least to its designed client size, keeps
// it at that size and places it over the main window.
void FitOptionDialog(QDialog& dialog, QSize least);

// Sizes a dialog the user may resize: at least its designed client size and
// what its texts need, never smaller than least nor than its texts, and
// places it over the main window.
void FitSizeableDialog(QDialog& dialog, QSize designed, QSize least);

// A control of a dialog under its name, by which the tests find it.
template <class T> T* NamedControl(const char* name, T* control) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Registers the dialog under its class name, made once over the dialogs'
// parent and kept; it has no fields.
template <class TDialog> void RegisterOptionDialog(const char* name) {
    RegisterDialogFactory(name, [name] {
        return std::make_unique<TFieldlessDialogWindow>(new TDialog(DialogParent()), name);
    });
}
