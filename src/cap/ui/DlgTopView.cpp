/*
 * Draws the pile plan in a child window of the document area and prints it. An activation rebuilds
 * the plan and passes on to FormResize, which fits the world window to the client area and asks
 * for a repaint; painting and the cursor caption then map through that fitted window. Printing
 * computes a window of its own for the page, so the screen's scale is not disturbed. The module
 * variable gView holds the open view: CreateTopView sets it, and closing or destroying the view
 * clears it.
 */
#include "cap/ui/DlgTopView.h"

#include "platform/Messages.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowActivation.h"
#include "platform/ui/WindowCaption.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

constexpr Qt::WindowFlags kWindowButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
constexpr int kButtonMargin = 20; // of "Print" from the right and bottom edges
constexpr int kPrinterPen = 12;   // device pixels

// The open view.
QPointer<TDlgTopView> gView;

// The text of a circle's number, its top-left corner at the point.
void DrawNumber(QPainter& canvas, int number, int x, int y) {
    // The rectangle is 65536 pixels on a side so that the text has room at any length; with
    // top-left alignment only its corner matters.
    canvas.drawText(QRect(x, y, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop,
                    QString::number(number));
}

// The mapped corners may come in either order, since plan and pixel axes can run opposite ways;
// normalized() puts them right for drawEllipse.
QRect EllipseRect(const TPixelRect& r) {
    return QRect(QPoint(r.X1, r.Y1), QPoint(r.X2, r.Y2)).normalized();
}

} // namespace

TDlgTopView::TDlgTopView(std::function<void()> closed, QWidget* parent)
    : QWidget(parent), fClosed(std::move(closed)) {
    FormCreate();
}

TDlgTopView::~TDlgTopView() {
    // This covers a view destroyed without a close event. The QPointer still points here, because
    // it is cleared later, in a base class destructor; fClosed is not called on this path.
    if (gView == this)
        gView = nullptr;
}

