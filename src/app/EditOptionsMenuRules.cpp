/*
 * Works out menu item and tool button states afresh on each call from the model, the user's
 * choices and the open view. EditMenuStates writes in layers over one state table: it disables the
 * editing commands, sets visibility and check marks, lets SetMeshItems and SetSetItems add theirs,
 * and last has SetViewCommands enable what the open view allows. A later write wins, so that order
 * matters. The Options rules don't depend on one another, and CopyToolButtonStates shares
 * PilesPicked with the Edit menu so that buttons and items agree.
 */
#include "app/EditOptionsMenuRules.h"

#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "view3d/View3DRecord.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// The check marks of a submenu's items.
TMenuStates Marks(std::initializer_list<std::pair<std::string_view, bool>> marks) {
    // Only the check marks are written, so these submenus say nothing about the visibility or
    // enabled state of their items.
    TMenuStates s;
    for (const auto& [item, checked] : marks)
        s[item].Checked = checked;
    return s;
}

bool HasPiles(const TGroupData& m) {
    return m.NPILESG > 0 || m.NPILEST > 0;
}

// A selection mode that picks piles is on and some pile is picked.
bool PilesPicked(const T3DViewRecord& v) {
    // The node, plate and beam modes don't count: with only SelectNodesEnabled on, three selected
    // piles still give false.
    return (v.Selection.SelectEnabled || v.Selection.SelectBoxEnabled ||
            v.Selection.SelectPilesEnabled) &&
           v.Selection.numberselectedpiles > 0;
}

// The flexible cap's mesh items, shown with a flexible cap in an open view.
void SetMeshItems(TMenuStates& s, const TGroupData& m, const T3DViewRecord* view) {
    const bool c1 = view && m.FLEXCAP == 1;
    s.SetVisible({"SelectBoxMenu", "SelectNodes", "SelectPlates", "SelectBeams", "N58", "N59",
                   "N69", "AddNode", "DeleteUnconnectNode", "AddElement", "AddBeam", "EditNode",
                   "EditElement", "EditBeam", "DeleteNode", "DeleteElement", "DivideElement",
                   "DeleteBeam", "DivideBeam", "MoveAllSelected", "CopyAllSelected",
                   "DeleteAllSelected"},
               c1);
    // Without a view all four counts are 0, which disables the delete, divide, move and copy
    // items. The three edit items below can still be enabled by the model's own flags.
    const int nodes = view ? view->Selection.numberselectedFEMNodes : 0;
    const int plates = view ? view->Selection.numberselectedFEMElemns : 0;
    const int beams = view ? view->Selection.numberselectedFEMBeams : 0;
    const int piles = view ? view->Selection.numberselectedpiles : 0;
    s["EditNode"].Enabled = nodes > 0 || m.KodeNnodes;
    s["EditElement"].Enabled = plates > 0 || m.KodeNplate;
    s["EditBeam"].Enabled = beams > 0 || m.KodeNbeams;
    s["DeleteNode"].Enabled = nodes > 0;
    s.SetEnabled({"DeleteElement", "DivideElement"}, plates > 0);
    s.SetEnabled({"DeleteBeam", "DivideBeam"}, beams > 0);
    // Selected piles count here along with the mesh: one pile and no node, plate or beam is
    // enough.
    s.SetEnabled({"MoveAllSelected", "CopyAllSelected", "DeleteAllSelected"},
               nodes > 0 || plates > 0 || beams > 0 || piles > 0);
    s["CopyNodeElemBeam"].Visible = false;
}

void SetSetItems(TMenuStates& s, const TEditMenuInput& in) {
    const bool open = in.View != nullptr;
    const struct {
        std::string_view Item;
        int Rows;
        bool Visible;
    } sets[] = {
        {"PileSets1", in.PileSetRows, true},
        {"NodeSets1", in.NodeSetRows, in.Model->FLEXCAP == 1},
        {"PlateSets1", in.PlateSetRows, in.Model->FLEXCAP == 1},
        {"BeamSets1", in.BeamSetRows, in.Model->FLEXCAP == 1},
    };
    // The mark depends on the rows alone and the enabled state on the view alone, so a set item
    // can be ticked while it is disabled.
    for (const auto& set : sets) {
        s[set.Item].Visible = set.Visible;
        s[set.Item].Enabled = open;
        // The "ALL" row is counted in Rows, so 1 means that no set was added and 2 is the first
        // count that ticks the item.
        s[set.Item].Checked = set.Rows > 1;
    }
}

