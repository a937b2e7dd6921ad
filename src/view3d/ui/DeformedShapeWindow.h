#pragma once

#include "view3d/DeformedShapeRules.h"
#include "view3d/ui/ToolWindow.h"

#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Deformed Shape" window: the deformed shape and the undeformed model
// on and off, the factor, the push-over step of the current load case, and
// the animation with its frame rate, frames and direction, which wait for
// "Apply". Every other control writes the view (or the main window's
// push-over step) at once and redraws it.
class TDlgDeformedShape : public TToolWindow {
    Q_OBJECT
public:
    TDlgDeformedShape();
    void FormActivate() override;
    // The view's frame step: the current frame's factor or push-over step.
    void UpdateWindows() override;

    // The working values; activation loads them from the view.
    double ShapeFactor = 1.0;
    TAnimationValues Pending;
    TAnimationValues Applied;
    // True while the pause button reads "Pause".
    bool AnimationOn = true;
    int MaxSteps = kDefaultMaxAnimationSteps;

    QLabel* LabelNoResults = nullptr;
    QCheckBox* CheckBoxDeformedShape = nullptr;
    QCheckBox* CheckBoxUndeformedModel = nullptr;
    QLineEdit* EditDefFactor = nullptr;
    QGroupBox* PanelPushOver = nullptr;
    QCheckBox* CheckBoxPushOver = nullptr;
    QLineEdit* EditStepNumber = nullptr;
    QLabel* Label6 = nullptr;
    QCheckBox* CheckBoxAnimate = nullptr;
    QLineEdit* EditRate = nullptr;
    QLineEdit* EditSteps = nullptr;
    QRadioButton* RadioButtonLoop = nullptr;
    QRadioButton* RadioButtonLoopBack = nullptr;
    QRadioButton* RadioButtonBack = nullptr;
    QLabel* LabelCurrentFactor = nullptr;
    QLineEdit* EditCurrentFactor = nullptr;
    QLabel* LabelCurrentInc = nullptr;
    QLineEdit* EditCurrentInc = nullptr;
    QPushButton* ButtonApply = nullptr;
    QPushButton* ButtonPause = nullptr;
    QPushButton* Button3 = nullptr;

    // The enabling rules of the controls.
    void ShowWindows();
    void CheckApplyButton();

    // The handlers.
    void CheckBoxDeformedShapeClick();
    void CheckBoxUndeformedModelClick();
    void EditDefFactorChange(const QString& text);
    void SpinButtonUpDownClick(bool UpClick);
    void CheckBoxPushOverClick();
    void EditStepNumberChange(const QString& text);
    void SpinButtonStepNumberUpDownClick(bool UpClick);
    void CheckBoxAnimateClick();
    void EditRateChange(const QString& text);
    void SpinButtonRateUpDownClick(bool UpClick);
    void EditStepsChange(const QString& text);
    void SpinButtonStepsUpDownClick(bool UpClick);
    void DirectionClick(int direction);
    void ButtonApplyClick();
    void ButtonPauseClick();

private:
    void BuildShapeControls(QGridLayout& grid);
    void BuildPushOverPanel(QGridLayout& grid);
    void BuildAnimationControls(QGridLayout& grid);
    QLineEdit* AddField(QGridLayout& grid, int row, const char* name, const QString& label,
                        const char* spinName, void (TDlgDeformedShape::*step)(bool),
                        std::vector<QWidget*>& group);
    void LoadPushOverPanel(TDlg3DView& view);
    void LoadAnimation(TDlg3DView& view);
    void ShowStepLabel(int step);
    void SetPauseCaption();

    std::vector<QWidget*> fFactorControls;
    std::vector<QWidget*> fStepControls;
    std::vector<QWidget*> fAnimationControls;
};
