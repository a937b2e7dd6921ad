/*
 * Draws one chart from a TDiagramChart. Draw discards the old curves, builds a series for each
 * entry while tracking the range of all points, then fits both axes to that range. fSeries and
 * fListed run parallel to the data, so that callers address a curve by its position. New series
 * start visible, so a caller that keeps curves hidden has to apply SetSeriesShown again after each
 * Draw.
 */
#include "section/ui/DiagramChartView.h"

#include "platform/ui/QtText.h"
#include "section/AxisLabelFormat.h"
#include "section/MCDiagrams.h"

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <algorithm>
#include <limits>

// Red, green, yellow, blue, white, gray, fuchsia, teal, navy, maroon, lime,
// olive, purple, silver, aqua, black; red for the rest.
QColor DiagramSeriesColour(int i) {
    static const QRgb colours[] = {0xff0000, 0x008000, 0xffff00, 0x0000ff, 0xffffff, 0x808080,
                                   0xff00ff, 0x008080, 0x000080, 0x800000, 0x00ff00, 0x808000,
                                   0x800080, 0xc0c0c0, 0x00ffff, 0x000000};
    // The colours do not repeat in a cycle: series 15 is black, and series 16 and later are red,
    // as is a negative number.
    return QColor(i >= 0 && i < int(std::size(colours)) ? colours[i] : colours[0]);
}

TDiagramChartView::TDiagramChartView(TStyle style, QWidget* parent)
    : QChartView(parent), fStyle(style) {
    auto* chart = new QChart();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // A light ground, on which the white and yellow curves show.
    chart->setPlotAreaBackgroundBrush(QColor(236, 236, 236));
    chart->setPlotAreaBackgroundVisible(true);
    // Both axes are made once and outlive the series; Draw only changes their labels and range.
    fBottom = new QCategoryAxis(chart);
    fLeft = new QCategoryAxis(chart);
    // A category axis centres each label between two limits by default; this puts the label at the
    // tick itself.
    for (QCategoryAxis* axis : {fBottom, fLeft})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(fBottom, Qt::AlignBottom);
    chart->addAxis(fLeft, Qt::AlignLeft);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
}

QLineSeries* TDiagramChartView::Series(int i) const {
    return i >= 0 && i < SeriesCount() ? fSeries[std::size_t(i)] : nullptr;
}

void TDiagramChartView::Draw(const TDiagramChart& data) {
    QChart& c = *chart();
    // This deletes the series objects, so the pointers in fSeries must be dropped right after it.
    c.removeAllSeries();
    fSeries.clear();
    fListed.clear();
    c.setTitle(ToQString(data.Title));
    c.legend()->setVisible(data.Legend);
    // The limits start inverted so that the first point replaces both. If they are still inverted
    // after the loop, there was no point at all.
    double xLow = std::numeric_limits<double>::max(), xHigh = -xLow;
    double yLow = xLow, yHigh = -xLow;
    for (std::size_t i = 0; i < data.Series.size(); ++i) {
        const TChartSeries& d = data.Series[i];
        auto* series = new QLineSeries(&c);
        series->setName(ToQString(d.Title));
        QList<QPointF> points;
        points.reserve(qsizetype(d.Points.size()));
        for (const TChartPoint& p : d.Points) {
            points.append(QPointF(p.X, p.Y));
            xLow = std::min(xLow, p.X);
            xHigh = std::max(xHigh, p.X);
            yLow = std::min(yLow, p.Y);
            yHigh = std::max(yHigh, p.Y);
        }
        series->replace(points);
        QPen pen(DiagramSeriesColour(int(i)));
        pen.setWidth(fStyle == TStyle::Points ? 1 : 2);
        series->setPen(pen);
        if (fStyle == TStyle::Points) {
            series->setPointsVisible(true);
            series->setMarkerSize(6); // circles of size 3 about their point
        }
        // The series has to be in the chart before an axis can be attached to it and before the
        // legend has a marker for it.
        c.addSeries(series);
        series->attachAxis(fBottom);
        series->attachAxis(fLeft);
        fSeries.push_back(series);
        fListed.push_back(d.InLegend && !d.Points.empty());
        // Needs the entries just added to fSeries and fListed, so it comes after both.
        ShowLegendEntry(int(i));
    }
    if (xLow > xHigh)
        xLow = xHigh = yLow = yHigh = 0;
    SetAxis(*fBottom, data.Bottom, xLow, xHigh);
    SetAxis(*fLeft, data.Left, yLow, yHigh);
}

void TDiagramChartView::SetAxis(QCategoryAxis& axis, const TChartAxis& data, double low,
                                double high) {
    axis.setTitleText(ToQString(data.Title));
    // categoriesLabels returns a copy, so removing labels inside the loop does not disturb it.
    // Labels left over would clash with the new ones, since the axis refuses a text it already
    // holds.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    const std::vector<double> ticks = RoundAxisTicks(low, high);
    // Reads the first and last tick, so RoundAxisTicks has to give at least one.
    axis.setRange(ticks.front(), ticks.back());
    axis.setStartValue(ticks.front());
    const std::string format = data.Format.empty() ? std::string(AxisFormat::Plain) : data.Format;
    for (double tick : ticks) {
        // The axis keys its labels by text: equal texts are told apart by blanks.
        QString label = ToQString(FormatAxisValue(tick, format));
        // If three ticks all read 0.00, the second gets one blank and the third two; without them
        // the axis would drop both ticks.
        while (axis.categoriesLabels().contains(label))
            label += QLatin1Char(' ');
        axis.append(label, tick);
    }
}

void TDiagramChartView::ShowLegendEntry(int i) {
    QLineSeries* series = Series(i);
    if (!series)
        return;
    // An entry needs both a curve to list and a visible series, so showing a series again does not
    // list one without points.
    for (QLegendMarker* marker : chart()->legend()->markers(series))
        marker->setVisible(fListed[std::size_t(i)] && series->isVisible());
}

void TDiagramChartView::SetSeriesShown(int i, bool shown) {
    if (QLineSeries* series = Series(i)) {
        // The visibility is set first because ShowLegendEntry reads it back from the series.
        series->setVisible(shown);
        ShowLegendEntry(i);
    }
}

bool TDiagramChartView::SeriesShown(int i) const {
    const QLineSeries* series = Series(i);
    return series && series->isVisible();
}

QStringList TDiagramChartView::AxisLabels(bool bottom) const {
    return (bottom ? fBottom : fLeft)->categoriesLabels();
}
