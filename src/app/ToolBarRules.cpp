/*
 * Turns one input record into the visible, enabled, pressed and hint state of the main toolbar's
 * buttons, collected in a TToolBarStates. Tables in the unnamed namespace pair button names with
 * conditions; the functions in ToolBarRules walk them and write entries by name, which RowOf
 * resolves to a row of MainToolBarButtons(). EnableGroupButtons and EnableAllButtons both go
 * through RefreshOrder and hand each refresh its flag from in.Shown. The pile, view, transform and
 * output refreshes call a check function for the enabled states, and Close3DViewButtons reuses
 * those four checks without touching visibility. The name map and the two vector rule tables are
 * built on first use and then shared by later calls.
 */
#include "app/ToolBarRules.h"

#include <span>
#include <stdexcept>
#include <unordered_map>

namespace {

using TNames = std::span<const std::string_view>;
using TModelCondition = bool (*)(const TToolBarModel&);
using TInputCondition = bool (*)(const TToolBarInput&);

// The row of a named button in the toolbar table.
std::size_t RowOf(std::string_view name) {
    // Built once, on the first lookup. The keys are views of the names in the toolbar table, so
    // that table must stay alive and unchanged for as long as the map is used; a row added later
    // would not be found.
    static const std::unordered_map<std::string_view, std::size_t> rows = [] {
        std::unordered_map<std::string_view, std::size_t> map;
        const std::vector<TToolButtonDef>& buttons = MainToolBarButtons();
        // emplace keeps the entry already there, so a name that occurs twice resolves to its
        // lowest row: with the same name in rows 4 and 9, the lookup gives 4.
        for (std::size_t row = 0; row < buttons.size(); ++row)
            map.emplace(buttons[row].Name, row);
        return map;
    }();
    const auto found = rows.find(name);
    // A misspelled name in one of the tables below shows up here as an exception when its rule
    // runs, instead of as a button that silently never changes.
    if (found == rows.end())
        throw std::out_of_range("No tool button " + std::string(name));
    return found->second;
}

// Writes one entry at a time through operator[], so an unknown name throws midway and the names
// before it in the list keep the value just written.
void SetVisible(TToolBarStates& s, TNames names, bool value) {
    for (std::string_view name : names)
        s[name].Visible = value;
}

// Stores a definite true or false for each name. To let a button keep the state it has, leave it
// out of the list rather than passing false.
void SetEnabled(TToolBarStates& s, TNames names, bool value) {
    for (std::string_view name : names)
        s[name].Enabled = value;
}

// ---- General ----

constexpr std::string_view FileButtons[] = {
    "ToolButtonFileSepBeg", "NewFileToolButton",  "NewFileFromTemplateToolButton",
    "OpenFileToolButton",   "SaveFileToolButton", "SaveAsFileToolButton",
    "ExitToolButton",       "ToolButtonFileDiv1"};
// Kept apart from FileButtons because these also get an enabled state from the 3D view, while the
// buttons in FileButtons get visibility alone.
constexpr std::string_view ViewFileButtons[] = {"SaveBitmapToolButton", "PageSetupToolButton",
                                                "Print3DViewToolButton", "ToolButtonFileDiv2"};

// ---- Help ----

constexpr std::string_view HelpButtons[] = {"ToolButtonHelpSepBeg", "HelpAboutToolButton",
                                            "HelpUserToolButton",   "HelpExampleToolButton",
                                            "HelpTechToolButton",   "CheckUpdatesToolButton"};

// ---- Data ----

constexpr std::string_view FlexibleCapButtons[] = {
    "NodeCoordinatesToolButton", "PlateConnecToolButton", "PlateOffsetToolButton",
    "PlatePropsToolButton",      "BeamConnectToolButton", "BeamOffsetsToolButton",
    "BeamEndsToolButton",        "BeamRotationToolButton"};

// Holds PileCapOptionsToolButton and the eight FlexibleCapButtons together, so both sets are shown
// for either kind of cap and differ in their enabled state, which EnableCapButtons sets.
constexpr std::string_view DataButtons[] = {
    "ToolButtonDataSepBeg",       "TitleToolButton",
    "LoadingToolButton",          "PileCapOptionsToolButton",
    "NodeCoordinatesToolButton",  "PlateConnecToolButton",
    "PlateOffsetToolButton",      "PlatePropsToolButton",
    "BeamConnectToolButton",      "BeamOffsetsToolButton",
    "BeamEndsToolButton",         "BeamRotationToolButton",
    "PileGroupLayoutToolButton",  "PileHeadCoordToolButton",
    "PileSectionsToolButton",     "PilePropertiesToolButton",
    "SoilLayersToolButton",       "ImportDataKVToolButton",
    "SoilResistanceKVToolButton", "NonlinearEIKVToolButton",
    "SoilResistanceToolButton",   "LoadDisplacementToolButton",
    "TorqueRotationToolButton",   "NonlinearEIToolButton",
    "SoilMovementToolButton",     "PrintpyToolButton",
    "RedFactDepthToolButton",     "DistributedLateralLoadsToolButton",
    "ToolButtonDataDiv1",         "ToolButtonDataDiv2",
    "ToolButtonDataDiv3",         "ToolButtonDataDiv3a",
    "ToolButtonDataDiv4",         "ToolButtonDataDiv5",
    "ToolButtonDataDiv6"};

// One data button and the test of the model that enables it. The conditions are lambdas without
// captures, which convert to plain function pointers and so let the table be constexpr.
struct TModelRule {
    std::string_view Button;
    TModelCondition Enabled;
};

// The data tables whose data the model's switches or set counts ask for.
// Nonlinear EI, soil movements and distributed loads follow their counts of
// sets, not their switches.
constexpr TModelRule DataEnabled[] = {
    {"SoilResistanceToolButton", [](const TToolBarModel& m) { return m.KLP == 1; }},
    {"SoilResistanceKVToolButton", [](const TToolBarModel& m) { return m.KLP == 1; }},
    {"LoadDisplacementToolButton", [](const TToolBarModel& m) { return m.KAX == 1; }},
    {"TorqueRotationToolButton", [](const TToolBarModel& m) { return m.KTM == 1; }},
    {"NonlinearEIToolButton", [](const TToolBarModel& m) { return m.NEISETS > 0; }},
    {"NonlinearEIKVToolButton", [](const TToolBarModel& m) { return m.KNLEI == 1; }},
    {"SoilMovementToolButton", [](const TToolBarModel& m) { return m.NSMSETS > 0; }},
    {"DistributedLateralLoadsToolButton", [](const TToolBarModel& m) { return m.NDLSETS > 0; }},
    {"RedFactDepthToolButton", [](const TToolBarModel& m) { return m.IFAD == 1; }},
    {"PrintpyToolButton", [](const TToolBarModel& m) { return m.KPYOP == 1; }},
    {"ImportDataKVToolButton", [](const TToolBarModel&) { return true; }},
};

// ---- Options ----

constexpr std::string_view OptionButtons[] = {"UnitsENToolButton", "UnitsSIToolButton",
                                              "Analysis2DToolButton", "Analysis3DToolButton",
                                              "ToolButtonOptionDiv1"};

// ---- Computations ----

constexpr std::string_view ComputationButtons[] = {
    "ToolButtonCompSepBeg",   "RunAnalysisToolButton",  "InputTextToolButton",
    "EchoPrintToolButton",    "OutputTextToolButton",   "SummaryFileToolButton",
    "RunNotesToolButton",     "SpecialPlotsToolButton", "PushOverPlotsToolButton",
    "ToolButtonCompDiv1",     "ToolButtonCompDiv2",     "ToolButtonCompDiv3",
    "LoadCaseCombToolButton", "LoadCaseToolButton",     "LoadCombToolButton",
    "LoadEnveToolButton",     "LoadPrevToolButton",     "LoadNextToolButton"};

// ---- Plots ----

bool ThreeD(const TToolBarInput& in) {
    return !in.Is2D();
}
// Tests the version flag alone. The load-case rules combine the same flag with Model.Exists.
bool V7(const TToolBarInput& in) {
    return in.Model.VersionGT7;
}

// A set of plot buttons that share both conditions. EnablePlotsButtons evaluates the rule per
// button, then may still disable a button whose graph is empty.
struct TPlotRule {
    std::vector<std::string_view> Buttons;
    // Besides the group's flag.
    TInputCondition Visible;
    // Null leaves the enabled state unset. A null Visible, in contrast, adds no condition, so the
    // buttons follow the group's flag.
    TInputCondition Enabled;
};

// The lists have different lengths, hence vectors in a function-local static instead of a
// constexpr array. PileCapLoadDeflectionXToolButton and the name ending in 1 are two different
// buttons: the first is shown in 2-D models, the second in 3-D ones. EIToolButton is shown in both
// but enabled in 2-D alone.
const std::vector<TPlotRule>& PlotRules() {
    static const std::vector<TPlotRule> rules = {
        {{"DeflectionYToolButton", "DeflectionZToolButton", "MomentYToolButton",
          "MomentZToolButton", "ShearYToolButton", "ShearZToolButton", "SoilReactionYToolButton",
          "SoilReactionZToolButton", "EIYToolButton", "EIZToolButton", "DyMzVyToolButton",
          "DzMyVzToolButton"},
         ThreeD,
         [](const TToolBarInput& in) { return in.Results.ShowResults; }},
        {{"TorquevsRotationToolButton"},
         ThreeD,
         [](const TToolBarInput& in) { return in.Results.ShowGener; }},
        {{"PileCapLoadDeflectionXToolButton1", "PileCapLoadDeflectionYToolButton",
          "PileCapLoadDeflectionZToolButton", "PileCapMomentRotationXToolButton",
          "PileCapMomentRotationYToolButton", "PileCapMomentRotationZToolButton"},
         [](const TToolBarInput& in) { return ThreeD(in) && V7(in); },
         [](const TToolBarInput& in) {
             // Either kind of result is enough beside ShowResults: with ShowResults and ShowPush
             // set and ShowFlexi clear, the six buttons are enabled.
             return in.Results.ShowResults && (in.Results.ShowFlexi || in.Results.ShowPush);
         }},
        {{"PileCapK11DeflectionXToolButton", "PileCapK22DeflectionYToolButton",
          "PileCapK33DeflectionZToolButton"},
         V7,
         [](const TToolBarInput& in) { return in.Results.ShowResults && in.Results.ShowStiff; }},
        {{"PileCapK44RotationXToolButton", "PileCapK55RotationYToolButton",
          "PileCapK66RotationZToolButton"},
         [](const TToolBarInput& in) { return ThreeD(in) && V7(in); },
         [](const TToolBarInput& in) { return in.Results.ShowResults && in.Results.ShowStiff; }},
        {{"PileTopAxialLoadMomentZToolButton", "PileTopAxialLoadMomentYToolButton"},
         [](const TToolBarInput& in) { return ThreeD(in) && V7(in) && in.Results.ShowInter; },
         [](const TToolBarInput& in) { return in.Results.ShowResults && in.Results.ShowInter; }},
        {{"PileTopAxialLoadMomentToolButton"},
         [](const TToolBarInput& in) { return in.Is2D() && V7(in) && in.Results.ShowInter; },
         [](const TToolBarInput& in) { return in.Results.ShowResults && in.Results.ShowInter; }},
        {{"PileCapLoadDeflectionXToolButton"},
         [](const TToolBarInput& in) { return in.Is2D() && V7(in); },
         [](const TToolBarInput& in) { return in.Results.ShowResults; }},
        {{"PileCapLoadDeflectionToolButton", "PileCapLoadRotationToolButton",
          "PileCapMomentDeflectionToolButton", "PileCapMomentRotationToolButton"},
         [](const TToolBarInput& in) { return in.Is2D(); },
         [](const TToolBarInput& in) { return in.Results.ShowResults; }},
        {{"DeflectionToolButton", "MomentToolButton", "ShearToolButton", "SoilReactionToolButton",
          "DMVToolButton"},
         nullptr,
         [](const TToolBarInput& in) { return in.Results.ShowResults; }},
        {{"EIToolButton"},
         nullptr,
         [](const TToolBarInput& in) { return in.Results.ShowResults && in.Is2D(); }},
        {{"AxialLoadDisplToolButton", "pyCurvesToolButton"},
         nullptr,
         [](const TToolBarInput& in) { return in.Results.ShowGener; }},
        {{"MomentCurvatureToolButton"},
         nullptr,
         [](const TToolBarInput& in) { return in.Results.ShowGener || in.Results.ShowBend; }},
        {{"ToolButtonResultSepBeg"}, nullptr, nullptr},
    };
    return rules;
}

// The graph a plot button shows, which must hold data for the button to be
// usable: in a 2-D and in a 3-D model.
struct TPlotGraph {
    // Must also occur in a rule of PlotRules to get a visibility; this table can do no more than
    // take the enabled state away.
    std::string_view Button;
    // Name passed to GraphHasData when in.Is2D() is true; Graph3D is passed otherwise. The two are
    // equal except for K33, whose graph changes with the dimension.
    std::string_view Graph2D;
    std::string_view Graph3D;
};

// A plot button absent from this table is governed by its rule alone. MomentCurvatureToolButton is
// such a case: it stays enabled with ShowGener or ShowBend, and no graph is looked up for it.
constexpr TPlotGraph PlotGraphs[] = {
    {"DeflectionToolButton", "DepDefPlot", "DepDefPlot"},
    {"MomentToolButton", "XMPlot", "XMPlot"},
    {"ShearToolButton", "ShearPlot", "ShearPlot"},
    {"SoilReactionToolButton", "SoilPlot", "SoilPlot"},
    {"EIToolButton", "EIPlot", "EIPlot"},
    {"DMVToolButton", "DepDMVPlot", "DepDMVPlot"},
    {"AxialLoadDisplToolButton", "LSPlot", "LSPlot"},
    {"TorquevsRotationToolButton", "TRPlot", "TRPlot"},
    {"pyCurvesToolButton", "PYPlot", "PYPlot"},
    {"PileCapLoadDeflectionXToolButton", "PCLS", "PCLS"},
    {"PileCapLoadDeflectionToolButton", "PCLD", "PCLD"},
    {"PileCapLoadRotationToolButton", "PCLR", "PCLR"},
    {"PileCapMomentDeflectionToolButton", "PCMD", "PCMD"},
    {"PileCapMomentRotationToolButton", "PCMR", "PCMR"},
    {"PileCapK11DeflectionXToolButton", "K11DX", "K11DX"},
    {"PileCapK22DeflectionYToolButton", "K22DY", "K22DY"},
    // K33 against the rotation in 2-D models, the deflection in 3-D ones.
    {"PileCapK33DeflectionZToolButton", "K33RZ", "K33DZ"},
    {"PileCapK44RotationXToolButton", "K44RX", "K44RX"},
    {"PileCapK55RotationYToolButton", "K55RY", "K55RY"},
    {"PileCapK66RotationZToolButton", "K66RZ", "K66RZ"},
    {"DeflectionYToolButton", "DepDefPlotY", "DepDefPlotY"},
    {"DeflectionZToolButton", "DepDefPlotZ", "DepDefPlotZ"},
    {"MomentZToolButton", "XMPlotZ", "XMPlotZ"},
    {"MomentYToolButton", "XMPlotY", "XMPlotY"},
    {"ShearYToolButton", "ShearPlotY", "ShearPlotY"},
    {"ShearZToolButton", "ShearPlotZ", "ShearPlotZ"},
    {"SoilReactionYToolButton", "SoilPlotY", "SoilPlotY"},
    {"SoilReactionZToolButton", "SoilPlotZ", "SoilPlotZ"},
    {"EIZToolButton", "EIPlotZ", "EIPlotZ"},
    {"EIYToolButton", "EIPlotY", "EIPlotY"},
    {"DyMzVyToolButton", "DepDyMzVyPlot", "DepDyMzVyPlot"},
    {"DzMyVzToolButton", "DepDzMyVzPlot", "DepDzMyVzPlot"},
    {"PileCapLoadDeflectionXToolButton1", "PCLDX", "PCLDX"},
    {"PileCapLoadDeflectionYToolButton", "PCLDY", "PCLDY"},
    {"PileCapLoadDeflectionZToolButton", "PCLDZ", "PCLDZ"},
    {"PileCapMomentRotationXToolButton", "PCMRX", "PCMRX"},
    {"PileCapMomentRotationYToolButton", "PCMRY", "PCMRY"},
    {"PileCapMomentRotationZToolButton", "PCMRZ", "PCMRZ"},
    {"PileTopAxialLoadMomentToolButton", "AxialLoadMomentTop", "AxialLoadMomentTop"},
    {"PileTopAxialLoadMomentYToolButton", "AxialLoadMomentTopY", "AxialLoadMomentTopY"},
    {"PileTopAxialLoadMomentZToolButton", "AxialLoadMomentTopZ", "AxialLoadMomentTopZ"},
};

// Separators hidden whatever the group's flag is; the opening separator ToolButtonResultSepBeg is
// in PlotRules instead and follows the flag.
constexpr std::string_view HiddenPlotSeparators[] = {"ToolButtonResultDiv1", "ToolButtonResultDiv2",
                                                     "ToolButtonResultDiv3",
                                                     "ToolButtonResultSepEnd"};

// ---- Output (3D result windows) ----

struct TInputRule {
    // Used twice: EnableOutputButtons shows or hides these names, and CheckOutputButtons enables
    // them. A button added to a rule therefore gets both states.
    std::vector<std::string_view> Buttons;
    TInputCondition Enabled;
};

// Every condition here begins with ViewActive(), so with the 3D view closed all the output buttons
// come out disabled, whatever results exist.
const std::vector<TInputRule>& OutputRules() {
    static const std::vector<TInputRule> rules = {
        {{"DeformedShapeToolButton", "PileDiagramsToolButton", "ContourPlotToolButton",
          "CapResponseToolButton", "PileTopToolButton", "PileLateralToolButton"},
         [](const TToolBarInput& in) { return in.ViewActive() && in.Results.ShowResults; }},
        {{"CapContourPlotToolButton", "CapSectionCutToolButton", "CapPlateResultsToolButton"},
         [](const TToolBarInput& in) {
             // Plate results need ShowElemRes and beam results, in the next rule, need
             // ShowBeamRes; a model with just one of them enables one set and disables the other.
             // Node results need neither.
             return in.ViewActive() && in.Results.ShowCapResults && in.Results.ShowElemRes;
         }},
        {{"CapBeamDiagramsToolButton", "CapBeamResultsToolButton"},
         [](const TToolBarInput& in) {
             return in.ViewActive() && in.Results.ShowCapResults && in.Results.ShowBeamRes;
         }},
        {{"CapNodeResultsToolButton"},
         [](const TToolBarInput& in) { return in.ViewActive() && in.Results.ShowCapResults; }},
    };
    return rules;
}

// ---- View ----

constexpr std::string_view ViewDirectionButtons[] = {
    "XYViewToolButton", "XY1ViewToolButton", "XZViewToolButton",  "XZ1ViewToolButton",
    "YZViewToolButton", "YZ1ViewToolButton", "XYZViewToolButton", "XYZViewReverseToolButton"};
// Shown with the view group but given no enabled state, so View3DToolButton remains usable while
// the direction buttons are disabled.
constexpr std::string_view ViewFrameButtons[] = {"ToolButtonViewSepBeg", "View3DToolButton",
                                                 "ToolButtonViewDiv1"};

// ---- Transform ----

constexpr std::string_view TransformButtons[] = {
    "ToolButtonViewDiv2",   "PanViewToolButton",     "ZoomViewToolButton",
    "ZoomWindowToolButton", "RotationToolButton",    "RotateWindowToolButton",
    "ZoomInToolButton",     "ZoomOutToolButton",     "PreviousViewToolButton",
    "NextViewToolButton",   "RestartViewToolButton", "RefreshViewToolButton"};

// The mouse modes and the value of mouseoption that presses each.
struct TMouseMode {
    std::string_view Button;
    // Compared with mouseoption for equality, so the values must differ between the modes or two
    // buttons would be pressed at once.
    int Option;
};
// The options do not follow the order of the buttons: ZoomWindowToolButton has 4 and
// RotationToolButton has 3. Match by value, never by position in the table.
constexpr TMouseMode MouseModes[] = {{"PanViewToolButton", 1},
                                     {"ZoomViewToolButton", 2},
                                     {"ZoomWindowToolButton", 4},
                                     {"RotationToolButton", 3}};
// Commands that need nothing but an active view. PreviousViewToolButton and NextViewToolButton are
// not listed because they also depend on the place in the view history.
constexpr std::string_view ViewCommandButtons[] = {"RotateWindowToolButton", "ZoomInToolButton",
                                                   "ZoomOutToolButton", "RestartViewToolButton",
                                                   "RefreshViewToolButton"};

// ---- Edit (selection and piles) ----

constexpr std::string_view PileButtons[] = {
    "ToolButtonEditSepBeg", "SelectpilesToolButton", "PauseSelectToolButton", "AddPileToolButton",
    "PileLayoutToolButton", "DeletePileToolButton",  "MovePileToolButton",    "CopyPileToolButton",
    "PastePileToolButton",  "PasteArrayToolButton",  "ToolButtonEditDiv1",    "ToolButtonEditDiv2"};
// Selection of the flexible cap's mesh.
constexpr std::string_view MeshSelectButtons[] = {"SelectModeToolButton", "SelectNodesToolButton",
                                                  "SelectPlatesToolButton",
                                                  "SelectBeamsToolButton"};

struct TSelectMode {
    std::string_view Button;
    // Pointer to the bool in TViewSelection that holds this mode. It lets one loop in
    // CheckPileButtons read a different field for each button.
    bool TViewSelection::*Enabled;
};
// Covers SelectpilesToolButton from PileButtons and the four MeshSelectButtons. A new selection
// mode needs a row here to be pressed and to count towards enabling the pause button.
constexpr TSelectMode SelectModes[] = {
    {"SelectModeToolButton", &TViewSelection::SelectBoxEnabled},
    {"SelectpilesToolButton", &TViewSelection::SelectPilesEnabled},
    {"SelectNodesToolButton", &TViewSelection::SelectNodesEnabled},
    {"SelectPlatesToolButton", &TViewSelection::SelectPlatesEnabled},
    {"SelectBeamsToolButton", &TViewSelection::SelectBeamsEnabled},
};
// Buttons that need at least one selected pile in an active view.
constexpr std::string_view SelectedPileButtons[] = {"MovePileToolButton", "CopyPileToolButton",
                                                    "DeletePileToolButton"};
// These need the selection that SelectedPileButtons need and, on top of it, the copykode flag.
constexpr std::string_view PasteButtons[] = {"PastePileToolButton", "PasteArrayToolButton"};

// ---- The toolbar's refresh ----

struct TGroupRefresh {
    // Serves as the key that EnableGroupButtons searches for and, cast to std::size_t, as the
    // index of the group's flag in in.Shown.
    TToolBarGroup Group;
    void (*Refresh)(TToolBarStates&, const TToolBarInput&, bool);
};

// Each group appears once. A group without a row here would be skipped by EnableAllButtons, and
// EnableGroupButtons would return for it without writing anything.
constexpr TGroupRefresh RefreshOrder[] = {
    {TToolBarGroup::General, ToolBarRules::EnableGeneralButtons},
    {TToolBarGroup::Help, ToolBarRules::EnableHelpButtons},
    {TToolBarGroup::DataInput, ToolBarRules::EnableDataInputButtons},
    {TToolBarGroup::Options, ToolBarRules::EnableOptionsButtons},
    {TToolBarGroup::Computations, ToolBarRules::EnableComputationsButtons},
    {TToolBarGroup::Plots, ToolBarRules::EnablePlotsButtons},
    {TToolBarGroup::Output, ToolBarRules::EnableOutputButtons},
    {TToolBarGroup::View, ToolBarRules::EnableViewButtons},
    {TToolBarGroup::Transform, ToolBarRules::EnableTransformButtons},
    {TToolBarGroup::Pile, ToolBarRules::EnablePileButtons},
};

} // namespace

