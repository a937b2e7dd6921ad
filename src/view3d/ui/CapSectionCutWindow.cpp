/*
 * Plots a contour quantity of the flexible cap along a straight cut line and marks the value at
 * one position on it. Edits of the line collect in fEdit and reach the view when Apply is pressed;
 * changes of quantity, interpolation, colour and grid take effect at once. The view does the
 * computing: GetSectionCut has to run after the line changes and before GetSectionCutValues, which
 * RefreshChart calls ahead of drawing. The position field and the slider drive each other through
 * UpdateChart2, and TBusy and fSliderFollows keep one from answering the other's update.
 */
#include "view3d/ui/CapSectionCutWindow.h"

#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "section/AxisLabelFormat.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/ContourFields.h"
#include "view3d/Dlg3DView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace {

// Kept as a constant because UpdateChart puts it back after a message about absent results has
// taken its place.
constexpr const char* kChartTitle = "Section Cut Plot";

// A numeric entry with its label in a grid row.
TDataEdit* Entry(QGridLayout& grid, int row, const char* name, const QString& caption,
                 const QString& units) {
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel;
    field->SetCaption(caption);
    field->SetUnitsString(units);
    field->SetEditLabel(label);
    // The grid's widget becomes the parent of the label and the field and deletes them with
    // itself.
    grid.addWidget(label, row, 0, Qt::AlignRight);
    grid.addWidget(field, row, 1);
    return field;
}

// The swatch of a line colour as the list shows it: the colour in a black
// outline.
QIcon Swatch(unsigned rgb) {
    QPixmap pixmap(42, 13);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A colour made from a QRgb ignores the alpha part, so the swatch is opaque whatever the upper
    // byte holds.
    painter.setBrush(QColor(QRgb(rgb)));
    // A one-pixel outline reaches one pixel past the rectangle's size, so 41 by 12 fills the
    // pixmap of 42 by 13.
    painter.drawRect(0, 0, 41, 12);
    return QIcon(pixmap);
}

// Gives 2 for SI units and 1 otherwise, also while there is no group data.
int Units() {
    return GroupData && GroupData->SIUnits() ? 2 : 1;
}

} // namespace

TDlgCapSectionCut::TDlgCapSectionCut()
    : TToolWindow("DlgCapSectionCut", QStringLiteral("Section Cut Plot at Flexible Cap"),
                  &T3DViewRecord::CapSectionCutExists) {
    BuildControls();
    // The colours keep their order in the list, because the list index is what the view stores as
    // the line colour.
    for (const TCutLineColour& colour : SectionCutLineColours())
        LineColorComboBox->addItem(Swatch(colour.Rgb), QString::fromLatin1(colour.Name));
    // The list is as wide as its longest item.
    for (const std::string& item : CapContourItems(3, false))
        ComboBoxContourPlot->addItem(ToQString(item));
    // Done after both lists are filled, since their contents decide their width. The quantities
    // are placeholders for that width; FormActivate replaces them with those of the current type.
    FitAndPlace({ClientWidth, ClientHeight}, std::nullopt);
}

