/*
 * Supplies the limits and texts for the animation and push-over fields of the deformed shape: Step
 * functions serve the buttons, and Allowed functions test a value against its limits.
 */
#include "view3d/DeformedShapeRules.h"

#include <algorithm>

namespace {

constexpr int kRateStep = 10;
constexpr int kMinButtonRate = 10;
constexpr int kMaxButtonRate = 10000;

} // namespace

int AnimationDirection(int directionloop) {
    return directionloop == 0 || directionloop == 1 ? directionloop : 2;
}

// The buttons keep to 10 to 10000, narrower than FrameRateAllowed: from a rate of 5, up gives 15
// and down gives 10.
int StepFrameRate(int rate, bool up) {
    return std::clamp(rate + (up ? kRateStep : -kRateStep), kMinButtonRate, kMaxButtonRate);
}

int StepAnimationSteps(int steps, bool up, int maxSteps) {
    const int v = std::min(steps + (up ? 1 : -1), maxSteps);
    // The lower limit is applied last, so the result is at least 1 even when maxSteps is 0.
    return std::max(v, 1);
}

int StepPushOverStep(int step, bool up, int count) {
    const int v = std::max(step + (up ? 1 : -1), 1);
    // Here the upper limit comes last, so a count of 0 gives step 0.
    return std::min(v, count);
}

bool FrameRateAllowed(int rate) {
    return rate >= 1;
}

bool AnimationStepsAllowed(int steps) {
    return steps >= 1;
}

bool PushOverStepAllowed(int step, int count) {
    return step >= 1 && step <= count;
}

std::string FrameRateRangeMessage() {
    return "The frame rate must be 1 msec or more.";
}

std::string AnimationStepsRangeMessage() {
    return "The number of steps must be 1 or more.";
}

std::string PushOverStepRangeMessage(int count) {
    return "The step number must be from 1 to " + std::to_string(count) + ".";
}

std::string PushOverStepLabel(int step, int count) {
    return "(" + std::to_string(step) + "/" + std::to_string(count) + ")";
}
