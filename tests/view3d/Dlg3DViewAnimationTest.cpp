// The frame step of the deformed-shape and push-over animation, and the
// rules the deformed shape and rotate view windows hold it to.

#include "ViewFixture.h"

#include "model/LoadTableColumns.h"
#include "support/TestSceneResults.h"
#include "tables/Table.h"
#include "view3d/AnimationFrames.h"
#include "view3d/DeformedShapeRules.h"
#include "view3d/RotationAngles.h"

#include <string>
#include <vector>

namespace {

// A view whose animation host is this fixture: the timer's state and the
// main window's push-over step as the view sets them.
class AnimationTest : public TViewFixture {
protected:
    // The three callbacks start or stop the timer with its interval, change the interval alone,
    // and set the push-over step. They write to the fixture's members, where the tests read them
    // back.
    void SetUp() override {
        TViewFixture::SetUp();
        View().SetAnimationHost({[this](bool running, int interval) {
                                     TimerRunning = running;
                                     TimerInterval = interval;
                                 },
                                 [this](int interval) { TimerInterval = interval; },
                                 [this](int step) { Results.Step = step; }});
    }
    // The load case table is reached through MainTables and not owned by the fixture, so the row
    // added by PushOverCase is removed here before it can reach another test.
    void TearDown() override {
        MainTables().LoadCases->SetRowCount(0);
        TViewFixture::TearDown();
    }
    // Load case 1 current, with this many push-over steps.
    void PushOverCase(int steps) {
        TGridTable& cases = *MainTables().LoadCases;
        cases.SetRowCount(1);
        cases.SetIntValue(CaseCol::PushOverKode, 0, 1);
        cases.SetIntValue(CaseCol::PushOverNumber, 0, steps);
        Results.Loads = {1, 1, 0};
    }
    // What the ticks show: the frame's factor, or its push-over step.
    std::vector<double> Ticks(int count) {
        // Calls the timer's handler directly, so no real time passes. The mode is read after each
        // tick, and a push-over step is stored as a double so that both modes share one list.
        std::vector<double> shown;
        for (int i = 0; i < count; ++i) {
            View().TimerAnimate();
            shown.push_back(View().ShowPushOverResults ? Results.Step : View().dFactor);
        }
        return shown;
    }

    TTestSceneResults Results;
    bool TimerRunning = false;
    int TimerInterval = 0;
};

// Frames holds the steps expected from a default TAnimationFrame onward; its length also sets how
// many ticks are run.
struct TFrameCase {
    const char* Name;
    int Loop;
    bool PushOver;
    int Steps;
    std::vector<int> Frames;
};

} // namespace

TEST(AnimationFrames, EachModeWalksItsSequence) {
    // Step 0 is the undeformed frame, and the push-over sequences leave it out: forward wraps from
    // 4 to 1, and back and forth shows 1 twice where it turns (2, 1, 1, 2). The exception is back
    // and forth with a single step, which alternates 1 and 0 in both modes.
    const TFrameCase cases[] = {
        {"forward", 0, false, 4, {1, 2, 3, 4, 0, 1, 2, 3, 4, 0}},
        {"forward push-over", 0, true, 4, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
        {"forward push-over of 3", 0, true, 3, {1, 2, 3, 1, 2, 3}},
        {"backward", 1, false, 4, {4, 3, 2, 1, 0, 4, 3, 2, 1, 0}},
        {"backward push-over", 1, true, 4, {4, 3, 2, 1, 4, 3, 2, 1, 4}},
        {"back and forth", 2, false, 4, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 3}},
        {"back and forth push-over", 2, true, 4, {1, 2, 3, 4, 3, 2, 1, 1, 2, 3, 4, 3, 2, 1, 1}},
        {"back and forth of 2", 2, false, 2, {1, 2, 1, 0, 1, 2}},
        {"any other mode goes back and forth", 7, false, 2, {1, 2, 1, 0, 1, 2}},
        {"back and forth of 1", 2, false, 1, {1, 0, 1, 0}},
        {"back and forth push-over of 1", 2, true, 1, {1, 0, 1, 0}},
    };
    for (const TFrameCase& c : cases) {
        TAnimationFrame frame;
        std::vector<int> shown;
        for (std::size_t i = 0; i < c.Frames.size(); ++i) {
            // Each result is fed back in, since the direction as well as the step must carry over
            // for back and forth to know which way it is going.
            frame = NextAnimationFrame(frame, c.Steps, c.Loop, c.PushOver);
            shown.push_back(frame.Step);
        }
        EXPECT_EQ(shown, c.Frames) << c.Name;
    }
}

