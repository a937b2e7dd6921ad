#pragma once

#include "model/DialogFactories.h"

#include <QDialog>
#include <QMetaObject>
#include <QPointer>

class QWidget;

// A Qt dialog as the commands see it (model/DialogFactories.h): shown
// modally or without blocking, closed once it has finished, however it was
// closed. The adapter owns the dialog and frees it when it goes. A dialog's
// own adapter adds its public fields (SetField, Field).
class TQtDialogWindow : public IDialogWindow {
public:
    explicit TQtDialogWindow(QDialog* dialog);
    ~TQtDialogWindow() override;
    TQtDialogWindow(const TQtDialogWindow&) = delete;
    TQtDialogWindow& operator=(const TQtDialogWindow&) = delete;

    QDialog* Dialog() const { return fDialog; }
    void ShowModal() override;
    void Show() override;
    // A dialog that frees itself on closing may close without finishing.
    bool Closed() const override { return fClosed || Gone(); }
    bool Gone() const override;

private:
    QPointer<QDialog> fDialog;
    QMetaObject::Connection fFinished;
    bool fClosed = false;
    bool fDeletesOnClose = false;
};

// The window the subsystems' dialogs open over: the main window, which
// names itself once it exists.
QWidget* DialogParent();
void SetDialogParent(QWidget* window);
