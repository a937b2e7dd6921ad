#include "cap/CapTemplate.h"

#include <utility>

namespace {

std::function<void(const TCapTemplate&)>& Command() {
    static std::function<void(const TCapTemplate&)> command;
    return command;
}

} // namespace

void SetCapFromTemplateCommand(std::function<void(const TCapTemplate&)> command) {
    Command() = std::move(command);
}

bool BuildCapFromTemplate(const TCapTemplate& cap) {
    // A copy: the command may be replaced while it runs.
    const std::function<void(const TCapTemplate&)> command = Command();
    if (!command)
        return false;
    command(cap);
    return true;
}
