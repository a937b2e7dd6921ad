/*
 * Holds two constant tables that pair a menu item's name with a pointer to an int member of
 * TGroupData, and hands them out as spans, so that shared code can switch a listed option without
 * naming its field. A curve entry also carries a function that finds its table, which
 * SwitchCurveOption calls when the option goes off.
 */
#include "app/OptionSwitches.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"
#include "tables/TableChart.h"

namespace {

using V = TSwitchVariant;

// The last field is a set of flags joined by or: SectionColumns | DataToolbar is 2 + 4 = 6.
constexpr TOptionSwitch Switches[] = {
    {"UseKipforloadingOption", &TGroupData::UseKipsLoading, V::UnlessOne, NoFollowUp},
    {"BatterPilesOption", &TGroupData::IBATT, V::UnlessOne, NoFollowUp},
    {"GenerateAxialDispOption", &TGroupData::IGENLD, V::UnlessOne, NoFollowUp},
    {"ExtendLDCurvesOption", &TGroupData::IEXTEND, V::UnlessOne, NoFollowUp},
    {"IncludeShearDefOption", &TGroupData::KSHEARDEF, V::IfZero, NoFollowUp},
    {"IncludeSecondOrderOption", &TGroupData::KSECONDORDER, V::IfZero, NoFollowUp},
    {"UseLayeringCorrection", &TGroupData::ILAYERING, V::UnlessOne, NoFollowUp},
    {"DonotUseifSoilofSameType", &TGroupData::ISAMESOIL, V::UnlessOne, NoFollowUp},
    {"OptionsNonlinearStiffness", &TGroupData::KNLEI, V::UnlessOne, SectionColumns | DataToolbar},
    {"NonSymmNonlinearEI", &TGroupData::KSYMEI, V::UnlessOne, NoFollowUp},
    {"OptionsSoilMovement", &TGroupData::MSOIL, V::UnlessOne, SoilMoveColumn | DataToolbar},
    {"OptionsGroupReductionFactor2", &TGroupData::IFAD, V::UnlessOne, LayoutColumns | DataToolbar},
    {"OptionsALRF", &TGroupData::RFAL, V::UnlessOne, LayoutColumns},
    {"OptionsPrint", &TGroupData::KPYOP, V::UnlessOne, DataToolbar},
    {"OptionsStiff", &TGroupData::KEAP, V::UnlessOne, NoFollowUp},
    {"OptionsDist", &TGroupData::IW, V::UnlessOne, UpdateLayouts},
};

// A function and not a stored pointer, since Curves is constexpr and the table is known only at
// run time.
TGridTable* SoilCurveSets() {
    return MainTables().LSRData1;
}
TGridTable* TorqueCurveSets() {
    return MainTables().TRSetData1;
}
TGridTable* AxialCurveSets() {
    return MainTables().LDSetData1;
}

// OptionsSoilRes and OptionsMixedpy share one table, so switching either off hides it even while
// the other is on.
constexpr TCurveOption Curves[] = {
    {"OptionsSoilRes", &TGroupData::KLP, SoilCurveSets, TCurveColumns::Both},
    {"OptionsLoadSet", &TGroupData::KAX, AxialCurveSets, TCurveColumns::Both},
    {"OptionsTorqueSet", &TGroupData::KTM, TorqueCurveSets, TCurveColumns::ThreeD},
    {"OptionsMixedpy", &TGroupData::MIXPY, SoilCurveSets, TCurveColumns::MixedPY},
};

} // namespace

std::span<const TOptionSwitch> OptionSwitches() {
    return Switches;
}

std::span<const TCurveOption> CurveOptions() {
    return Curves;
}

void SwitchCurveOption(TGroupData& model, const TCurveOption& option) {
    // Set whichever way the code goes, so switching an option off leaves KDATA at 1.
    model.KDATA = 1;
    int& code = model.*option.Code;
    if (code == 1) {
        code = 0;
        option.Table()->Hide();
    } else {
        code = 1;
    }
}
