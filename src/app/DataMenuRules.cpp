#include "app/DataMenuRules.h"

#include "model/GrpData.h"

#include <initializer_list>
#include <string_view>

namespace {

void SetEnabled(TMenuStates& s, std::initializer_list<std::string_view> names, bool value) {
    for (std::string_view name : names)
        s[name].Enabled = value;
}

// The submenus of the flexible cap with all their items, and the rigid
// constraints.
constexpr std::string_view FlexibleCapItems[] = {
    "NodeDataCap",   "CapNodeCoord1", "PlateDataCap", "CapPlateConn1",    "CapPlateOff1",
    "PlateSections1", "BeamDataCap",  "CapBeamConn1", "BeamOffsets1",     "BeamZones1",
    "BeamRotation1", "SpringsAll",    "SpringsNodes1", "SpringsPlates1",  "SpringsBeams1",
    "RigidConstraint1"};

} // namespace

TMenuStates DataMenuStates(const TGroupData& m) {
    TMenuStates s;
    const bool twoD = m.K2D3D == 2;
    const bool threeD = m.K2D3D == 3;
    const bool flexible = m.FLEXCAP == 1;
    SetEnabled(s, {"DataLoadDis"}, m.KAX == 1);
    SetEnabled(s, {"DataSoilRes", "ImportpycurvesGeneratedbyKorvan1"}, m.KLP == 1 || m.MIXPY == 1);
    SetEnabled(s, {"DataTorqueRot"}, m.KTM == 1);
    SetEnabled(s, {"DataSoilLayers", "DataSoilWeight", "DataSoilStrength"}, m.KDATA == 1);
    SetEnabled(s, {"DataPileGroups", "DataPile2dxy"}, twoD);
    SetEnabled(s, {"DataPileGroups3D", "DataPileGroup3D", "DataPile3Dxyz"}, threeD);
    SetEnabled(s, {"SetRedLatDepth"}, m.IFAD == 1);
    SetEnabled(s, {"SetsofDataPrintpyCurves"}, m.KPYOP == 1);
    SetEnabled(s, {"ImportNonlinearEIGeneratedbyKorvan1"}, m.KNLEI == 1);
    SetEnabled(s, {"LateralSoilMovements"}, m.NSMSETS > 0);
    SetEnabled(s, {"DataDistLoads"}, m.NDLSETS > 0);
    SetEnabled(s, {"SetofNonlinearEI"}, m.NEISETS > 0);

    s["OptionsPileCap"].Checked = m.KCAP > 0;
    s["OptionsPileCap"].Visible = m.FLEXCAP == 0;

    for (std::string_view name : FlexibleCapItems)
        s[name].Visible = flexible;
    s["SpringsNodes1"].Checked = m.NSPRNODE > 0;
    s["SpringsPlates1"].Checked = m.NSPRPLATE > 0;
    s["SpringsBeams1"].Checked = m.NSPRBEAM > 0;

    s["PileSections"].Caption = flexible ? "Pile/Beam Cross &Sections" : "Pile Cross &Sections";
    return s;
}
