#pragma once

#include "view3d/SectionCutPlot.h"
#include "view3d/ui/ToolWindow.h"

class QButtonGroup;
class QCategoryAxis;
class QChartView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QSlider;
class QToolButton;
class QValueAxis;
class TDataEdit;

// The "Section Cut Plot at Flexible Cap" window: a cut line across the
// flexible cap in plan, the cap result quantity charted along it, and a
// position on it whose value the window shows and the view marks.
class TDlgCapSectionCut : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 907;
    static constexpr int ClientHeight = 508;

    TDlgCapSectionCut();
    void FormActivate() override;

    TDataEdit* StartYDataEdit = nullptr;
    TDataEdit* StartZDataEdit = nullptr;
    TDataEdit* EndYDataEdit = nullptr;
    TDataEdit* EndZDataEdit = nullptr;
    TDataEdit* NumberDataEdit = nullptr;
    QPushButton* ApplyButton = nullptr;
    QGroupBox* TypeRadioGroup = nullptr;
    QButtonGroup* TypeButtons = nullptr;
    QComboBox* ComboBoxContourPlot = nullptr;
    QToolButton* SpinButtonComboBoxUp = nullptr;
    QToolButton* SpinButtonComboBoxDown = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* InterRadioGroup = nullptr;
    QButtonGroup* InterButtons = nullptr;
    QComboBox* LineColorComboBox = nullptr;
    QCheckBox* GridXCheckBox = nullptr;
    QCheckBox* GridYCheckBox = nullptr;
    QPushButton* Button3 = nullptr;
    QChartView* ChartSectionCut = nullptr;
    QLabel* Label24 = nullptr;
    QSlider* TrackBarIncr = nullptr;
    QLabel* Label14 = nullptr;
    TDataEdit* PosDataEdit = nullptr;
    TDataEdit* ValueDataEdit = nullptr;

    // The chart: the station values (series 0) and the marker (series 1).
    QLineSeries* StationSeries = nullptr;
    QScatterSeries* MarkerSeries = nullptr;
    QValueAxis* DistanceAxis = nullptr;
    QCategoryAxis* ValueAxis = nullptr;

    // The handlers.
    void ApplyButtonClick();
    void TypeRadioGroupClick();
    void ComboBoxContourPlotChange();
    void InterRadioGroupClick();
    void SpinButtonComboBoxClick(bool up);
    void LineColorComboBoxChange();
    void GridCheckBoxClick();
    void TrackBarIncrChange(int position);
    void PosDataEditChange(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildGeometry();
    QWidget* BuildQuantity();
    QWidget* BuildPlotOptions();
    QWidget* BuildChart();
    void GeometryChange(TDataEdit& field, void (TSectionCutEdit::*set)(double));
    void NumberDataEditChange(const QString& text);
    void FillQuantityList();
    void WriteLabelUnits();
    void QuantityChanged();
    // GetSectionCutValues and the chart drawn anew.
    void RefreshChart();
    void UpdateChart();
    void UpdateChart2(double s, bool fromSlider);
    void SetValueAxis(double low, double high, double largest);
    void ShowGrids();
    void ShowLineColour();

    TSectionCutEdit fEdit;
    int fType = 0;
    int fInter = 1;
    int fIndex = 0;
    int fLineColour = 0;
    bool fHorGrid = true;
    bool fVertGrid = true;
    // The slider is being moved by the position: its handler stays out.
    bool fSliderFollows = false;
};
