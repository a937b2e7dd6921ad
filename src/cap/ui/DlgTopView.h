#pragma once

#include "cap/TopView.h"

#include <QWidget>
#include <functional>
#include <optional>

class QMdiArea;
class QMdiSubWindow;
class QPainter;
class QPrinter;
class QPushButton;
class TWindowActivation;

// The "Top View" window: the plan of the pile group (the cap outline and one
// numbered circle per pile) scaled to fill the window with equal scales on
// both axes, a child window of the main window's document area. Each
// activation builds the plan again from the model; the caption follows the
// cursor's plan coordinates; "Print" prints the plan on a landscape page. The
// window only displays the model.
class TDlgTopView : public QWidget, public TTopView {
    Q_OBJECT
public:
    static constexpr const char* Caption = "Top View";
    static constexpr const char* DocumentName = "Soil-Pile Profile";
    // The client area of a new window.
    static constexpr int ClientWidth = 500;
    static constexpr int ClientHeight = 400;

    // closed: the main window forgets the view (its TopExists).
    explicit TDlgTopView(std::function<void()> closed, QWidget* parent = nullptr);
    ~TDlgTopView() override;

    // ---- The window's events ----
    // The plan built again; a fault of the layout is shown and the window
    // closes. Then FormResize.
    void FormActivate();
    void FormDeactivate() {}
    // The window fitted to the client area, the button placed, a repaint.
    void FormResize();
    void FormPaint(QPainter& canvas);
    void FormMouseMove(int X, int Y);
    void FormClose();
    // "Print": the plan on the default printer.
    void Button1Click();

    // Prints the plan on a landscape page of the printer, titled "Soil-Pile
    // Profile"; false, with the reason shown, when the printer cannot print.
    bool Print(QPrinter& printer);
    // The printed drawing on a canvas: the page bounds filled with the
    // background, the cap outline and the numbered circles with a pen of 12
    // device pixels; the screen's window is left as it is.
    void Draw2(QPainter& canvas, const QColor& background, const QRect& bounds);

    // The mappings of a circle's square to the client area and to a page of
    // W by H device pixels showing the printed window.
    std::optional<TPixelRect> WorldToClient(const TPlanCircle& circle) const;
    std::optional<TPixelRect> WorldToPrinter(const TPlanCircle& circle, const TWorldWindow& page,
                                             int W, int H) const;
    TPlanPoint ClientToWorld(int X, int Y) const;

    QPushButton* PrintButton() const { return Button1; }
    // The client area of a new window.
    QSize sizeHint() const override { return fInitialSize; }
    void SetInitialSize(const QSize& size) { fInitialSize = size; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // The frame closes once the event that asked for it is over.
    void CloseLater();

    std::function<void()> fClosed;
    TWindowActivation* fActivation = nullptr;
    QPushButton* Button1 = nullptr;
    QSize fInitialSize{ClientWidth, ClientHeight};
};

// The open top view; nullptr when none is open.
TDlgTopView* DlgTopView();
// Creates the top view in the area as a child window, freed when it closes;
// there must be none open.
TDlgTopView& CreateTopView(QMdiArea& area, std::function<void()> closed);
// Shows the open view in front of the other child windows.
void ShowTopView();
