/*
 * Gathers the toolbar's state from three sources: the model's codes and counts, the graphs that
 * hold data, and the settings' group switches. The model and graph functions return copies, so the
 * results do not depend on later changes to their sources. The group switches go through one
 * mapping from group to settings member, which the array of flags is built on.
 */
#include "app/ToolBarSources.h"

#include "app/ProgramSettings.h"
#include "model/GrpData.h"
#include "plots/ResultGraphs.h"

TToolBarModel ToolBarModelOf(const TGroupData* model) {
    TToolBarModel m;
    // A null model is accepted: the record goes back with its defaults and Exists is not set.
    if (!model)
        return m;
    m.Exists = true;
    m.K2D3D = model->K2D3D;
    m.FLEXCAP = model->FLEXCAP;
    m.SIUnits = model->SIUnits();
    m.KLP = model->KLP;
    m.KAX = model->KAX;
    m.KTM = model->KTM;
    m.KNLEI = model->KNLEI;
    m.IFAD = model->IFAD;
    m.KPYOP = model->KPYOP;
    m.NSMSETS = model->NSMSETS;
    m.NDLSETS = model->NDLSETS;
    m.NEISETS = model->NEISETS;
    m.NPILESG = model->NPILESG;
    m.NPILEST = model->NPILEST;
    m.NLCASES = model->NLCASES;
    m.NLCOMBS = model->NLCOMBS;
    m.KodeCASESEnv = model->KodeCASESEnv;
    m.KodeCOMBSEnv = model->KodeCOMBSEnv;
    m.VersionGT7 = model->VersionGT7();
    return m;
}

std::unordered_set<std::string> GraphsWithData(TResultGraphs& graphs) {
    std::unordered_set<std::string> names;
    for (const TGraphPlot* graph : graphs.All())
        if (graph->HasData())
            names.insert(graph->Name());
    return names;
}

// The result is a pointer to a member, not a value, so a caller applies it to a settings object of
// its own and can read or write the flag.
bool TProgramSettings::*ToolBarGroupFlag(TToolBarGroup group) {
    switch (group) {
    case TToolBarGroup::General:
        return &TProgramSettings::ShowGeneralButtons;
    case TToolBarGroup::DataInput:
        return &TProgramSettings::ShowDataInputButtons;
    case TToolBarGroup::Options:
        return &TProgramSettings::ShowOptionsButtons;
    case TToolBarGroup::Computations:
        return &TProgramSettings::ShowComputationsButtons;
    case TToolBarGroup::View:
        return &TProgramSettings::ShowViewButtons;
    case TToolBarGroup::Transform:
        return &TProgramSettings::ShowTransformButtons;
    case TToolBarGroup::Pile:
        return &TProgramSettings::ShowPileButtons;
    case TToolBarGroup::Output:
        return &TProgramSettings::ShowOutputButtons;
    case TToolBarGroup::Plots:
        return &TProgramSettings::ShowPlotsButtons;
    case TToolBarGroup::Help:
        break;
    }
    // Help leaves the switch and ends here, so every path returns a usable member pointer.
    return &TProgramSettings::ShowHelpButtons;
}

std::array<bool, ToolBarGroupCount> ToolBarGroupFlags(const TProgramSettings& settings) {
    std::array<bool, ToolBarGroupCount> flags{};
    // The index is cast straight to a group, so the groups must be numbered from 0 without gaps.
    for (int group = 0; group < ToolBarGroupCount; ++group)
        flags[static_cast<std::size_t>(group)] =
            settings.*ToolBarGroupFlag(static_cast<TToolBarGroup>(group));
    return flags;
}
