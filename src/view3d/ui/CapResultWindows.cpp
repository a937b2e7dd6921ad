/*
 * Adapts the shared result window to plates and to beams: each class passes a definition to the
 * base and answers its virtual methods from the cap mesh, the field rules and the view. The beam
 * window adds the position of the point and an optional chart of one component along the beam. Its
 * refresh path runs from the base's UpdateWindows through Refreshed and ShowWindowsPlot to
 * UpdateChartPLot, so the chart follows the item, point and type. The chart reads its values
 * straight from the view and takes its left title from the base's field labels, which must be
 * captioned first.
 */
#include "view3d/ui/CapResultWindows.h"

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/ui/WindowPlacement.h"
#include "section/AxisLabelFormat.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The base window holds a reference to this definition, which therefore has to live as long as the
// program. The view numbers the two plate types 2 and 3.
const TCapResultWindowDef kPlateWindow = {
    "DlgPlateResults",
    "Results at Plates",
    "Plate Number:",
    "Integration Point:",
    "Show Plate Numbers",
    {"Slab Forces", "Slab Stresses"},
    2,
    435,
    298,
    &T3DViewRecord::CapPlateResultsExists,
    &T3DViewRecord::ShowPileCapElemnNumbers,
    &T3DViewRecord::CapContourType,
    &TViewSelection::i_highlightFEMelem,
    &TViewSelection::i_highlightIPnumber,
};

// The beam types are numbered from 0, so the id of a type button and the view's number are the
// same here.
const TCapResultWindowDef kBeamWindow = {
    "DlgBeamResults",
    "Results at Beams",
    "Beam Number:",
    "Point:",
    "Show Beam Numbers",
    {"Beam Forces", "Beam Displacements"},
    0,
    435,
    336,
    &T3DViewRecord::CapBeamResultsExists,
    &T3DViewRecord::ShowPileCapBeamNumbers,
    &T3DViewRecord::BeamContourType,
    &TViewSelection::i_highlightFEMBeam,
    &TViewSelection::i_highlightIPbeam,
};

// The chart's width beside the fields while the plot is on.
constexpr int kPlotClientWidth = 733;

bool SI() {
    return GroupData && GroupData->SIUnits();
}

// The axis's labels at round ticks over the values, in the format.
void SetAxis(QCategoryAxis& axis, double low, double high, std::string_view format) {
    // Old labels have to go first: the axis ignores an appended label it already has, and a value
    // that is not above the last one. The loop runs over a copy of the list, so removing is
    // possible.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    // At least one tick is needed, because the first and last set the range. The range thus ends
    // on ticks and not on the raw limits.
    const std::vector<double> ticks = RoundAxisTicks(low, high);
    axis.setRange(ticks.front(), ticks.back());
    axis.setStartValue(ticks.front());
    for (double tick : ticks) {
        // The axis keys its labels by text: equal texts are told apart by blanks.
        QString label = QString::fromStdString(FormatAxisValue(tick, format));
        // If ticks 0.001 and 0.002 both came out as "0.00", the second would be added as "0.00"
        // with one blank.
        while (axis.categoriesLabels().contains(label))
            label += QLatin1Char(' ');
        axis.append(label, tick);
    }
}

} // namespace

TDlgPlateResults::TDlgPlateResults() : TCapResultWindow(kPlateWindow) {
    FitAndPlace({kPlateWindow.ClientWidth, kPlateWindow.ClientHeight}, std::nullopt);
}

TCapItems TDlgPlateResults::Items() const {
    return CapPlates(CapModel().Mesh());
}

std::array<TCapResultField, 6> TDlgPlateResults::FieldTexts(int type) const {
    return PlateResultFields(type, ModelResultUnits());
}

double TDlgPlateResults::Value(const TDlg3DView& view, int type, int k, int index, int j) const {
    return view.GetCapElemContourValue(type, k, index, j);
}

bool TDlgPlateResults::ResultsShown() const {
    return CapPlateResultsShown();
}

int TDlgPlateResults::TypeOfView(int viewType) const {
    return PlateResultType(viewType);
}

// BuildPlot needs the layouts made by the base constructor. The window gets its size in
// ShowWindowsPlot before it is placed, so the placement works with the fitted size.
TDlgBeamResults::TDlgBeamResults() : TCapResultWindow(kBeamWindow) {
    BuildPlot();
    ShowWindowsPlot();
    PlaceOverMainWindow(*this);
    KeepInsideMainWindow(*this);
}

void TDlgBeamResults::BuildPlot() {
    Label1 = Named("Label1", new QLabel);
    BelowPoint()->addWidget(Label1);
    CheckBoxPLot = Named("CheckBoxPLot", new QCheckBox(QStringLiteral("Plot Variable Along Length")));
    BelowPoint()->addWidget(CheckBoxPLot);
    Label2 = Named("Label2", new QLabel(QStringLiteral("Select variable to plot along length")));
    BelowPoint()->addWidget(Label2);
    const char* names[6] = {"RadioButtonDispX", "RadioButtonDispY", "RadioButtonDispZ",
                            "RadioButtonRotX",  "RadioButtonRotY",  "RadioButtonRotZ"};
    BesideFields()->addSpacing(8);
    for (std::size_t k = 0; k < 6; ++k) {
        PlotButtons[k] = Named(names[k], new QRadioButton(QStringLiteral("  ")));
        BesideFields()->addWidget(PlotButtons[k], 1);
        // The buttons share one parent, which makes them exclusive without a group. Of the two
        // signals a change causes, the one for the button switched on redraws the chart.
        connect(PlotButtons[k], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                UpdateChartPLot();
        });
    }

    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Beam Results"));
    chart->legend()->hide();
    LineSeries32 = new QLineSeries;
    LineSeries32->setColor(Qt::red);
    Series1 = new QScatterSeries;
    Series1->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    Series1->setMarkerSize(6);
    Series1->setBorderColor(QColor(128, 0, 0));
    chart->addSeries(LineSeries32);
    chart->addSeries(Series1);
    fBottom = new QCategoryAxis;
    fLeft = new QCategoryAxis;
    for (QCategoryAxis* axis : {fBottom, fLeft}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setGridLineVisible(true);
    }
    chart->addAxis(fBottom, Qt::AlignBottom);
    chart->addAxis(fLeft, Qt::AlignLeft);
    // Qt attaches a series to an axis only after both have been added to the chart.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{LineSeries32, Series1}) {
        series->attachAxis(fBottom);
        series->attachAxis(fLeft);
    }
    ChartSectionCut = Named("ChartSectionCut", new QChartView(chart));
    ChartSectionCut->setMinimumWidth(290);
    Right()->addWidget(ChartSectionCut, 1);
    connect(CheckBoxPLot, &QCheckBox::toggled, this, [this] { ShowWindowsPlot(); });
    // Checked last, because the toggle runs UpdateChartPLot, which uses the series, axes and chart
    // view made above.
    PlotButtons[0]->setChecked(true);
}