// Builds the panels first and connects afterwards, so that the starting values set while building,
// such as the checked grid boxes, do not reach the handlers and the view.
void TDlgCapSectionCut::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QFrame;
    left->setFrameShape(QFrame::Box);
    auto* column = new QVBoxLayout(left);
    column->addWidget(BuildGeometry());
    column->addWidget(BuildQuantity());
    column->addWidget(BuildPlotOptions());
    column->addStretch();
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    Button3->setAutoDefault(false);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildChart(), 1);
    auto* below = new QHBoxLayout;
    Label24 = Named("Label24", new QLabel(QStringLiteral("0")));
    TrackBarIncr = Named("TrackBarIncr", new QSlider(Qt::Horizontal));
    // The slider has whole positions from 0 to 100 whatever the length of the cut;
    // SectionCutPosition and SectionCutSlider convert between them and distances.
    TrackBarIncr->setRange(0, 100);
    TrackBarIncr->setMinimumWidth(180);
    Label14 = Named("Label14", new QLabel(QStringLiteral("0")));
    below->addWidget(Label24);
    below->addWidget(TrackBarIncr);
    below->addWidget(Label14);
    // The labels of the position and its value stand above them.
    auto* fields = new QGridLayout;
    const auto labelled = [fields](int column, const char* name, const QString& caption,
                                   const QString& units) {
        auto* field = new TDataEdit;
        field->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel;
        field->SetCaption(caption);
        field->SetUnitsString(units);
        field->SetEditLabel(label);
        fields->addWidget(label, 0, column);
        fields->addWidget(field, 1, column);
        return field;
    };
    PosDataEdit = labelled(0, "PosDataEdit", QStringLiteral("S Location"), QStringLiteral("L"));
    ValueDataEdit = labelled(1, "ValueDataEdit", QStringLiteral("Value"), QString());
    // The value is a result of the position, written by UpdateChart2, and cannot be typed.
    ValueDataEdit->setEnabled(false);
    below->addLayout(fields);
    right->addLayout(below);
    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(left, 1);
    leftColumn->addWidget(Button3, 0, Qt::AlignHCenter);
    layout->addLayout(leftColumn);
    layout->addLayout(right, 1);

    connect(ApplyButton, &QPushButton::clicked, this,
            [this] { RunReported([this] { ApplyButtonClick(); }); });
    // Each change toggles one button off and another on; the handler runs for the one switched on.
    connect(TypeButtons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RunReported([this] { TypeRadioGroupClick(); });
    });
    connect(InterButtons, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RunReported([this] { InterRadioGroupClick(); });
    });
    // activated reports a choice by the user and not setCurrentIndex, so the lists can be filled
    // and set by the program without running the handlers.
    connect(ComboBoxContourPlot, &QComboBox::activated, this,
            [this] { RunReported([this] { ComboBoxContourPlotChange(); }); });
    connect(LineColorComboBox, &QComboBox::activated, this,
            [this] { RunReported([this] { LineColorComboBoxChange(); }); });
    for (QCheckBox* box : {GridXCheckBox, GridYCheckBox})
        connect(box, &QCheckBox::toggled, this, [this] { GridCheckBoxClick(); });
    // valueChanged also fires when the program moves the slider, which is why UpdateChart2 raises
    // fSliderFollows around setValue.
    connect(TrackBarIncr, &QSlider::valueChanged, this,
            [this](int position) { RunReported([&] { TrackBarIncrChange(position); }); });
    connect(PosDataEdit, &QLineEdit::textChanged, this, &TDlgCapSectionCut::PosDataEditChange);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

QWidget* TDlgCapSectionCut::BuildGeometry() {
    auto* group = Named("GroupBox2", new QGroupBox(QStringLiteral("CutLine Geometry")));
    auto* grid = new QGridLayout(group);
    grid->addWidget(Named("Label8", new QLabel(QStringLiteral("Start Point"))), 0, 0, 1, 2);
    StartYDataEdit = Entry(*grid, 1, "StartYDataEdit", QStringLiteral("Y"), QStringLiteral("L"));
    StartZDataEdit = Entry(*grid, 2, "StartZDataEdit", QStringLiteral("Z"), QStringLiteral("L"));
    grid->addWidget(Named("Label9", new QLabel(QStringLiteral("End Point"))), 3, 0, 1, 2);
    EndYDataEdit = Entry(*grid, 4, "EndYDataEdit", QStringLiteral("Y"), QStringLiteral("L"));
    EndZDataEdit = Entry(*grid, 5, "EndZDataEdit", QStringLiteral("Z"), QStringLiteral("L"));
    NumberDataEdit = Entry(*grid, 6, "NumberDataEdit", QStringLiteral("# Inc."), QString());
    // Set before the signal is connected below, so this default does not go through
    // NumberDataEditChange.
    NumberDataEdit->setText(QStringLiteral("100"));
    ApplyButton = Named("ApplyButton", new QPushButton(QStringLiteral("Apply")));
    ApplyButton->setAutoDefault(false);
    // Apply becomes available when fEdit reports that its pending line needs applying.
    ApplyButton->setEnabled(false);
    grid->addWidget(ApplyButton, 7, 0, 1, 2, Qt::AlignLeft);
    // Pairs each coordinate field with the setter for its part of the line, so that one handler
    // serves all four.
    const std::pair<TDataEdit*, void (TSectionCutEdit::*)(double)> fields[] = {
        {StartYDataEdit, &TSectionCutEdit::SetStartY},
        {StartZDataEdit, &TSectionCutEdit::SetStartZ},
        {EndYDataEdit, &TSectionCutEdit::SetEndY},
        {EndZDataEdit, &TSectionCutEdit::SetEndZ}};
    // The lambda copies field and set under their own names: a reference to the loop's bindings
    // would be left dangling after the loop, and a plain capture of such bindings is not allowed
    // in C++17.
    for (const auto& [field, set] : fields)
        connect(field, &QLineEdit::textChanged, this,
                [this, field = field, set = set] { GeometryChange(*field, set); });
    connect(NumberDataEdit, &QLineEdit::textChanged, this,
            &TDlgCapSectionCut::NumberDataEditChange);
    return group;
}