// One entry per table row, all with empty optionals. RowOf yields rows of the same table, so its
// results stay within fButtons as long as the table keeps its size.
TToolBarStates::TToolBarStates() : fButtons(MainToolBarButtons().size()) {}

// Gives a reference into the vector, valid while this object lives and is not assigned to. Writing
// to a field through it marks that state as set.
TToolBarStates::TButton& TToolBarStates::operator[](std::string_view name) {
    return fButtons[RowOf(name)];
}

// Read access that leaves the entry as it is. An empty optional in the result means no rule has
// set that state, which is different from false.
const TToolBarStates::TButton& TToolBarStates::At(std::string_view name) const {
    return fButtons[RowOf(name)];
}

// The list is a function-local static, so the returned reference stays valid after the call and
// the same vector is shared by all callers.
const std::vector<std::string>& ViewMenuItemNames() {
    static const std::vector<std::string> names = {"View3DOptions", "View3DResults", "SaveBitmap",
                                                   "Print3DView",   "PageSetup",     "N1"};
    return names;
}

namespace ToolBarRules {

// The two lists share the group's flag for visibility, but the enabled states of FileButtons, such
// as ExitToolButton, are left unset.
void EnableGeneralButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, FileButtons, value);
    SetVisible(s, ViewFileButtons, value);
    s["ToolButtonFileSepEnd"].Visible = false;
    // Independent of value: the view's file buttons get their enabled state even while the group
    // is hidden, so it is right when the group is shown again.
    SetEnabled(s, ViewFileButtons, in.ViewActive());
}

