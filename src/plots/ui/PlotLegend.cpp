/*
 * Draws the legend as a small child widget and turns the mouse into drags and row requests. It
 * holds no curve state: the rows are a reference to the window's list and visibility is asked for
 * at each paint, so after a change a repaint is enough. Drawing and hit testing share the border
 * and the row height set by SetRowFont, which keeps a click on the row that is seen there.
 */
#include "plots/ui/PlotLegend.h"

#include "platform/ui/QtText.h"
#include "plots/PlotColours.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The legend's border, inside which the rows lie.
constexpr int kBorder = 1;
// The text's distance from a row's left edge.
constexpr int kTextIndent = 4;
constexpr const char* kVisibleMark = " *";

} // namespace

// The rows must outlive the legend.
TPlotLegend::TPlotLegend(const std::vector<TLegendRow>& rows,
                         std::function<bool(int curve)> visible, QWidget* window)
    : QWidget(window), fRows(rows), fVisible(std::move(visible)) {
    setObjectName(QStringLiteral("Legend"));
    SetRowFont(fFont);
}

void TPlotLegend::SetRowFont(const TLegendFont& font) {
    fFont = font;
    QFont rowFont;
    rowFont.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    rowFont.setStyleHint(QFont::Serif);
    // Qt refuses a point size of zero or less, hence the floor of 1.
    rowFont.setPointSize(std::max(1, font.Points));
    setFont(rowFont);
    update();
}

// Each row is measured with the mark, even while its curve is hidden, so switching a curve does
// not change the width needed.
int TPlotLegend::WidestRow() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const TLegendRow& row : fRows)
        widest = std::max(widest, metrics.horizontalAdvance(
                                      ToQString(row.Text) + QString::fromLatin1(kVisibleMark)));
    return widest;
}

// With a row height of 16, y = 16 gives (16 - 1) / 16 = row 0 and y = 17 gives row 1. The border
// is tested first, because the division would round y = 0 to row 0.
int TPlotLegend::RowAt(const QPoint& point) const {
    if (fFont.RowHeight <= 0 || point.y() < kBorder)
        return -1;
    const int row = (point.y() - kBorder) / fFont.RowHeight;
    return row < static_cast<int>(fRows.size()) ? row : -1;
}

QString TPlotLegend::RowText(int row) const {
    const TLegendRow& r = fRows.at(static_cast<std::size_t>(row));
    QString text = ToQString(r.Text).trimmed();
    if (fVisible(r.Curve))
        text += QString::fromLatin1(kVisibleMark);
    return text;
}

void TPlotLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const QFontMetrics metrics(font());
    for (int r = 0; r < static_cast<int>(fRows.size()); ++r) {
        // The colour follows the row's position, not the number of its curve.
        const TPlotColour c = CurveColour(r);
        p.setPen(QColor(c.Red, c.Green, c.Blue));
        const QRect row(kBorder + kTextIndent, kBorder + r * fFont.RowHeight,
                        width() - 2 * kBorder - kTextIndent, fFont.RowHeight);
        p.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, RowText(r));
    }
}

void TPlotLegend::mousePressEvent(QMouseEvent* event) {
    fDragLegend = true;
    fDragPoint = event->position().toPoint();
    event->accept();
}

void TPlotLegend::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!fDragLegend || !parentWidget())
        return;
    // Taken in the parent's coordinates, because the legend moves under the pointer.
    const QPoint pointer = mapToParent(event->position().toPoint());
    const TPlotPoint at =
        DraggedLegend({pointer.x(), pointer.y()}, {fDragPoint.x(), fDragPoint.y()}, width(),
                      height(), parentWidget()->width(), parentWidget()->height());
    move(at.X, at.Y);
}

void TPlotLegend::mouseReleaseEvent(QMouseEvent* event) {
    fDragLegend = false;
    event->accept();
}

// Handled without a call to the press handler, so the second click starts no drag.
void TPlotLegend::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    const int row = RowAt(event->position().toPoint());
    if (row >= 0)
        emit RowDoubleClicked(row);
}
