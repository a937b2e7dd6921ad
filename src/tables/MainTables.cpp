#include "tables/MainTables.h"

#include "tables/FloatColumn.h"
#include "tables/FormResources.h"

namespace {

// The total length in the tables of pile properties.
constexpr int kPileLengthColumn = 2;

} // namespace

TMainTables::TMainTables()
    : TFormTables(MainFormResource())
#define TORVI_FORM_TABLE(Class, Name) , Name(Bind<Class>(#Name))
#include "forms/MainFormTables.inc"
#undef TORVI_FORM_TABLE
{
    fUnitsSwitchTables = {Pile3Dxyzt,
                          Pile2DXY,
                          PileGroup3D,
                          PileGroup2D,
                          PileType,
                          PileSect,
                          Sections,
                          PYDepth,
                          PYdispl,
                          PYDepth2,
                          PYDispl2,
                          NewSoilLayer,
                          NewerSoilLayer,
                          NSoilSoftClay,
                          NSoilStiffClaywFree,
                          NSoilStiffClaywoFree,
                          NewSoilSand,
                          NewSoilUser,
                          NewSoilVuggy,
                          NewSoilSilt,
                          NewSoilAPISand,
                          NewSoilWeakRock,
                          NSoilClaywoFreeInitK,
                          NewSoilLiqSand,
                          LSRData1,
                          LSRSet1,
                          LSRCurve1,
                          LDSetData1,
                          LDSetCurve1,
                          TRSetData1,
                          TRSetCurve1,
                          NonLinearEI1,
                          NonLinearEI4,
                          SetMomentCurvature1,
                          MomentCurvature1,
                          RedLatDepthSet,
                          SoilMove,
                          DistLoadDataSet,
                          DistLoad1D,
                          DistLoadCasesDataSet,
                          DistLoadCase1D,
                          SoilMoveDataSet,
                          ConLoadCases,
                          DistLoadCases,
                          CombCase,
                          LoadCases,
                          LoadComb,
                          FoundStiff,
                          PYDepths,
                          SoilLayers,
                          SoilWeight,
                          SoilStrength,
                          DLSetData,
                          CapCoordinates,
                          CapSurfaces,
                          GridCoordinatesY,
                          GridCoordinatesZ,
                          GridBeamCoordY,
                          GridBeamCoordZ,
                          BeamDefinition,
                          NodeCoordinates,
                          BeamConnect,
                          PlateConnect,
                          PlateSectionProps,
                          DistLoadPlate};
    // A pile of no length or less can only be a mistake: refused where typed.
    for (TGridTable* properties : {PileType, PileTypes, PileTypeBack})
        if (auto* length = dynamic_cast<TFloatColumn*>(&properties->Columns(kPileLengthColumn)))
            length->SetEntryMinimum(0.0, false);
}

TMainTables& MainTables() {
    // Never destroyed: the tables may hold editor windows and handlers of
    // the GUI, which is gone by the time static objects are destroyed.
    static TMainTables* tables = new TMainTables;
    return *tables;
}
