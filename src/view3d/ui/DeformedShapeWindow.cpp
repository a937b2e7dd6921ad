/*
 * Builds the deformed shape window and keeps its controls in step with the 3D view. FormActivate
 * loads the controls from the view, and handlers write the user's changes back. The shape, factor
 * and push-over handlers store a value at once and redraw, while frame rate, frame count and
 * direction collect in Pending until ButtonApplyClick passes them on and copies them to Applied.
 * ShowWindows derives what is enabled or visible from the check boxes, so it has to run after
 * their states are set. UpdateWindows goes the other way, copying the current frame's factor or
 * increment into a read-out.
 */
#include "view3d/ui/DeformedShapeWindow.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/SpinLadder.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString FieldText(double value) {
    return QString::fromStdString(ContourFieldText(value));
}

// Parses with the user's own decimal separator, so where that is a comma the text "1,5" is read as
// one and a half.
double FieldFloat(const QLineEdit& field) {
    return TextToFloat(field.text().toStdString(), UserNumberFormat().DecimalSeparator);
}

int FieldInt(const QLineEdit& field) {
    return TextToInt(field.text().toStdString());
}

void Enable(const std::vector<QWidget*>& controls, bool on) {
    for (QWidget* control : controls)
        control->setEnabled(on);
}

} // namespace

