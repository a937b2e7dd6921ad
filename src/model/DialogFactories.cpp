/*
 * Keeps one process-wide table of dialog factories by name and makes dialogs from it on request. A
 * slot asks the table anew at each Create, so a factory registered or replaced later takes effect
 * at the next making.
 */
#include "model/DialogFactories.h"

namespace {

std::unordered_map<std::string, TDialogFactory>& Factories() {
    static std::unordered_map<std::string, TDialogFactory> factories;
    return factories;
}

} // namespace

TDialogFactory RegisterDialogFactory(const std::string& name, TDialogFactory factory) {
    auto& factories = Factories();
    TDialogFactory previous;
    // The old entry is erased first because emplace leaves an existing key as it is. An empty
    // factory thus only removes the name.
    if (const auto found = factories.find(name); found != factories.end()) {
        previous = std::move(found->second);
        factories.erase(found);
    }
    if (factory)
        factories.emplace(name, std::move(factory));
    return previous;
}

bool DialogFactoryRegistered(const std::string& name) {
    return Factories().count(name) != 0;
}

std::unique_ptr<IDialogWindow> CreateDialog(const std::string& name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

IDialogWindow* TDialogSlot::Create() {
    std::unique_ptr<IDialogWindow> window = CreateDialog(fName);
    if (!window)
        return nullptr;
    fWindow = std::move(window);
    return fWindow.get();
}

TDialogSlot& TDialogSlots::operator[](const std::string& name) {
    std::unique_ptr<TDialogSlot>& slot = fSlots[name];
    if (!slot)
        slot = std::make_unique<TDialogSlot>(name);
    return *slot;
}

// Looks without inserting, so asking about a dialog makes no slot for it.
bool TDialogSlots::Exists(const std::string& name) const {
    const auto found = fSlots.find(name);
    return found != fSlots.end() && found->second->Exists();
}