QWidget* TDlgCapSectionCut::BuildQuantity() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    QStringList types;
    for (const std::string& type : CapContourTypes())
        types << ToQString(type);
    // RadioGroup also hands back the button group; its ids are used as the type numbers, both in
    // FormActivate and in TypeRadioGroupClick.
    TypeRadioGroup =
        RadioGroup("TypeRadioGroup", QStringLiteral("Variable Type"), types, TypeButtons);
    row->addWidget(TypeRadioGroup, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(Named("Label11", new QLabel(QStringLiteral("Variable"))));
    auto* list = new QHBoxLayout;
    ComboBoxContourPlot = Named("ComboBoxContourPlot", new QComboBox);
    ComboBoxContourPlot->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonComboBox", [this](int step) {
        RunReported([&] { SpinButtonComboBoxClick(step > 0); });
    });
    SpinButtonComboBoxUp = spin.Up;
    SpinButtonComboBoxDown = spin.Down;
    list->addWidget(ComboBoxContourPlot);
    list->addLayout(spin.Layout);
    right->addLayout(list);
    Label6 = Named("Label6", new QLabel);
    right->addWidget(Label6);
    InterRadioGroup = RadioGroup(
        "InterRadioGroup", QStringLiteral("Interpolated From"),
        {QStringLiteral("Average at Nodes"), QStringLiteral("Integration Points at Plates")},
        InterButtons);
    right->addWidget(InterRadioGroup);
    right->addStretch();
    row->addLayout(right);
    return box;
}

QWidget* TDlgCapSectionCut::BuildPlotOptions() {
    auto* group = Named("GroupBox1", new QGroupBox(QStringLiteral("Plot Options")));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    auto* label = Named("Label1", new QLabel(QStringLiteral("Line Color")));
    LineColorComboBox = Named("LineColorComboBox", new QComboBox);
    LineColorComboBox->setIconSize(QSize(42, 13));
    LineColorComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(LineColorComboBox);
    row->addWidget(label);
    row->addWidget(LineColorComboBox);
    row->addStretch();
    layout->addLayout(row);
    GridXCheckBox = Named("GridXCheckBox", new QCheckBox(QStringLiteral("Show Horizontal Grid")));
    GridYCheckBox = Named("GridYCheckBox", new QCheckBox(QStringLiteral("Show Vertical Grid")));
    // Both grids start switched on; FormActivate then replaces this with the view's settings.
    GridXCheckBox->setChecked(true);
    GridYCheckBox->setChecked(true);
    layout->addWidget(GridXCheckBox);
    layout->addWidget(GridYCheckBox);
    return group;
}

QWidget* TDlgCapSectionCut::BuildChart() {
    auto* chart = new QChart;
    chart->setTitle(QString::fromLatin1(kChartTitle));
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    // The line shows a point at each station as well, so the spacing of the stations can be seen.
    StationSeries = new QLineSeries(chart);
    StationSeries->setPointsVisible(true);
    StationSeries->setMarkerSize(6);
    MarkerSeries = new QScatterSeries(chart);
    MarkerSeries->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    MarkerSeries->setMarkerSize(7);
    // The marker's fill and outline: a dark red-grey in maroon.
    MarkerSeries->setBrush(QColor(0x80, 0x40, 0x40));
    MarkerSeries->setPen(QPen(QColor(0x80, 0x00, 0x00)));
    chart->addSeries(StationSeries);
    chart->addSeries(MarkerSeries);
    DistanceAxis = new QValueAxis(chart);
    ValueAxis = new QCategoryAxis(chart);
    // Puts each label at its tick value; by default a category axis centres the label between two
    // values.
    ValueAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(DistanceAxis, Qt::AlignBottom);
    chart->addAxis(ValueAxis, Qt::AlignLeft);
    // The series and both axes must belong to the chart before they can be attached.
    for (QXYSeries* series :
         {static_cast<QXYSeries*>(StationSeries), static_cast<QXYSeries*>(MarkerSeries)}) {
        series->attachAxis(DistanceAxis);
        series->attachAxis(ValueAxis);
    }
    ChartSectionCut = Named("ChartSectionCut", new QChartView(chart));
    ChartSectionCut->setRenderHint(QPainter::Antialiasing);
    ChartSectionCut->setMinimumSize(586, 461);
    return ChartSectionCut;
}