TCapItems TDlgBeamResults::Items() const {
    return CapBeams(CapModel().Mesh());
}

std::array<TCapResultField, 6> TDlgBeamResults::FieldTexts(int type) const {
    return BeamResultFields(type, ModelResultUnits());
}

double TDlgBeamResults::Value(const TDlg3DView& view, int type, int k, int index, int j) const {
    return view.GetCapBeamContourValue(type, k, index, j);
}

bool TDlgBeamResults::ResultsShown() const {
    return BeamResultsShown();
}

int TDlgBeamResults::TypeOfView(int viewType) const {
    // Types outside the two are limited to the nearest: 5 becomes 1 and -1 becomes 0.
    return std::clamp(viewType, 0, 1);
}

// The position goes through the same selection as the values, so with "Average" chosen it is the
// mean position of the nine points.
void TDlgBeamResults::Refreshed(const TDlg3DView& view) {
    const double position =
        NinePointValue([&](int j) { return view.CapBeamPosX(CurrentIndex(), j); }, ResultPoint());
    Label1->setText(QString::fromStdString(BeamPositionText(position, SI())));
    ShowWindowsPlot();
}

void TDlgBeamResults::ShowWindowsPlot() {
    const bool on = CheckBoxPLot->isChecked();
    Label2->setVisible(on);
    for (QRadioButton* button : PlotButtons)
        button->setVisible(on);
    ChartSectionCut->setVisible(on);
    // The minimum size changes before the fit, so that the window is fitted for the wide or the
    // narrow form.
    setMinimumSize(on ? kPlotClientWidth : kBeamWindow.ClientWidth, kBeamWindow.ClientHeight);
    FitToContents(*this);
    // The chart is filled even while it is hidden, so it is current when it is switched on.
    UpdateChartPLot();
}

// Looks from the last button down to the second; with none of them checked the answer is component
// 0.
int TDlgBeamResults::PlottedComponent() const {
    for (int k = 5; k > 0; --k)
        if (PlotButtons[static_cast<std::size_t>(k)]->isChecked())
            return k;
    return 0;
}

void TDlgBeamResults::UpdateChartPLot() {
    const TDlg3DView* view = View();
    if (!view)
        return;
    const int v = PlottedComponent();
    LineSeries32->clear();
    Series1->clear();
    // The title is copied from the field's label, so SetCaptions has to run before this after a
    // change of type.
    fLeft->setTitleText(Fields[static_cast<std::size_t>(v)]->EditLabel()->text());
    fBottom->setTitleText(QString::fromStdString(BeamChartBottomTitle(SI())));
    const std::string none = NoSceneResultsText(ResultsShown());
    ChartSectionCut->chart()->setTitle(none.empty() ? QStringLiteral("Beam Results")
                                                    : QString::fromStdString(none));
    // Without results these zeros remain, the series stay empty and both axes are still labelled.
    double largest = 0.0;
    double xLow = 0.0, xHigh = 0.0, yLow = 0.0, yHigh = 0.0;
    if (none.empty()) {
        QList<QPointF> points;
        for (int j = 0; j < 9; ++j)
            points.append({view->CapBeamPosX(CurrentIndex(), j),
                           view->GetCapBeamContourValue(ResultType(), v, CurrentIndex(), j)});
        LineSeries32->replace(points);
        // Point 3 is the element at index 2. For the average, the marker stands at the mean of the
        // positions and the mean of the values, which need not lie on the line.
        const QPointF mean = ResultPoint() > 0
                                 ? points[ResultPoint() - 1]
                                 : QPointF(NinePointValue([&](int j) { return points[j].x(); }, 0),
                                           NinePointValue([&](int j) { return points[j].y(); }, 0));
        Series1->append(mean);
        // The ranges start from the first point and not from 0; otherwise values from 40 to 50
        // would get an axis range beginning at 0.
        xLow = xHigh = points.front().x();
        yLow = yHigh = points.front().y();
        for (const QPointF& p : points) {
            // The format follows the largest magnitude: values from -12 to 5 give 12.
            largest = std::max(largest, std::abs(p.y()));
            xLow = std::min(xLow, p.x());
            xHigh = std::max(xHigh, p.x());
            yLow = std::min(yLow, p.y());
            yHigh = std::max(yHigh, p.y());
        }
    }
    fLeftFormat = BeamChartAxisFormat(largest);
    SetAxis(*fBottom, xLow, xHigh, AxisFormat::Curvature);
    SetAxis(*fLeft, yLow, yHigh, fLeftFormat);
}
