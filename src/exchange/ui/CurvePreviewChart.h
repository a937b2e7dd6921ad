#pragma once

#include "exchange/SinglePileImport.h"

#include <QtCharts/QChartView>
#include <vector>

class QLineSeries;
class QValueAxis;

// The preview of the curves read from a single-pile report: a pool of line
// series, as many kept as the last preview showed, each drawn with the
// chart's colours and listed in the legend by its title.
class TCurvePreviewChart : public QChartView {
    Q_OBJECT
public:
    explicit TCurvePreviewChart(QWidget* parent = nullptr);

    // The titles, every series set inactive.
    void ShowEmpty(const TSinglePileImport::TPreview& titles);
    // The preview's titles and one active series per curve.
    void Show(const TSinglePileImport::TPreview& preview);

    int SeriesCount() const { return static_cast<int>(fSeries.size()); }
    QLineSeries* Series(int i) const { return fSeries[static_cast<std::size_t>(i)]; }
    bool SeriesActive(int i) const;
    QString BottomTitle() const;
    QString LeftTitle() const;

private:
    void SetTitles(const TSinglePileImport::TPreview& preview);
    void SetActive(QLineSeries& series, bool active);
    // The axes span every point shown.
    void FitAxes(const TSinglePileImport::TPreview& preview);

    std::vector<QLineSeries*> fSeries;
    QValueAxis* fBottom;
    QValueAxis* fLeft;
};