// Copies the view's settings into the window, limits them where needed and then computes and draws
// the cut. All settings are read before the first button is checked, because that can already run
// handlers which write to the view.
void TDlgCapSectionCut::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    fType = ContourQuantityIndex(view->CapContourType, static_cast<int>(CapContourTypes().size()));
    // Any value other than 0 counts as 1, the integration points.
    fInter = view->CapContourInterType == 0 ? 0 : 1;
    fIndex = view->CapContourSelected;
    fLineColour = view->CapCutLineColor;
    fHorGrid = view->CapCutHorGrid;
    fVertGrid = view->CapCutVertGrid;
    // The number of steps is limited on loading: a stored 0 becomes 1, and more than MaxSteps
    // becomes MaxSteps.
    fEdit.Load({view->CapCutStartY, view->CapCutStartZ, view->CapCutEndY, view->CapCutEndZ,
                std::clamp(view->CapCutNinc, 1, TSectionCutEdit::MaxSteps)});
    // The limited type is written back, so the view and the checked button agree.
    view->CapContourType = fType;
    // On a fresh window this runs TypeRadioGroupClick, which fills the list and may change the
    // selected quantity in the view. If the button was already checked, nothing runs, so the steps
    // at the end are needed in both cases.
    TypeButtons->button(fType)->setChecked(true);
    InterButtons->button(fInter)->setChecked(true);
    InterRadioGroup->setVisible(CapContourInterpolated(fType));
    {
        // While this lives, the handlers of the geometry, step, grid and position fields return at
        // once. Loading the fields therefore does not count as an edit of the line and stores
        // nothing in the view.
        TBusy busy(*this);
        LineColorComboBox->setCurrentIndex(
            std::clamp(fLineColour, 0, LineColorComboBox->count() - 1));
        GridXCheckBox->setChecked(fHorGrid);
        GridYCheckBox->setChecked(fVertGrid);
        for (TDataEdit* field :
             {StartYDataEdit, StartZDataEdit, EndYDataEdit, EndZDataEdit, PosDataEdit})
            field->SetUnits(Units());
        const TCutGeometry& cut = fEdit.Applied();
        StartYDataEdit->SetNumber(cut.StartY);
        StartZDataEdit->SetNumber(cut.StartZ);
        EndYDataEdit->SetNumber(cut.EndY);
        EndZDataEdit->SetNumber(cut.EndZ);
        NumberDataEdit->SetNumber(cut.Ninc);
        PosDataEdit->SetNumber(view->CapCutPosition);
    }
    // After the handlers of a fresh window, which may have moved it.
    fIndex = view->CapContourSelected;
    FillQuantityList();
    WriteLabelUnits();
    // The stations along the line come first; RefreshChart then reads the values at them.
    view->GetSectionCut();
    RefreshChart();
    Redraw();
    // The fields now show the applied line, so there is nothing to apply.
    ApplyButton->setEnabled(false);
}

void TDlgCapSectionCut::closeEvent(QCloseEvent* event) {
    // The base handles the close first, so that the view is redrawn in the state the closing
    // leaves behind.
    TToolWindow::closeEvent(event);
    Redraw();
}

// ---- The cut line ----

void TDlgCapSectionCut::GeometryChange(TDataEdit& field, void (TSectionCutEdit::*set)(double)) {
    // An empty field is a pause in typing, not a zero: the last number given stays pending.
    if (Busy() || field.text().isEmpty())
        return;
    RunReported([&] {
        (fEdit.*set)(field.Number());
        ApplyButton->setEnabled(fEdit.ApplyWanted());
    });
}

