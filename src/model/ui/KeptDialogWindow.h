#pragma once

#include "model/DialogFactories.h"

#include <QDialog>
#include <QPointer>
#include <string>
#include <utility>

// A dialog made once and kept (it goes with its parent window) as the
// commands see it: shown modally or without blocking, closed while hidden.
// The hold does not own the dialog, which outlives it; a dialog's own hold
// adds its public fields (SetField, Field).
class TKeptDialogWindow : public IDialogWindow {
public:
    // name: the dialog's class name, which the errors of a caller give.
    TKeptDialogWindow(QDialog* dialog, std::string name)
        : fDialog(dialog), fName(std::move(name)) {}

    void ShowModal() override;
    void Show() override;
    bool Closed() const override { return !fDialog || !fDialog->isVisible(); }
    bool Gone() const override { return !fDialog; }

protected:
    const std::string& Name() const { return fName; }
    // Raises EAssertionFailed once the dialog has gone.
    QDialog& Dialog() const;
    // Raises EAssertionFailed for a field the dialog does not have, or not of that kind.
    [[noreturn]] void NoSuchField(const std::string& field) const;

private:
    QPointer<QDialog> fDialog;
    std::string fName;
};
