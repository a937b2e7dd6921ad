#pragma once

#include "app/ToolBarInput.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The toolbar state rules: from the state record (app/ToolBarInput.h) to the
// visible, enabled and pressed state of each button of the main toolbar, so
// that a button is usable exactly when its command has something to act on.
// Each group has a refresh that sets visibility from the group's flag
// (value) and then the enabled and pressed states; four groups also have a
// check that sets only the enabled and pressed states. A state a rule does
// not set is left unset: the button keeps what it has.

// What the rules set on the buttons, one entry per row of the toolbar table.
class TToolBarStates {
public:
    struct TButton {
        std::optional<bool> Visible;
        std::optional<bool> Enabled;
        std::optional<bool> Down;
        std::optional<std::string> Hint;
    };

    TToolBarStates();

    // The entry of a named button or separator of the toolbar table; an
    // unknown name raises std::out_of_range.
    TButton& operator[](std::string_view name);
    const TButton& At(std::string_view name) const;
    // Entry i belongs to row i of MainToolBarButtons().
    const std::vector<TButton>& Buttons() const { return fButtons; }

    // The six menu items of the 3D view (the Show 3D View and 3D View Results
    // menus, Save Bitmap, Print, Page Setup and the File menu's separator N1).
    std::optional<bool> ViewMenuItemsVisible;

private:
    std::vector<TButton> fButtons;
};

// The names of the six menu items of the 3D view.
const std::vector<std::string>& ViewMenuItemNames();

namespace ToolBarRules {

// The group refreshes; value is the group's visibility flag.
void EnableGeneralButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableHelpButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableDataInputButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableOptionsButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
// Also the load-case selection buttons.
void EnableComputationsButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnablePlotsButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableOutputButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableViewButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnableTransformButtons(TToolBarStates& s, const TToolBarInput& in, bool value);
void EnablePileButtons(TToolBarStates& s, const TToolBarInput& in, bool value);

// The load-case selection buttons: enabled by the model's cases,
// combinations and envelopes, the case or combination button pressed by the
// current selection.
void EnableLoadCaseCombButtons(TToolBarStates& s, const TToolBarInput& in);

// Enabled and pressed states only; the transform check sets no pressed
// state (the mouse-mode buttons keep theirs).
void CheckPileButtons(TToolBarStates& s, const TToolBarInput& in);
void CheckViewButtons(TToolBarStates& s, const TToolBarInput& in);
void CheckTransformButtons(TToolBarStates& s, const TToolBarInput& in);
void CheckOutputButtons(TToolBarStates& s, const TToolBarInput& in);

// The refresh of one group with its flag in the record.
void EnableGroupButtons(TToolBarStates& s, const TToolBarInput& in, TToolBarGroup group);

// Every group with its flag, in the order of the toolbar's refresh, then the
// 3D view's menu items shown exactly while the view is active.
TToolBarStates EnableAllButtons(const TToolBarInput& in);

// What the view's closing re-evaluates: the view's file buttons, the view,
// pile, transform and output checks, and the 3D view's menu items hidden.
TToolBarStates Close3DViewButtons(const TToolBarInput& in);

// What the opening of the 3D view enables: selecting, adding piles and the
// layout, and moving, copying and pasting what the view holds selected and
// copied.
void Open3DViewButtons(TToolBarStates& s, const T3DViewRecord& view);

// The pile-cap data buttons by the kind of cap: the options of the rigid cap,
// the eight tables of the flexible cap.
void EnableCapButtons(TToolBarStates& s, const TToolBarModel& model);

// Which of the files the text-file buttons open exist.
struct TFileButtonFiles {
    bool Input = false;
    bool EchoPrint = false;
    bool Output = false;
    bool Summary = false;
    bool Notes = false;
};
// The text-file buttons by their files, the special and push-over plot
// buttons by the output of some case or push-over step, and the envelope
// and push-over selection buttons released: what a new, opened or saved
// model starts with.
void EnableFileButtons(TToolBarStates& s, const TFileButtonFiles& files, bool ShowAnyOutput,
                       bool ShowAnyOutputPush);

} // namespace ToolBarRules
