#pragma once

#include "view3d/PileHeadValues.h"
#include "view3d/ui/ToolWindow.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QRadioButton;
class QScatterSeries;
class QTableWidget;
class QToolButton;
class TAxialDemandChart;
class TDataEdit;

// The pile top results window: the head values of one pile in its local or
// in global axes with the pile's axial demand, or the rigid cap's response
// moved to a point and its flexibility and stiffness matrices. It writes the
// view's highlighted pile and follows the pile picked in the view.
class TPileTopResults : public TToolWindow {
    Q_OBJECT
public:
    TPileTopResults();

    void FormActivate() override;
    void UpdateWindows() override;
    void ShowAxialDemandWindow();
    void ShowAxialDemandWindows();
    void PlotAxialDemand();

    // 0-based row of the pile shown, -1 none.
    int PileTopIndex() const { return fPileTopIndex; }
    int PileTopCount() const { return fPileTopCount; }

    // The twelve value fields: displacements, rotations, forces, moments.
    std::array<TDataEdit*, 12> ValueFields() const;

    // The controls, by the names the tests find them under.
    QCheckBox* CapResultsCheckBox = nullptr;
    QWidget* Panel3 = nullptr;
    // The pile number field, "EditHighlightPile".
    QLineEdit* PileNumberField = nullptr;
    QToolButton* SpinButtonHighlightPileUp = nullptr;
    QToolButton* SpinButtonHighlightPileDown = nullptr;
    QLabel* Label14 = nullptr;
    QRadioButton* LocalAxesRadioButton = nullptr;
    QRadioButton* GlobalAxesRadioButton = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    TDataEdit* CoordX = nullptr;
    TDataEdit* CoordY = nullptr;
    TDataEdit* CoordZ = nullptr;
    QPushButton* Button1 = nullptr;
    QGroupBox* Displacements = nullptr;
    TDataEdit* DispX = nullptr;
    TDataEdit* DispY = nullptr;
    TDataEdit* DispZ = nullptr;
    TDataEdit* RotatX = nullptr;
    TDataEdit* RotatY = nullptr;
    TDataEdit* RotatZ = nullptr;
    QGroupBox* Reactions = nullptr;
    TDataEdit* ForceX = nullptr;
    TDataEdit* ForceY = nullptr;
    TDataEdit* ForceZ = nullptr;
    TDataEdit* MomentX = nullptr;
    TDataEdit* MomentY = nullptr;
    TDataEdit* MomentZ = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    TAxialDemandChart* ChartAxialDemand = nullptr;
    QLineSeries* LineSeries32 = nullptr;
    QScatterSeries* Series1 = nullptr;
    // Why the chart draws no curve.
    QLabel* LabelAxialDemand = nullptr;
    QCheckBox* CheckBoxAxialDemand = nullptr;
    // Why the window shows no values.
    QLabel* LabelResults = nullptr;
    QPushButton* Button3 = nullptr;

    // The handlers.
    void EditHighlightPileChange(const QString& text);
    void SpinButtonHighlightPileUpDownClick(bool UpClick);
    void CoordChange(const QString& text);
    void Button1Click();

protected:
    void EditHighlightPile(const QString& text) override;

private:
    void BuildControls();
    QWidget* BuildPilePanel();
    QWidget* BuildCapPanel();
    QWidget* BuildCoordinates();
    QWidget* BuildValueGroups();
    QWidget* BuildMatrixPanel();
    QWidget* BuildChart();
    void SetFieldUnits();
    void SetVisibility(bool shown);
    void ShowValues(const TTopFields& values);
    void ShowCoordinate(TDataEdit& field, std::optional<double> value);
    void ShowCaptions(TTopResultsView view);
    void PointTransfer(bool shown);
    void MatrixView(bool shown);
    void PileView(bool shown);
    // The point typed, in the cap's length units; empty when a coordinate
    // cannot be evaluated, which is reported once for each text.
    std::optional<std::array<double, 3>> CapPoint();
    void EnablePileChoice(bool enabled);
    void Refit();

    int fPileTopIndex = -1;
    int fPileTopCount = 0;
    int fPileTopGlobalAxes = 0;
    // The values shown, for the chart's point.
    TTopFields fShown;
    // The coordinate texts last reported as not evaluable.
    std::array<QString, 3> fReportedCoordinates;
};
