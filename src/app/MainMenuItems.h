#pragma once

#include <string>
#include <vector>

// The menus of the main window as one table: the menu bar's eleven menus with
// every item, submenu and separator, and the pop-up menu of the 3D view. The
// window builds its menus from the table and runs, for each item, the command
// its row names (app/Commands.h); a menu's own command is its drop-down
// handler, run each time it opens.

enum class TMenuKind {
    Menu,      // a menu of the menu bar (no parent) or a submenu
    PopupMenu, // a menu attached to nothing, opened by code
    Item,
    Separator,
};

struct TMenuItemDef {
    // The item's name; empty for a separator nothing refers to.
    std::string Name;
    // With "&" before the access key; exact, blanks included.
    std::string Caption;
    // The menu the row is in; empty for the menus of the menu bar and the
    // pop-up menu.
    std::string Parent;
    TMenuKind Kind = TMenuKind::Item;
    // Position among the rows of its parent, from 0.
    int Order = 0;
    // Created invisible or disabled; the drop-down handlers may change both.
    bool Hidden = false;
    bool Disabled = false;
    // A key sequence in portable text ("Ctrl+N"), empty for none.
    std::string Shortcut;
    // Above 0: one of a set of items of which exactly one carries the check
    // mark.
    int RadioGroup = 0;
    // The command the item runs: its own name, unless it shares the command of
    // another item. Empty for separators.
    std::string Command;
    // The hint of a submenu.
    std::string Hint;
};

// Every row, in menu order: a menu's rows follow it, in the order shown.
const std::vector<TMenuItemDef>& MainMenuItems();
// The row of a named item, menu or separator; nullptr for none.
const TMenuItemDef* FindMenuItem(const std::string& name);