TEST(AnimationFrames, ALoweredCountTakesEffectAtTheNextTick) {
    // Forward wraps at once; rising back and forth turns at once; falling
    // and backward count down from where they are.
    EXPECT_EQ(NextAnimationFrame({5, 0}, 3, 0, false).Step, 0);
    // Push-over wraps to 1, as it has no frame 0.
    EXPECT_EQ(NextAnimationFrame({5, 0}, 3, 0, true).Step, 1);
    // The pair is the step and the direction, 0 rising and 1 falling. Step 5 is above the new
    // count of 3, so it turns at once to 3 - 1 = 2 and falls from there.
    const TAnimationFrame turned = NextAnimationFrame({5, 0}, 3, 2, false);
    EXPECT_EQ(turned.Step, 2);
    EXPECT_EQ(turned.Direction, 1);
    EXPECT_EQ(NextAnimationFrame({5, 1}, 3, 2, false).Step, 4);
    EXPECT_EQ(NextAnimationFrame({5, 0}, 3, 1, false).Step, 4);
}

TEST(AnimationFrames, AFrameBeyondTheCasesStepsShowsItsLastStep) {
    EXPECT_EQ(PushOverStepOfFrame(3, 7), 3);
    EXPECT_EQ(PushOverStepOfFrame(9, 7), 7);
    // A case with no steps sets no limit, so the frame number comes back unchanged.
    EXPECT_EQ(PushOverStepOfFrame(9, 0), 9);
    EXPECT_DOUBLE_EQ(AnimationFactor(2.0, 1, 4), 0.5);
    // A count of 0 gives the full factor instead of dividing by zero.
    EXPECT_DOUBLE_EQ(AnimationFactor(2.0, 1, 0), 2.0);
    // The ratio 19 / 20 has to be taken first: 1e308 * 19 would overflow to infinity.
    EXPECT_DOUBLE_EQ(AnimationFactor(1e308, 19, 20), 0.95e308);
}

TEST_F(AnimationTest, FactorModeScalesTheFullFactor) {
    // Set before the start, because starting saves this value as the full factor that the frames
    // scale.
    View().dFactor = 2.0;
    View().stepsanimate = 3;
    View().directionloop = 1;
    View().AnimateDeformedShape(true);
    const std::vector<double> shown = Ticks(5);
    // Backward begins at the last frame: 3/3, 2/3, 1/3 and 0/3 of 2.0, then round to the full
    // factor again.
    const std::vector<double> expected = {2.0, 4.0 / 3.0, 2.0 / 3.0, 0.0, 2.0};
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_DOUBLE_EQ(shown[i], expected[i]) << i;
}

TEST_F(AnimationTest, TheDefaultsSweepInTwentiethsOfTheFactor) {
    View().AnimateDeformedShape(true);
    EXPECT_TRUE(TimerRunning);
    EXPECT_EQ(TimerInterval, 500);
    // One tick more than the twenty default steps, so the last value shows the wrap to 0 after the
    // full factor.
    const std::vector<double> shown = Ticks(21);
    EXPECT_DOUBLE_EQ(shown[0], 0.05);
    EXPECT_DOUBLE_EQ(shown[1], 0.1);
    EXPECT_DOUBLE_EQ(shown[19], 1.0);
    EXPECT_DOUBLE_EQ(shown[20], 0.0);
}

TEST_F(AnimationTest, StoppingRestoresTheFactorAndStepAndResumingGoesOn) {
    PushOverCase(7);
    Results.Step = 5;
    View().dFactor = 3.0;
    View().stepsanimate = 4;
    View().AnimateDeformedShape(true);
    // Frames 1 and 2 of 4 on a factor of 3.0: 3 * 1/4 and 3 * 2/4.
    EXPECT_EQ(Ticks(2), (std::vector<double>{0.75, 1.5}));
    View().AnimateDeformedShape(false);
    EXPECT_FALSE(TimerRunning);
    EXPECT_EQ(View().dFactor, 3.0);
    EXPECT_EQ(Results.Step, 5);
    View().AnimateDeformedShape(true);
    // The frame counter survives the stop although the factor was restored, so the next frame is
    // 3: 3 * 3/4 = 2.25.
    EXPECT_EQ(Ticks(1), (std::vector<double>{2.25}));
    // The mode is read at every tick.
    View().ShowPushOverResults = true;
    // Frame 4 follows, now shown as push-over step 4, and then the wrap goes to 1 by the push-over
    // rule. The wrap comes from stepsanimate, 4, and not from the case's 7 steps.
    EXPECT_EQ(Ticks(2), (std::vector<double>{4, 1}));
    View().AnimateDeformedShape(false);
    EXPECT_EQ(Results.Step, 5);
    EXPECT_EQ(View().dFactor, 3.0);
}