TDlgDeformedShape::TDlgDeformedShape()
    : TToolWindow("DlgDeformedShape", QStringLiteral("Deformed Shape"),
                  &T3DViewRecord::DeformedShapeExists) {
    // The build order matters: the three Build calls create the check boxes that ShowWindows reads
    // and the groups it enables, so ShowWindows can run only after them.
    auto* layout = new QVBoxLayout(this);
    LabelNoResults = Named("LabelNoResults", new QLabel);
    LabelNoResults->hide();
    layout->addWidget(LabelNoResults);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    BuildShapeControls(*grid);
    BuildPushOverPanel(*grid);
    BuildAnimationControls(*grid);
    auto* buttons = new QHBoxLayout;
    ButtonApply = Named("ButtonApply", new QPushButton(QStringLiteral("Apply")));
    ButtonPause = Named("ButtonPause", new QPushButton(QStringLiteral("Pause")));
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    for (QPushButton* button : {ButtonApply, ButtonPause, Button3}) {
        // In a dialog Qt lets an auto-default button take the Enter key, so Enter typed in a field
        // could otherwise press Apply, Pause or Close.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // Apply and Pause join the animation group, so ShowWindows switches them together with the
    // rate, steps and direction controls.
    fAnimationControls.insert(fAnimationControls.end(), {ButtonApply, ButtonPause});
    layout->addLayout(buttons);
    connect(ButtonApply, &QPushButton::clicked, this,
            [this] { RunReported([this] { ButtonApplyClick(); }); });
    connect(ButtonPause, &QPushButton::clicked, this,
            [this] { RunReported([this] { ButtonPauseClick(); }); });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
    // The boxes are still unticked here, so the window starts with just "Show Deformed Shape" and
    // the Close button usable, and with the factor read-out showing rather than the increment.
    ShowWindows();
    FitAndPlace({0, 0}, QPointF(0.75, 0.75));
}

// Adds one row of label, field and spin buttons in columns 0 to 2 and leaves column 3 free, which
// the push-over panel uses for Label6. The step handler gets true for a positive spin step and
// false otherwise. Connecting textChanged is left to the caller, since each field has its own
// handler.
QLineEdit* TDlgDeformedShape::AddField(QGridLayout& grid, int row, const char* name,
                                       const QString& label, const char* spinName,
                                       void (TDlgDeformedShape::*step)(bool),
                                       std::vector<QWidget*>& group) {
    auto* field = Named(name, new QLineEdit);
    const TSpinButtons spin = NewSpinButtons(
        this, spinName, [this, step](int s) { RunReported([&] { (this->*step)(s > 0); }); });
    grid.addWidget(new QLabel(label), row, 0);
    grid.addWidget(field, row, 1);
    grid.addLayout(spin.Layout, row, 2);
    // Field and both spin buttons go into the caller's group, so they are enabled and disabled as
    // one; the caption label stays out of it.
    group.insert(group.end(), std::initializer_list<QWidget*>{field, spin.Up, spin.Down});
    return field;
}

void TDlgDeformedShape::BuildShapeControls(QGridLayout& grid) {
    CheckBoxDeformedShape =
        Named("CheckBoxDeformedShape", new QCheckBox(QStringLiteral("Show Deformed Shape")));
    CheckBoxUndeformedModel =
        Named("CheckBoxUndeformedModel", new QCheckBox(QStringLiteral("Show Undeformed Model")));
    grid.addWidget(CheckBoxDeformedShape, 0, 0, 1, 4);
    grid.addWidget(CheckBoxUndeformedModel, 1, 0, 1, 4);
    EditDefFactor =
        AddField(grid, 2, "EditDefFactor", QStringLiteral("Deformed Shape Factor"),
                 "SpinButtonDefFactor", &TDlgDeformedShape::SpinButtonUpDownClick, fFactorControls);
    // The toggled signal also fires when code changes the state, as FormActivate may do. The
    // handler then just stores the value that was read from the view.
    connect(CheckBoxDeformedShape, &QCheckBox::toggled, this,
            [this] { CheckBoxDeformedShapeClick(); });
    connect(CheckBoxUndeformedModel, &QCheckBox::toggled, this,
            [this] { CheckBoxUndeformedModelClick(); });
    connect(EditDefFactor, &QLineEdit::textChanged, this, &TDlgDeformedShape::EditDefFactorChange);
}

void TDlgDeformedShape::BuildPushOverPanel(QGridLayout& grid) {
    PanelPushOver =
        Named("PanelPushOver", new QGroupBox(QStringLiteral("Incremental/PushOver Results")));
    auto* panel = new QGridLayout(PanelPushOver);
    CheckBoxPushOver = Named("CheckBoxPushOver",
                             new QCheckBox(QStringLiteral("Show Incremental/PushOver Results")));
    panel->addWidget(CheckBoxPushOver, 0, 0, 1, 4);
    EditStepNumber = AddField(*panel, 1, "EditStepNumber", QStringLiteral("Select Step Number"),
                              "SpinButtonStepNumber",
                              &TDlgDeformedShape::SpinButtonStepNumberUpDownClick, fStepControls);
    Label6 = Named("Label6", new QLabel(QStringLiteral("(0/0)")));
    panel->addWidget(Label6, 1, 3);
    // Stays hidden until LoadPushOverPanel finds a load case with at least one step.
    PanelPushOver->hide();
    grid.addWidget(PanelPushOver, 3, 0, 1, 4);
    connect(CheckBoxPushOver, &QCheckBox::toggled, this, [this] { CheckBoxPushOverClick(); });
    connect(EditStepNumber, &QLineEdit::textChanged, this,
            &TDlgDeformedShape::EditStepNumberChange);
}

void TDlgDeformedShape::BuildAnimationControls(QGridLayout& grid) {
    CheckBoxAnimate = Named("CheckBoxAnimate", new QCheckBox(QStringLiteral("Animate")));
    grid.addWidget(CheckBoxAnimate, 4, 0, 1, 4);
    EditRate = AddField(grid, 5, "EditRate", QStringLiteral("Frame Rate (msec)"), "SpinButtonRate",
                        &TDlgDeformedShape::SpinButtonRateUpDownClick, fAnimationControls);
    EditSteps = AddField(grid, 6, "EditSteps", QStringLiteral("Number of steps"), "SpinButtonSteps",
                         &TDlgDeformedShape::SpinButtonStepsUpDownClick, fAnimationControls);
    // Radio buttons exclude each other among siblings, so the three directions get a parent widget
    // of their own, which keeps them one exclusive set.
    auto* directions = new QWidget;
    auto* column = new QVBoxLayout(directions);
    column->setContentsMargins(0, 0, 0, 0);
    RadioButtonLoop = Named("RadioButtonLoop", new QRadioButton(QStringLiteral("Loop Forward")));
    RadioButtonLoopBack =
        Named("RadioButtonLoopBack", new QRadioButton(QStringLiteral("Loop Backward")));
    RadioButtonBack = Named("RadioButtonBack", new QRadioButton(QStringLiteral("Back and Forth")));
    grid.addWidget(new QLabel(QStringLiteral("Direction")), 7, 0, Qt::AlignTop);
    grid.addWidget(directions, 7, 1, 1, 3);
    int direction = 0;
    for (QRadioButton* radio : {RadioButtonLoop, RadioButtonLoopBack, RadioButtonBack}) {
        column->addWidget(radio);
        // The number is captured by value, so each button keeps its own: 0 forward, 1 backward, 2
        // back and forth. A change toggles two buttons, one off and one on, and the test for on
        // lets just the newly chosen one store its direction. LoadAnimation indexes its array in
        // this same order.
        connect(radio, &QRadioButton::toggled, this, [this, direction](bool on) {
            if (on)
                DirectionClick(direction);
        });
        ++direction;
    }
    fAnimationControls.insert(fAnimationControls.end(),
                              {RadioButtonLoop, RadioButtonLoopBack, RadioButtonBack});
    // Only one of the two read-outs shows, in the same place.
    LabelCurrentFactor =
        Named("LabelCurrentFactor", new QLabel(QStringLiteral("Current Shape Factor")));
    EditCurrentFactor = Named("EditCurrentFactor", new QLineEdit);
    LabelCurrentInc = Named("LabelCurrentInc", new QLabel(QStringLiteral("Current Increment")));
    EditCurrentInc = Named("EditCurrentInc", new QLineEdit);
    grid.addWidget(LabelCurrentFactor, 8, 0);
    grid.addWidget(EditCurrentFactor, 8, 1);
    grid.addWidget(LabelCurrentInc, 8, 0);
    grid.addWidget(EditCurrentInc, 8, 1);
    // The read-outs are in none of the control groups, so ShowWindows changes their visibility but
    // leaves them disabled.
    for (QLineEdit* readOut : {EditCurrentFactor, EditCurrentInc}) {
        readOut->setReadOnly(true);
        readOut->setEnabled(false);
    }
    connect(CheckBoxAnimate, &QCheckBox::toggled, this, [this] { CheckBoxAnimateClick(); });
    connect(EditRate, &QLineEdit::textChanged, this, &TDlgDeformedShape::EditRateChange);
    connect(EditSteps, &QLineEdit::textChanged, this, &TDlgDeformedShape::EditStepsChange);
}

// ---- Loading from the view ---------------------------------------------------------

void TDlgDeformedShape::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    // An empty text means there is nothing to explain, and the hidden label then takes no room in
    // the layout.
    const QString noResults = QString::fromStdString(view->NoResultsText());
    LabelNoResults->setText(noResults);
    LabelNoResults->setVisible(!noResults.isEmpty());
    // A running animation shows its full factor, not the frame's.
    ShapeFactor = view->ShowAnimateDeformedShape ? view->dFactorBack : view->dFactor;
    EditDefFactor->setText(FieldText(ShapeFactor));
    CheckBoxDeformedShape->setChecked(view->ShowDeformedShape);
    CheckBoxUndeformedModel->setChecked(view->ShowUndeformedModel);
    CheckBoxAnimate->setChecked(view->ShowAnimateDeformedShape);
    // Comes before ShowWindows, which reads the push-over box set here, and before LoadAnimation,
    // because CheckBoxPushOverClick can lower the view's stepsanimate that LoadAnimation reads.
    LoadPushOverPanel(*view);
    ShowWindows();
    LoadAnimation(*view);
    AnimationOn = true;
    SetPauseCaption();
    // The panel or the reason shown may need other room than there was; a
    // window that keeps its size stays where the user put it.
    const QSize was = size();
    FitToContents(*this);
    if (size() != was)
        KeepInsideMainWindow(*this);
}