void TDlgCapSectionCut::NumberDataEditChange(const QString& text) {
    if (Busy() || text.isEmpty())
        return;
    RunReported([&] {
        // A refused number leaves the Apply button as it was and shows the message; the text stays
        // in the field for correction.
        if (!fEdit.SetSteps(NumberDataEdit->Number())) {
            ShowError(TSectionCutEdit::StepsRefused);
            return;
        }
        ApplyButton->setEnabled(fEdit.ApplyWanted());
    });
}

// Turns the pending line into the applied one and hands it to the view. The order matters: the
// view needs the new coordinates before GetSectionCut, and the new stations before RefreshChart
// asks for values.
void TDlgCapSectionCut::ApplyButtonClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    fEdit.Apply();
    const TCutGeometry& cut = fEdit.Applied();
    // Both members of each pair receive the applied coordinate, so they agree after every Apply.
    view->CapCutStartY = view->CapCutStartY0 = cut.StartY;
    view->CapCutStartZ = view->CapCutStartZ0 = cut.StartZ;
    view->CapCutEndY = view->CapCutEndY0 = cut.EndY;
    view->CapCutEndZ = view->CapCutEndZ0 = cut.EndZ;
    view->CapCutNinc = cut.Ninc;
    view->GetSectionCut();
    RefreshChart();
    ApplyButton->setEnabled(false);
    Redraw();
}

// ---- The quantity ----

void TDlgCapSectionCut::FillQuantityList() {
    const std::vector<std::string> items = CapContourItems(fType, false);
    // The index is first adapted to the type and then limited to the length of its list, because
    // the selected quantity may not exist in the new type. The result is stored in the view before
    // the list is rebuilt.
    fIndex =
        ContourQuantityIndex(CapContourIndexForType(fType, fIndex), static_cast<int>(items.size()));
    if (TDlg3DView* view = View())
        view->CapContourSelected = fIndex;
    // Clearing and refilling changes the current index, but activated stays silent, so fIndex
    // survives until it is selected below.
    ComboBoxContourPlot->clear();
    for (const std::string& item : items)
        ComboBoxContourPlot->addItem(ToQString(item));
    ComboBoxContourPlot->setCurrentIndex(fIndex);
}

void TDlgCapSectionCut::WriteLabelUnits() {
    Label6->setText(ToQString(CapContourUnits(fType, fIndex, ModelResultUnits())));
}

// Passes the newly chosen quantity on to the view and the chart. The caller must have set fType
// and fIndex and selected the list entry, since the name is read from the list and the units are
// worked out from the two indexes.
void TDlgCapSectionCut::QuantityChanged() {
    TDlg3DView* view = View();
    if (!view)
        return;
    view->CapContourString = FromQString(ComboBoxContourPlot->currentText());
    view->SetDefaultCapContourValues();
    // The label is written before the next line reads the units string back from it.
    WriteLabelUnits();
    view->CapContourUnitsString = FromQString(Label6->text());
    RefreshChart();
}

void TDlgCapSectionCut::TypeRadioGroupClick() {
    TDlg3DView* view = View();
    const int type = TypeButtons->checkedId();
    if (!view || type < 0)
        return;
    fType = type;
    view->CapContourType = type;
    // The view's index is taken afresh, and FillQuantityList fits it to the new type.
    fIndex = view->CapContourSelected;
    InterRadioGroup->setVisible(CapContourInterpolated(fType));
    FillQuantityList();
    QuantityChanged();
}

void TDlgCapSectionCut::ComboBoxContourPlotChange() {
    TDlg3DView* view = View();
    const int index = ComboBoxContourPlot->currentIndex();
    if (!view || index < 0)
        return;
    fIndex = index;
    view->CapContourSelected = index;
    QuantityChanged();
}

void TDlgCapSectionCut::InterRadioGroupClick() {
    TDlg3DView* view = View();
    const int inter = InterButtons->checkedId();
    if (!view || inter < 0)
        return;
    fInter = inter;
    view->CapContourInterType = inter;
    // The extremes are found again for the new interpolation before the default contour values are
    // set.
    view->GetMaxCapContour();
    view->SetDefaultCapContourValues();
    Redraw();
    RefreshChart();
}

