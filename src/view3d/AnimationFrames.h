#pragma once

// The frame counter of the deformed-shape animation: one tick moves frame k
// of a sweep of N frames on by the direction mode (0 loop forward, 1 loop
// backward, any other back and forth). In push-over mode a frame is a
// push-over step, and step 0 (which has no results) is passed over.
struct TAnimationFrame {
    int Step = 0;
    // Back and forth: 0 rising, 1 falling.
    int Direction = 0;
};

TAnimationFrame NextAnimationFrame(TAnimationFrame frame, int steps, int loop, bool pushOver);

// The factor of frame k of N: k / N of the full factor; the full factor
// while N is below 1, which the window never applies.
double AnimationFactor(double full, int frame, int steps);

// The push-over step a frame shows: the frame, or the last step of the case
// when the frame lies beyond its count of steps (the arrays hold no more). A
// case without steps leaves the frame as it is.
int PushOverStepOfFrame(int frame, int count);
