/*
 * Binds a field to each table of the main form, then prepares the tables for use: the constructor
 * lists those that follow the units switch and puts entry limits on columns where some values can
 * only be wrong. The limits are attached to the columns once and act later, when a value is
 * entered. MainTables hands the same single holder to every caller.
 */
#include "tables/MainTables.h"

#include "tables/FloatColumn.h"
#include "tables/FormResources.h"

#include "tables/IntColumn.h"
#include "tables/TableChart.h"

#include <algorithm>
#include <cctype>

namespace {

// The total length in the tables of pile properties.
constexpr int kPileLengthColumn = 2;
// The pile property of a layout row and the cross section of a pile segment.
constexpr int kLayoutPropertyColumn = 2;
constexpr int kSegmentSectionColumn = 2;

bool NamesAModulus(const TColumn& column) {
    return std::ranges::any_of(column.Heading(), [](std::string line) {
        // Each line is taken by value, so lowering its case leaves the column's heading as it was.
        // The word is looked for line by line, so one split over two heading lines is not found.
        std::ranges::transform(line, line.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return line.find("modulus") != std::string::npos;
    });
}

} // namespace

// The included list expands inside the initializer list, each entry with class C and name N
// becoming ", N(Bind<C>("N"))"; the leading comma joins it to the base initializer. The header
// declares the fields from the same list, so both stay in step, and renaming an entry also changes
// the name it is bound by.
TMainTables::TMainTables()
    : TFormTables(MainFormResource())
#define TORVI_FORM_TABLE(Class, Name) , Name(Bind<Class>(#Name))
#include "forms/MainFormTables.inc"
#undef TORVI_FORM_TABLE
{
    // The vector copies the field pointers, so it can be filled only once the fields are bound.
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
    // Looks up columns through the bound fields, so it cannot run earlier.
    RefuseImpossibleEntries();
}

// Values that can only be wrong are refused where they are typed; a file
// that holds them still opens, and the check before a run names them.
void TMainTables::RefuseImpossibleEntries() {
    // A pile of no length or less.
    for (TGridTable* properties : {PileType, PileTypes, PileTypeBack})
        if (auto* length = dynamic_cast<TFloatColumn*>(&properties->Columns(kPileLengthColumn)))
            length->SetEntryMinimum(0.0, false);
    // A pile property or a cross section that does not exist.
    const TGridTable* properties = PileType;
    // The row count is read again at each check, not fixed here: with 4 pile properties an entry
    // of 5 is refused, and it passes once a fifth row exists, if the column's own range allows it.
    // A column of another class makes the cast null and is passed over silently, so a wrong column
    // constant would lose the check without an error.
    for (TGridTable* layout : {PileGroup2D, PileGroup3D})
        if (auto* property = dynamic_cast<TIntColumn*>(&layout->Columns(kLayoutPropertyColumn)))
            property->SetEntryMaximum([properties] { return properties->RowCount(); });
    const TGridTable* sections = Sections;
    // The function captures the table pointer and not the column, so it still works when Clone
    // copies it into another column.
    if (auto* section = dynamic_cast<TIntColumn*>(&PileSect->Columns(kSegmentSectionColumn)))
        section->SetEntryMaximum([sections] { return sections->RowCount(); });
    // A negative modulus of a soil model.
    for (TGridTableChart* table : SoilModelTables(*this)) {
        // The columns are searched by heading because the modulus has no fixed place across these
        // tables. The null test must stay ahead of NamesAModulus, which takes a reference. Here
        // true lets zero itself through, whereas the false given for the pile length refuses it.
        for (int c = 0; c < table->ColCount(); ++c)
            if (auto* column = dynamic_cast<TFloatColumn*>(&table->Columns(c));
                column && NamesAModulus(*column))
                column->SetEntryMinimum(0.0, true);
    }
}

// The place in the list is the meaning: NewSoilSand is entry 6, so type 7. Too many entries do not
// compile, but too few would leave null pointers at the end, which RefuseImpossibleEntries would
// follow.
std::array<TGridTableChart*, 18> SoilModelTables(TMainTables& Tables) {
    TMainTables& t = Tables;
    return {t.NSoilSoftClay,        t.NSoilSoftClayJ,       t.NSoilModSoftClayJ,
            t.NSoilStiffClaywFree,  t.NSoilStiffClaywoFree, t.NSoilClaywoFreeInitK,
            t.NewSoilSand,          t.NewSoilAPISand,       t.NewSoilLiqSand,
            t.NewSoilHybridLiqSand, t.NewSoilWeakRock,      t.NewSoilVuggy,
            t.NewSoilPiedmont,      t.NewSoilMassiveRock,   t.NewSoilLoess,
            t.NewSoilSilt,          t.NSoilElasticSubgrade, t.NewSoilUser};
}

// The first call builds the holder, and a constructor that throws is tried again on the next call.
// Nothing run by the constructor may call this function, since re-entering the initialization of a
// local static is undefined.
TMainTables& MainTables() {
    // Never destroyed: the tables may hold editor windows and handlers of
    // the GUI, which is gone by the time static objects are destroyed.
    static TMainTables* tables = new TMainTables;
    return *tables;
}
