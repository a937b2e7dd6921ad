#pragma once

#include <string>

// The rules of the deformed shape window that the frames depend on: the
// ranges its buttons hold, the typed values the frames cannot use, and the
// animation values it holds back until "Apply".

// The animation values as the window holds them: frame interval (ms),
// frames per sweep and direction (0 loop forward, 1 loop backward, 2 back
// and forth).
struct TAnimationValues {
    int FrameRate = 500;
    int Steps = 20;
    int Direction = 0;
    bool operator==(const TAnimationValues&) const = default;
};

// The window's direction of the view's directionloop: 0, 1, and 2 for any
// other value.
int AnimationDirection(int directionloop);

// The frames-per-sweep limit while no push-over results are animated.
inline constexpr int kDefaultMaxAnimationSteps = 1000;

// The rate buttons: 10 ms up or down, held within 10 .. 10000.
int StepFrameRate(int rate, bool up);
// The steps buttons: one up or down, held within 1 .. maxSteps.
int StepAnimationSteps(int steps, bool up, int maxSteps);
// The push-over step buttons: one up or down, held within 1 .. count.
int StepPushOverStep(int step, bool up, int count);

// Typed values the frames can use: an interval of 1 ms or more, at least one
// frame (the factor of a frame divides by their number), a push-over step of
// the case.
bool FrameRateAllowed(int rate);
bool AnimationStepsAllowed(int steps);
bool PushOverStepAllowed(int step, int count);
// "The frame rate must be 1 msec or more."
std::string FrameRateRangeMessage();
// "The number of steps must be 1 or more."
std::string AnimationStepsRangeMessage();
// "The step number must be from 1 to 7."
std::string PushOverStepRangeMessage(int count);

// "(3/10)": the step shown of the case's count.
std::string PushOverStepLabel(int step, int count);
