#include "SoilFixture.h"
#include "SoilTablesReading.h"
#include "model/GrpData.h"
#include "support/FileModel.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

#include <memory>

// The soil of a model in the tables, read into engine units by the units of
// each column, and the same sand in an English and in an SI model.

namespace {

namespace C = SoilColumn;

// The exact definitions of the English units.
constexpr double kInch = 0.0254;             // m
constexpr double kFoot = 0.3048;             // m
constexpr double kPound = 4.4482216152605e-3; // kN

class SoilTablesReading : public testing::Test {
protected:
    void SetUp() override { fModel = NewFileModel(); }

    TGroupData& Model() { return *fModel; }
    TMainTables& Tables() { return MainTables(); }

    // Layer 1 of the type from top to bottom (in the table's length unit)
    // with the values (column, value) at its top and bottom.
    TGridTable& SetLayer(int type, double top, double bottom,
                         std::initializer_list<std::pair<int, double>> values) {
        TGridTable& layers = *Tables().NewerSoilLayer;
        layers.SetRowCount(1);
        fModel->NSOILLY = 1;
        layers.SetIntValue(0, 0, type);
        layers.SetFloatValue(1, 0, top);
        layers.SetFloatValue(2, 0, bottom);
        TGridTable& parameters = *layers.GetDataValue(3, 0);
        parameters.SetRowCount(2);
        for (const auto& [column, value] : values)
            for (int row = 0; row < 2; ++row)
                parameters.SetFloatValue(column, row, value);
        return parameters;
    }

private:
    std::unique_ptr<TGroupData> fModel;
};

// The API sand of the hand values: 9.5 kN/m^3, 32 degrees, 16300 kN/m^3, b
// 0.5 m, z 2.5 m, y 0.008 m.
double SandResistanceSI() {
    const TOnePile soil(
        SiInput({SoilLayer(8, 0.0, 30.0, {{C::Weight, 9.5}, {C::Friction, 32.0},
                                          {C::Modulus, 16300.0}})}),
        VerticalPile({0.0, 2.5}, 0.5));
    return soil.Curve(1).P(0.008);
}

TEST_F(SoilTablesReading, EnglishSandGivesTheSamePConverted) {
    ASSERT_FALSE(Model().SIUnits());
    const double pcf = kPound / (kFoot * kFoot * kFoot); // kN/m^3 in one lb/ft^3
    const double pci = kPound / (kInch * kInch * kInch); // kN/m^3 in one lb/in^3
    SetLayer(8, 0.0, 30.0 / kFoot,
             {{C::Weight, 9.5 / pcf}, {C::Friction, 32.0}, {C::Modulus, 16300.0 / pci}});
    const TSoilInput input = ReadSoilInput(Model(), Tables());
    ASSERT_EQ(input.Layers.size(), 1u);
    const TSoilLayerData& layer = input.Layers[0];
    EXPECT_FALSE(input.Units.SI);
    EXPECT_DOUBLE_EQ(layer.Bottom, 30.0 / kInch);
    EXPECT_DOUBLE_EQ(layer.Rows[0][C::Weight], 9.5 / pcf / 1728.0);
    EXPECT_EQ(layer.Units[C::Weight], "F/L2^3");

    const TOnePile soil(input, VerticalPile({0.0, 2.5 / kInch}, 0.5 / kInch));
    ASSERT_FALSE(soil.Pile.Refused()) << JoinedText(soil.Pile.Refusals());
    const double poundsPerInch = soil.Curve(1).P(0.008 / kInch);
    const double kiloNewtonsPerMetre = poundsPerInch * kPound / kInch;
    EXPECT_LT(Relative(kiloNewtonsPerMetre, SandResistanceSI()), 1e-9);
}

TEST_F(SoilTablesReading, SIModelAndTheColumnsOfEachTable) {
    Model().SetSIUnits(true);
    // The strength of weak rock is a stress in F/L^2 (kPa in SI, psi in English).
    TGridTable& rock = SetLayer(11, 0.0, 20.0,
                                {{C::Weight, 20}, {C::Strength, 2000}, {C::Young, 2e5},
                                 {C::Strain, 5e-4}, {C::Index, 50}});
    rock.SetFloatValue(C::Strength, 1, 3000);
    const TSoilInput input = ReadSoilInput(Model(), Tables());
    ASSERT_EQ(input.Layers.size(), 1u);
    const TSoilLayerData& layer = input.Layers[0];
    EXPECT_TRUE(input.Units.SI);
    EXPECT_EQ(layer.Type, 11);
    EXPECT_EQ(layer.Rows[0][C::Strength], 2000);
    EXPECT_EQ(layer.Rows[1][C::Strength], 3000);
    EXPECT_EQ(layer.Units[C::Strength], "F/L^2");
    EXPECT_EQ(layer.Rows[1][C::Young], 2e5);
    const TSoilProfile profile(input);
    EXPECT_FALSE(profile.Refused()) << JoinedText(profile.Refusals());
}

TEST_F(SoilTablesReading, EnglishStressesOfEachUnit) {
    // Undrained cohesion in lb/ft^2, the strength of rock in lb/in^2.
    SetLayer(1, 0.0, 50.0, {{C::Weight, 110}, {C::Strength, 1440}, {C::Strain, 0.01}});
    TSoilInput input = ReadSoilInput(Model(), Tables());
    EXPECT_DOUBLE_EQ(input.Layers[0].Rows[0][C::Strength], 10.0);
    EXPECT_DOUBLE_EQ(input.Layers[0].Rows[0][C::Weight], 110.0 / 1728.0);
    EXPECT_DOUBLE_EQ(input.Layers[0].Top, 0.0);
    EXPECT_DOUBLE_EQ(input.Layers[0].Bottom, 600.0);
    SetLayer(12, 0.0, 50.0, {{C::Strength, 1000}});
    input = ReadSoilInput(Model(), Tables());
    EXPECT_DOUBLE_EQ(input.Layers[0].Rows[0][C::Strength], 1000.0);
}

TEST_F(SoilTablesReading, ChoiceOfTheRockType) {
    TGridTable& rock = SetLayer(14, 0.0, 50.0, {{C::Strength, 5000}, {C::Gsi, 60}});
    rock.SetIntValue(C::Choice, 0, 36);
    const TSoilInput input = ReadSoilInput(Model(), Tables());
    EXPECT_EQ(input.Layers[0].Choice, 36);
    EXPECT_EQ(input.Layers[0].ChoiceText, "(igneous) granite, mi = 32");
}

TEST_F(SoilTablesReading, SetsAndOptions) {
    Model().KLP = 1;
    Model().ILAYERING = 1;
    Model().IEXTEND = 1;
    TGridTable& sets = *Tables().LSRData1;
    sets.SetRowCount(1);
    TGridTable& set = *sets.GetDataValue(0, 0);
    set.SetRowCount(1);
    set.SetFloatValue(0, 0, 10.0);
    TGridTable& curve = *set.GetDataValue(1, 0);
    curve.SetRowCount(2);
    curve.SetFloatValue(0, 1, 0.5);
    curve.SetFloatValue(1, 1, 200.0);
    TGridTable& factors = *Tables().RedLatDepthSet;
    factors.SetRowCount(1);
    TGridTable& factor = *factors.GetDataValue(0, 0);
    factor.SetRowCount(1);
    factor.SetFloatValue(0, 0, 5.0);
    factor.SetFloatValue(1, 0, 0.7);
    const TSoilInput input = ReadSoilInput(Model(), Tables());
    EXPECT_TRUE(input.Options.UserCurves);
    EXPECT_TRUE(input.Options.Layering);
    EXPECT_TRUE(input.Options.ExtendHeadCurves);
    EXPECT_FALSE(input.Options.MixedCurves);
    ASSERT_EQ(input.PySets.size(), 1u);
    ASSERT_EQ(input.PySets[0].size(), 1u);
    // Depths in feet, deflections in inches, p in lb/in.
    EXPECT_DOUBLE_EQ(input.PySets[0][0].Depth, 120.0);
    ASSERT_EQ(input.PySets[0][0].Points.size(), 2u);
    EXPECT_DOUBLE_EQ(input.PySets[0][0].Points[1].X, 0.5);
    EXPECT_DOUBLE_EQ(input.PySets[0][0].Points[1].Y, 200.0);
    ASSERT_EQ(input.DepthFactorSets.size(), 1u);
    EXPECT_DOUBLE_EQ(input.DepthFactorSets[0][0].Depth, 60.0);
    EXPECT_DOUBLE_EQ(input.DepthFactorSets[0][0].P, 0.7);
    EXPECT_DOUBLE_EQ(input.DepthFactorSets[0][0].Y, 1.0);
}

} // namespace
