/*
 * Extends the table window with a preview above the grid and with controls below it that read,
 * paste and copy values. The constructor makes these controls hidden, and FormShow shows the ones
 * the table asks for. Cell changes and rebuilds arrive through AfterCellChange and AfterRebuild
 * and lead to RefreshPreview, which shows either the chart or the row lines. File and clipboard
 * text both go through ReadRows into the table. Actions that touch the rows commit the open cell
 * first and stop if that fails.
 */
#include "tables/ui/TableChartForm.h"

#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "tables/ChartPreview.h"
#include "tables/TableChart.h"
#include "tables/ValueExchange.h"
#include "tables/ui/RowsPreview.h"
#include "tables/ui/TableGrid.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Design sizes.
constexpr int kChartWidth = 285;
constexpr int kChartHeight = 170;
constexpr int kFileNameWidth = 200;
constexpr int kOKWidth = 75;
constexpr int kOKHeight = 25;

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int width,
                    int height = 0) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    const QSize hint = button->sizeHint();
    // The given sizes are minimums: a caption that needs more room in the current font widens its
    // button.
    button->setFixedSize(std::max(width, hint.width()), std::max(height, hint.height()));
    // A mouse click does not take the focus, so it does not by itself end the editing of a cell;
    // the actions call CommitCell for that.
    button->setFocusPolicy(Qt::TabFocus);
    button->hide();
    return button;
}

// The labels in the table's format at the ticks of the axis's nice range; a
// tick whose label repeats the one before stays unlabelled.
void LabelTicks(QCategoryAxis& axis, TAxisLabels labels) {
    // Labels of the previous range would otherwise stay on the axis beside the new ones.
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    const double low = axis.min();
    const double high = axis.max();
    // At least two ticks keep the division below from being by zero. A range of 0 to 10 with 6
    // ticks gives a step of 2.
    const int ticks = std::max(axis.tickCount(), 2);
    const double step = (high - low) / (ticks - 1);
    axis.setStartValue(low);
    for (int tick = 0; tick < ticks; ++tick) {
        double value = low + step * tick;
        // With a step of 0.1, a value smaller than 1e-10 in size counts as 0.
        if (std::fabs(value) < std::fabs(step) * 1e-9)
            value = 0; // not a rounding error's tiny value
        const QString label = ToQString(AxisLabelText(value, labels));
        // The label is the key of a category, so the same text can stand at one tick only.
        if (!axis.categoriesLabels().contains(label))
            axis.append(label, value);
    }
}

void ShowAxis(QCategoryAxis& axis, const TPreviewAxis& preview) {
    double minimum = preview.Minimum;
    double maximum = preview.Maximum;
    // A range without extent is widened, as it could not be scaled: 50 becomes 45 to 55, and 0
    // becomes -1 to 1.
    if (minimum == maximum) {
        const double spread = minimum == 0 ? 1 : std::fabs(minimum) * 0.1;
        minimum -= spread;
        maximum += spread;
    }
    axis.setTitleText(ToQString(preview.Title));
    axis.setReverse(preview.Inverted);
    axis.setRange(minimum, maximum);
    // This may change both the range and the tick count, so the labels can be set only afterwards.
    axis.applyNiceNumbers();
    LabelTicks(axis, preview.Labels);
}

void ShowCurve(QLineSeries& series, const TPreviewCurve& curve) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.Points.size()));
    for (const auto& [x, y] : curve.Points)
        points.append(QPointF(x, y));
    // Replacing the whole list updates the chart once instead of once per point, and an empty
    // curve clears the old points.
    series.replace(points);
    series.setName(ToQString(curve.Title));
}

} // namespace

TTableChartForm::TTableChartForm(TGridTableChart& table, QWidget* parent)
    : TTableForm(table, parent) {
    setObjectName(QStringLiteral("TableChartForm"));
    CreateChart();
    CreateFileControls();
}

TGridTableChart* TTableChartForm::ChartData() const {
    // The constructor accepts nothing but a chart table, which is what the cast rests on; a null
    // Data() stays null.
    return static_cast<TGridTableChart*>(Data());
}

