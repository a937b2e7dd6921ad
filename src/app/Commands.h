#pragma once

#include <functional>
#include <string>
#include <unordered_map>

// The commands of the main window by name. A menu item, its twins and the
// tool buttons that mirror it run the command their table rows name
// (app/MainMenuItems.h, app/MainToolBarButtons.h); a menu runs its own name's
// command, its drop-down handler, each time it opens. A subsystem binds its
// handler to a command when it is built; until then the command does nothing.
class TCommandTable {
public:
    // Sender is the name of the item or button that was chosen.
    using THandler = std::function<void(const std::string& Sender)>;

    // Binds the handler to the command, in place of any earlier one; an empty
    // handler unbinds it.
    void Bind(const std::string& command, THandler handler);
    bool IsBound(const std::string& command) const;
    // Runs the command's handler; false when nothing is bound to it.
    bool Run(const std::string& command, const std::string& sender) const;
    // The command the user chose and the item or button chosen, while its
    // handler runs: the outermost one, so that a command run by another one
    // is still told by what the user chose. Empty while none runs.
    const std::string& RunningCommand() const { return fRunningCommand; }
    const std::string& RunningSender() const { return fRunningSender; }

private:
    std::unordered_map<std::string, THandler> fHandlers;
    mutable std::string fRunningCommand;
    mutable std::string fRunningSender;
};
