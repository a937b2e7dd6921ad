#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QtCharts/QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The chart of a pile's axial demand: its axial load-displacement curve as
// a red line and the pile's axial force and displacement as one square
// point, the displacement growing downwards.
class TAxialDemandChart : public QChartView {
    Q_OBJECT
public:
    TAxialDemandChart();

    void SetTitles(const QString& bottom, const QString& left);
    // The curve and the point replace what the chart shows; the axes span
    // both.
    void Show(const QList<QPointF>& curve, const QList<QPointF>& point);

    QLineSeries* Curve() const { return fCurve; }
    QScatterSeries* Point() const { return fPoint; }

private:
    void FitAxes();

    QValueAxis* fBottom;
    QValueAxis* fLeft;
    QLineSeries* fCurve;
    QScatterSeries* fPoint;
};