void TDlgDeformedShape::LoadPushOverPanel(TDlg3DView& view) {
    const int count = view.CurrentCasePushSteps();
    PanelPushOver->setVisible(count >= 1);
    // Set before the early return, so a case without steps does not keep the limit of the case
    // shown before. The case's own count replaces it below when push-over results are on.
    MaxSteps = kDefaultMaxAnimationSteps;
    if (count < 1)
        return;
    const int step = view.CurrentStepPush();
    ShowStepLabel(step);
    // The step is the main window's already: nothing to apply.
    WriteField(*EditStepNumber, QString::number(step));
    CheckBoxPushOver->setChecked(view.ShowPushOverResults);
    if (view.ShowPushOverResults)
        MaxSteps = count;
}

// Starts Pending and Applied equal, so Apply is disabled until the user changes something. Both
// are set before the controls, whose handlers then store the same values again and leave no
// difference. Pending.Direction is used as an array index and so has to be 0, 1 or 2.
void TDlgDeformedShape::LoadAnimation(TDlg3DView& view) {
    Pending = {view.framerate, view.stepsanimate, AnimationDirection(view.directionloop)};
    Applied = Pending;
    CheckApplyButton();
    QRadioButton* radios[] = {RadioButtonLoop, RadioButtonLoopBack, RadioButtonBack};
    radios[Pending.Direction]->setChecked(true);
    EditSteps->setText(QString::number(Pending.Steps));
    EditRate->setText(QString::number(Pending.FrameRate));
}

