#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

class TNonlinearSection;

// The item area of the nonlinear section editor as data: the kind buttons,
// each kind's title and "Section Items" with the panel each item shows, and
// the rules that show, hide, enable and dim its controls. The window applies
// them by the controls' object names.

enum class TNLPanel {
    None,
    PropRect,
    PropRound,
    PropCircle,
    PropSquare,
    PropOctogon,
    PropCasing,
    PropPipe,
    Prop, // steel I or H
    AISC,
    Reinf,
    Confined,
    Strand,
    Add,
    MC,
    Thrust,
    Analysis,
    EmbeddedSteel, // kind 3's "- Steel Section": the panel of isteel
};

// The object name of a panel ("PropRectPanel"); "" for None.
const char* SectionPanelName(TNLPanel panel);
// Every panel of the stack, in the order they are built.
const std::vector<TNLPanel>& SectionPanels();

struct TSectionItemDef {
    const char* Text;
    TNLPanel Panel;
};

// The title (Label21) and the "Section Items" of a kind 1 to 10; none
// outside.
const char* SectionKindTitle(int kind);
const std::vector<TSectionItemDef>& SectionItemDefs(int kind);

// The kind buttons of kinds 1 to 10 and the thrust button: object name and
// hint.
struct TSectionButtonDef {
    const char* Name;
    const char* Hint;
};
const std::array<TSectionButtonDef, 10>& SectionKindButtons();
inline constexpr TSectionButtonDef ThrustButtonDef{"ThrustBtn", "Axial Thrust"};

// What a rule decides of one control.
struct TControlState {
    bool Visible = true;
    bool Enabled = true;
    friend bool operator==(const TControlState&, const TControlState&) = default;
};

// The panel shown and the state of every control the rules decide, by object
// name. A numeric entry field's label and spin button follow the field.
struct TSectionView {
    TNLPanel Panel = TNLPanel::None;
    std::map<std::string, TControlState> Controls;

    // The state of a control; a control no rule names is visible and enabled.
    TControlState State(const std::string& name) const;
    bool Visible(const std::string& name) const { return State(name).Visible; }
    bool Enabled(const std::string& name) const { return State(name).Enabled; }
};

// The item area for the working copy's kind, mode, item and choices.
TSectionView SectionView(const TNonlinearSection& section);
