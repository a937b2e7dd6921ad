/*
 * Checks that TReductionFactorOptions and the model's IFA code translate into each other without
 * loss. Load turns the code into a treatment and a reference flag, and Store writes the choices
 * back and tells whether the model changed. The tests load from a fresh model, edit or leave the
 * options, then compare the model's fields and the recorded service calls. One test skips the
 * model and asks Code alone.
 */
#include "plots/ReductionFactorOptions.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using TTreatment = TReductionFactorOptions::TTreatment;

class ReductionFactorOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        // Calls recorded while the model is created are dropped here, so a test sees just what it
        // caused itself.
        Services.Calls.clear();
    }

    TReductionFactorOptions Loaded() const {
        TReductionFactorOptions options;
        options.Load(*Model);
        return options;
    }

    // Declared ahead of Model, so it is constructed first and destroyed after the model.
    TRecordingMainServices Services;
    std::unique_ptr<TGroupData> Model;
};

} // namespace

TEST_F(ReductionFactorOptions, ANewModelGeneratesFactorsFromTheAnalysisWithTheAverageDiameter) {
    const TReductionFactorOptions options = Loaded();
    EXPECT_EQ(options.Treatment, TTreatment::Automatic);
    EXPECT_FALSE(options.ReferenceMovement);
    EXPECT_TRUE(options.MovementEnabled());
    EXPECT_FALSE(options.ReferenceFieldsEnabled());
    EXPECT_EQ(options.UY, 1.0);
    EXPECT_EQ(options.UZ, 1.0);
    EXPECT_TRUE(options.AverageDiameter);
    EXPECT_TRUE(options.AverageDiameterEnabled());
    EXPECT_FALSE(options.Store(*Model));
    EXPECT_EQ(Model->IFA, 1);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(ReductionFactorOptions, EachCodeLoadsItsChoicesAndStoresBackTheSame) {
    struct TCase {
        int Code;
        // Empty for a code outside 0 to 4, for which no treatment is selected.
        std::optional<TTreatment> Treatment;
        bool Reference;
    };
    const TCase cases[] = {
        {0, TTreatment::Ignore, false},    {1, TTreatment::Automatic, false},
        {2, TTreatment::Specify, false},   {3, TTreatment::Automatic, true},
        {4, TTreatment::Specify, true},    {7, std::nullopt, false},
        {-1, std::nullopt, false},
    };
    for (const TCase& c : cases) {
        Model->IFA = c.Code;
        const TReductionFactorOptions options = Loaded();
        EXPECT_EQ(options.Treatment, c.Treatment) << c.Code;
        EXPECT_EQ(options.ReferenceMovement, c.Reference) << c.Code;
        // The argument is the fallback for an empty treatment: 7 and -1 come back as they were, so
        // storing cannot overwrite an unknown code.
        EXPECT_EQ(options.Code(c.Code), c.Code) << c.Code;
        EXPECT_FALSE(options.Store(*Model)) << c.Code;
        EXPECT_EQ(Model->IFA, c.Code);
    }
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(ReductionFactorOptions, TheChoicesGiveTheirCode) {
    struct TCase {
        TTreatment Treatment;
        bool Reference;
        int Code;
    };
    // The reference flag adds 2 to a code, 1 to 3 and 2 to 4, but Ignore gives 0 with or without
    // it.
    const TCase cases[] = {
        {TTreatment::Ignore, false, 0},    {TTreatment::Ignore, true, 0},
        {TTreatment::Specify, false, 2},   {TTreatment::Specify, true, 4},
        {TTreatment::Automatic, false, 1}, {TTreatment::Automatic, true, 3},
    };
    for (const TCase& c : cases) {
        TReductionFactorOptions options;
        options.Treatment = c.Treatment;
        options.ReferenceMovement = c.Reference;
        // 9 is not an expected code, so falling back to the argument would fail the comparison.
        EXPECT_EQ(options.Code(9), c.Code) << c.Code;
    }
}

TEST_F(ReductionFactorOptions, AReferenceMovementIsStoredAsGivenAndMarksTheModelChanged) {
    TReductionFactorOptions options = Loaded();
    options.ReferenceMovement = true;
    EXPECT_TRUE(options.ReferenceFieldsEnabled());
    options.UY = 0.5;
    options.UZ = 2.0;
    EXPECT_TRUE(options.Store(*Model));
    EXPECT_EQ(Model->IFA, 3);
    EXPECT_EQ(Model->IFADY, 0.5);
    EXPECT_EQ(Model->IFADZ, 2.0);
    // The code and both factors changed, yet the model is marked just once.
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"SetDataChanged(1)"});
}

TEST_F(ReductionFactorOptions, IgnoringTheEffectsKeepsTheMovementAndTheDiameterChoice) {
    Model->IFA = 3;
    Model->IFADY = 0.5;
    Model->IFADZ = 2.0;
    Model->IFADIAM = 0;
    TReductionFactorOptions options = Loaded();
    // ReferenceMovement is still true from code 3, and the stored code must be 0 all the same.
    options.Treatment = TTreatment::Ignore;
    EXPECT_FALSE(options.MovementEnabled());
    EXPECT_FALSE(options.AverageDiameterEnabled());
    EXPECT_TRUE(options.Store(*Model));
    EXPECT_EQ(Model->IFA, 0);
    EXPECT_EQ(Model->IFADY, 0.5);
    EXPECT_EQ(Model->IFADZ, 2.0);
    EXPECT_EQ(Model->IFADIAM, 0);
    // Code 0 holds no choice of movement: the next showing takes it from the analysis.
    options = Loaded();
    EXPECT_FALSE(options.ReferenceMovement);
}

TEST_F(ReductionFactorOptions, SpecifiedFactorsLeaveTheDiameterChoiceOutOfUse) {
    Model->IFA = 2;
    const TReductionFactorOptions options = Loaded();
    EXPECT_TRUE(options.MovementEnabled());
    // Specify keeps the movement choice enabled but not the diameter, which Automatic does enable.
    EXPECT_FALSE(options.AverageDiameterEnabled());
}
