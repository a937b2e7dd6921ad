// The table commands of the pile layout, the soil layers and the curve sets,
// and the set-up of the tables' help and columns.
#include "app/KipsDisplay.h"
#include "app/PileHeadRows.h"
#include "app/PileLayoutConversion.h"
#include "app/SoilModelColumns.h"
#include "app/TableHelpTexts.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "model/ui/PileAnglePictures.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

namespace {

// Each data command opens one grid table modally inside EditWithKipsDisplay, which is told by a
// TKipsTable value which table it is, so kind and table must match. The soil layer and pile layout
// commands also set a code in the model before the table opens, and do their follow-up work after
// it closes. The remaining methods pass calls on to free functions, most of them with the same
// name.
void EditModally(TKipsTable kind, TGridTable& table) {
    EditWithKipsDisplay(kind, [&table] { table.ShowModal(); });
}

} // namespace

void TMainForm::CreateDataMenu() {
    BindCommand("SoilLayers1", &TMainForm::SoilLayers1Click);
    BindCommand("DataSoilRes", &TMainForm::DataSoilResClick);
    BindCommand("DataLoadDis", &TMainForm::DataLoadDisClick);
    BindCommand("DataTorqueRot", &TMainForm::DataTorqueRotClick);
    // The layout tables are reached through the items of the analysis mode.
    BindCommand("DataPileGroups", &TMainForm::DataPileGroup2DClick);
    BindCommand("DataPileGroup3D", &TMainForm::DataPileGroup3DClick);
}

void TMainForm::SetTableHelp() {
    SetTableHelpTexts(Tables(), BatterAnglePicture(), BatterAngle2DPicture());
    ShowSoilModelColumns(Tables());
}

void TMainForm::SoilLayers1Click() {
    DrawGraph = false;
    // The code is set before the table opens, so it stays set even if the user closes the table
    // without an edit.
    GroupData->KodeNsoil = true;
    EditModally(TKipsTable::SoilLayers, *Tables().NewerSoilLayer);
    Refresh3DView();
}

void TMainForm::DataSoilResClick() {
    DrawGraph = false;
    EditModally(TKipsTable::SoilResistanceCurves, *Tables().LSRData1);
}

void TMainForm::DataLoadDisClick() {
    DrawGraph = false;
    EditModally(TKipsTable::LoadDisplacementCurves, *Tables().LDSetData1);
}

void TMainForm::DataTorqueRotClick() {
    DrawGraph = false;
    EditModally(TKipsTable::TorqueRotationCurves, *Tables().TRSetData1);
}

void TMainForm::DataPileGroup2DClick() {
    GroupData->KodeNpile = true;
    EditModally(TKipsTable::PileGroup2D, *Tables().PileGroup2D);
    // This runs after the table has closed, so it works on the edited rows. The number tells which
    // layout was edited, 2 here and 3 for the 3D table.
    HeadsFollowLayout(Tables(), 2);
}

void TMainForm::DataPileGroup3DClick() {
    GroupData->KodeNpile = true;
    EditModally(TKipsTable::PileGroup3D, *Tables().PileGroup3D);
    HeadsFollowLayout(Tables(), 3);
}

// The leading :: in this and the next wrappers is needed: without it the name would mean the
// member itself, which would call itself without end.
void TMainForm::HideAllColumns(TGridTable& tbl) {
    ::HideAllColumns(tbl);
}

void TMainForm::PileGroup2DTableVisibility() {
    ::PileGroup2DTableVisibility();
}

void TMainForm::PileGroup3DTableVisibility() {
    ::PileGroup3DTableVisibility();
}

void TMainForm::PileSectTableVisibility() {
    ::PileSectTableVisibility();
}

// A layout that cannot be converted shows its message and gives false, so callers must test the
// result before relying on the 3D layout. Exceptions of other types pass through.
bool TMainForm::Convert2Dto3D() {
    try {
        ::Convert2Dto3D();
        return true;
    } catch (const ELayoutConversionError& error) {
        ShowError(error.Message());
        return false;
    }
}

void TMainForm::Convert3Dto2D() {
    ::Convert3Dto2D();
}