// A second start must not save the frame's values over the ones to restore,
// nor a second stop restore them over a step chosen since.
TEST_F(AnimationTest, RepeatedStartsAndStopsKeepWhatWasSavedFirst) {
    PushOverCase(7);
    View().ShowPushOverResults = true;
    Results.Step = 2;
    View().AnimateDeformedShape(true);
    // The ticks take Results.Step to 3, so a second start that saved again would make the stop
    // below restore 3 instead of 2.
    Ticks(3);
    View().AnimateDeformedShape(true);
    View().AnimateDeformedShape(false);
    EXPECT_EQ(Results.Step, 2);
    Results.Step = 6;
    View().AnimateDeformedShape(false);
    EXPECT_EQ(Results.Step, 6);
    EXPECT_FALSE(TimerRunning);
}

TEST_F(AnimationTest, PushOverFramesStayWithinTheCasesSteps) {
    PushOverCase(7);
    View().ShowPushOverResults = true;
    View().stepsanimate = 9;
    View().AnimateDeformedShape(true);
    // Nine frames run over a case of seven steps: frames 8 and 9 hold step 7, and the tenth tick
    // wraps to frame 1.
    EXPECT_EQ(Ticks(10), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 7, 7, 1}));
    EXPECT_EQ(View().dIncAnimate, 1);
    // Push-over frames leave the factor alone.
    EXPECT_EQ(View().dFactor, 1.0);
}

TEST_F(AnimationTest, ApplyChangesTheRunningAnimation) {
    View().stepsanimate = 5;
    View().AnimateDeformedShape(true);
    // Leaves the counter at frame 5, above the count of 3 applied next.
    Ticks(5);
    View().ApplyAnimation(120, 3, 0);
    EXPECT_EQ(TimerInterval, 120);
    EXPECT_TRUE(TimerRunning);
    // Frame 5 exceeds the new count, so the forward walk wraps to 0 and then shows 1/3 of the
    // factor.
    EXPECT_EQ(Ticks(2), (std::vector<double>{0.0, 1.0 / 3.0}));
}

TEST(DeformedShapeRules, TheButtonsHoldTheirRanges) {
    EXPECT_EQ(StepFrameRate(500, true), 510);
    // The buttons move by 10 and are then held to the range: 15 - 10 = 5 becomes 10, and 9995 + 10
    // = 10005 becomes 10000.
    EXPECT_EQ(StepFrameRate(15, false), 10);
    EXPECT_EQ(StepFrameRate(9995, true), 10000);
    EXPECT_EQ(StepAnimationSteps(7, true, 7), 7);
    EXPECT_EQ(StepAnimationSteps(1, false, 7), 1);
    // A typed count beyond the limit is brought back to it.
    EXPECT_EQ(StepAnimationSteps(20, true, 7), 7);
    EXPECT_EQ(StepPushOverStep(1, false, 7), 1);
    EXPECT_EQ(StepPushOverStep(7, true, 7), 7);
    EXPECT_EQ(StepPushOverStep(0, true, 7), 1);
    EXPECT_EQ(AnimationDirection(0), 0);
    EXPECT_EQ(AnimationDirection(1), 1);
    // Values other than 0 and 1 mean back and forth, matching how NextAnimationFrame treats an
    // unknown mode.
    EXPECT_EQ(AnimationDirection(-3), 2);
}

TEST(DeformedShapeRules, RefusedValuesNameTheirRange) {
    EXPECT_FALSE(FrameRateAllowed(0));
    // A typed rate may be as low as 1, although the button stops at 10.
    EXPECT_TRUE(FrameRateAllowed(1));
    EXPECT_FALSE(AnimationStepsAllowed(0));
    EXPECT_FALSE(PushOverStepAllowed(0, 7));
    EXPECT_FALSE(PushOverStepAllowed(8, 7));
    EXPECT_TRUE(PushOverStepAllowed(7, 7));
    EXPECT_EQ(PushOverStepRangeMessage(7), "The step number must be from 1 to 7.");
    EXPECT_EQ(PushOverStepLabel(3, 10), "(3/10)");
}

TEST(RotationAngles, TypedAnglesStayWithinAHalfTurn) {
    // Angles are cut off at the limit, not wrapped round: 200 gives 180 and not -160, and -720
    // gives -180 and not 0.
    EXPECT_EQ(LimitRotationAngle(200.0), 180.0);
    EXPECT_EQ(LimitRotationAngle(-720.0), -180.0);
    EXPECT_EQ(LimitRotationAngle(-33.5), -33.5);
    // Halves round to the even position, so 12.5 gives 12 but 13.5 gives 14; angles beyond the
    // half turn are limited as well.
    const std::pair<double, int> bars[] = {{12.5, 12},   {13.5, 14},     {-12.5, -12}, {33.7, 34},
                                           {250.0, 180}, {-250.0, -180}, {14.4, 14}};
    for (const auto& [angle, position] : bars)
        EXPECT_EQ(RotationBarPosition(angle), position) << angle;
}
