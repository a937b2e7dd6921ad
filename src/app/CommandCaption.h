#pragma once

#include <string>

// The name a user knows a command by: the caption of the menu item or the
// hint of the tool button that was chosen (a button with a twin item takes
// the item's caption), without its access key or trailing dots; the
// command's own item when the sender is neither; else the command's name.
std::string CommandCaption(const std::string& command, const std::string& sender);

// What a command whose window is not part of this version says instead of
// opening it.
std::string CommandUnavailableText(const std::string& caption);
