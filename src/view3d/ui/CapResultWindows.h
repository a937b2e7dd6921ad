#pragma once

#include "view3d/ui/CapResultWindow.h"

#include <string>
#include <string_view>

class QCategoryAxis;
class QChart;
class QChartView;
class QLineSeries;
class QRadioButton;
class QScatterSeries;

// "Results at Plates": the slab forces or stresses of one plate of the
// flexible cap at one integration point, or their mean over the nine.
class TDlgPlateResults : public TCapResultWindow {
    Q_OBJECT
public:
    TDlgPlateResults();

protected:
    TCapItems Items() const override;
    std::array<TCapResultField, 6> FieldTexts(int type) const override;
    double Value(const TDlg3DView& view, int type, int k, int index, int j) const override;
    bool ResultsShown() const override;
    int TypeOfView(int viewType) const override;
};

// "Results at Beams": the forces or displacements of one cap beam at one of
// its nine points, or their mean, with the point's position; on request a
// chart of one quantity along the beam with the point marked.
class TDlgBeamResults : public TCapResultWindow {
    Q_OBJECT
public:
    TDlgBeamResults();

    QLabel* Label1 = nullptr;
    QCheckBox* CheckBoxPLot = nullptr;
    QLabel* Label2 = nullptr;
    // RadioButtonDispX ... RadioButtonRotZ, one beside each field.
    std::array<QRadioButton*, 6> PlotButtons{};
    QChartView* ChartSectionCut = nullptr;
    QLineSeries* LineSeries32 = nullptr;
    QScatterSeries* Series1 = nullptr;

    void ShowWindowsPlot();
    void UpdateChartPLot();
    // The left axis's number format last chosen.
    std::string_view LeftAxisFormat() const { return fLeftFormat; }
    QCategoryAxis* LeftAxis() const { return fLeft; }
    QCategoryAxis* BottomAxis() const { return fBottom; }

protected:
    TCapItems Items() const override;
    std::array<TCapResultField, 6> FieldTexts(int type) const override;
    double Value(const TDlg3DView& view, int type, int k, int index, int j) const override;
    bool ResultsShown() const override;
    int TypeOfView(int viewType) const override;
    void Refreshed(const TDlg3DView& view) override;

private:
    void BuildPlot();
    int PlottedComponent() const;

    std::string_view fLeftFormat;
    QCategoryAxis* fLeft = nullptr;
    QCategoryAxis* fBottom = nullptr;
};
