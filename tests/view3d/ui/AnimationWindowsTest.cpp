// The deformed shape and rotate view windows over a view on the offscreen
// platform, with the view's animation host standing in for the main
// window's timer and push-over step.

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/DeformedShapeWindow.h"
#include "view3d/ui/RotateViewWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Every visible control at least as large as it asks to be; the arrow
// buttons have a fixed size and no text.
QString ClippedControl(QWidget& window) {
    // Gives the name of the first control found too small, or an empty string when there is none,
    // so a failed comparison tells which control it was.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->minimumSize() == control->maximumSize())
            continue;
        const QSize hint = control->sizeHint();
        // An invalid hint means the widget states no preferred size, so there is nothing to
        // compare with.
        if (hint.isValid() &&
            (control->width() < hint.width() || control->height() < hint.height()))
            return control->objectName() + QStringLiteral(" of ") + window.objectName();
    }
    return {};
}

// Finds a button by its object name. A wrong name throws here, as QVERIFY returns without a value
// and cannot be used in a function that returns a reference.
QToolButton& Button(QWidget& window, const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    if (!button)
        throw std::runtime_error(name);
    return *button;
}

} // namespace

// Drives the controls of the two windows and checks the view's state, and the other way round. No
// real timer runs: the host callbacks set in init note what the view asks for, and a test calls
// TimerAnimate itself for each frame.
class AnimationWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    std::unique_ptr<TTestSceneResults> fResults;
    // What the view last asked of its host: whether the timer should run, and below it the
    // interval in msec.
    bool fTimerRunning = false;
    int fTimerInterval = 0;

    TTestSceneResults& Results() { return *fResults; }

    TDlgDeformedShape& Deformed() {
        return Open<TDlgDeformedShape>(&TDlg3DView::DeformedShapeWindow);
    }
    TDlgRotateView& Rotate() { return Open<TDlgRotateView>(&TDlg3DView::RotateViewWindow); }

    // Load case 1 current, with this many push-over steps (0: none).
    void CurrentCase(int pushSteps) {
        TGridTable& cases = *MainTables().LoadCases;
        cases.SetRowCount(1);
        // Both cells are written for zero steps as well, so the case has no push-over whatever the
        // row held before.
        cases.SetIntValue(CaseCol::PushOverKode, 0, pushSteps > 0 ? 1 : 0);
        cases.SetIntValue(CaseCol::PushOverNumber, 0, pushSteps);
        Results().Loads = {1, 1, 0};
    }
    // The deformed shape with the animation's controls enabled.
    TDlgDeformedShape& Animating() {
        // Set before the window opens, so that it starts with the deformed shape on and the
        // animation box can be used.
        View().ShowDeformedShape = true;
        TDlgDeformedShape& w = Deformed();
        // Ticking the box starts the animation at once; the host is told to run the timer before
        // this returns.
        w.CheckBoxAnimate->setChecked(true);
        return w;
    }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        GroupData = TGroupData::Create();
        ShowMainAndView(QPoint(0, 0));
        fResults = std::make_unique<TTestSceneResults>();
        // One test object serves all the slots, so values noted by the test before must be wiped.
        fTimerRunning = false;
        fTimerInterval = 0;
        // The three callbacks start or stop the timer, change its interval, and set the push-over
        // step. The last one writes to the results, which is why tests read the step there.
        View().SetAnimationHost({[this](bool running, int interval) {
                                     fTimerRunning = running;
                                     fTimerInterval = interval;
                                 },
                                 [this](int interval) { fTimerInterval = interval; },
                                 [this](int step) { Results().Step = step; }});
    }
    void cleanup() {
        CloseView();
        fResults.reset();
        // The table is reached through MainTables() and not owned by the test, so the row from
        // CurrentCase would otherwise reach the next one.
        MainTables().LoadCases->SetRowCount(0);
        GroupData.reset();
    }

    void theFramesShowInTheOpenWindowOnly() {
        TDlgDeformedShape& w = Animating();
        QVERIFY(fTimerRunning);
        QCOMPARE(fTimerInterval, 500);
        // Each tick adds a twentieth of the full factor 1, so two ticks show 0.1 and the third,
        // after the window has closed, gives 0.15.
        View().TimerAnimate();
        View().TimerAnimate();
        QCOMPARE(w.EditCurrentFactor->text(), QStringLiteral("0.1"));
        QVERIFY(w.EditCurrentFactor->isVisibleTo(&w));
        QVERIFY(!w.EditCurrentInc->isVisibleTo(&w));
        w.Button3->click();
        QVERIFY(!View().DeformedShapeExists);
        QVERIFY(!Window<TDlgDeformedShape>());
        // Closing the window leaves the animation running.
        QVERIFY(fTimerRunning);
        View().TimerAnimate();
        QCOMPARE(View().dFactor, 0.15);
        // Opened while running, it shows the full factor.
        TDlgDeformedShape& again = Deformed();
        // dFactor now holds the 0.15 of the running frame. The field must show the full factor,
        // which the view keeps in dFactorBack meanwhile.
        QCOMPARE(again.EditDefFactor->text(), QStringLiteral("1"));
        QVERIFY(again.CheckBoxAnimate->isChecked());
        QCOMPARE(View().dFactorBack, 1.0);
    }

    void thePushOverPanelKeepsStepsWithinTheCase() {
        CurrentCase(7);
        Results().Step = 2;
        View().stepsanimate = 5;
        TDlgDeformedShape& w = Animating();
        QVERIFY(w.PanelPushOver->isVisibleTo(&w));
        // The label gives the current step and the number of steps of the case. It shows even
        // while the box is clear and the step field disabled.
        QCOMPARE(w.Label6->text(), QStringLiteral("(2/7)"));
        QCOMPARE(w.EditStepNumber->text(), QStringLiteral("2"));
        QVERIFY(!w.EditStepNumber->isEnabled());
        w.CheckBoxPushOver->setChecked(true);
        QVERIFY(View().ShowPushOverResults);
        QVERIFY(w.EditStepNumber->isEnabled());
        QVERIFY(w.EditCurrentInc->isVisibleTo(&w));
        QCOMPARE(w.EditSteps->text(), QStringLiteral("5"));
        QCOMPARE(View().stepsanimate, 5);
        // Four clicks from 5 would reach 9; the buttons stop at the 7 steps of the case. The new
        // number goes to Pending and waits there for Apply.
        for (int i = 0; i < 4; ++i)
            Button(w, "SpinButtonStepsUp").click();
        QCOMPARE(w.EditSteps->text(), QStringLiteral("7"));
        QCOMPARE(w.Pending.Steps, 7);
        // Three clicks down from step 2 stop at 1, the first step. Unlike the number of steps, the
        // step number takes effect without Apply.
        for (int i = 0; i < 3; ++i)
            Button(w, "SpinButtonStepNumberDown").click();
        QCOMPARE(Results().Step, 1);
        QCOMPARE(w.Label6->text(), QStringLiteral("(1/7)"));
        w.EditStepNumber->setText(QStringLiteral("6"));
        QCOMPARE(Results().Step, 6);
        QCOMPARE(w.Label6->text(), QStringLiteral("(6/7)"));
        View().TimerAnimate();
        QCOMPARE(w.EditCurrentInc->text(), QStringLiteral("1"));
        // Clearing the box lets the steps go beyond the case again.
        w.CheckBoxPushOver->setChecked(false);
        Button(w, "SpinButtonStepsUp").click();
        QCOMPARE(w.EditSteps->text(), QStringLiteral("8"));
    }

    // A count of 20 for a case of 10 steps is lowered in the view and the field together. As the
    // two then agree, nothing is pending and Apply stays disabled.
    void tickingPushOverLowersMoreStepsThanTheCaseHas() {
        CurrentCase(10);
        View().stepsanimate = 20;
        TDlgDeformedShape& w = Animating();
        w.CheckBoxPushOver->setChecked(true);
        QCOMPARE(w.EditSteps->text(), QStringLiteral("10"));
        QCOMPARE(View().stepsanimate, 10);
        QVERIFY(!w.ButtonApply->isEnabled());
    }

    // Each row gives a field, the text typed into it and the one message expected. The 7 in the
    // step messages comes from the case the test below sets up.
    void typedValuesTheFramesCannotUseAreRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("step 0") << "EditStepNumber"
                                << "0"
                                << "The step number must be from 1 to 7.";
        QTest::newRow("step 8") << "EditStepNumber"
                                << "8"
                                << "The step number must be from 1 to 7.";
        QTest::newRow("steps 0") << "EditSteps"
                                 << "0"
                                 << "The number of steps must be 1 or more.";
        QTest::newRow("rate 0") << "EditRate"
                                << "0"
                                << "The frame rate must be 1 msec or more.";
        QTest::newRow("rate 2.5") << "EditRate"
                                  << "2.5"
                                  << "'2.5' is not a valid integer value";
        QTest::newRow("factor x") << "EditDefFactor"
                                  << "x"
                                  << "'x' is not a valid floating point value";
    }
    void typedValuesTheFramesCannotUseAreRefused() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        CurrentCase(7);
        Results().Step = 3;
        // Not the usual 1, so that a refused factor which fell back to the default would be
        // noticed.
        View().dFactor = 2.0;
        TDlgDeformedShape& w = Animating();
        w.CheckBoxPushOver->setChecked(true);
        // A copy, not a reference, so that it keeps the values from before the typing.
        const TAnimationValues pending = w.Pending;
        TRecordingMessageSink messages;
        // Setting the text raises textChanged as typing does, so the check runs inside this call.
        // The sink must exist by then to catch the message.
        w.findChild<QLineEdit*>(field)->setText(text);
        QCOMPARE(messages.Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(Results().Step, 3);
        QVERIFY(w.Pending == pending);
        QCOMPARE(View().dFactor, 2.0);
        QVERIFY(!w.ButtonApply->isEnabled());
        // Other values are taken as typed.
        w.EditRate->setText(QStringLiteral("3"));
        // A typed rate has to be 1 or more, so 3 is accepted although the rate buttons stop at 10.
        QCOMPARE(w.Pending.FrameRate, 3);
    }

    void thePanelIsHiddenWithoutPushOverResults_data() {
        QTest::addColumn<int>("caseComb");
        QTest::addColumn<int>("pushSteps");
        // The combination has 7 steps, so its panel can be hidden just for being a combination;
        // the second row is a plain case where the steps are what is lacking.
        QTest::newRow("combination") << 2 << 7;
        QTest::newRow("case without push-over") << 1 << 0;
    }
    void thePanelIsHiddenWithoutPushOverResults() {
        QFETCH(int, caseComb);
        QFETCH(int, pushSteps);
        CurrentCase(pushSteps);
        // Replaces the loads CurrentCase has set, so it has to come after that call.
        Results().Loads = {caseComb, 1, 1};
        TDlgDeformedShape& w = Deformed();
        QVERIFY(!w.PanelPushOver->isVisibleTo(&w));
    }

    void theFactorButtonsStepOnTheLadder() {
        View().ShowDeformedShape = true;
        TDlgDeformedShape& w = Deformed();
        // The size of a step follows the size of the factor: 0.01 just below 0.1, 1 from 1 to 2,
        // and 10 from 20 to 30. A negative factor leads back to 1, even with the down button.
        const struct {
            const char* Typed;
            const char* Button;
            const char* Shown;
        } cases[] = {{"0.1", "SpinButtonDefFactorDown", "0.09"},
                     {"20", "SpinButtonDefFactorUp", "30"},
                     {"-3", "SpinButtonDefFactorDown", "1"},
                     {"1", "SpinButtonDefFactorUp", "2"}};
        for (const auto& c : cases) {
            w.EditDefFactor->setText(QString::fromLatin1(c.Typed));
            Button(w, c.Button).click();
            QCOMPARE(w.EditDefFactor->text(), QString::fromLatin1(c.Shown));
            QCOMPARE(View().dFactor, w.EditDefFactor->text().toDouble());
            // With no animation running, the factor shown and the full factor kept for later must
            // be the same.
            QCOMPARE(View().dFactorBack, View().dFactor);
        }
    }

    void applyIsEnabledWhileAPendingValueDiffers() {
        TDlgDeformedShape& w = Animating();
        QVERIFY(!w.ButtonApply->isEnabled());
        Button(w, "SpinButtonRateUp").click();
        QCOMPARE(w.EditRate->text(), QStringLiteral("510"));
        QVERIFY(w.ButtonApply->isEnabled());
        // Back at 500 the button is disabled again: what counts is whether a pending value differs
        // from the view's, not whether a control was touched.
        Button(w, "SpinButtonRateDown").click();
        QVERIFY(!w.ButtonApply->isEnabled());
        w.RadioButtonBack->setChecked(true);
        QVERIFY(w.ButtonApply->isEnabled());
        w.RadioButtonLoop->setChecked(true);
        QVERIFY(!w.ButtonApply->isEnabled());
        // Three pending values at once, to show that one click on Apply hands over the steps, the
        // rate and the direction together. The running timer gets the new interval without being
        // stopped.
        w.EditSteps->setText(QStringLiteral("4"));
        w.EditRate->setText(QStringLiteral("9"));
        w.RadioButtonLoopBack->setChecked(true);
        w.ButtonApply->click();
        QVERIFY(!w.ButtonApply->isEnabled());
        QCOMPARE(View().stepsanimate, 4);
        QCOMPARE(View().framerate, 9);
        QCOMPARE(View().directionloop, 1);
        QCOMPARE(fTimerInterval, 9);
        QVERIFY(fTimerRunning);
        // The rate buttons hold their range.
        Button(w, "SpinButtonRateDown").click();
        // The rate was 9, below the range of the buttons, so the down button lifts it to the lower
        // end, 10.
        QCOMPARE(w.EditRate->text(), QStringLiteral("10"));
    }

    void pauseAndResumeGoOnFromTheFrame() {
        CurrentCase(7);
        Results().Step = 4;
        View().dFactor = 2.0;
        View().stepsanimate = 4;
        TDlgDeformedShape& w = Animating();
        View().TimerAnimate();
        // The first of 4 frames shows 2.0 / 4 = 0.5.
        QCOMPARE(View().dFactor, 0.5);
        w.ButtonPause->click();
        QCOMPARE(w.ButtonPause->text(), QStringLiteral("Resume"));
        QVERIFY(!fTimerRunning);
        // While paused the view shows the full factor and the chosen step again, not the frame it
        // stopped at.
        QCOMPARE(View().dFactor, 2.0);
        QCOMPARE(Results().Step, 4);
        w.ButtonPause->click();
        QCOMPARE(w.ButtonPause->text(), QStringLiteral("Pause"));
        QVERIFY(fTimerRunning);
        View().TimerAnimate();
        // The second frame, 2 * 2.0 / 4 = 1.0. An animation started afresh would give 0.5 here.
        QCOMPARE(View().dFactor, 1.0);
        w.CheckBoxAnimate->setChecked(false);
        QVERIFY(!fTimerRunning);
        // Ending the animation gives the full factor back to the view, as a pause does.
        QCOMPARE(View().dFactor, 2.0);
        QVERIFY(!w.EditRate->isEnabled());
        QVERIFY(!w.ButtonPause->isEnabled());
    }

    void theShowBoxesSetTheViewAndTheEnabling() {
        TDlgDeformedShape& w = Deformed();
        // The controls are enabled in two stages: the deformed shape box frees the factor, the
        // undeformed model and the animation box, while the frame rate also waits for the
        // animation box.
        QVERIFY(!w.CheckBoxUndeformedModel->isEnabled());
        QVERIFY(!w.EditDefFactor->isEnabled());
        w.CheckBoxDeformedShape->setChecked(true);
        QVERIFY(View().ShowDeformedShape);
        QVERIFY(w.CheckBoxUndeformedModel->isEnabled());
        QVERIFY(w.CheckBoxAnimate->isEnabled());
        QVERIFY(!w.EditRate->isEnabled());
        w.CheckBoxUndeformedModel->setChecked(true);
        QVERIFY(View().ShowUndeformedModel);
        QVERIFY(!w.EditCurrentFactor->isEnabled());
    }

    void withoutResultsTheWindowSaysSoAndStaysUsable() {
        // Set before the window opens, so the reason must be there from the start.
        Results().Status = 0;
        TDlgDeformedShape& w = Deformed();
        // Checked first, as two empty texts would pass the comparison that follows.
        QVERIFY(!w.LabelNoResults->text().isEmpty());
        QCOMPARE(w.LabelNoResults->text().toStdString(), View().NoResultsText());
        QVERIFY(w.LabelNoResults->isVisibleTo(&w));
        w.CheckBoxDeformedShape->setChecked(true);
        QVERIFY(View().ShowDeformedShape);
        QVERIFY(w.EditDefFactor->isEnabled());
    }

    void typedAnglesMoveTheBarsToWholeDegrees() {
        TDlgRotateView& w = Rotate();
        QSlider& bar = *w.TrackBar[0];
        QLineEdit& edit = *w.EditRot[0];
        edit.setText(QStringLiteral("-720"));
        // An angle out of range is limited to the nearer end, not turned by whole circles: -720
        // gives -180 and not 0.
        QCOMPARE(edit.text(), QStringLiteral("-180"));
        QCOMPARE(bar.value(), -180);
        QCOMPARE(View().rotatex, -180.0);
        bar.setValue(14);
        QCOMPARE(edit.text(), QStringLiteral("14"));
        edit.setText(QStringLiteral("14.5"));
        // A half goes to the even degree, so 14.5 gives 14. The bar is there already and does not
        // move, and the view keeps the exact 14.5.
        QCOMPARE(bar.value(), 14);
        QCOMPARE(View().rotatex, 14.5);
        bar.setValue(15);
        edit.setText(QStringLiteral("15.5"));
        // 15.5 goes to 16, so the bar moves from 15. Its change writes the whole degree back to
        // the field and the view, and the half is lost.
        QCOMPARE(bar.value(), 16);
        QCOMPARE(edit.text(), QStringLiteral("16"));
        QCOMPARE(View().rotatex, 16.0);
        // The other axes are their own.
        w.EditRot[2]->setText(QStringLiteral("200"));
        QCOMPARE(View().rotatez, 180.0);
        QCOMPARE(View().rotatey, 0.0);
        TRecordingMessageSink messages;
        // A lone minus sign is not a number yet; it brings a message and leaves the angle at 16.
        edit.setText(QStringLiteral("-"));
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"'-' is not a valid floating point value"});
        QCOMPARE(View().rotatex, 16.0);
    }

    void activationTakesTheViewsRotations() {
        View().rotatex = 33.7;
        View().rotatey = 250.0;
        TDlgRotateView& w = Rotate();
        // The bar moves to the nearest degree, 34, and in moving writes 34 back over the 33.7 of
        // the view. The 250 of the y axis is cut to 180.
        QCOMPARE(w.TrackBar[0]->value(), 34);
        QCOMPARE(View().rotatex, 34.0);
        QCOMPARE(View().rotatey, 180.0);
        QCOMPARE(w.EditRot[1]->text(), QStringLiteral("180"));
        // With the bar already there the angle stays as it is.
        View().rotatex = 33.7;
        View().rotatey = 250.0;
        w.FormActivate();
        // The bar stands at 34 from before and raises no change, so 33.7 survives. The limit of
        // 180 does not depend on the bar moving and applies again.
        QCOMPARE(View().rotatex, 33.7);
        QCOMPARE(w.EditRot[0]->text(), QStringLiteral("33.7"));
        QCOMPARE(View().rotatey, 180.0);
        QCOMPARE(w.EditRot[1]->text(), QStringLiteral("180"));
    }

    void thePresetViewsMoveTheOpenWindowsBarsAndNothingIsRebuilt() {
        TDlgRotateView& w = Rotate();
        fGL->getInitKode();
        View().XYZViewClick();
        // The preset is set on the view, yet the open window must follow: its bars and fields are
        // changed without being activated again.
        QCOMPARE(w.TrackBar[0]->value(), 45);
        QCOMPARE(w.TrackBar[1]->value(), 20);
        QCOMPARE(w.TrackBar[2]->value(), -19);
        QCOMPARE(w.EditRot[2]->text(), QStringLiteral("-19"));
        w.EditRot[1]->setText(QStringLiteral("12.25"));
        w.TrackBar[2]->setValue(90);
        QCOMPARE(View().rotatez, 90.0);
        QCOMPARE(fGL->getInitKode(), 1);
        w.close();
        QVERIFY(!View().RotateViewExists);
        // With the window closed the preset view must still work, setting the view's angle with no
        // bar to move.
        View().XYViewClick();
        QCOMPARE(View().rotatex, 0.0);
    }

    void theWindowsArePlacedOnTheMainWindowWithNothingClipped() {
        const QRect frame = fMain->frameGeometry();
        TDlgRotateView& rotate = Rotate();
        QVERIFY(rotate.width() >= TDlgRotateView::ClientWidth);
        // Centred by their frames, which the main window's stands in for.
        QVERIFY(qAbs(rotate.x() + rotate.width() / 2 - frame.width() / 2) <= 4);
        QVERIFY(qAbs(rotate.y() + rotate.height() / 2 - frame.height() / 4) <= 4);
        TDlgDeformedShape& deformed = Deformed();
        QVERIFY(qAbs(deformed.x() + deformed.width() / 2 - frame.width() * 3 / 4) <= 4);
        // QRect::bottom() is one less than top plus height, hence the 1.
        QVERIFY(deformed.y() + deformed.height() <= frame.bottom() + 1);
        // Moved away by the user, it stays there when it becomes active again.
        deformed.move(frame.right() + 20, frame.top() + 10);
        // Called directly in place of a real activation. Placing the window belongs to its
        // opening, and a second placing would undo the user's move.
        deformed.FormActivate();
        QCOMPARE(deformed.pos(), QPoint(frame.right() + 20, frame.top() + 10));
        deformed.close();
        // The longest texts: the reason for no results and the push-over panel.
        CurrentCase(7);
        Results().Status = 0;
        View().ShowDeformedShape = true;
        View().ShowPushOverResults = true;
        TDlgDeformedShape& full = Deformed();
        for (QWidget* w : std::initializer_list<QWidget*>{&full, &rotate}) {
            // The sizes are measured once the window is really shown, since layouts may not be
            // settled before.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(ClippedControl(*w), QString());
            QVERIFY2(frame.contains(QRect(w->pos(), w->size())), qPrintable(w->objectName()));
        }
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<AnimationWindowsTest>(argc, argv, 1920, 1080);
}
#include "AnimationWindowsTest.moc"