// Up moves to the following entry and down to the one before. At the ends nothing happens: with
// six entries, up from index 5 gives 6, which is refused.
void TDlgCapSectionCut::SpinButtonComboBoxClick(bool up) {
    const int index = ComboBoxContourPlot->currentIndex();
    const int next = up ? index + 1 : index - 1;
    if (next < 0 || next >= ComboBoxContourPlot->count())
        return;
    ComboBoxContourPlot->setCurrentIndex(next);
    // setCurrentIndex does not emit activated, so the change is passed on by hand.
    ComboBoxContourPlotChange();
}

// ---- Plot options ----

void TDlgCapSectionCut::LineColorComboBoxChange() {
    fLineColour = LineColorComboBox->currentIndex();
    if (TDlg3DView* view = View())
        view->CapCutLineColor = fLineColour;
    // A new colour needs no new values, so the pen is changed without a refresh of the chart.
    ShowLineColour();
}

void TDlgCapSectionCut::GridCheckBoxClick() {
    // FormActivate sets the two boxes one after the other. Without this check the first would
    // store the old state of the second over the setting just loaded.
    if (Busy())
        return;
    fHorGrid = GridXCheckBox->isChecked();
    fVertGrid = GridYCheckBox->isChecked();
    if (TDlg3DView* view = View()) {
        view->CapCutHorGrid = fHorGrid;
        view->CapCutVertGrid = fVertGrid;
    }
    ShowGrids();
}

void TDlgCapSectionCut::ShowGrids() {
    // The grid lines of the vertical value axis run horizontally, and those of the distance axis
    // run vertically.
    ValueAxis->setGridLineVisible(fHorGrid);
    DistanceAxis->setGridLineVisible(fVertGrid);
}

void TDlgCapSectionCut::ShowLineColour() {
    QPen pen(QColor(QRgb(SectionCutLineRgb(fLineColour))));
    pen.setWidth(2);
    StationSeries->setPen(pen);
    // The brush follows the pen, so that fill and line have the same colour.
    StationSeries->setBrush(pen.color());
}

// ---- The chart ----

void TDlgCapSectionCut::RefreshChart() {
    if (TDlg3DView* view = View()) {
        // UpdateChart only reads the values kept in the view, so they are computed here first. The
        // stations are taken as they are; a changed line needs GetSectionCut before this.
        view->GetSectionCutValues();
        UpdateChart();
    }
}

// Draws the stations, titles, axes and marker from what the view holds. Without results the title
// gives the reason, the line stays empty and the axes are still set up.
void TDlgCapSectionCut::UpdateChart() {
    TDlg3DView* view = View();
    if (!view)
        return;
    StationSeries->clear();
    MarkerSeries->clear();
    const std::string noResults = view->NoResultsText();
    ChartSectionCut->chart()->setTitle(noResults.empty() ? QString::fromLatin1(kChartTitle)
                                                         : ToQString(noResults));
    ValueAxis->setTitleText(ToQString(SectionCutValueTitle(fType, fIndex, ModelResultUnits())));
    DistanceAxis->setTitleText(
        ToQString(SectionCutDistanceTitle(GroupData && GroupData->SIUnits())));
    double low = 0.0, high = 0.0;
    QList<QPointF> points;
    if (noResults.empty()) {
        // The loop stops at the shorter of the two lists, so a station without a value is not
        // plotted.
        for (std::size_t i = 0; i < view->CapCutElem.size() && i < view->CapCutValues.size(); ++i) {
            // A station with a negative element is left out. Elements -1, 4, 4 with values 0, 7, 9
            // give two points and a range from 7 to 9, which the 0 does not widen.
            if (view->CapCutElem[i] < 0)
                continue;
            const double value = view->CapCutValues[i];
            // The first station kept sets both limits; the test for an empty list therefore has to
            // come before the point is added.
            low = points.isEmpty() ? value : std::min(low, value);
            high = points.isEmpty() ? value : std::max(high, value);
            points.append(QPointF(view->CapCutDist[i], value));
        }
    }
    StationSeries->replace(points);
    const double total = view->CapCutTotalDist;
    // A cut without length gets a range from 0 to 1, since an axis needs some extent.
    DistanceAxis->setRange(0.0, total > 0.0 ? total : 1.0);
    SetValueAxis(low, high,
                 points.isEmpty() ? 0.0
                                  : SectionCutLargestValue(view->CapCutElem, view->CapCutValues));
    ShowLineColour();
    ShowGrids();
    // A cut of length 0 has one place: the slider has nothing to move along.
    TrackBarIncr->setEnabled(total > 0.0);
    if (total <= 0.0) {
        // Busy, so that writing the 0 does not run PosDataEditChange in the middle of the drawing.
        TBusy busy(*this);
        PosDataEdit->SetNumber(0.0);
    }
    // The position in the field takes precedence over the view's. With an empty field, or one
    // whose number cannot be read, the view's position is used.
    double s = view->CapCutPosition;
    if (!PosDataEdit->text().isEmpty())
        RunReported([&] { s = PosDataEdit->Number(); });
    // Called with false so that the slider is moved as well, which is needed when the length of
    // the cut has changed.
    UpdateChart2(s, false);
    Label24->setText(QStringLiteral("0"));
    Label14->setText(QString::number(total, 'g', 15));
}