void EnableHelpButtons(TToolBarStates& s, const TToolBarInput&, bool value) {
    SetVisible(s, HelpButtons, value);
    s["ToolButtonHelpSepEnd"].Visible = false;
}

// Tests for 0 and 1 separately, so the two sets are never enabled together, and a FLEXCAP of any
// other value disables both. With FLEXCAP 1 the options button is off and the eight tables are on.
void EnableCapButtons(TToolBarStates& s, const TToolBarModel& model) {
    s["PileCapOptionsToolButton"].Enabled = model.FLEXCAP == 0;
    SetEnabled(s, FlexibleCapButtons, model.FLEXCAP == 1);
}

// Buttons in neither DataEnabled nor EnableCapButtons, such as TitleToolButton, receive visibility
// here and keep the enabled state they have.
void EnableDataInputButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, DataButtons, value);
    s["ToolButtonDataSepEnd"].Visible = false;
    // The hint is written on each refresh, for both kinds of cap, so changing the cap back also
    // restores the shorter text.
    s["PileSectionsToolButton"].Hint =
        in.Model.FLEXCAP == 1 ? "Pile/Beam Cross Sections" : "Pile Cross Sections";
    for (const TModelRule& rule : DataEnabled)
        s[rule.Button].Enabled = rule.Enabled(in.Model);
    // Also callable by itself when just the kind of cap changes; it needs the model and not the
    // whole input record.
    EnableCapButtons(s, in.Model);
}

void EnableOptionsButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, OptionButtons, value);
    s["ToolButtonOptionSepBeg"].Visible = false;
    s["ToolButtonOptionSepEnd"].Visible = false;
    // A K2D3D that is neither 2 nor 3 leaves both analysis buttons released. The unit buttons
    // below derive from one bool, so exactly one of them is pressed.
    s["Analysis2DToolButton"].Down = in.Model.K2D3D == 2;
    s["Analysis3DToolButton"].Down = in.Model.K2D3D == 3;
    s["UnitsSIToolButton"].Down = in.Model.SIUnits;
    s["UnitsENToolButton"].Down = !in.Model.SIUnits;
}

void EnableComputationsButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, ComputationButtons, value);
    s["ToolButtonCompSepEnd"].Visible = false;
    // Writes enabled and pressed states but no visibility, so its order relative to the lines
    // around it does not matter.
    EnableLoadCaseCombButtons(s, in);
    // LoadIncrToolButton is not in ComputationButtons: it stays hidden even when value is true,
    // though the call above does set its enabled state.
    s["LoadIncrToolButton"].Visible = false;
}

// First takes what the model allows, then narrows it by the current selection, and at the end
// writes the buttons from the resulting locals. It can be called without the group's refresh,
// since it does not need the visibility flag.
void EnableLoadCaseCombButtons(TToolBarStates& s, const TToolBarInput& in) {
    const TToolBarModel& m = in.Model;
    // Gates every enabled state below: without a model, or with VersionGT7 false, all seven load
    // buttons including the previous and next ones are disabled.
    const bool v7 = m.Exists && m.VersionGT7;
    bool caseOn = v7 && m.NLCASES > 0;
    bool combOn = v7 && m.NLCOMBS > 0;
    bool enveOn = v7;
    bool incrOn = v7;
    // Starts from the buttons as they are now. With a CurrentCaseComb other than 1 or 2 these
    // values pass unchanged into the stepping test.
    bool caseDown = in.LoadCaseDown;
    bool combDown = in.LoadCombDown;
    if (in.CurrentCaseComb == 1) {
        // The buttons are exclusive: pressing one releases the other.
        caseDown = true;
        combDown = false;
        // Uses the envelope count of the cases here and that of the combinations in the other
        // branch. A model with envelopes for combinations alone disables the envelope button while
        // a case is selected.
        enveOn = enveOn && in.Results.ShowResults && m.KodeCASESEnv > 0;
        incrOn = incrOn && in.Results.ShowResults && in.CurrentCaseIncr;
    } else if (in.CurrentCaseComb == 2) {
        caseDown = false;
        combDown = true;
        enveOn = enveOn && in.Results.ShowResults && m.KodeCOMBSEnv > 0;
    }
    // Must follow the branches above, because enveOn may have been cleared there; a button still
    // pressed but no longer enabled does not count as showing envelopes.
    const bool envelopes = enveOn && in.LoadEnveDown;
    // Stepping needs more than one case or combination, or envelopes. With NLCASES 1 and the case
    // button pressed, 1 > 1 fails and both arrows are disabled; with the envelope button enabled
    // and pressed as well, they are enabled.
    const bool stepping = (caseOn && caseDown && (m.NLCASES > 1 || envelopes)) ||
                          (combOn && combDown && (m.NLCOMBS > 1 || envelopes));

    // One case alone offers no choice, hence > 1 for cases but > 0 for combinations. NLCASES 1 and
    // NLCOMBS 1 enable the button; NLCASES 1 and NLCOMBS 0 need CurrentCaseIncr.
    s["LoadCaseCombToolButton"].Enabled =
        v7 && (m.NLCASES > 1 || m.NLCOMBS > 0 || in.CurrentCaseIncr);
    s["LoadCaseToolButton"].Enabled = caseOn;
    s["LoadCombToolButton"].Enabled = combOn;
    s["LoadEnveToolButton"].Enabled = enveOn;
    s["LoadIncrToolButton"].Enabled = incrOn;
    // For other values of CurrentCaseComb, Down stays unset, so both buttons keep their pressed
    // state.
    if (in.CurrentCaseComb == 1 || in.CurrentCaseComb == 2) {
        s["LoadCaseToolButton"].Down = caseDown;
        s["LoadCombToolButton"].Down = combDown;
    }
    s["LoadPrevToolButton"].Enabled = stepping;
    s["LoadNextToolButton"].Enabled = stepping;
}

