#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// The dialogs of the subsystems as the commands that open them see them. A
// subsystem registers a factory for each of its dialogs under the dialog's
// class name ("TdlgSectDef"); a command finds the dialog by that name, sets
// its public fields by name, shows it and reads fields back. While no factory
// is registered for a name, no dialog is made and the command stops at that
// step.

// The value of a dialog's public field.
using TDialogValue = std::variant<bool, int, double, std::string>;
// Fields to set, in order.
using TDialogFields = std::vector<std::pair<std::string, TDialogValue>>;

class IDialogWindow {
public:
    virtual ~IDialogWindow() = default;
    // A field the dialog does not have is a fault of the caller: the dialog
    // raises EAssertionFailed.
    virtual void SetField(const std::string& name, const TDialogValue& value) = 0;
    virtual TDialogValue Field(const std::string& name) const = 0;
    // Returns when the dialog has closed.
    virtual void ShowModal() = 0;
    // Shows the dialog without blocking.
    virtual void Show() = 0;
    // True once the user has closed the dialog: a dialog opened on first use
    // is then made anew by the next command that opens it.
    virtual bool Closed() const = 0;
    // True once the dialog itself has gone, as a dialog that frees itself on
    // closing does: nothing is left to show or to read, and the slot that
    // held it makes a new one.
    virtual bool Gone() const { return false; }
};

using TDialogFactory = std::function<std::unique_ptr<IDialogWindow>()>;

// Registers the factory of the named dialog (an empty factory removes it) and
// returns the one registered before.
TDialogFactory RegisterDialogFactory(const std::string& name, TDialogFactory factory);
bool DialogFactoryRegistered(const std::string& name);
// A new dialog of that name; nullptr while no factory is registered.
std::unique_ptr<IDialogWindow> CreateDialog(const std::string& name);

// The main window's hold on one dialog: the dialog made last, kept until a
// new one is made or the slot goes.
class TDialogSlot {
public:
    explicit TDialogSlot(std::string name) : fName(std::move(name)) {}

    const std::string& Name() const { return fName; }
    // The dialog made last, also after it closed; nullptr before the first
    // and once that dialog has gone.
    IDialogWindow* Window() const { return fWindow && !fWindow->Gone() ? fWindow.get() : nullptr; }
    // The first-use flag: true from the dialog's making until it closes or goes.
    bool Exists() const { return Window() && !fWindow->Closed(); }
    // Makes a new dialog in place of the previous one; nullptr (and the
    // previous one kept) while no factory is registered.
    IDialogWindow* Create();

private:
    std::string fName;
    std::unique_ptr<IDialogWindow> fWindow;
};

// The slots of the dialogs a window opens, by dialog name.
class TDialogSlots {
public:
    TDialogSlot& operator[](const std::string& name);
    bool Exists(const std::string& name) const;

private:
    std::unordered_map<std::string, std::unique_ptr<TDialogSlot>> fSlots;
};