void TTableChartForm::CreateChart() {
    fChart = new QChart;
    fChart->setTitle(QString());
    fChart->legend()->hide();
    fChart->setBackgroundRoundness(0);
    fChart->setMargins(QMargins(2, 2, 2, 2));
    fSeries1 = new QLineSeries(fChart);
    fSeries1->setPen(QPen(Qt::red, 2));
    fSeries1->setPointsVisible(true);
    fSeries1->setMarkerSize(4);
    fSeries2 = new QLineSeries(fChart);
    fSeries2->setPen(QPen(Qt::darkGreen, 2));
    fSeries2->setPointsVisible(true);
    fSeries2->setMarkerSize(4);
    fSeries2->setVisible(false);
    fChart->addSeries(fSeries1);
    fChart->addSeries(fSeries2);
    fBottomAxis = new QCategoryAxis(fChart);
    fLeftAxis = new QCategoryAxis(fChart);
    for (QCategoryAxis* axis : {fBottomAxis, fLeftAxis}) {
        // Puts each label at its tick; a category axis otherwise centres it between two values.
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setLinePen(QPen(Qt::black, 1));
        QFont font = axis->titleFont();
        font.setPointSizeF(font.pointSizeF() * 0.8);
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
    }
    fChart->addAxis(fBottomAxis, Qt::AlignBottom);
    fChart->addAxis(fLeftAxis, Qt::AlignLeft);
    // The series and axes have to be in the chart before they can be attached. Both curves use the
    // same two axes and so share one scale.
    for (QLineSeries* series : {fSeries1, fSeries2}) {
        series->attachAxis(fBottomAxis);
        series->attachAxis(fLeftAxis);
    }
    // The view takes over the chart, and the form owns the view as its parent.
    fChartView = new QChartView(fChart, this);
    fChartView->setObjectName(QStringLiteral("Chart1"));
    fChartView->setRenderHint(QPainter::Antialiasing);
    fChartView->setFixedSize(kChartWidth, kChartHeight);
    fChartView->hide();
    fPaintBox = new TRowsPreview(this);
    fPaintBox->setObjectName(QStringLiteral("PaintBox1"));
    fPaintBox->setFixedSize(kChartWidth, kChartHeight);
    fPaintBox->hide();
}

void TTableChartForm::CreateFileControls() {
    fFileNameLabel = new QLabel(QStringLiteral("File Name:"), this);
    fFileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    fFileNameLabel->hide();
    fFileNameEdit = new QLineEdit(this);
    fFileNameEdit->setObjectName(QStringLiteral("FileNameEdit"));
    fFileNameEdit->setFixedWidth(kFileNameWidth);
    fFileNameEdit->hide();
    fBtnBrowse = Button(this, "BtnBrowse", "Browse", 60);
    fBtnEdit = Button(this, "BtnEdit", "View/Edit File", 80);
    fBtnRead = Button(this, "BtnRead", "Read values from File", 110);
    fBtnClip = Button(this, "BtnClip", "Paste values from  Clipboard (text)", 217);
    fBtnCpy = Button(this, "BtnCpy", "Copy values to Clipboard (comma separated)", 216);
    fBtnOK = Button(this, "BtnOK", "OK", kOKWidth, kOKHeight);
    fBtnCancel = Button(this, "BtnCancel", "Cancel", kOKWidth, kOKHeight);
    // Typing a name checks the file at each change, so the edit and read buttons follow the text.
    connect(fFileNameEdit, &QLineEdit::textChanged, this, [this] { UpdateFileButtons(); });
    // These five actions run inside Reported through the loop below; OK and Cancel are not
    // connected here.
    const std::pair<QPushButton*, void (TTableChartForm::*)()> actions[] = {
        {fBtnBrowse, &TTableChartForm::BtnBrowseClick},
        {fBtnEdit, &TTableChartForm::BtnEditClick},
        {fBtnRead, &TTableChartForm::BtnReadClick},
        {fBtnClip, &TTableChartForm::BtnClipClick},
        {fBtnCpy, &TTableChartForm::BtnCpyClick}};
    // The lambda copies action under its own name, because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [button, action] : actions)
        connect(button, &QPushButton::clicked, this,
                [this, action = action] { Reported([&] { (this->*action)(); }); });
}