// Runs in two passes whose order matters: the rules assign the enabled states, then the graph
// check clears some of them. In the reverse order the rules would enable buttons with empty graphs
// again.
void EnablePlotsButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    for (const TPlotRule& rule : PlotRules()) {
        // value is tested first, so with the group hidden no visibility condition is evaluated.
        // The enabled state is still set below for buttons that are not visible.
        const bool visible = value && (!rule.Visible || rule.Visible(in));
        for (std::string_view button : rule.Buttons) {
            s[button].Visible = visible;
            if (rule.Enabled)
                s[button].Enabled = rule.Enabled(in);
        }
    }
    SetVisible(s, HiddenPlotSeparators, false);
    // A graph without curves, or whose curve has a single point, draws
    // nothing.
    for (const TPlotGraph& plot : PlotGraphs) {
        // For PileCapK33DeflectionZToolButton this gives K33RZ in a 2-D model and K33DZ in a 3-D
        // one; with data for K33RZ alone, the button remains enabled in 2-D and is disabled in
        // 3-D.
        const std::string_view graph = in.Is2D() ? plot.Graph2D : plot.Graph3D;
        // Can only disable. A graph with data does not enable a button whose rule has failed, such
        // as EIToolButton in a 3-D model.
        if (!in.GraphHasData(std::string(graph)))
            s[plot.Button].Enabled = false;
    }
}

