/*
 * Keeps one handler per command name and runs it on request, recording the outermost command and
 * its sender for as long as its handler runs.
 */
#include "app/Commands.h"

void TCommandTable::Bind(const std::string& command, THandler handler) {
    if (handler)
        fHandlers[command] = std::move(handler);
    else
        fHandlers.erase(command);
}

bool TCommandTable::IsBound(const std::string& command) const {
    return fHandlers.count(command) != 0;
}

bool TCommandTable::Run(const std::string& command, const std::string& sender) const {
    const auto found = fHandlers.find(command);
    if (found == fHandlers.end())
        return false;
    // A copy: the handler may bind another one to its own command.
    const THandler handler = found->second;
    if (!fRunningCommand.empty()) {
        handler(sender);
        return true;
    }
    fRunningCommand = command;
    fRunningSender = sender;
    // The destructor empties both names when Run leaves, also when the handler throws; otherwise
    // the next command would be taken for a nested one.
    struct TClear {
        std::string& Command;
        std::string& Sender;
        ~TClear() {
            Command.clear();
            Sender.clear();
        }
    } clear{fRunningCommand, fRunningSender};
    handler(sender);
    return true;
}