// ---- Showing and layout ------------------------------------------------------

bool TTableChartForm::PreviewShown() const {
    return ChartData() && ChartData()->VisibleChart();
}

void TTableChartForm::FormShow() {
    // The table is used without a test, so the form must have its data before it is shown.
    const TGridTableChart& table = *ChartData();
    const int gap = GapSize();
    fChartView->move(gap, gap);
    fPaintBox->move(gap, gap);
    // Chart and row preview lie at the same place, so at most one of them may be visible.
    fChartView->setVisible(table.VisibleChart() && !table.RowsOption());
    fPaintBox->setVisible(table.VisibleChart() && table.RowsOption());
    fPaintBox->SetTable(&table);
    fBtnOK->setVisible(table.OKCancelButtons());
    fBtnCancel->setVisible(table.OKCancelButtons());
    for (QWidget* control : std::initializer_list<QWidget*>{
             fFileNameLabel, fFileNameEdit, fBtnBrowse, fBtnEdit, fBtnRead, fBtnClip, fBtnCpy})
        control->setVisible(table.GetDataFromFile());
    UpdateFileButtons();
    // Comes last so that the base class finds the preview and file controls already shown or
    // hidden.
    TTableForm::FormShow();
}

int TTableChartForm::RowsLimit() const {
    // The preview takes height above the grid, so fewer rows are allowed with it.
    return PreviewShown() ? 5 : 10;
}

int TTableChartForm::GridTop() const {
    const int gap = GapSize();
    if (!PreviewShown())
        return gap;
    // isVisibleTo also answers for a window that is not on screen yet, where isVisible would still
    // be false.
    const QWidget* preview = fPaintBox->isVisibleTo(this) ? static_cast<QWidget*>(fPaintBox)
                                                          : static_cast<QWidget*>(fChartView);
    // A gap of 8 and a preview 170 high put the grid at 186. A chart enlarged by
    // FitChartToAxisTitles pushes it further down.
    return gap + preview->height() + gap;
}

// Places the optional controls downwards from the row buttons and returns the top of the space
// left below them. Without OK, Cancel and file controls that is just one step below the row
// buttons.
int TTableChartForm::ArrangeBelowRowButtons(int buttonsTop, int buttonsStep) {
    const TGridTableChart& table = *ChartData();
    const int gap = GapSize();
    int top = buttonsTop + buttonsStep;
    int below = top;
    if (table.OKCancelButtons()) {
        // Each centred on the space between two row buttons.
        const int okTop = buttonsTop + buttonsStep + 2 * gap;
        auto between = [](const QWidget& left, const QWidget& right, int width) {
            return static_cast<int>(
                std::lround((left.x() + left.width() + right.x() - width) / 2.0));
        };
        // A left button from 10 to 70 and a right one at 115 put a button 75 wide at (70 + 115 -
        // 75) / 2 = 55. This needs the row buttons to have their positions already.
        fBtnOK->move(between(*BtnAdd(), *BtnIns(), fBtnOK->width()), okTop);
        fBtnCancel->move(between(*BtnIns(), *BtnDel(), fBtnCancel->width()), okTop);
        // With buttonsTop 100, a step of 33, a gap of 8 and buttons 25 high, okTop is 149 and the
        // next control starts at 190.
        below = okTop + fBtnOK->height() + 2 * gap;
        top = below;
    }
    if (table.GetDataFromFile()) {
        // The file controls take four rows from here: the name, the three file buttons, paste and
        // copy.
        const int labelTop = table.OKCancelButtons() ? below : buttonsTop + buttonsStep + gap;
        // The rows of file controls keep their spacing also without row buttons.
        const int step = gap + BtnAdd()->height();
        fFileNameLabel->adjustSize();
        fFileNameLabel->move(2 * gap, labelTop);
        // QRect's right() is x + width - 1, so the 1 is added to get the true edge.
        fFileNameEdit->move(fFileNameLabel->geometry().right() + 1 + 2 * gap, labelTop);
        fBtnBrowse->move(2 * gap, labelTop + step);
        fBtnEdit->move(fBtnBrowse->geometry().right() + 1 + 2 * gap, labelTop + step);
        fBtnRead->move(fBtnEdit->geometry().right() + 1 + 2 * gap, labelTop + step);
        // Paste and copy end where "Read values from File" ends, and start
        // inside the window.
        const int right = std::max(fBtnRead->geometry().right() + 1,
                                   2 * gap + std::max(fBtnClip->width(), fBtnCpy->width()));
        // Both buttons are aligned at the right edge, so their different widths show on the left.
        fBtnClip->move(right - fBtnClip->width(), labelTop + 2 * step);
        fBtnCpy->move(right - fBtnCpy->width(), labelTop + 3 * step);
        UpdateFileButtons();
        top = fBtnCpy->y() + step + gap;
    }
    return top;
}

