#pragma once

#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"

#include <string>
#include <utility>

// A dialog without public fields as the commands see it: asking for a field
// is the caller's fault.
class TFieldlessDialogWindow : public TQtDialogWindow {
public:
    TFieldlessDialogWindow(QDialog* dialog, std::string name)
        : TQtDialogWindow(dialog), fName(std::move(name)) {}

    void SetField(const std::string& name, const TDialogValue&) override {
        throw EAssertionFailed(fName + " has no field " + name);
    }
    TDialogValue Field(const std::string& name) const override {
        throw EAssertionFailed(fName + " has no field " + name);
    }

private:
    std::string fName;
};
