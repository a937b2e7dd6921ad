#include "plots/ui/PlotFormFactory.h"

#include "plots/ui/PlotForm.h"

#include "platform/ui/ChildWindow.h"
#include "platform/ui/WindowCaption.h"

#include <QMdiSubWindow>

namespace {

// The window's size at first showing, unless the caption needs more width.
constexpr int PlotWidth = 480;
constexpr int PlotHeight = 360;

} // namespace

TPlotFormLink::~TPlotFormLink() {
    if (!fWindow)
        return;
    fWindow->Detach();
    if (fFrame)
        fFrame->close();
    else
        fWindow->close();
}

void TPlotFormLink::Attach(TPlotForm* window, QMdiSubWindow* frame) {
    fWindow = window;
    fFrame = frame;
}

void TPlotFormLink::ForgetWindow() {
    fWindow = nullptr;
    fFrame = nullptr;
}

void TPlotFormLink::Show() {
    if (!fWindow)
        return;
    QWidget* window = fFrame ? static_cast<QWidget*>(fFrame.data()) : fWindow.data();
    if (!fShown && fFrame) {
        // A new window fills the main window's document area; restored, it
        // takes its own size.
        window->showMaximized();
    } else if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    fShown = true;
    BringToFront(*window);
}

std::unique_ptr<IPlotForm> TQtPlotFormFactory::CreatePlotForm(TGraphPlot& graph) {
    auto link = std::make_unique<TPlotFormLink>();
    auto* window = new TPlotForm(graph, *link);
    QMdiSubWindow* frame = nullptr;
    if (fMdiArea) {
        frame = fMdiArea->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Wide enough to show the whole caption in the title bar.
    QWidget& placed = frame ? static_cast<QWidget&>(*frame) : *window;
    window->SetClientSize(
        QSize(qMax(PlotWidth, CaptionClientWidth(placed, window->windowTitle())), PlotHeight));
    placed.adjustSize();
    link->Attach(window, frame);
    return link;
}

TQtPlotFormFactory& QtPlotFormFactory() {
    static TQtPlotFormFactory factory;
    return factory;
}

void InstallPlotFormFactory() {
    SetPlotFormFactory(&QtPlotFormFactory());
}