// The right edge the window has to reach for the controls added here, or 0 when none of them is in
// use.
int TTableChartForm::ContentRight() const {
    int right = 0;
    if (ChartData() && ChartData()->GetDataFromFile())
        for (QWidget* control : {static_cast<QWidget*>(fBtnClip), static_cast<QWidget*>(fBtnCpy),
                                 static_cast<QWidget*>(fFileNameEdit)})
            right = std::max(right, control->geometry().right() + 1);
    // The chart is at least as wide as the row preview at the same place, so its edge serves for
    // both.
    if (PreviewShown())
        right = std::max(right, fChartView->geometry().right() + 1);
    return right;
}

void TTableChartForm::UpdateFileButtons() {
    // An empty name or a folder is no file and disables both buttons.
    const bool exists = QFileInfo(fFileNameEdit->text()).isFile();
    fBtnEdit->setEnabled(exists);
    fBtnRead->setEnabled(exists);
}

// ---- Preview -----------------------------------------------------------------

void TTableChartForm::AfterRebuild() {
    // A rebuild redraws at once, while cell changes go through SchedulePreview and are gathered.
    if (PreviewShown())
        RefreshPreview();
}

void TTableChartForm::AfterCellChange() {
    if (PreviewShown())
        SchedulePreview();
}

void TTableChartForm::SchedulePreview() {
    // Many values change at once (a units switch, an import): one redraw.
    if (fPreviewPending)
        return;
    fPreviewPending = true;
    // A timer of 0 ms fires once control is back in the event loop, after the running batch of
    // changes. With the form as context it is dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the redraw, so that a change made during it, or an error in it, does not
        // block later previews.
        fPreviewPending = false;
        // Tested again because the preview may have been switched off since the timer was started.
        if (PreviewShown())
            Reported([&] { RefreshPreview(); });
    });
}

void TTableChartForm::RefreshPreview() {
    const TGridTableChart* table = ChartData();
    if (!table)
        return;
    if (table->RowsOption()) {
        fChartView->hide();
        fPaintBox->show();
        // The row preview reads the table when it paints, so asking for a repaint is enough.
        fPaintBox->update();
        return;
    }
    fChartView->show();
    fPaintBox->hide();
    const TChartPreview preview = BuildChartPreview(*table);
    ShowCurve(*fSeries1, preview.Series1);
    fSeries2->setVisible(preview.Series2.has_value());
    fChart->legend()->setVisible(preview.Series2.has_value());
    // Without a second curve an empty one is passed, which removes the points of an earlier one.
    ShowCurve(*fSeries2, preview.Series2.value_or(TPreviewCurve()));
    ShowAxis(*fBottomAxis, preview.Bottom);
    ShowAxis(*fLeftAxis, preview.Left);
    // Comes after the legend and axes are set, since it measures the titles and the plot area they
    // leave.
    FitChartToAxisTitles();
}

