/*
 * Decides which graph items are shown and which can be chosen, from the names of the graphs that
 * have data, the output flags and the model's mode. GraphsMenuStates passes one TRule through
 * CurveItems, PileItems and CapItems, which write into its state table, and takes the table out at
 * the end. A later write to an item replaces the earlier one, and PileItems relies on that.
 * Visibility and enabled state are decided apart, so a hidden item may well be enabled.
 */
#include "app/GraphsMenuRules.h"

#include <string_view>
#include <utility>

namespace {

// A result item and the graph that it shows.
using TItemGraph = std::pair<std::string_view, std::string_view>;

// The 3-D block, shown in 3-D models only.
constexpr TItemGraph Items3D[] = {
    {"CompDefDepY1", "DepDefPlotY"},   {"CompDefDepZ1", "DepDefPlotZ"},
    {"CompMomDepZ1", "XMPlotZ"},       {"CompMomDepY1", "XMPlotY"},
    {"CompShearY1", "ShearPlotY"},     {"CompShearZ1", "ShearPlotZ"},
    {"CompSoilY1", "SoilPlotY"},       {"CompSoilZ1", "SoilPlotZ"},
    {"CompEIDepZ1", "EIPlotZ"},        {"CompEIDepY1", "EIPlotY"},
    {"CompDyMzVy", "DepDyMzVyPlot"},   {"CompDzMyVz", "DepDzMyVzPlot"},
    {"CompDefDepX1", "DepDefPlotX"},   {"CompAxialDepX1", "DepAxialPlotX"},
    {"CompDefDep1", "DepDefPlot"},     {"CompMomDep1", "XMPlot"},
    {"CompShear1", "ShearPlot"},       {"CompSoil1", "SoilPlot"},
    {"CompResDMV", "DepDMVPlot"},
};

// The 2-D block; the two axial items keep their enabled state.
constexpr TItemGraph Items2D[] = {
    {"CompDefDep2", "DepDefPlot"}, {"CompMomDep2", "XMPlot"}, {"CompShear2", "ShearPlot"},
    {"CompSoil2", "SoilPlot"},     {"CompEIDep2", "EIPlot"},  {"CompDMV", "DepDMVPlot"},
};

constexpr TItemGraph CapItems2D[] = {
    {"CompPCLD1", "PCLD"}, {"CompPCLR1", "PCLR"}, {"CompPCMD1", "PCMD"}, {"CompPCMR1", "PCMR"}};

constexpr TItemGraph CapItems3D[] = {
    {"PileCapVerticalLoadDeflection", "PCLDX"}, {"PileCapLoadLateralDeflectionY", "PCLDY"},
    {"PileCapLoadLateralDeflectionZ", "PCLDZ"}, {"PileCapTorqueRotation", "PCMRX"},
    {"PileCapMomentRotationY", "PCMRY"},        {"PileCapMomentRotationZ", "PCMRZ"},
};

// K11 and K22 aren't listed because CapItems shows them in both modes, and K33 against rotation
// because it belongs to 2-D only.
constexpr TItemGraph StiffnessItems3D[] = {{"PileCapK33vsDeflectionZ", "K33DZ"},
                                           {"PileCapK44vsRotationX", "K44RX"},
                                           {"PileCapK55vsRotationY", "K55RY"},
                                           {"PileCapK66vsRotationZ", "K66RZ"}};

// Collects the states during one call of GraphsMenuStates. It holds the input by reference, so the
// input has to outlive it.
class TRule {
public:
    explicit TRule(const TGraphsMenuInput& in) : fIn(in) {}

