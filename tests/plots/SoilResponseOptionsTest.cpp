/*
 * Checks how TSoilResponseOptions carries the soil response settings between the model and the
 * user. Load reads the file switch, the increment count and the lateral and axial choices, and
 * Store writes them back and tells whether anything changed. What is shown can differ from what is
 * kept: without the file, user-defined choices appear as default but survive in the model. The
 * count is held between 2 and 100 whether it comes from the model, from typed text or from the
 * arrows.
 */
#include "plots/SoilResponseOptions.h"

#include "model/GrpData.h"
#include "platform/Exception.h"
#include "support/RecordingMainServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SoilResponseOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Model = TGroupData::Create();
        // Empties the record after the model is built, so that an expected empty list really means
        // Store made no call.
        Services.Calls.clear();
    }

    // Loaded from the model, changed by change, stored back.
    template <class F> bool LoadChangeStore(F change) {
        TSoilResponseOptions options;
        options.Load(*Model);
        change(options);
        // Store's answer is passed on: true when the model was altered.
        return options.Store(*Model);
    }

    TRecordingMainServices Services;
    std::unique_ptr<TGroupData> Model;
};

} // namespace

TEST_F(SoilResponseOptions, ANewModelShowsNoFileFortyIncrementsAndDefaultAndStoresNothingNew) {
    TSoilResponseOptions options;
    options.Load(*Model);
    EXPECT_FALSE(options.CreateFile);
    EXPECT_EQ(options.Increments(), 40);
    EXPECT_EQ(options.IncrementsText(), "40");
    EXPECT_FALSE(options.GroupsEnabled());
    EXPECT_FALSE(options.LateralShownUserDefined());
    EXPECT_FALSE(options.Store(*Model));
    EXPECT_EQ(Model->KodeSoilR, 0);
    EXPECT_EQ(Model->KodeBin, 1);
    EXPECT_EQ(Model->NodeSoilR, 40);
    EXPECT_EQ(Model->KodeLatR, 0);
    EXPECT_EQ(Model->KodeAxiR, 0);
    EXPECT_TRUE(Services.Calls.empty());
}

TEST_F(SoilResponseOptions, AUserDefinedLateralResponseIsStoredAndShownAgain) {
    EXPECT_TRUE(LoadChangeStore([](TSoilResponseOptions& o) {
        o.CreateFile = true;
        o.LateralUserDefined = true;
        o.SetIncrements(60);
    }));
    EXPECT_EQ(Model->KodeSoilR, 1);
    EXPECT_EQ(Model->KodeLatR, 1);
    EXPECT_EQ(Model->NodeSoilR, 60);
    // Three fields changed in one Store, which marks the model once.
    EXPECT_EQ(Services.Calls, std::vector<std::string>{"SetDataChanged(1)"});

    // A second object is loaded, so the values must have come through the model.
    TSoilResponseOptions again;
    again.Load(*Model);
    EXPECT_TRUE(again.GroupsEnabled());
    EXPECT_TRUE(again.LateralShownUserDefined());
    EXPECT_EQ(again.Increments(), 60);
}

TEST_F(SoilResponseOptions, WithoutTheFileTheDiscretisationsAreKeptAndShownAsDefault) {
    Model->KodeLatR = 1;
    Model->KodeAxiR = 1;
    TSoilResponseOptions options;
    options.Load(*Model);
    EXPECT_FALSE(options.LateralShownUserDefined());
    EXPECT_FALSE(options.AxialShownUserDefined());
    // The shown default is not what gets stored, so both codes stay 1 and nothing counts as
    // changed.
    EXPECT_FALSE(options.Store(*Model));
    EXPECT_EQ(Model->KodeLatR, 1);
    EXPECT_EQ(Model->KodeAxiR, 1);

    // Turned on, the file shows the choices kept.
    options.CreateFile = true;
    EXPECT_TRUE(options.LateralShownUserDefined());
    EXPECT_TRUE(options.AxialShownUserDefined());
}

