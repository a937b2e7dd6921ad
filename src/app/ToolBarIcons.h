#pragma once

#include <string>

struct TToolButtonDef;

// The icon of a tool button: the freedesktop name of the common icon of its
// action ("document-open"), empty when no common icon fits and the button
// shows the letters of its hint.
std::string ToolButtonIconName(const std::string& buttonName);

// The tooltip of a button: its hint, else the caption of the command it runs
// (its twin item's); never empty for a button.
std::string ToolButtonTip(const TToolButtonDef& button);
