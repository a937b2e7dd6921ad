/*
 * Draws one curve and one marked point against a single shared pair of value axes. The constructor
 * builds and attaches everything once; Show then only swaps the data and refits the axes to it.
 */
#include "view3d/ui/AxialDemandChart.h"

#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>

TAxialDemandChart::TAxialDemandChart()
    : fBottom(new QValueAxis(this)), fLeft(new QValueAxis(this)), fCurve(new QLineSeries(this)),
      fPoint(new QScatterSeries(this)) {
    QChart* c = chart();
    c->setTitle(QStringLiteral("Pile Axial Demand"));
    c->legend()->hide();
    fLeft->setReverse(true);
    fBottom->setLabelFormat(QStringLiteral("%g"));
    fLeft->setLabelFormat(QStringLiteral("%g"));
    c->addAxis(fBottom, Qt::AlignBottom);
    c->addAxis(fLeft, Qt::AlignLeft);
    fCurve->setObjectName(QStringLiteral("LineSeries32"));
    fCurve->setColor(Qt::red);
    fPoint->setObjectName(QStringLiteral("Series1"));
    fPoint->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    fPoint->setMarkerSize(3);
    fPoint->setColor(QColor(128, 64, 64));
    fPoint->setBorderColor(QColor(128, 0, 0));
    // Qt ties a series to an axis only when both already belong to the chart, so the axes are
    // added above and addSeries comes before attachAxis.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{fCurve, fPoint}) {
        c->addSeries(series);
        series->attachAxis(fBottom);
        series->attachAxis(fLeft);
    }
}

void TAxialDemandChart::SetTitles(const QString& bottom, const QString& left) {
    fBottom->setTitleText(bottom);
    fLeft->setTitleText(left);
}

void TAxialDemandChart::Show(const QList<QPointF>& curve, const QList<QPointF>& point) {
    fCurve->replace(curve);
    fPoint->replace(point);
    FitAxes();
}

void TAxialDemandChart::FitAxes() {
    QList<QPointF> all = fCurve->points();
    all.append(fPoint->points());
    // With no points all.front() below would be invalid, so both axes get a plain range of 0 to 1.
    if (all.isEmpty()) {
        fBottom->setRange(0, 1);
        fLeft->setRange(0, 1);
        return;
    }
    // Values from 0 to 200 get a margin of 10 and so a range of -10 to 210. A lone 40 gives 36 to
    // 44, and a lone 0 gives -0.1 to 0.1.
    const auto span = [&](auto coordinate, QValueAxis& axis) {
        double low = coordinate(all.front());
        double high = low;
        for (const QPointF& p : all) {
            low = std::min(low, coordinate(p));
            high = std::max(high, coordinate(p));
        }
        // A single value still gets a range around it.
        const double pad = high > low ? 0.05 * (high - low) : std::max(std::abs(low), 1.0) * 0.1;
        axis.setRange(low - pad, high + pad);
    };
    span([](const QPointF& p) { return p.x(); }, *fBottom);
    span([](const QPointF& p) { return p.y(); }, *fLeft);
}
