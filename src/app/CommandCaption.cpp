/*
 * Finds the wording for a command by looking up names among the menu items and then the tool
 * buttons. The sender is tried before the command, and an empty result at either step moves on to
 * the next choice.
 */
#include "app/CommandCaption.h"

#include "app/MainMenuItems.h"
#include "app/MainToolBarButtons.h"

#include <algorithm>

namespace {

// Drops every ampersand, then dots and spaces at the end and spaces at the start: "&Save As..."
// becomes "Save As".
std::string Plain(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    while (!caption.empty() && (caption.back() == '.' || caption.back() == ' '))
        caption.pop_back();
    const auto first = caption.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : caption.substr(first);
}

std::string CaptionOfName(const std::string& name) {
    if (name.empty())
        return {};
    if (const TMenuItemDef* item = FindMenuItem(name))
        return Plain(item->Caption);
    if (const TToolButtonDef* button = FindToolButton(name)) {
        // A twin name that matches no menu item falls back to the button's hint.
        if (const TMenuItemDef* twin = button->Twin.empty() ? nullptr : FindMenuItem(button->Twin))
            return Plain(twin->Caption);
        return Plain(button->Hint);
    }
    return {};
}

} // namespace

std::string CommandCaption(const std::string& command, const std::string& sender) {
    std::string caption = CaptionOfName(sender);
    if (caption.empty())
        caption = CaptionOfName(command);
    return caption.empty() ? command : caption;
}

std::string CommandUnavailableText(const std::string& caption) {
    if (caption.empty())
        return "This command is not available in this version.";
    return caption + " is not available in this version.";
}
