#pragma once

#include <QtCharts/QChartView>
#include <vector>

struct TDiagramChart;
struct TChartAxis;
class QLineSeries;
class QCategoryAxis;

// One chart of the moment-curvature diagram window drawn from its data: line
// series coloured by their position, value labels in the chart's formats, a
// legend at the bottom listing the series that hold a curve. A series can be
// hidden and shown again without redrawing.
class TDiagramChartView : public QChartView {
    Q_OBJECT
public:
    enum class TStyle { Lines, Points }; // Points: the interaction diagram
    explicit TDiagramChartView(TStyle style, QWidget* parent = nullptr);

    void Draw(const TDiagramChart& data);
    int SeriesCount() const { return int(fSeries.size()); }
    QLineSeries* Series(int i) const;
    void SetSeriesShown(int i, bool shown);
    bool SeriesShown(int i) const;
    // The labels of an axis: bottom (true) or left, in order.
    QStringList AxisLabels(bool bottom) const;

private:
    void SetAxis(QCategoryAxis& axis, const TChartAxis& data, double low, double high);
    void ShowLegendEntry(int i);

    TStyle fStyle;
    std::vector<QLineSeries*> fSeries;
    std::vector<bool> fListed; // the series has a curve to list
    QCategoryAxis* fBottom = nullptr;
    QCategoryAxis* fLeft = nullptr;
};

// The colour of series i of a curve chart.
QColor DiagramSeriesColour(int i);
