/*
 * Passes status text to a single replaceable writer held in a function-local static, and drops the
 * text while that writer is empty.
 */
#include "model/EditStatus.h"

#include <utility>

namespace {

std::function<void(const std::string&)>& Writer() {
    static std::function<void(const std::string&)> writer;
    return writer;
}

} // namespace

void ShowEditStatus(const std::string& text) {
    if (Writer())
        Writer()(text);
}

std::function<void(const std::string&)> SetEditStatusWriter(std::function<void(const std::string&)> writer) {
    return std::exchange(Writer(), std::move(writer));
}
