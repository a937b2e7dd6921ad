// The Data menu's drop-down handler and its commands beyond the pile layout
// and soil tables: pile properties, the layout items of the analysis mode,
// the cap options, the older soil tables, the sets and the imports.
#include "app/DataMenuRules.h"
#include "app/NonlinearEISets.h"
#include "app/PileHeadRows.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "loads/PileLoads.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

namespace {

// A table shown modally by the table-editor pattern.
TTableSteps Modal(bool clearsPlotFlag = false, bool refreshes3DView = false) {
    TTableSteps steps;
    steps.ClearsPlotFlag = clearsPlotFlag;
    steps.Refreshes3DView = refreshes3DView;
    return steps;
}

} // namespace

void TMainForm::BindDataCommands() {
    BindCommand("DataMenu", &TMainForm::DataMenuClick);
    BindCommand("DataPileProp", &TMainForm::DataPilePropClick);
    BindCommand("PileGroupsLayout", &TMainForm::PileGroupsLayoutClick);
    BindCommand("PileHeadCoordinates", &TMainForm::PileHeadCoordinatesClick);
    BindCommand("DataPile2dxy", &TMainForm::DataPile2dxyClick);
    BindCommand("DataPileGroups3D", &TMainForm::DataPileGroups3DClick);
    BindCommand("DataPile3Dxyz", &TMainForm::DataPile3DxyzClick);
    BindCommand("OptionsPileCap", &TMainForm::OptionsPileCapClick);
    BindCommand("DataSoilLayers", &TMainForm::DataSoilLayersClick);
    BindCommand("DataSoilWeight", &TMainForm::DataSoilWeightClick);
    BindCommand("DataSoilStrength", &TMainForm::DataSoilStrengthClick);
    BindCommand("SetRedLatDepth", &TMainForm::SetRedLatDepthClick);
    BindCommand("SetofNonlinearEI", &TMainForm::SetofNonlinearEIClick);
    BindCommand("LateralSoilMovements", &TMainForm::LateralSoilMovementsClick);
    BindCommand("DataDistLoads", &TMainForm::DataDistLoadsClick);
    BindCommand("SetsofDataPrintpyCurves", &TMainForm::SetsofDataPrintpyCurvesClick);
    BindCommand("ImportSoilLayersfromSondrexSoilFile1",
                &TMainForm::ImportSoilLayersfromSondrexSoilFile1Click);
    BindCommand("ImportInputDataFromKorvan1", &TMainForm::ImportInputDataFromKorvan1Click);
    BindCommand("ImportpycurvesGeneratedbyKorvan1",
                &TMainForm::ImportpycurvesGeneratedbyKorvan1Click);
    BindCommand("ImportNonlinearEIGeneratedbyKorvan1",
                &TMainForm::ImportNonlinearEIGeneratedbyKorvan1Click);
}

void TMainForm::DataMenuClick() {
    if (GroupData)
        fMenus->Apply(DataMenuStates(*GroupData));
}

void TMainForm::DataPilePropClick() {
    GroupData->KodeNprop = true;
    EditTable(*this, *Tables().PileType, Modal(true, true));
}

void TMainForm::PileGroupsLayoutClick() {
    DrawGraph = false;
    if (GroupData->K2D3D == 2)
        DataPileGroup2DClick();
    else
        DataPileGroup3DClick();
    Refresh3DView();
}

void TMainForm::PileHeadCoordinatesClick() {
    DrawGraph = false;
    if (GroupData->K2D3D == 2)
        DataPile2dxyClick();
    else
        DataPile3DxyzClick();
    Refresh3DView();
}

void TMainForm::DataPile2dxyClick() {
    GroupData->KodeNpile = true;
    EditTable(*this, *Tables().Pile2DXY, Modal());
    LayoutFollowsHeads(Tables(), 2);
}

void TMainForm::DataPileGroups3DClick() {
    EditTable(*this, *Tables().PileGroups3D, Modal());
}

void TMainForm::DataPile3DxyzClick() {
    GroupData->KodeNpile = true;
    EditTable(*this, *Tables().Pile3Dxyzt, Modal());
    LayoutFollowsHeads(Tables(), 3);
}

void TMainForm::DataSoilLayersClick() {
    TTableSteps steps;
    steps.ClearsPlotFlag = true;
    steps.Modal = false;
    EditTable(*this, *Tables().SoilLayers, steps);
}

void TMainForm::DataSoilWeightClick() {
    TTableSteps steps;
    steps.Modal = false;
    EditTable(*this, *Tables().SoilWeight, steps);
}

void TMainForm::DataSoilStrengthClick() {
    TTableSteps steps;
    steps.Modal = false;
    EditTable(*this, *Tables().SoilStrength, steps);
}

void TMainForm::SetRedLatDepthClick() {
    EditTable(*this, *Tables().RedLatDepthSet, Modal());
}

void TMainForm::SetofNonlinearEIClick() {
    EditNonlinearEISets([](TGridTable& sets) { sets.ShowModal(); });
}

void TMainForm::LateralSoilMovementsClick() {
    EditSoilMoveSets();
}

void TMainForm::DataDistLoadsClick() {
    EditDistLoadSets();
}

void TMainForm::SetsofDataPrintpyCurvesClick() {
    EditTable(*this, *Tables().PYDepth2, Modal(true));
}

void TMainForm::ImportSoilLayersfromSondrexSoilFile1Click() {
    // The 3D view draws the soil layers the import may have replaced.
    ShowStartUpDialog(*this, Dialogs["TSondrexRead"], {}, [this](IDialogWindow&) { Refresh3DView(); });
}

void TMainForm::ImportInputDataFromKorvan1Click() {
    ShowStartUpDialog(*this, Dialogs["TDlgMCSets"], {{"CurveType", 3}});
}

void TMainForm::ImportpycurvesGeneratedbyKorvan1Click() {
    ShowStartUpDialog(*this, Dialogs["TDlgMCSets"], {{"CurveType", 2}});
}

void TMainForm::ImportNonlinearEIGeneratedbyKorvan1Click() {
    ShowStartUpDialog(*this, Dialogs["TDlgMCSets"], {{"CurveType", 1}});
}