void CheckOutputButtons(TToolBarStates& s, const TToolBarInput& in) {
    for (const TInputRule& rule : OutputRules()) {
        // Evaluated once per rule, as the condition depends on the input record and not on the
        // button.
        const bool enabled = rule.Enabled(in);
        for (std::string_view button : rule.Buttons)
            s[button].Enabled = enabled;
    }
}

// Visibility comes from value alone and usability from the check, so an output group without
// results is shown with its buttons disabled.
void EnableOutputButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    s["ToolButtonShowSepBeg"].Visible = value;
    for (const TInputRule& rule : OutputRules())
        for (std::string_view button : rule.Buttons)
            s[button].Visible = value;
    s["ToolButtonShowSepEnd"].Visible = false;
    CheckOutputButtons(s, in);
}

void CheckViewButtons(TToolBarStates& s, const TToolBarInput& in) {
    // The 3D View button opens the view and stays enabled.
    SetEnabled(s, ViewDirectionButtons, in.ViewActive());
}

// The direction buttons stay visible while the view is closed; CheckViewButtons just disables
// them.
void EnableViewButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, ViewFrameButtons, value);
    SetVisible(s, ViewDirectionButtons, value);
    s["ToolButtonViewSepEnd"].Visible = false;
    CheckViewButtons(s, in);
}

