/*
 * Collects the states a drop-down handler gives to menu items, in a map keyed by item name. Writes
 * go through operator[], which adds an entry only for a name the menu table knows; At reads and
 * never adds one.
 */
#include "app/MenuStates.h"

#include "app/MainMenuItems.h"

#include <stdexcept>

TMenuStates::TItem& TMenuStates::operator[](std::string_view name) {
    const auto found = fItems.find(name);
    if (found != fItems.end())
        return found->second;
    // Tested only for a name not yet in the map; a misspelled one throws before an entry is made.
    if (!FindMenuItem(std::string(name)))
        throw std::out_of_range("No menu item " + std::string(name));
    return fItems[std::string(name)];
}

const TMenuStates::TItem& TMenuStates::At(std::string_view name) const {
    const auto found = fItems.find(name);
    if (found == fItems.end())
        throw std::out_of_range("No state for menu item " + std::string(name));
    return found->second;
}

void TMenuStates::SetVisible(std::initializer_list<std::string_view> names, bool value) {
    for (std::string_view name : names)
        (*this)[name].Visible = value;
}

void TMenuStates::SetEnabled(std::initializer_list<std::string_view> names, bool value) {
    for (std::string_view name : names)
        (*this)[name].Enabled = value;
}
