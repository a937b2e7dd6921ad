#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What a menu's drop-down handler sets on the items of the menu table
// (app/MainMenuItems.h): for each item it names, its visibility, enabled
// state, check mark or caption. A state the handler does not set is left
// unset: the item keeps what it has.
class TMenuStates {
public:
    struct TItem {
        std::optional<bool> Visible;
        std::optional<bool> Enabled;
        std::optional<bool> Checked;
        std::optional<std::string> Caption;
    };

    // The entry of an item, submenu or separator of the menu table; an
    // unknown name raises std::out_of_range.
    TItem& operator[](std::string_view name);
    // The entry set for a name; std::out_of_range when none was set.
    const TItem& At(std::string_view name) const;
    const std::map<std::string, TItem, std::less<>>& Items() const { return fItems; }
    // The same state for several items.
    void SetVisible(std::initializer_list<std::string_view> names, bool value);
    void SetEnabled(std::initializer_list<std::string_view> names, bool value);

private:
    std::map<std::string, TItem, std::less<>> fItems;
};