void TTableChartForm::FitChartToAxisTitles() {
    // The chart cuts an axis title to the length of its axis; the title ends
    // with the units, so the plot area is made as long as each title.
    constexpr int Margin = 8;
    auto titleLength = [](const QValueAxis& axis) {
        return QFontMetrics(axis.titleFont()).horizontalAdvance(axis.titleText()) + Margin;
    };
    // Starts from the design size each time, so a longer title seen earlier does not add to the
    // new size.
    QSize size(kChartWidth, kChartHeight);
    fChart->resize(size);
    // Without activating the layout here, plotArea would still give the area from before the
    // resize.
    fChart->layout()->activate();
    const QRectF plot = fChart->plotArea();
    // A bottom title 260 long over a plot area 220 wide adds 40 pixels, making the chart 325 wide.
    size += QSize(std::max(0, titleLength(*fBottomAxis) - static_cast<int>(plot.width())),
                  std::max(0, titleLength(*fLeftAxis) - static_cast<int>(plot.height())));
    if (size != fChartView->size()) {
        fChartView->setFixedSize(size);
        fChart->resize(size);
        // GridTop depends on the preview's height, so the controls below have to be placed again.
        ArrangeControls();
    }
}

// ---- Cursor ------------------------------------------------------------------

void TTableChartForm::ColEnterControl(TColumn&, int gridCol, int gridRow) {
    // An entry that cannot be committed keeps the cursor in its cell.
    if (!Data() || !CommitCell())
        return;
    TTableGrid& grid = *Grid();
    // The incoming position counts one leading column and the heading rows: with 2 heading rows,
    // column 3 and row 4 become column 2 and row 2.
    const int col = gridCol - 1;
    const int row = gridRow - HeadingRows();
    // With no current row there is no cell to leave, so the cursor is placed directly.
    if (grid.CurrentRow() < 0) {
        grid.PlaceCursor(row, col);
        return;
    }
    // Moves to the row first and then along it. The second step reads the current row back, so it
    // follows wherever the first one ended.
    grid.SelectCell(row, grid.CurrentCol());
    grid.SelectCell(grid.CurrentRow(), col);
}

// ---- Files and the clipboard -------------------------------------------------

int TTableChartForm::ReadRows(const std::string& text) {
    TGridTableChart& table = *ChartData();
    const std::vector<std::vector<double>> rows = ReadValueRows(
        text, table.VisibleColumnCount(), std::max(0, table.MaxRows()), UserNumberFormat());
    // Returning before ChangeRowsAsUser leaves the table as it was when the text holds no usable
    // values.
    if (rows.empty())
        return 0;
    ChangeRowsAsUser([&] { ImportValueRows(table, rows); });
    return static_cast<int>(rows.size());
}

void TTableChartForm::BtnBrowseClick() {
    const QString name = QFileDialog::getOpenFileName(
        this, QString(), fFileNameEdit->text(),
        QStringLiteral("Text Files (*.txt);;Data Files (*.dat);;All Files (*.*)"));
    // A cancelled dialog returns an empty name, and the field then keeps its text.
    if (!name.isEmpty())
        fFileNameEdit->setText(name);
    // Choosing the same name again sends no textChanged, yet the file may have appeared or gone
    // since the last check.
    UpdateFileButtons();
}

void TTableChartForm::BtnEditClick() {
    if (!OpenInTextEditor(fFileNameEdit->text(), this))
        ShowInformation(TextEditorFailure(fFileNameEdit->text()));
}

void TTableChartForm::BtnReadClick() {
    // The open entry is settled before the import changes the rows beneath it.
    if (!Data() || !CommitCell())
        return;
    ReadRows(ReadTextFile(FromQString(fFileNameEdit->text())));
}

void TTableChartForm::BtnClipClick() {
    if (!Data() || !CommitCell())
        return;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // The clipboard may hold no data at all, or data with no text form such as an image.
    if (!clipboard || !clipboard->hasText()) {
        ShowInformation("There is no text available on the Clipboard");
        return;
    }
    const int rows = ReadRows(FromQString(clipboard->text()));
    if (rows < 1)
        ShowInformation("No data was copied from the Clipboard");
    else
        ShowInformation(std::to_string(rows) + " row(s) were copied from the Clipboard");
}

void TTableChartForm::BtnCpyClick() {
    // Committing first puts the value still being typed into the copied text.
    if (!Data() || !CommitCell())
        return;
    // Written in the user's number format, the same one ReadRows parses with.
    QGuiApplication::clipboard()->setText(
        ToQString(ExportValueRows(*ChartData(), UserNumberFormat())));
    ShowInformation("Data was copied to the Clipboard");
}