// What an open view enables: the selection, the pile commands by the piles
// and the selection, the paste commands by a pending copy.
void SetViewCommands(TMenuStates& s, const TGroupData& m, const T3DViewRecord& v) {
    s.SetEnabled({"SelectBoxMenu", "InsertPile"}, true);
    s["PileProperties"].Enabled = HasPiles(m);
    // Wider than the test in PilesPicked: the node, plate and beam modes count too, so pausing is
    // available in each of the five modes.
    const bool anyTicked = v.Selection.SelectBoxEnabled || v.Selection.SelectPilesEnabled ||
                           v.Selection.SelectNodesEnabled || v.Selection.SelectPlatesEnabled ||
                           v.Selection.SelectBeamsEnabled;
    s["PauseSelectMenu"].Enabled = anyTicked;
    s["PauseSelectMenu"].Checked = v.Selection.PauseSelectEnabled;
    // Leaving here keeps the copy, move, delete and paste items disabled, as EditMenuStates set
    // them at its start.
    if (!PilesPicked(v))
        return;
    s.SetEnabled({"CopyMenu", "MoveMenu", "DeleteMenu"}, true);
    // A pending copy alone isn't enough to paste, because this is reached only with a pile picked;
    // the paste buttons follow the same rule.
    if (v.Selection.copykode)
        s.SetEnabled({"PasteMenu", "PasteArrayMenu"}, true);
}

} // namespace