// Picks the read-out by the view's push-over flag: the increment when it is set, otherwise
// dFactor. During an animation dFactor holds the frame's factor, while dFactorBack keeps the full
// one.
void TDlgDeformedShape::UpdateWindows() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    if (view->ShowPushOverResults)
        WriteField(*EditCurrentInc, QString::number(view->dIncAnimate));
    else
        WriteField(*EditCurrentFactor, FieldText(view->dFactor));
}

// ---- Enabling ----------------------------------------------------------------------

void TDlgDeformedShape::ShowWindows() {
    const bool shape = CheckBoxDeformedShape->isChecked();
    // Animation depends on both boxes: with the shape hidden its controls are disabled even while
    // "Animate" stays ticked, and they come back when the shape is shown again.
    const bool animate = shape && CheckBoxAnimate->isChecked();
    Enable({CheckBoxUndeformedModel, CheckBoxPushOver, CheckBoxAnimate}, shape);
    Enable(fFactorControls, shape);
    Enable(fStepControls, shape && CheckBoxPushOver->isChecked());
    Enable(fAnimationControls, animate);
    // Reads the enabled state set a few lines above, so it has to follow that call. With the shape
    // off, a ticked push-over box does not count and the factor read-out shows.
    const bool increment = CheckBoxPushOver->isEnabled() && CheckBoxPushOver->isChecked();
    LabelCurrentInc->setVisible(increment);
    EditCurrentInc->setVisible(increment);
    LabelCurrentFactor->setVisible(!increment);
    EditCurrentFactor->setVisible(!increment);
    // Has to come last: enabling the animation group has also enabled Apply, and this turns it off
    // again when nothing is pending.
    CheckApplyButton();
}

// Apply needs a visible, animated shape and a difference from what was last applied. With 20
// frames applied, entering 25 enables it and going back to 20 disables it.
void TDlgDeformedShape::CheckApplyButton() {
    const bool animate = CheckBoxDeformedShape->isChecked() && CheckBoxAnimate->isChecked();
    ButtonApply->setEnabled(animate && Pending != Applied);
}

void TDlgDeformedShape::ShowStepLabel(int step) {
    const TDlg3DView* view = View();
    const int count = view ? view->CurrentCasePushSteps() : 0;
    Label6->setText(QString::fromStdString(PushOverStepLabel(step, count)));
}

void TDlgDeformedShape::SetPauseCaption() {
    ButtonPause->setText(AnimationOn ? QStringLiteral("Pause") : QStringLiteral("Resume"));
}

// ---- The shape -----------------------------------------------------------------------

void TDlgDeformedShape::CheckBoxDeformedShapeClick() {
    if (TDlg3DView* view = View())
        view->ShowDeformedShape = CheckBoxDeformedShape->isChecked();
    ShowWindows();
    Redraw();
}

void TDlgDeformedShape::CheckBoxUndeformedModelClick() {
    if (TDlg3DView* view = View())
        view->ShowUndeformedModel = CheckBoxUndeformedModel->isChecked();
    Redraw();
}

// Runs on each change of the text, so typing 25 into an empty field applies 2 and then 25. An
// emptied field is skipped and the last factor stays in force.
void TDlgDeformedShape::EditDefFactorChange(const QString& text) {
    TDlg3DView* view = View();
    if (Busy() || text.isEmpty() || !view)
        return;
    RunReported([&] {
        ShapeFactor = FieldFloat(*EditDefFactor);
        // A running animation scales its next frame from the new factor.
        view->dFactor = ShapeFactor;
        view->dFactorBack = ShapeFactor;
        Redraw();
    });
}

// Setting the text runs EditDefFactorChange, which stores the new factor in the view; this method
// writes nothing there itself.
void TDlgDeformedShape::SpinButtonUpDownClick(bool UpClick) {
    EditDefFactor->setText(FieldText(UpDownFactorValue(UpClick, FieldFloat(*EditDefFactor))));
    Redraw();
}

// ---- Push-over results -------------------------------------------------------------

void TDlgDeformedShape::CheckBoxPushOverClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const bool on = CheckBoxPushOver->isChecked();
    view->ShowPushOverResults = on;
    const int count = view->CurrentCasePushSteps();
    // The frame limit follows the case's step count only while push-over results are shown;
    // otherwise the default applies.
    MaxSteps = on && count >= 1 ? count : kDefaultMaxAnimationSteps;
    // Frames beyond the case's steps would show no step of their own.
    if (Pending.Steps > MaxSteps) {
        // The cut goes to Pending, Applied and the view together, so it takes effect without Apply
        // and does not enable that button by itself. With 12 steps in the case and 20 frames
        // pending, all three become 12. Unticking the box later resets the limit but does not
        // bring the 20 back.
        Pending.Steps = MaxSteps;
        Applied.Steps = MaxSteps;
        view->stepsanimate = MaxSteps;
        WriteField(*EditSteps, QString::number(MaxSteps));
    }
    ShowWindows();
    Redraw();
}