void CheckTransformButtons(TToolBarStates& s, const TToolBarInput& in) {
    const bool active = in.ViewActive();
    // The mouse modes wait while a selection mode holds the mouse.
    const T3DViewRecord& view = in.ViewFields();
    // With a selection mode on, the mouse modes are disabled until PauseSelectEnabled is set;
    // pausing frees the mouse without ending the selection mode.
    const bool mouseFree =
        active && (!view.Selection.SelectionAnyEnabled() || view.Selection.PauseSelectEnabled);
    for (const TMouseMode& mode : MouseModes)
        s[mode.Button].Enabled = mouseFree;
    SetEnabled(s, ViewCommandButtons, active);
    // ncurview counts from 0. With nviewvals 3, position 0 enables Next alone, position 1 enables
    // both, and position 2 enables Previous alone, since 2 < 2 is false.
    s["PreviousViewToolButton"].Enabled = active && view.ncurview > 0;
    s["NextViewToolButton"].Enabled = active && view.ncurview < view.nviewvals - 1;
}

void EnableTransformButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, TransformButtons, value);
    CheckTransformButtons(s, in);
    // Presses at most one of the four: a mouseoption of 3 presses RotationToolButton and releases
    // the others, and a value not in MouseModes releases all four. This is done here and not in
    // the check, so closing the view leaves Down unset for them.
    for (const TMouseMode& mode : MouseModes)
        s[mode.Button].Down = in.ViewFields().mouseoption == mode.Option;
}