void TDlgTopView::FormCreate() {
    setObjectName(QStringLiteral("DlgTopView"));
    setWindowTitle(QString::fromLatin1(Caption));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    // Without tracking, Qt reports moves only while a button is held, and the caption would not
    // follow the cursor.
    setMouseTracking(true);
    Button1 = new QPushButton(QStringLiteral("Print"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button1->adjustSize();
    connect(Button1, &QPushButton::clicked, this, [this] { RunReported([&] { Button1Click(); }); });
    fActivation = new TWindowActivation(this);
    connect(fActivation, &TWindowActivation::Activated, this,
            [this] { RunReported([&] { FormActivate(); }); });
}

// ---- Activation ----

void TDlgTopView::FormActivate() {
    // An empty string means the plan was built. Otherwise the text is shown, the window is told to
    // close and the resize is skipped.
    const std::string error = Rebuild();
    if (!error.empty()) {
        ShowInformation(error);
        CloseLater();
        return;
    }
    FormResize();
}

void TDlgTopView::CloseLater() {
    // Inside the document area the parent is the frame. Closing the frame also closes this widget,
    // so closeEvent runs, and the frame then frees both. The call is queued because the activation
    // handler is still running on this object.
    QWidget* window = parentWidget() ? parentWidget() : this;
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

void TDlgTopView::FormResize() {
    // In a client area 500 wide, a button 75 wide goes to x = 500 - 20 - 75 = 405.
    Button1->move(width() - kButtonMargin - Button1->width(),
                  height() - kButtonMargin - Button1->height());
    // The fit comes before the repaint, which maps through the window set here.
    FitToClient(width(), height());
    update();
}

void TDlgTopView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

// ---- Drawing ----

std::optional<TPixelRect> TDlgTopView::WorldToClient(const TPlanCircle& circle) const {
    if (GetNoDraw())
        return std::nullopt;
    return WorldToPixels(Window(), circle, width(), height());
}

// The page window is passed in rather than stored, so a printout leaves the window used by
// WorldToClient alone.
std::optional<TPixelRect> TDlgTopView::WorldToPrinter(const TPlanCircle& circle,
                                                      const TWorldWindow& page, int W,
                                                      int H) const {
    if (GetNoDraw())
        return std::nullopt;
    return WorldToPixels(page, circle, W, H);
}

TPlanPoint TDlgTopView::ClientToWorld(int X, int Y) const {
    return PixelsToWorld(Window(), X, Y, width(), height());
}

void TDlgTopView::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    FormPaint(canvas);
}

void TDlgTopView::FormPaint(QPainter& canvas) {
    // The background is filled before the test, so an earlier plan does not stay visible when
    // there is nothing to draw.
    canvas.fillRect(rect(), palette().color(QPalette::Base));
    if (GetNoDraw())
        return;
    canvas.setPen(QPen(Qt::black));
    for (const std::vector<TPlanPoint>& outline : CapOutline()) {
        QPolygon polygon;
        for (const TPlanPoint& p : outline)
            if (const auto corner = WorldToClient({p.x, p.y, 0}))
                polygon << QPoint(corner->X1, corner->Y1);
        canvas.drawPolyline(polygon);
    }
    // Circles are filled white and come after the outline, so they cover the lines beneath them; a
    // later circle likewise covers an earlier one.
    canvas.setBrush(Qt::white);
    for (std::size_t k = 0; k < Data.size(); ++k) {
        const auto square = WorldToClient(Data[k]);
        if (!square)
            continue;
        canvas.drawEllipse(EllipseRect(*square));
        const TTextCorner text = CircleNumberCorner(*square);
        // Numbers follow the position in Data, so Data[0] is 1, and a skipped circle does not
        // shift the numbers after it.
        DrawNumber(canvas, static_cast<int>(k) + 1, text.X, text.Y);
    }
}

void TDlgTopView::Draw2(QPainter& canvas, const QColor& background, const QRect& bounds) {
    const int W = bounds.width();
    const int H = bounds.height();
    const TPageResolution resolution = PageResolution(W, H, W >= H);
    canvas.save();
    // From here on coordinates run from 0 to W and H, wherever the bounds lie on the canvas;
    // restore() undoes this together with the pen and brush.
    canvas.translate(bounds.topLeft());
    canvas.setPen(QPen(Qt::black, kPrinterPen, Qt::SolidLine));
    canvas.setBrush(Qt::white);
    canvas.fillRect(QRect(0, 0, W, H), background);
    if (!GetNoDraw()) {
        const TWorldWindow page = FitWorldWindow(Extents(), W, H);
        for (const std::vector<TPlanPoint>& outline : CapOutline()) {
            QPolygon polygon;
            for (const TPlanPoint& p : outline)
                if (const auto corner = WorldToPrinter({p.x, p.y, 0}, page, W, H))
                    polygon << QPoint(corner->X1, corner->Y1);
            canvas.drawPolyline(polygon);
        }
        for (std::size_t k = 0; k < Data.size(); ++k) {
            const auto square = WorldToPrinter(Data[k], page, W, H);
            if (!square)
                continue;
            // The radii are separate for the two axes. With cx = 1000 and rx = 60 the ellipse
            // spans 940 to 1060.
            const TPrintedCircle c = PrintedCircle(*square, resolution);
            canvas.drawEllipse(
                QRect(QPoint(c.cx - c.rx, c.cy - c.ry), QPoint(c.cx + c.rx, c.cy + c.ry)));
            // On paper the number's top-left corner sits at the circle's centre, whereas the
            // screen takes it from CircleNumberCorner.
            DrawNumber(canvas, static_cast<int>(k) + 1, c.cx, c.cy);
        }
    }
    canvas.restore();
}

// ---- The cursor, printing and closing ----

void TDlgTopView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    FormMouseMove(at.x(), at.y());
    QWidget::mouseMoveEvent(event);
}

void TDlgTopView::FormMouseMove(int X, int Y) {
    if (GetNoDraw())
        return;
    setWindowTitle(ToQString(CursorCaption(X, Y, width(), height())));
}

void TDlgTopView::Button1Click() {
    QPrinter printer(QPrinter::HighResolution);
    Print(printer);
}

bool TDlgTopView::Print(QPrinter& printer) {
    // The orientation is set before painting begins, so that the first page and the width and
    // height read below are those of a landscape page.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::fromLatin1(DocumentName));
    QPainter canvas;
    if (!canvas.begin(&printer)) {
        ShowError("The top view could not be printed: the printer is not available\r"
                  "Please check the printer and try again");
        return false;
    }
    Draw2(canvas, Qt::white, QRect(0, 0, printer.width(), printer.height()));
    canvas.end();
    return true;
}

void TDlgTopView::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TDlgTopView::FormClose() {
    Data.clear();
    if (gView == this)
        gView = nullptr;
    // The callback is taken out before it is called, so a second close does not call it again. By
    // then gView is already null.
    if (auto closed = std::exchange(fClosed, nullptr))
        closed();
}

// ---- The open view ----

TDlgTopView* DlgTopView() {
    return gView.data();
}

TDlgTopView& CreateTopView(QMdiArea& area, std::function<void()> closed) {
    auto* view = new TDlgTopView(std::move(closed));
    QMdiSubWindow* frame = area.addSubWindow(view, Qt::SubWindow | kWindowButtons);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Wide enough for the caption with the cursor's coordinates.
    const QString caption = QStringLiteral("Top View Y: -0000.0 Z: -0000.0");
    // The wider of the two wins: a caption needing 540 pixels gives 540, one needing 420 gives
    // 500. This must precede adjustSize, which reads the size through sizeHint.
    view->SetInitialSize(
        QSize(std::max(TDlgTopView::ClientWidth, CaptionClientWidth(*frame, caption)),
              TDlgTopView::ClientHeight));
    frame->adjustSize();
    gView = view;
    return *view;
}

void ShowTopView() {
    TDlgTopView* view = DlgTopView();
    if (!view)
        return;
    QWidget* window = view->parentWidget() ? view->parentWidget() : view;
    // A minimized window would stay minimized after show(), so it is restored instead.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    view->show();
    BringToFront(*window);
}
