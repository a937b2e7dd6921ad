#include "plots/ui/PlotFormFactory.h"

#include "plots/ui/PlotForm.h"

#include <QFontMetrics>
#include <QMdiSubWindow>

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
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    if (fFrame && fFrame->mdiArea())
        fFrame->mdiArea()->setActiveSubWindow(fFrame);
    else
        window->activateWindow();
}

std::unique_ptr<IPlotForm> TQtPlotFormFactory::CreatePlotForm(TGraphPlot& graph) {
    auto link = std::make_unique<TPlotFormLink>();
    auto* window = new TPlotForm(graph, *link);
    // Wide enough to show the whole caption in the title bar.
    const int captionWidth = QFontMetrics(window->font()).horizontalAdvance(window->windowTitle());
    const QSize size(qMax(480, captionWidth + 160), 360);
    QMdiSubWindow* frame = nullptr;
    if (fMdiArea) {
        frame = fMdiArea->addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->resize(size);
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->resize(size);
    }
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