// The view's fields are read even when the view is inactive, so the enabled states that depend on
// them are combined with active. Pressed states follow the fields directly.
void CheckPileButtons(TToolBarStates& s, const TToolBarInput& in) {
    const bool active = in.ViewActive();
    const T3DViewRecord& view = in.ViewFields();
    for (std::string_view name : {"AddPileToolButton", "ToolButtonEditDiv1", "ToolButtonEditDiv2"})
        s[name].Enabled = active;
    bool anySelectMode = false;
    for (const TSelectMode& mode : SelectModes) {
        // Member access binds tighter than the pointer-to-member operator, so this reads
        // view.Selection.*(mode.Enabled), the bool that the table row names.
        const bool down = view.Selection.*mode.Enabled;
        s[mode.Button].Enabled = active;
        s[mode.Button].Down = down;
        anySelectMode = anySelectMode || down;
    }
    // Has to come after the loop, which gathers whether at least one selection mode is on; without
    // one the pause button is disabled.
    s["PauseSelectToolButton"].Enabled = anySelectMode;
    s["PauseSelectToolButton"].Down = view.Selection.PauseSelectEnabled;
    // Either count is enough: NPILESG 0 with NPILEST 2 enables the layout in an active view.
    s["PileLayoutToolButton"].Enabled = active && (in.Model.NPILESG >= 1 || in.Model.NPILEST >= 1);
    const bool selected = active && view.Selection.numberselectedpiles > 0;
    SetEnabled(s, SelectedPileButtons, selected);
    // With two piles selected and copykode false, move, copy and delete are enabled but both paste
    // buttons are not. With copykode true and nothing selected, paste is disabled too.
    SetEnabled(s, PasteButtons, selected && view.Selection.copykode);
}

void EnablePileButtons(TToolBarStates& s, const TToolBarInput& in, bool value) {
    SetVisible(s, PileButtons, value);
    // The mesh can be selected in a flexible cap alone, so these four need FLEXCAP 1 beside the
    // flag. CheckPileButtons still writes their enabled and pressed states while they are hidden.
    SetVisible(s, MeshSelectButtons, value && in.Model.FLEXCAP == 1);
    s["ToolButtonEditSepEnd"].Visible = false;
    CheckPileButtons(s, in);
}

// Writes into the caller's record and leaves the entries of the other groups as they were, so
// several calls can build up one record.
void EnableGroupButtons(TToolBarStates& s, const TToolBarInput& in, TToolBarGroup group) {
    for (const TGroupRefresh& refresh : RefreshOrder)
        if (refresh.Group == group)
            refresh.Refresh(s, in, in.Shown[static_cast<std::size_t>(group)]);
}

TToolBarStates EnableAllButtons(const TToolBarInput& in) {
    TToolBarStates s;
    for (const TGroupRefresh& refresh : RefreshOrder)
        refresh.Refresh(s, in, in.Shown[static_cast<std::size_t>(refresh.Group)]);
    // Assigned for both outcomes, so a full refresh also hides the menu items when the view is not
    // active.
    s.ViewMenuItemsVisible = in.ViewActive();
    return s;
}

// Takes the record as it is after the closing: ViewActive() must already be false in it for the
// checks to disable their buttons. The menu items are hidden regardless. Visibility of the buttons
// is not set, since closing the view hides no group.
TToolBarStates Close3DViewButtons(const TToolBarInput& in) {
    TToolBarStates s;
    // The view's file buttons too: nothing is left to save or print.
    SetEnabled(s, ViewFileButtons, in.ViewActive());
    CheckViewButtons(s, in);
    CheckPileButtons(s, in);
    CheckTransformButtons(s, in);
    CheckOutputButtons(s, in);
    s.ViewMenuItemsVisible = false;
    return s;
}

// Sets true and never false, so buttons it skips keep what is already in s. Unlike the checks it
// takes the view's record directly and does not ask whether the view is active.
void Open3DViewButtons(TToolBarStates& s, const T3DViewRecord& view) {
    for (std::string_view name :
         {"SelectModeToolButton", "AddPileToolButton", "PileLayoutToolButton"})
        s[name].Enabled = true;
    // With no pile selected, the move, copy and paste entries remain untouched, even when copykode
    // is set.
    if (view.Selection.numberselectedpiles <= 0)
        return;
    for (std::string_view name : {"MovePileToolButton", "CopyPileToolButton"})
        s[name].Enabled = true;
    if (view.Selection.copykode)
        SetEnabled(s, PasteButtons, true);
}

// Sets no visibility, which belongs to EnableComputationsButtons. The caller finds out beforehand
// which files exist; nothing is looked up on disk here.
void EnableFileButtons(TToolBarStates& s, const TFileButtonFiles& files, bool ShowAnyOutput,
                       bool ShowAnyOutputPush) {
    s["InputTextToolButton"].Enabled = files.Input;
    s["OutputTextToolButton"].Enabled = files.Output;
    s["SummaryFileToolButton"].Enabled = files.Summary;
    s["EchoPrintToolButton"].Enabled = files.EchoPrint;
    s["RunNotesToolButton"].Enabled = files.Notes;
    s["SpecialPlotsToolButton"].Enabled = ShowAnyOutput;
    s["PushOverPlotsToolButton"].Enabled = ShowAnyOutputPush;
    // Writes false rather than leaving the field unset, since an unset Down would let a button
    // pressed for the previous model stay pressed.
    s["LoadEnveToolButton"].Down = false;
    s["LoadIncrToolButton"].Down = false;
}

} // namespace ToolBarRules
