/*
 * Derives the item states of a menu from the model's option codes, set counts and kind of cap in a
 * single pass. Each call starts from an empty state table and reads nothing but the model, so a
 * changed option takes effect the next time the rule runs.
 */
#include "app/DataMenuRules.h"

#include "model/GrpData.h"

#include <initializer_list>
#include <string_view>

namespace {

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
    // The two modes are tested separately, so a K2D3D other than 2 or 3 disables the pile items of
    // both.
    const bool twoD = m.K2D3D == 2;
    const bool threeD = m.K2D3D == 3;
    const bool flexible = m.FLEXCAP == 1;
    s.SetEnabled({"DataLoadDis"}, m.KAX == 1);
    // Either option is enough: KLP 0 with MIXPY 1 still enables both items.
    s.SetEnabled({"DataSoilRes", "ImportpycurvesGeneratedbyKorvan1"}, m.KLP == 1 || m.MIXPY == 1);
    s.SetEnabled({"DataTorqueRot"}, m.KTM == 1);
    s.SetEnabled({"DataSoilLayers", "DataSoilWeight", "DataSoilStrength"}, m.KDATA == 1);
    s.SetEnabled({"DataPileGroups", "DataPile2dxy"}, twoD);
    s.SetEnabled({"DataPileGroups3D", "DataPileGroup3D", "DataPile3Dxyz"}, threeD);
    s.SetEnabled({"SetRedLatDepth"}, m.IFAD == 1);
    s.SetEnabled({"SetsofDataPrintpyCurves"}, m.KPYOP == 1);
    s.SetEnabled({"ImportNonlinearEIGeneratedbyKorvan1"}, m.KNLEI == 1);
    s.SetEnabled({"LateralSoilMovements"}, m.NSMSETS > 0);
    s.SetEnabled({"DataDistLoads"}, m.NDLSETS > 0);
    s.SetEnabled({"SetofNonlinearEI"}, m.NEISETS > 0);

    s["OptionsPileCap"].Checked = m.KCAP > 0;
    // FLEXCAP 0 shows this item and FLEXCAP 1 the flexible-cap items below, so the two are never
    // visible together.
    s["OptionsPileCap"].Visible = m.FLEXCAP == 0;

    for (std::string_view name : FlexibleCapItems)
        s[name].Visible = flexible;
    s["SpringsNodes1"].Checked = m.NSPRNODE > 0;
    s["SpringsPlates1"].Checked = m.NSPRPLATE > 0;
    s["SpringsBeams1"].Checked = m.NSPRBEAM > 0;

    s["PileSections"].Caption = flexible ? "Pile/Beam Cross &Sections" : "Pile Cross &Sections";
    return s;
}