void TDlgDeformedShape::EditStepNumberChange(const QString& text) {
    TDlg3DView* view = View();
    if (Busy() || text.isEmpty() || !view)
        return;
    RunReported([&] {
        const int step = FieldInt(*EditStepNumber);
        const int count = view->CurrentCasePushSteps();
        // A step that is not allowed is reported and dropped: the view and the label keep the
        // previous step, while the typed text stays in the field.
        if (!PushOverStepAllowed(step, count)) {
            ShowError(PushOverStepRangeMessage(count));
            return;
        }
        view->SetCurrentStepPush(step);
        ShowStepLabel(step);
        Redraw();
    });
}

// Unlike the factor's spin handler, this one stores the step and updates the label itself, and
// then writes the field to match.
void TDlgDeformedShape::SpinButtonStepNumberUpDownClick(bool UpClick) {
    TDlg3DView* view = View();
    if (!view)
        return;
    const int step =
        StepPushOverStep(FieldInt(*EditStepNumber), UpClick, view->CurrentCasePushSteps());
    view->SetCurrentStepPush(step);
    ShowStepLabel(step);
    WriteField(*EditStepNumber, QString::number(step));
    Redraw();
}

// ---- The animation -------------------------------------------------------------------

void TDlgDeformedShape::CheckBoxAnimateClick() {
    const bool on = CheckBoxAnimate->isChecked();
    if (TDlg3DView* view = View())
        RunReported([&] { view->AnimateDeformedShape(on); });
    ShowWindows();
    AnimationOn = on;
    SetPauseCaption();
    Redraw();
}

// Stores the rate in Pending only; the view gets it from ButtonApplyClick. A rate that is not
// allowed is reported, and Pending keeps the last accepted one.
void TDlgDeformedShape::EditRateChange(const QString& text) {
    if (Busy() || text.isEmpty())
        return;
    RunReported([&] {
        const int rate = FieldInt(*EditRate);
        if (!FrameRateAllowed(rate)) {
            ShowError(FrameRateRangeMessage());
            return;
        }
        Pending.FrameRate = rate;
        CheckApplyButton();
    });
}

// The new text reaches Pending through EditRateChange, so the Apply check has to come after
// setText.
void TDlgDeformedShape::SpinButtonRateUpDownClick(bool UpClick) {
    EditRate->setText(QString::number(StepFrameRate(FieldInt(*EditRate), UpClick)));
    CheckApplyButton();
}

void TDlgDeformedShape::EditStepsChange(const QString& text) {
    if (Busy() || text.isEmpty())
        return;
    RunReported([&] {
        const int steps = FieldInt(*EditSteps);
        if (!AnimationStepsAllowed(steps)) {
            ShowError(AnimationStepsRangeMessage());
            return;
        }
        Pending.Steps = steps;
        CheckApplyButton();
    });
}

// Passes MaxSteps along, which is the case's step count while push-over results are shown. The new
// number reaches Pending through EditStepsChange.
void TDlgDeformedShape::SpinButtonStepsUpDownClick(bool UpClick) {
    EditSteps->setText(
        QString::number(StepAnimationSteps(FieldInt(*EditSteps), UpClick, MaxSteps)));
    CheckApplyButton();
}

void TDlgDeformedShape::DirectionClick(int direction) {
    Pending.Direction = direction;
    CheckApplyButton();
}

// Applied is updated after the view's call, so if that call throws, the values still count as
// pending and Apply stays enabled.
void TDlgDeformedShape::ButtonApplyClick() {
    if (TDlg3DView* view = View())
        view->ApplyAnimation(Pending.FrameRate, Pending.Steps, Pending.Direction);
    Applied = Pending;
    CheckApplyButton();
}

// Uses the same view call as the "Animate" box but leaves the box ticked, so the animation
// controls stay enabled while paused.
void TDlgDeformedShape::ButtonPauseClick() {
    AnimationOn = !AnimationOn;
    if (TDlg3DView* view = View())
        view->AnimateDeformedShape(AnimationOn);
    SetPauseCaption();
}
