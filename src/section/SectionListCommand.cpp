#include "section/SectionListCommand.h"

namespace {

std::function<void()>& PileSectionsCommand() {
    static std::function<void()> command;
    return command;
}

} // namespace

void SetPileSectionsCommand(std::function<void()> command) {
    PileSectionsCommand() = std::move(command);
}

void OpenPileSections() {
    // A copy: the command may be replaced while the list is open.
    if (const std::function<void()> command = PileSectionsCommand())
        command();
}
