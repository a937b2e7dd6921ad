#include "app/EditOptionsMenuRules.h"

#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "view3d/View3DRecord.h"

#include <initializer_list>
#include <string_view>

namespace {

using Names = std::initializer_list<std::string_view>;

void SetVisible(TMenuStates& s, Names names, bool value) {
    for (std::string_view name : names)
        s[name].Visible = value;
}

void SetEnabled(TMenuStates& s, Names names, bool value) {
    for (std::string_view name : names)
        s[name].Enabled = value;
}

bool HasPiles(const TGroupData& m) {
    return m.NPILESG > 0 || m.NPILEST > 0;
}

// A selection mode that picks piles is on and some pile is picked.
bool PilesPicked(const T3DViewRecord& v) {
    return (v.SelectEnabled || v.SelectBoxEnabled || v.SelectPilesEnabled) &&
           v.numberselectedpiles > 0;
}

// The flexible cap's mesh items, shown with a flexible cap in an open view.
void SetMeshItems(TMenuStates& s, const TGroupData& m, const T3DViewRecord* view) {
    const bool c1 = view && m.FLEXCAP == 1;
    SetVisible(s, {"SelectBoxMenu", "SelectNodes", "SelectPlates", "SelectBeams", "N58", "N59",
                   "N69", "AddNode", "DeleteUnconnectNode", "AddElement", "AddBeam", "EditNode",
                   "EditElement", "EditBeam", "DeleteNode", "DeleteElement", "DivideElement",
                   "DeleteBeam", "DivideBeam", "MoveAllSelected", "CopyAllSelected",
                   "DeleteAllSelected"},
               c1);
    const int nodes = view ? view->numberselectedFEMNodes : 0;
    const int plates = view ? view->numberselectedFEMElemns : 0;
    const int beams = view ? view->numberselectedFEMBeams : 0;
    const int piles = view ? view->numberselectedpiles : 0;
    s["EditNode"].Enabled = nodes > 0 || m.KodeNnodes;
    s["EditElement"].Enabled = plates > 0 || m.KodeNplate;
    s["EditBeam"].Enabled = beams > 0 || m.KodeNbeams;
    s["DeleteNode"].Enabled = nodes > 0;
    SetEnabled(s, {"DeleteElement", "DivideElement"}, plates > 0);
    SetEnabled(s, {"DeleteBeam", "DivideBeam"}, beams > 0);
    SetEnabled(s, {"MoveAllSelected", "CopyAllSelected", "DeleteAllSelected"},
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
    for (const auto& set : sets) {
        s[set.Item].Visible = set.Visible;
        s[set.Item].Enabled = open;
        s[set.Item].Checked = set.Rows > 1;
    }
}

// What an open view enables: the selection, the pile commands by the piles
// and the selection, the paste commands by a pending copy.
void SetViewCommands(TMenuStates& s, const TGroupData& m, const T3DViewRecord& v) {
    SetEnabled(s, {"SelectBoxMenu", "InsertPile"}, true);
    s["PileProperties"].Enabled = HasPiles(m);
    const bool anyTicked = v.SelectBoxEnabled || v.SelectPilesEnabled || v.SelectNodesEnabled ||
                           v.SelectPlatesEnabled || v.SelectBeamsEnabled;
    s["PauseSelectMenu"].Enabled = anyTicked;
    s["PauseSelectMenu"].Checked = v.PauseSelectEnabled;
    if (!PilesPicked(v))
        return;
    SetEnabled(s, {"CopyMenu", "MoveMenu", "DeleteMenu"}, true);
    if (v.copykode)
        SetEnabled(s, {"PasteMenu", "PasteArrayMenu"}, true);
}

} // namespace

namespace EditOptionsMenuRules {

TMenuStates EditMenuStates(const TEditMenuInput& in) {
    TMenuStates s;
    const TGroupData& m = *in.Model;
    const T3DViewRecord* view = in.View;
    const bool open = view != nullptr;
    SetEnabled(s, {"SelectBoxMenu", "PauseSelectMenu", "InsertPile", "CopyMenu", "MoveMenu",
                   "PasteMenu", "PasteArrayMenu", "DeleteMenu", "PileProperties"},
               false);
    s["CheckDuplicatePiles"].Enabled = HasPiles(m);
    SetVisible(s, {"SelectPiles", "PauseSelectMenu", "InsertPile", "PileProperties", "CopyMenu",
                   "MoveMenu", "DeleteMenu", "PasteMenu", "PasteArrayMenu", "N40", "N19", "N20"},
               open);
    s["SelectBoxMenu"].Checked = open && view->SelectBoxEnabled;
    s["SelectPiles"].Checked = open && view->SelectPilesEnabled;
    s["SelectNodes"].Checked = open && view->SelectNodesEnabled;
    s["SelectPlates"].Checked = open && view->SelectPlatesEnabled;
    s["SelectBeams"].Checked = open && view->SelectBeamsEnabled;
    SetMeshItems(s, m, view);
    SetSetItems(s, in);
    if (open)
        SetViewCommands(s, m, *view);
    return s;
}

TMenuStates OptionsMenuStates(const TGroupData& m, const TProgramSettings& choices) {
    TMenuStates s;
    const bool flexible = m.FLEXCAP == 1;
    s["UseKipforloadingOption"].Visible = !m.SIUnits();
    s["UseKipforloadingOption"].Checked = m.UseKipsLoading == 1;
    s["PileCapType"].Visible = m.K2D3D == 3;
    s["SolverRigid"].Visible = false;
    s["BatterPilesOption"].Checked = m.IBATT == 1;
    s["GenerateAxialDispOption"].Checked = m.IGENLD == 1;
    s["ExtendLDCurvesOption"].Checked = m.IEXTEND == 1;
    s["N70"].Visible = true;
    SetVisible(s, {"IncludeShearDefOption", "IncludeSecondOrderOption"}, flexible);
    s["IncludeShearDefOption"].Checked = m.KSHEARDEF == 1;
    s["IncludeSecondOrderOption"].Checked = m.KSECONDORDER == 1;
    s["UseLayeringCorrection"].Checked = m.ILAYERING == 1;
    s["DonotUseifSoilofSameType"].Enabled = m.ILAYERING == 1;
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
    TMenuStates s;
    s["SIUnits"].Checked = m.SIUnits();
    s["EnglishUnits"].Checked = !m.SIUnits();
    return s;
}

TMenuStates ModeMenuStates(const TGroupData& m) {
    TMenuStates s;
    s["Options2D"].Checked = m.K2D3D == 2;
    s["Options3D"].Checked = m.K2D3D == 3;
    return s;
}

TMenuStates CapTypeMenuStates(const TGroupData& m) {
    TMenuStates s;
    s["RigidCapOption"].Checked = m.FLEXCAP == 0;
    s["FlexibleCapOption"].Checked = m.FLEXCAP == 1;
    return s;
}

TMenuStates SolverMenuStates(const TGroupData& m) {
    TMenuStates s;
    s["PenaltyRigid"].Checked = m.KODERIGID == 0;
    s["LagrangeMultiplier"].Checked = m.KODERIGID == 1;
    return s;
}

TMenuStates ReductionFactorMenuStates(const TGroupData& m) {
    TMenuStates s;
    s["GRFIgnore"].Checked = m.IFA == 0;
    s["GRFAuto"].Checked = m.IFA == 1;
    s["GRFMan"].Checked = m.IFA == 2;
    return s;
}

TToolBarStates CopyToolButtonStates(const T3DViewRecord* view) {
    TToolBarStates s;
    const bool picked = view && PilesPicked(*view);
    for (std::string_view name : {"MovePileToolButton", "CopyPileToolButton",
                                  "PileLayoutToolButton", "DeletePileToolButton"})
        s[name].Enabled = picked;
    for (std::string_view name : {"PastePileToolButton", "PasteArrayToolButton"})
        s[name].Enabled = picked && view->copykode;
    return s;
}

} // namespace EditOptionsMenuRules
