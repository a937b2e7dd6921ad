/*
 * Draws the preview curves on one shared pair of axes and reuses the line series between previews.
 * Show calls ShowEmpty to set the titles and hide the old curves, brings the pool fSeries to the
 * number of curves, refills and reactivates each series, then fits the axes. ShowEmpty alone keeps
 * the pool, its points and the axis ranges.
 */
#include "exchange/ui/CurvePreviewChart.h"

#include "platform/ui/QtText.h"

#include <QList>
#include <QPointF>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

TCurvePreviewChart::TCurvePreviewChart(QWidget* parent)
    : QChartView(parent), fBottom(new QValueAxis(this)), fLeft(new QValueAxis(this)) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(560, 420);
    QChart* c = chart();
    c->addAxis(fBottom, Qt::AlignBottom);
    c->addAxis(fLeft, Qt::AlignLeft);
    c->legend()->setAlignment(Qt::AlignRight);
    // Curvatures are small numbers: the shortest form, not two decimals.
    fBottom->setLabelFormat(QStringLiteral("%g"));
    fLeft->setLabelFormat(QStringLiteral("%g"));
}

void TCurvePreviewChart::SetTitles(const TSinglePileImport::TPreview& preview) {
    chart()->setTitle(ToQString(preview.Title));
    fBottom->setTitleText(ToQString(preview.BottomTitle));
    fLeft->setTitleText(ToQString(preview.LeftTitle));
}

// The legend markers follow the line, so an inactive curve has no legend entry. The line's
// visibility is the only record of the state, and SeriesActive reads it back.
void TCurvePreviewChart::SetActive(QLineSeries& series, bool active) {
    series.setVisible(active);
    for (QLegendMarker* marker : chart()->legend()->markers(&series))
        marker->setVisible(active);
}

bool TCurvePreviewChart::SeriesActive(int i) const {
    return Series(i)->isVisible();
}

QString TCurvePreviewChart::BottomTitle() const {
    return fBottom->titleText();
}

QString TCurvePreviewChart::LeftTitle() const {
    return fLeft->titleText();
}

void TCurvePreviewChart::ShowEmpty(const TSinglePileImport::TPreview& titles) {
    SetTitles(titles);
    for (QLineSeries* series : fSeries)
        SetActive(*series, false);
}

void TCurvePreviewChart::Show(const TSinglePileImport::TPreview& preview) {
    ShowEmpty(preview);
    const std::size_t n = preview.Series.size();
    while (fSeries.size() > n) {
        QLineSeries* last = fSeries.back();
        fSeries.pop_back();
        // removeSeries hands ownership back, so the series is deleted here; it has already left
        // the pool, where no dangling pointer may stay.
        chart()->removeSeries(last);
        delete last;
    }
    while (fSeries.size() < n) {
        auto* series = new QLineSeries(this);
        // The series must be in the chart before attachAxis, which joins only a series and an axis
        // of the same chart.
        chart()->addSeries(series);
        series->attachAxis(fBottom);
        series->attachAxis(fLeft);
        fSeries.push_back(series);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const TSinglePileImport::TPreviewSeries& curve = preview.Series[i];
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(curve.X.size()));
        // Stops at the shorter list: 5 X values with 4 Y values give 4 points.
        for (std::size_t p = 0; p < curve.X.size() && p < curve.Y.size(); ++p)
            points.append(QPointF(curve.X[p], curve.Y[p]));
        QLineSeries& series = *fSeries[i];
        series.setName(ToQString(curve.Title));
        series.replace(points);
        SetActive(series, true);
    }
    FitAxes(preview);
}

void TCurvePreviewChart::FitAxes(const TSinglePileImport::TPreview& preview) {
    // The limits start inverted so that the first value replaces both. With no values low stays
    // above high, which range below turns into an axis from 0 to 1.
    double lowX = std::numeric_limits<double>::max(), highX = std::numeric_limits<double>::lowest();
    double lowY = lowX, highY = highX;
    for (const TSinglePileImport::TPreviewSeries& curve : preview.Series) {
        for (double x : curve.X) {
            lowX = std::min(lowX, x);
            highX = std::max(highX, x);
        }
        for (double y : curve.Y) {
            lowY = std::min(lowY, y);
            highY = std::max(highY, y);
        }
    }
    auto range = [](QValueAxis& axis, double low, double high) {
        if (low > high)
            low = 0, high = 1;
        // Equal limits would give an axis of no length: 5 becomes 0 to 10, -2 becomes -4 to 0, and
        // 0 becomes -1 to 1.
        if (low == high) {
            const double margin = low == 0 ? 1 : std::abs(low);
            low -= margin;
            high += margin;
        }
        axis.setRange(low, high);
        axis.applyNiceNumbers();
    };
    range(*fBottom, lowX, highX);
    range(*fLeft, lowY, highY);
}
