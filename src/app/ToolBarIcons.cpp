/*
 * Supplies the look and the tooltip text of tool buttons. The icon comes from a fixed table keyed
 * by button name, the tip from the button's own definition, and neither function changes any
 * state.
 */
#include "app/ToolBarIcons.h"

#include "app/CommandCaption.h"
#include "app/MainToolBarButtons.h"

#include <map>

namespace {

// Buttons whose action has a common icon; the others show letters.
const std::map<std::string, std::string, std::less<>>& IconNames() {
    // Built once, on the first call, and then shared. Both plot buttons use the same icon, so
    // values may repeat but keys may not.
    static const std::map<std::string, std::string, std::less<>> names = {
        {"NewFileToolButton", "document-new"},
        {"OpenFileToolButton", "document-open"},
        {"SaveFileToolButton", "document-save"},
        {"SaveAsFileToolButton", "document-save-as"},
        {"SaveBitmapToolButton", "image-x-generic"},
        {"PageSetupToolButton", "document-page-setup"},
        {"Print3DViewToolButton", "document-print"},
        {"ExitToolButton", "application-exit"},
        {"RunAnalysisToolButton", "media-playback-start"},
        {"InputTextToolButton", "text-x-generic"},
        {"ZoomInToolButton", "zoom-in"},
        {"ZoomOutToolButton", "zoom-out"},
        {"ZoomWindowToolButton", "zoom-fit-best"},
        {"RotationToolButton", "object-rotate-right"},
        {"PreviousViewToolButton", "go-previous"},
        {"NextViewToolButton", "go-next"},
        {"RestartViewToolButton", "go-home"},
        {"RefreshViewToolButton", "view-refresh"},
        {"SelectModeToolButton", "edit-select"},
        {"CopyPileToolButton", "edit-copy"},
        {"PastePileToolButton", "edit-paste"},
        {"DeletePileToolButton", "edit-delete"},
        {"SpecialPlotsToolButton", "x-office-spreadsheet"},
        {"PushOverPlotsToolButton", "x-office-spreadsheet"},
    };
    return names;
}

} // namespace

// The name has to match a key exactly, including case; an unlisted button is a normal result and
// not an error.
std::string ToolButtonIconName(const std::string& buttonName) {
    const auto found = IconNames().find(buttonName);
    return found == IconNames().end() ? std::string() : found->second;
}

// The hint takes precedence, and the command's caption is looked up only when the hint is empty.
std::string ToolButtonTip(const TToolButtonDef& button) {
    if (!button.Hint.empty())
        return button.Hint;
    return CommandCaption(button.Command, button.Name);
}
