// The deformed-shape and push-over animation of the 3D view.

#include "view3d/AnimationFrames.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"

#include "model/PileCounts.h"

// The displayed factor and push-over step are saved only when the animation goes from off to on,
// and put back only when it goes from on to off. A repeated start therefore cannot overwrite the
// saved values with those of a running frame. Both are handled whatever the mode, so a change of
// ShowPushOverResults in between still restores both.
void TDlg3DView::AnimateDeformedShape(bool kode) {
    const bool wasRunning = ShowAnimateDeformedShape;
    ShowAnimateDeformedShape = kode;
    if (fAnimationHost.RunTimer)
        fAnimationHost.RunTimer(kode, framerate);
    if (kode && !wasRunning) {
        dFactorBack = dFactor;
        dIncBack = CurrentStepPush();
    } else if (!kode && wasRunning) {
        dFactor = dFactorBack;
        SetCurrentStepPush(dIncBack);
    }
}

void TDlg3DView::TimerAnimate() {
    const bool pushOver = ShowPushOverResults;
    const TAnimationFrame frame = NextAnimationFrame({currentstepanimate, currentdirectionanimate},
                                                     stepsanimate, directionloop, pushOver);
    currentstepanimate = frame.Step;
    currentdirectionanimate = frame.Direction;
    if (pushOver) {
        dIncAnimate = PushOverStepOfFrame(frame.Step, CurrentCasePushSteps());
        SetCurrentStepPush(dIncAnimate);
    } else {
        // Scaled from the saved dFactorBack, because dFactor is overwritten at each tick and would
        // compound from frame to frame.
        dFactorAnimate = AnimationFactor(dFactorBack, frame.Step, stepsanimate);
        dFactor = dFactorAnimate;
    }
    // The window's refresh shows the frame.
    if (DeformedShapeExists)
        if (IDialogWindow* window = CompanionWindow("DlgDeformedShape"))
            window->SetField("UpdateWindows", true);
    RedrawComplete();
}

void TDlg3DView::ApplyAnimation(int rate, int steps, int direction) {
    framerate = rate;
    stepsanimate = steps;
    directionloop = direction;
    if (fAnimationHost.SetTimerInterval)
        fAnimationHost.SetTimerInterval(rate);
}

int TDlg3DView::CurrentStepPush() const {
    const ISceneResults* results = SceneResults();
    return results ? results->CurrentStepPush() : 0;
}

// Writes through the host's hook, while CurrentStepPush reads from the scene results; without a
// hook the step stays as it is.
void TDlg3DView::SetCurrentStepPush(int step) {
    if (fAnimationHost.SetCurrentStepPush)
        fAnimationHost.SetCurrentStepPush(step);
}

int TDlg3DView::CurrentCasePushSteps() const {
    const ISceneResults* results = SceneResults();
    if (!results)
        return 0;
    const TLoadSelection selection = results->LoadSelection();
    // Load cases count from 1 here and from 0 in GetNumberPush, so case 3 asks for index 2.
    return selection.CurrentCaseComb == 1 ? GetNumberPush(selection.CurrentLoadCase - 1) : 0;
}