namespace EditOptionsMenuRules {

TMenuStates EditMenuStates(const TEditMenuInput& in) {
    TMenuStates s;
    // The model must be set, as it is dereferenced without a test. A null View is a normal input
    // and means that no view is open.
    const TGroupData& m = *in.Model;
    const T3DViewRecord* view = in.View;
    const bool open = view != nullptr;
    // Everything that depends on the view starts out disabled, so SetViewCommands only has to name
    // what it enables and a closed view needs no branch of its own.
    s.SetEnabled({"SelectBoxMenu", "PauseSelectMenu", "InsertPile", "CopyMenu", "MoveMenu",
                   "PasteMenu", "PasteArrayMenu", "DeleteMenu", "PileProperties"},
               false);
    s["CheckDuplicatePiles"].Enabled = HasPiles(m);
    s.SetVisible({"SelectPiles", "PauseSelectMenu", "InsertPile", "PileProperties", "CopyMenu",
                   "MoveMenu", "DeleteMenu", "PasteMenu", "PasteArrayMenu", "N40", "N19", "N20"},
               open);
    // Testing open first keeps a null view from being dereferenced; with no view the five
    // selection marks are cleared.
    s["SelectBoxMenu"].Checked = open && view->Selection.SelectBoxEnabled;
    s["SelectPiles"].Checked = open && view->Selection.SelectPilesEnabled;
    s["SelectNodes"].Checked = open && view->Selection.SelectNodesEnabled;
    s["SelectPlates"].Checked = open && view->Selection.SelectPlatesEnabled;
    s["SelectBeams"].Checked = open && view->Selection.SelectBeamsEnabled;
    SetMeshItems(s, m, view);
    SetSetItems(s, in);
    // This has to stay behind the blanket disabling above, which would otherwise undo the states
    // written here.
    if (open)
        SetViewCommands(s, m, *view);
    return s;
}

TMenuStates OptionsMenuStates(const TGroupData& m, const TProgramSettings& choices) {
    TMenuStates s;
    const bool flexible = m.FLEXCAP == 1;
    s["UseKipforloadingOption"].Visible = !m.SIUnits();
    // The mark is written in SI units as well, although the item is hidden then, so it is right
    // again as soon as the item shows.
    s["UseKipforloadingOption"].Checked = m.UseKipsLoading == 1;
    s["PileCapType"].Visible = m.K2D3D == 3;
    s["SolverRigid"].Visible = false;
    s["BatterPilesOption"].Checked = m.IBATT == 1;
    s["GenerateAxialDispOption"].Checked = m.IGENLD == 1;
    s["ExtendLDCurvesOption"].Checked = m.IEXTEND == 1;
    s["N70"].Visible = true;
    s.SetVisible({"IncludeShearDefOption", "IncludeSecondOrderOption"}, flexible);
    s["IncludeShearDefOption"].Checked = m.KSHEARDEF == 1;
    s["IncludeSecondOrderOption"].Checked = m.KSECONDORDER == 1;
    s["UseLayeringCorrection"].Checked = m.ILAYERING == 1;
    s["DonotUseifSoilofSameType"].Enabled = m.ILAYERING == 1;
    // The mark doesn't look at ILAYERING: with ILAYERING 0 and ISAMESOIL 1 the item is ticked but
    // disabled.
    s["DonotUseifSoilofSameType"].Checked = m.ISAMESOIL == 1;
    s["ModifyFlexibleCap"].Visible = true;
    s["ModifyFlexibleCap"].Enabled = flexible;
    s["ShiftPilesandSoilElevations1"].Caption =
        flexible ? "Shift Piles, Soil Elevations, Loading and FEM Nodes..."
                 : "Shift Piles, Soil Elevations and Loading ...";
    s["OptionsSoilRes"].Checked = m.KLP == 1;
    s["OptionsLoadSet"].Checked = m.KAX == 1;
    // A 2-D model has no torsion: the code that would tick the item there is
    // one the switch never sets.
    s["OptionsTorqueSet"].Enabled = m.K2D3D == 3;
    s["OptionsTorqueSet"].Checked = m.K2D3D == 3 ? m.KTM == 1 : m.KTM == 5;
    s["NonSymmNonlinearEI"].Checked = m.KSYMEI == 1;
    // IFA 1 and 2 both tick this item; ReductionFactorMenuStates tells them apart as GRFAuto and
    // GRFMan.
    s["OptionsReductionFactorsforLateralLoad1"].Checked = m.IFA > 0;
    s["OptionsGroupReductionFactor2"].Checked = m.IFAD == 1;
    s["OptionsALRF"].Checked = m.RFAL == 1;
    s["OptionsPrint"].Checked = m.KPYOP == 1;
    s["OptionsCheckUpdates"].Checked = choices.CheckUpdatesWeb;
    s["OptionsPlotCaseCombs"].Checked = choices.PlotLoadCaseCombs;
    s["OptionsLimitActivePlots"].Checked = choices.LimitActivePlots;
    return s;
}

TMenuStates UnitsMenuStates(const TGroupData& m) {
    // The marks are opposites of one test, so exactly one of the two is ticked.
    return Marks({{"SIUnits", m.SIUnits()}, {"EnglishUnits", !m.SIUnits()}});
}

TMenuStates ModeMenuStates(const TGroupData& m) {
    // Each mark has its own comparison, so a K2D3D other than 2 or 3 ticks neither; the submenus
    // below work the same way with their codes.
    return Marks({{"Options2D", m.K2D3D == 2}, {"Options3D", m.K2D3D == 3}});
}

TMenuStates CapTypeMenuStates(const TGroupData& m) {
    return Marks({{"RigidCapOption", m.FLEXCAP == 0}, {"FlexibleCapOption", m.FLEXCAP == 1}});
}

TMenuStates SolverMenuStates(const TGroupData& m) {
    return Marks({{"PenaltyRigid", m.KODERIGID == 0}, {"LagrangeMultiplier", m.KODERIGID == 1}});
}

TMenuStates ReductionFactorMenuStates(const TGroupData& m) {
    return Marks({{"GRFIgnore", m.IFA == 0}, {"GRFAuto", m.IFA == 1}, {"GRFMan", m.IFA == 2}});
}

TToolBarStates CopyToolButtonStates(const T3DViewRecord* view) {
    TToolBarStates s;
    const bool picked = view && PilesPicked(*view);
    for (std::string_view name : {"MovePileToolButton", "CopyPileToolButton",
                                  "PileLayoutToolButton", "DeletePileToolButton"})
        s[name].Enabled = picked;
    // A null view makes picked false, and the && then stops before view is dereferenced.
    for (std::string_view name : {"PastePileToolButton", "PasteArrayToolButton"})
        s[name].Enabled = picked && view->Selection.copykode;
    return s;
}

} // namespace EditOptionsMenuRules