    bool HasData(std::string_view graph) const {
        // A name that isn't in the set counts as a graph without data, so a misspelt graph name in
        // a table shows up only as an item that stays disabled.
        return fIn.GraphsWithData.count(std::string(graph)) > 0;
    }
    // A result item: visible as given, enabled by its graph and the output.
    void Result(std::string_view item, std::string_view graph, bool visible) {
        // The visible flag has no part in the enabled state: a graph with data and ShowOutput on
        // enables the item even when visible is false.
        Set(item, visible, HasData(graph) && fIn.ShowOutput);
    }
    template <std::size_t N>
    void Results(const TItemGraph (&items)[N], bool visible) {
        for (const auto& [item, graph] : items)
            Result(item, graph, visible);
    }
    void Set(std::string_view item, bool visible, bool enabled) {
        fStates[item].Visible = visible;
        fStates[item].Enabled = enabled;
    }
    void Show(std::string_view item, bool visible) { fStates[item].Visible = visible; }
    void Enable(std::string_view item, bool enabled) { fStates[item].Enabled = enabled; }
    // Moves the table out, so this has to be the last call on the object.
    TMenuStates Take() { return std::move(fStates); }

private:
    const TGraphsMenuInput& fIn;
    TMenuStates fStates;
};

void CurveItems(TRule& r, const TGraphsMenuInput& in, bool is3D) {
    // The first three items depend on ShowGener instead of ShowOutput, which is why they don't go
    // through Result. The visibility of this one and the next isn't written at all.
    r.Enable("CompPYCurves1", r.HasData("PYPlot") && in.ShowGener);
    r.Enable("CompLS1", r.HasData("LSPlot") && in.ShowGener);
    r.Set("CompTR1", is3D, r.HasData("TRPlot") && in.ShowGener);
    // The option code hides the item whatever the data: with KLP 0 it is invisible even if PYPlot1
    // has data.
    r.Result("CompPYCurves2", "PYPlot1", in.KLP == 1);
    r.Result("CompLS2", "LSPlot1", in.KAX == 1);
    r.Result("CompTR2", "TRPlot1", is3D && in.KTM == 1);
    r.Enable("CompMC1", in.ShowGener || in.ShowBend);
}

void PileItems(TRule& r, const TGraphsMenuInput& in, bool is3D) {
    r.Show("N22", is3D);
    r.Show("N23", is3D);
    // Both tables are written in each mode, one with true and the other with false, so the other
    // mode's block is hidden explicitly.
    r.Results(Items3D, is3D);
    r.Show("N43", !is3D);
    r.Results(Items2D, !is3D);
    r.Show("CompDefDepX2", !is3D);
    r.Show("CompAxialDepX2", !is3D);
    // The bending-stiffness graphs are filled for their own mode only.
    r.Enable("CompEIDepZ1", r.HasData("EIPlotZ") && in.ShowOutput && is3D);
    // The three bending-stiffness lines replace the enabled state that Results wrote without
    // looking at the mode, so they must stay below both Results calls.
    r.Enable("CompEIDepY1", r.HasData("EIPlotY") && in.ShowOutput && is3D);
    r.Enable("CompEIDep2", r.HasData("EIPlot") && in.ShowOutput && !is3D);
}

void CapItems(TRule& r, const TGraphsMenuInput& in, bool is3D) {
    const bool v7 = in.VersionGT7;
    r.Show("N27", false);
    r.Result("CompPCLS1", "PCLS", !is3D && v7);
    r.Results(CapItems2D, !is3D);
    // Either kind of result is enough, but only with VersionGT7; without it these curves stay
    // hidden even when their graphs have data.
    const bool capCurves = v7 && (in.ShowFlexi || in.ShowPush);
    r.Results(CapItems3D, is3D && capCurves);
    r.Show("N29", capCurves);
    const bool stiffness = v7 && in.ShowStiff;
    r.Result("PileCapK11vsDeflectionX", "K11DX", stiffness);
    r.Result("PileCapK22vsDeflectionY", "K22DY", stiffness);
    // K33 goes with rotation Z in 2-D only; in 3-D the table lists K33 with deflection Z and K66
    // with rotation Z.
    r.Result("PileCapK33vsRotationZ", "K33RZ", !is3D && stiffness);
    r.Results(StiffnessItems3D, is3D && stiffness);
    const bool interaction = v7 && in.ShowInter;
    // The interaction items get their visibility here and no enabled state, so neither graph data
    // nor ShowOutput affects them.
    r.Show("N39", interaction);
    r.Show("PileAxialLoadvsTopMoment", !is3D && interaction);
    r.Show("PileAxialLoadvsTopMomentY", is3D && interaction);
    r.Show("PileAxialLoadvsTopMomentZ", is3D && interaction);
}

} // namespace

TMenuStates GraphsMenuStates(const TGraphsMenuInput& in) {
    // Every K2D3D other than 2 counts as 3-D here, so one of the two blocks is shown whatever the
    // value.
    const bool is3D = in.K2D3D != 2;
    TRule r(in);
    CurveItems(r, in, is3D);
    PileItems(r, in, is3D);
    CapItems(r, in, is3D);
    r.Enable("ExportGraphstoExcel1", in.ShowGener || in.ShowOutput);
    return r.Take();
}
