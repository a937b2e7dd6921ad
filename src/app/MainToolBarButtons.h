#pragma once

#include <string>
#include <vector>

// The buttons of the main toolbar as one table, in the order shown, group by
// group. Each group is shown or hidden as a whole by its own flag of the
// program settings; separators belong to the group whose refresh sets them.

enum class TToolBarGroup {
    General,      // file buttons
    DataInput,    // data buttons
    Options,      // units and analysis mode
    Computations, // run, text files, load-case selection
    View,         // view directions
    Transform,    // mouse modes and view history
    Pile,         // selection and pile editing
    Output,       // 3D result windows
    Plots,        // result plots
    Help,
};
constexpr int ToolBarGroupCount = 10;

enum class TToolButtonKind {
    Button,
    // Stays pressed. Check buttons of one check group are exclusive:
    // pressing one releases the others.
    Check,
    Separator,
};

struct TToolButtonDef {
    std::string Name;
    std::string Hint;
    TToolBarGroup Group = TToolBarGroup::General;
    TToolButtonKind Kind = TToolButtonKind::Button;
    // Above 0: the exclusive group of a check button.
    int CheckGroup = 0;
    // Created invisible or disabled; the toolbar state rules may change both.
    bool Hidden = false;
    bool Disabled = false;
    // The menu item whose command the button runs; empty when the button has a
    // command of its own.
    std::string Twin;
    // The command the button runs: its twin's, else its own name. Empty for
    // separators.
    std::string Command;
};

// Every button and separator of the main toolbar, in order.
const std::vector<TToolButtonDef>& MainToolBarButtons();
// The row of a named button or separator; nullptr for none.
const TToolButtonDef* FindToolButton(const std::string& name);