TEST_F(SoilResponseOptions, TheAxialChoicePassesThroughWithTheFile) {
    Model->KodeSoilR = 1;
    Model->KodeAxiR = 1;
    // The lateral code is already 0, so setting false changes nothing and the axial 1 goes back
    // untouched.
    EXPECT_FALSE(LoadChangeStore([](TSoilResponseOptions& o) { o.LateralUserDefined = false; }));
    EXPECT_EQ(Model->KodeAxiR, 1);
    // The file turned off keeps the lateral choice the user made before.
    EXPECT_TRUE(LoadChangeStore([](TSoilResponseOptions& o) {
        o.LateralUserDefined = true;
        o.CreateFile = false;
    }));
    EXPECT_EQ(Model->KodeSoilR, 0);
    // The lateral choice set along with turning the file off is not written; the stored 0 remains.
    EXPECT_EQ(Model->KodeLatR, 0);
}

TEST_F(SoilResponseOptions, AStoredCountOutOfRangeIsShownAndStoredInRange) {
    const std::pair<int, int> cases[] = {{250, 100}, {1, 2}, {-5, 2}, {2, 2}, {100, 100}};
    for (const auto& [stored, shown] : cases) {
        Model->NodeSoilR = stored;
        Services.Calls.clear();
        // Nothing is edited, so a change can come only from the range: 250 is stored as 100 and
        // reported, while 100 is not.
        EXPECT_EQ(LoadChangeStore([](TSoilResponseOptions&) {}), stored != shown) << stored;
        EXPECT_EQ(Model->NodeSoilR, shown) << stored;
        EXPECT_EQ(Services.Calls.size(), stored != shown ? 1u : 0u) << stored;
    }
}

TEST_F(SoilResponseOptions, TheTypedCountIsBroughtIntoRangeAtEachChange) {
    struct TCase {
        const char* Text;
        bool Edited;
        int Count;
    };
    // An empty text is no edit and leaves the loaded 40. Numbers outside the range are moved to
    // the nearest end, 150 to 100 and -7 to 2.
    const TCase cases[] = {
        {"75", true, 75}, {"0", true, 2}, {"1", true, 2},      {"150", true, 100},
        {"", false, 40},  {"100", true, 100}, {"-7", true, 2}, {"007", true, 7},
    };
    for (const TCase& c : cases) {
        TSoilResponseOptions options;
        options.Load(*Model);
        EXPECT_EQ(options.EditIncrements(c.Text), c.Edited) << c.Text;
        EXPECT_EQ(options.Increments(), c.Count) << c.Text;
    }
}

TEST_F(SoilResponseOptions, ATextThatIsNoIntegerIsRefusedAndTheCountStays) {
    TSoilResponseOptions options;
    options.SetIncrements(55);
    // The last text has digits only but does not fit a 32-bit int, so it is refused, unlike 150,
    // which is clamped.
    for (const char* text : {"-", "5.5", "x", "99999999999"}) {
        try {
            options.EditIncrements(text);
            // Reached only if nothing was thrown; without it an accepted text would pass
            // unnoticed.
            ADD_FAILURE() << text << " was taken";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
        EXPECT_EQ(options.Increments(), 55) << text;
    }
}

TEST_F(SoilResponseOptions, TheArrowsStepByOneAndStopAtTheEnds) {
    TSoilResponseOptions options;
    options.SetIncrements(99);
    options.StepIncrements(1);
    EXPECT_EQ(options.Increments(), 100);
    // Already at 100, so the step is swallowed without an error; the same holds below at 2.
    options.StepIncrements(1);
    EXPECT_EQ(options.Increments(), 100);
    options.SetIncrements(3);
    options.StepIncrements(-1);
    EXPECT_EQ(options.Increments(), 2);
    options.StepIncrements(-1);
    EXPECT_EQ(options.Increments(), 2);
}
