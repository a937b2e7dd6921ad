/*
 * Ties each soil type number to the columns it uses, the estimates for zero entries, the curve
 * builder and the ultimate resistance. The table is built on the first lookup and then only read,
 * so the pointers handed out stay valid. A type number is simply the position of its row, which
 * makes the order of rows in the table part of the meaning of the input. Small helpers make the
 * columns that several models share, and each row's flags are set right after it is added.
 */
#include "SoilModels.h"

#include "LiquefiedSandCurves.h"
#include "RockCurves.h"
#include "SandCurves.h"
#include "SoftClayCurves.h"
#include "SoilColumns.h"
#include "SoilEstimates.h"
#include "StiffClayCurves.h"
#include "SubgradeCurve.h"

namespace {

using enum TColumnUse;
namespace C = SoilColumn;

// The columns every model shows: the unit weight and the axial limits.
TModelColumn Weight() {
    return {C::Weight, "Effective Unit Weight", AsEntered};
}
// With nullptr the column is AsEntered, as in the liquefied sands; with a function it is
// Estimated.
TModelColumn Side(TEstimator estimate) {
    return {C::SideFriction, "Ultimate Unit Side Friction", estimate ? Estimated : AsEntered,
            estimate};
}
TModelColumn Tip(TEstimator estimate) {
    return {C::TipResistance, "Ultimate Unit Tip Resistance", estimate ? Estimated : AsEntered,
            estimate};
}

TModelColumn Cohesion() {
    return {C::Strength, "Undrained Cohesion, c", Required};
}
TModelColumn Compressive() {
    return {C::Strength, "Uniaxial Compressive Strength, qu", Required};
}
// Marked Estimated whatever is passed, unlike Side and Tip, so the argument must not be null.
TModelColumn Strain(TEstimator estimate) {
    return {C::Strain, "Strain Factor E50", Estimated, estimate};
}
TModelColumn Modulus(TEstimator estimate) {
    return {C::Modulus, "p-y Modulus, k", Estimated, estimate};
}
TModelColumn Friction(std::string_view name) {
    return {C::Friction, name, Required};
}
// J has no estimator; type 1 leaves this column out and uses the fixed kMatlockJ.
TModelColumn JFactor() {
    return {C::Index, "J Factor", AsEntered};
}

constexpr std::string_view kInitialLineReading =
    "its curve is this engine's reading of the method: the published curve below the "
    "initial line k z y, joining it where they meet";

class TTable {
public:
    // The reference returned holds only until the next Add, because a growing vector may move its
    // elements. Finish setting a row before adding another.
    TSoilModel& Add(std::string_view name, std::vector<TModelColumn> columns,
                    TCurveBuilder build) {
        TSoilModel& model = fModels.emplace_back();
        // The size already counts the new row, so the first row gets type 1.
        model.Type = static_cast<int>(fModels.size());
        model.Name = name;
        model.Columns = std::move(columns);
        model.Build = build;
        return model;
    }
    TSoilModel& Unavailable(std::string_view name, std::string_view why) {
        // An unavailable model still takes a row, which keeps the numbers of the rows after it.
        // Its Build is null, so it must not be called.
        TSoilModel& model = Add(name, {Weight()}, nullptr);
        model.Unavailable = why;
        return model;
    }
    // Moves the rows out, so this has to be the last call on the table.
    std::vector<TSoilModel> Models() { return std::move(fModels); }

private:
    std::vector<TSoilModel> fModels;
};

// One row per soil type, in the order of the layer table's choice.
std::vector<TSoilModel> BuildTable() {
    TTable t;
    TSoilModel* m = nullptr;

    m = &t.Add("Soft Clay (Matlock)",
               {Weight(), Cohesion(), Strain(SoftClayStrain), Side(ClaySideFriction),
                Tip(ClayTipResistance)},
               BuildSoftClay);
    m->Cohesive = m->Cyclic = true;
    // Ultimate must use the same J as the builder of its row: the fixed 0.5 here, the J column for
    // types 2 and 3.
    m->Ultimate = SoftClayUltimate;

    m = &t.Add("API Soft Clay with User-def. J",
               {Weight(), Cohesion(), Strain(SoftClayStrain), JFactor(), Side(ClaySideFriction),
                Tip(ClayTipResistance)},
               BuildSoftClayJ);
    m->Cohesive = m->Cyclic = true;
    m->Ultimate = SoftClayJUltimate;

    m = &t.Add("Mod. Soft Clay with Initial K",
               {Weight(), Cohesion(), Modulus(SoftClayModulus), Strain(SoftClayStrain), JFactor(),
                Side(ClaySideFriction), Tip(ClayTipResistance)},
               BuildSoftClayInitialK);
    m->Cohesive = m->Cyclic = true;
    m->Remark = kInitialLineReading;
    // Same function as type 2: below the ground line k z y grows without bound, so it alters the
    // early part of the curve and not its pu.
    m->Ultimate = SoftClayJUltimate;

    m = &t.Add("Stiff Clay with Free Water (Reese)",
               {Weight(), Cohesion(), Modulus(StiffClayStaticModulus),
                Strain(StiffClayFreeWaterStrain), Side(ClaySideFriction), Tip(ClayTipResistance)},
               BuildStiffClayFreeWater);
    // The one row with a separate cyclic estimate. For an average strength under 100 kPa the
    // static modulus is 135 MN/m^3 and the cyclic one 55; type 6 shares the static estimate but
    // sets no cyclic one.
    m->CyclicModulus = StiffClayCyclicModulus;
    m->Cohesive = m->Cyclic = true;
    m->Ultimate = StiffClayUltimate;

    m = &t.Add("Stiff Clay w/o Free Water (Reese)",
               {Weight(), Cohesion(), Strain(StiffClayNoWaterStrain), Side(ClaySideFriction),
                Tip(ClayTipResistance)},
               BuildStiffClayNoWater);
    m->Cohesive = m->Cyclic = true;
    m->Ultimate = StiffClayNoWaterUltimate;

    m = &t.Add("Mod. Stiff Clay w/o Free Water",
               {Weight(), Cohesion(), Modulus(StiffClayStaticModulus),
                Strain(StiffClayNoWaterStrain), Side(ClaySideFriction), Tip(ClayTipResistance)},
               BuildStiffClayInitialK);
    m->Cohesive = m->Cyclic = true;
    m->Remark = kInitialLineReading;
    m->Ultimate = StiffClayNoWaterUltimate;

    m = &t.Add("Sand (Reese)",
               {Weight(), Friction("Friction Angle, (DEG.)"), Modulus(SandModulus),
                Side(SandSideFriction), Tip(SandTipResistance)},
               BuildReeseSand);
    m->Cyclic = true;
    m->Ultimate = ReeseSandUltimate;
    m->SideShape = TSideShape::Sand;

    m = &t.Add("API Sand (O'Neil)",
               {Weight(), Friction("Friction Angle (DEG.)"), Modulus(ApiSandModulus),
                Side(SandSideFriction), Tip(SandTipResistance)},
               BuildApiSand);
    m->Cyclic = true;
    // This pu leaves out the factor A, whereas the one of type 7 includes its static A.
    m->Ultimate = ApiSandUltimate;
    m->SideShape = TSideShape::Sand;

    // From here on Cyclic keeps its default, and so does Ultimate except in the silt row.
    m = &t.Add("Liquefied Sand (Rollins)", {Weight(), Side(nullptr), Tip(nullptr)},
               BuildLiquefiedSand);
    m->SideShape = TSideShape::Sand;

    // The nullptr in the residual strength column fills the estimator's place so that the long
    // text lands in the field after it. The Poisson column carries e50 in this model.
    m = &t.Add("Liquefied Sand Hybrid Model",
               {Weight(),
                {C::Residual, "OPTION 2 - Residual Strength", Required, nullptr,
                 "option 1 of the hybrid model (the residual strength computed from the SPT "
                 "blow count) is not available in this engine, since the correlation of the "
                 "residual strength with the blow count is not fixed; enter the residual "
                 "strength and Epsilon 50 (option 2)"},
                {C::Poisson, "OPTION 2 - Epsilon 50", Required}, Side(nullptr), Tip(nullptr)},
               BuildHybridLiquefiedSand);
    m->SideShape = TSideShape::Sand;

    // The Strain column holds k_rm here and is Required, so the Strain helper, which would mark it
    // Estimated and label it E50, is not used.
    m = &t.Add("Weak Rock (Reese)",
               {Weight(), Compressive(), {C::Young, "Initial Modulus of Rock Mass", Required},
                {C::Strain, "Strain Factor, k_rm", Required}, {C::Index, "RQD, (%)", AsEntered},
                Side(RockSideFriction), Tip(RockTipResistance)},
               BuildWeakRock);
    m->Rock = true;

    m = &t.Add("Strong Rock (Vuggy Limestone)",
               {Weight(), Compressive(), Side(RockSideFriction), Tip(RockTipResistance)},
               BuildVuggyLimestone);
    m->Rock = true;
    m->Remark = "beyond y = 0.0024 b, where its published curve ends with the brittle "
                "fracture of the rock, the resistance is held at pu = b qu / 2";

    // This row and the next two hold types 13 to 15; removing one would shift silt, subgrade and
    // user curves to other numbers.
    t.Unavailable("Piedmont Residual", "the correlations of its initial modulus and ultimate "
                                       "resistance with the soil tests are found in no public "
                                       "source");
    t.Unavailable("Massive Rock", "the initial modulus Ki and the ultimate resistance pu of its "
                                  "p-y criterion (Liang, Yang and Nusairat) are not at hand")
        .Rock = true;
    t.Unavailable("Loess", "its constants (the cone factor, the reference deflection and the "
                           "degradation under cycles) are found in no public source");

    // A zero modulus is estimated from the friction angle and a zero e50 from the cohesion: 33
    // degrees gives 16.3 MN/m^3, and 50 kPa gives 0.010. The side and tip estimates add the clay
    // and sand parts.
    m = &t.Add("Silt (cemented c-phi)",
               {Weight(), Cohesion(), Friction("Friction Angle (DEG.)"), Modulus(SandModulus),
                Strain(SoftClayStrain), Side(SiltSideFriction), Tip(SiltTipResistance)},
               BuildSilt);
    m->Cohesive = true;
    m->Remark = "its curve is this engine's reading of the method: Reese's sand curve built on "
                "the ultimate resistance of sand plus that of a Matlock clay, the clay's share "
                "at ym taken from its e50";
    m->Ultimate = SiltUltimate;

    // Strength is the stress limit here and has no estimate, while the modulus is Required instead
    // of Estimated as in the clays and sands.
    m = &t.Add("Elastic Subgrade",
               {Weight(), {C::Strength, "Maximum Stress Transfer", AsEntered},
                {C::Modulus, "Elastic Subgrade Reaction", Required}, Side(nullptr), Tip(nullptr)},
               BuildElasticSubgrade);
    m->SideShape = TSideShape::Sand;

    // Its curves come from the pile's user set.
    m = &t.Add("User Input p-y Curves", {Weight(), Side(nullptr), Tip(nullptr)}, nullptr);
    // Build is null here without an Unavailable text, so a null Build alone does not mean that the
    // model cannot be used.
    m->SideShape = TSideShape::Sand;
    return t.Models();
}

} // namespace

const TSoilModel* SoilModel(int type) {
    // Initialised once, even when several threads make the first call.
    static const std::vector<TSoilModel> models = BuildTable();
    // Types count from 1: 0 and 19 give null, 18 gives the element at index 17. Callers must test
    // the result.
    if (type < 1 || type > static_cast<int>(models.size()))
        return nullptr;
    return &models[type - 1];
}