void TDlgCapSectionCut::SetValueAxis(double low, double high, double largest) {
    // The old labels are removed first, because the axis refuses a label it already has and a
    // value that is not above the last one.
    for (const QString& label : ValueAxis->categoriesLabels())
        ValueAxis->remove(label);
    const std::vector<double> ticks = RoundAxisTicks(low, high);
    // The range runs from the first tick to the last, so there must be at least one tick even when
    // low equals high.
    ValueAxis->setRange(ticks.front(), ticks.back());
    ValueAxis->setStartValue(ticks.front());
    const std::string_view format = SectionCutAxisFormat(largest);
    for (const double tick : ticks) {
        // The axis keys its labels by text: equal texts are told apart by blanks.
        QString label = ToQString(FormatAxisValue(tick, format));
        // Two ticks that both read "0.1" become "0.1" and "0.1" with a blank; without it the
        // second would be dropped.
        while (ValueAxis->categoriesLabels().contains(label))
            label += QLatin1Char(' ');
        ValueAxis->append(label, tick);
    }
}

// ---- The position ----

void TDlgCapSectionCut::TrackBarIncrChange(int position) {
    TDlg3DView* view = View();
    // When UpdateChart2 places the slider itself, the rounded slider position must not replace the
    // exact position that was typed.
    if (fSliderFollows || !view)
        return;
    const double s = SectionCutPosition(position, view->CapCutTotalDist);
    {
        // Keeps PosDataEditChange from answering this write with a second update that would move
        // the slider under the user's hand.
        TBusy busy(*this);
        PosDataEdit->SetNumber(s);
    }
    view->CapCutPosition = s;
    UpdateChart2(s, true);
}

void TDlgCapSectionCut::PosDataEditChange(const QString& text) {
    // A field emptied while typing leaves the marker and the stored position where they are.
    if (Busy() || text.isEmpty())
        return;
    RunReported([&] { UpdateChart2(PosDataEdit->Number(), false); });
}

// Shows the value at distance s, stores s in the view and moves the marker. fromSlider is true
// when the user is dragging the slider, which then stays where it is.
void TDlgCapSectionCut::UpdateChart2(double s, bool fromSlider) {
    TDlg3DView* view = View();
    if (!view)
        return;
    // There is no value without results or where SectionCutValueAt finds none. The field then
    // shows 0, the marker disappears and the slider goes to 0, although s itself is still stored.
    const std::optional<double> value =
        view->NoResultsText().empty()
            ? SectionCutValueAt(view->CapCutDist, view->CapCutElem, view->CapCutValues, s)
            : std::nullopt;
    {
        // The value field is written under TBusy, like the other fields the program fills.
        TBusy busy(*this);
        ValueDataEdit->SetNumber(value.value_or(0.0));
    }
    view->CapCutPosition = s;
    MarkerSeries->clear();
    if (value) {
        MarkerSeries->append(s, *value);
        // The view is redrawn when there is a value to mark; the position has already been stored
        // in it.
        Redraw();
    }
    if (!fromSlider) {
        // Raised just around setValue, whose signal arrives before the call returns; afterwards
        // the slider answers the user again.
        fSliderFollows = true;
        TrackBarIncr->setValue(value ? SectionCutSlider(s, view->CapCutTotalDist) : 0);
        fSliderFollows = false;
    }
}
