// The table commands of the pile layout, the soil layers and the curve sets,
// and the set-up of the tables' help and columns.
#include "app/KipsDisplay.h"
#include "app/PileLayoutConversion.h"
#include "app/SoilModelColumns.h"
#include "app/TableHelpTexts.h"
#include "app/ui/BatterAnglePictures.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "model/ModelTables.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <QMenuBar>

namespace {

void EditModally(TKipsTable kind, TGridTable& table) {
    EditWithKipsDisplay(kind, [&table] { table.ShowModal(); });
}

} // namespace

void TMainForm::CreateDataMenu() {
    fDataMenu = menuBar()->addMenu(QStringLiteral("&Data"));
    fDataMenu->setObjectName(QStringLiteral("DataMenu"));
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* action = fDataMenu->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    // The layout tables are reached through the item of the analysis mode.
    add("DataPileGroups", QStringLiteral("Pile &Groups (2-D Layout)"),
        &TMainForm::DataPileGroup2DClick)
        ->setVisible(false);
    add("DataPileGroup3D", QStringLiteral("Pile &Groups (3-D Layout)"),
        &TMainForm::DataPileGroup3DClick)
        ->setVisible(false);
    add("SoilLayers1", QStringLiteral("Soil L&ayers"), &TMainForm::SoilLayers1Click);
    fDataMenu->addSeparator();
    add("DataSoilRes", QStringLiteral("Sets of Soil-&Resistance (p-y) Curves"),
        &TMainForm::DataSoilResClick);
    add("DataLoadDis", QStringLiteral("Sets of Axial Load-&Displacement Curves"),
        &TMainForm::DataLoadDisClick);
    add("DataTorqueRot", QStringLiteral("Sets of &Torque-Rotation Curves"),
        &TMainForm::DataTorqueRotClick);
}

void TMainForm::SetTableHelp() {
    SetTableHelpTexts(Tables(), BatterAnglePicture(), BatterAngle2DPicture());
    ShowSoilModelColumns(Tables());
}

void TMainForm::SoilLayers1Click() {
    DrawGraph = false;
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
}

void TMainForm::DataPileGroup3DClick() {
    GroupData->KodeNpile = true;
    EditModally(TKipsTable::PileGroup3D, *Tables().PileGroup3D);
}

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
