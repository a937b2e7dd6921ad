#pragma once

#include "view3d/ui/ToolWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The "Pile Heads Response" window: switches the view's pile-head response
// on and off and sets its quantity, axes, bars, labels and pile filter; it
// shows the units of the quantity and, while only the extremes are
// labelled, the largest and the smallest value with their piles.
class TDlgCapResponse : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 400;
    static constexpr int ClientHeight = 426;

    TDlgCapResponse();
    void FormActivate() override;

    QCheckBox* CheckBoxCapResponse = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* ComboBoxType = nullptr;
    QToolButton* SpinButtonComboBoxUp = nullptr;
    QToolButton* SpinButtonComboBoxDown = nullptr;
    QLabel* Label6 = nullptr;
    QRadioButton* LocalAxesRadioButton = nullptr;
    QRadioButton* GlobalAxesRadioButton = nullptr;
    QRadioButton* RedFactorsRadioButton = nullptr;
    QCheckBox* CheckBoxBarPlot = nullptr;
    QLineEdit* EditLenghtFactor = nullptr;
    QToolButton* SpinButtonLenghtFactorUp = nullptr;
    QToolButton* SpinButtonLenghtFactorDown = nullptr;
    QLineEdit* EditWidthFactor = nullptr;
    QToolButton* SpinButtonWidthFactorUp = nullptr;
    QToolButton* SpinButtonWidthFactorDown = nullptr;
    QCheckBox* CheckBoxValues = nullptr;
    QCheckBox* CheckBoxOnlyMaximums = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButtonAllPiles = nullptr;
    QRadioButton* RadioButtonViewPiles = nullptr;
    QRadioButton* RadioButtonSelectedPiles = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* CheckBoxPileNumbers = nullptr;
    QPushButton* Button3 = nullptr;

    // The handlers.
    void CheckBoxCapResponseClick();
    void ComboBoxTypeChange();
    void AxesClick(int local);
    void CheckBoxBarPlotClick();
    void EditLenghtFactorChange(const QString& text);
    void EditWidthFactorChange(const QString& text);
    void SpinFactorClick(QLineEdit& field, double factor, bool up);
    void CheckBoxValuesClick();
    void CheckBoxOnlyMaximumsClick();
    void FilterClick(int filter);
    void CheckBoxPileNumbersClick();
    // Down selects the next item, up the previous; nothing at either end.
    void SpinButtonComboBoxClick(bool up);

    // The list rebuilt for the axes checked, with the view's quantity limited
    // to it, selected and stored back in the view.
    void UpdateComboBox();
    void SetMaxMinLabels();
    void WriteLabelUnits();

private:
    void BuildControls();
    int Axes() const;
    int Filter() const;
    // The quantity index within the present list.
    int WithinList(int index) const;
    void FillList(int index);
    void EnableControls();
    void EnableFactors();
    // The number of a factor field; false when it is empty or the window is
    // loading it.
    bool FactorOf(const QString& text, double& value) const;

    double fLengthFactor = 2.0;
    double fWidthFactor = 0.2;
    int fIndex = 1;
};
