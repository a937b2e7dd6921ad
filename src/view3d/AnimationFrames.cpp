#include "view3d/AnimationFrames.h"

#include <algorithm>

namespace {

TAnimationFrame LoopForward(TAnimationFrame f, int steps, bool pushOver) {
    if (++f.Step > steps)
        f.Step = 0;
    if (pushOver && f.Step == 0)
        f.Step = 1;
    return f;
}

TAnimationFrame LoopBackward(TAnimationFrame f, int steps, bool pushOver) {
    if (--f.Step < 0)
        f.Step = steps;
    if (pushOver && f.Step == 0)
        f.Step = steps;
    return f;
}

// The upper turn shows N once, the lower turn 0 once; in push-over mode the
// lower turn shows step 1 twice instead.
TAnimationFrame BackAndForth(TAnimationFrame f, int steps, bool pushOver) {
    if (f.Direction == 0) {
        if (++f.Step > steps) {
            f.Step = steps - 1;
            f.Direction = 1;
        }
    } else if (f.Direction == 1) {
        if (--f.Step < 0) {
            f.Step = 1;
            f.Direction = 0;
        }
        if (pushOver && f.Step == 0) {
            f.Step = 1;
            f.Direction = 0;
        }
    }
    return f;
}

} // namespace

TAnimationFrame NextAnimationFrame(TAnimationFrame frame, int steps, int loop, bool pushOver) {
    if (loop == 0)
        return LoopForward(frame, steps, pushOver);
    if (loop == 1)
        return LoopBackward(frame, steps, pushOver);
    return BackAndForth(frame, steps, pushOver);
}

double AnimationFactor(double full, int frame, int steps) {
    if (steps < 1)
        return full;
    // The share first: a large factor times the frame number could overflow.
    return full * (static_cast<double>(frame) / static_cast<double>(steps));
}

int PushOverStepOfFrame(int frame, int count) {
    return count >= 1 ? std::min(frame, count) : frame;
}
