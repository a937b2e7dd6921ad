#pragma once

#include "plots/GraphPlot.h"

#include <QMdiArea>
#include <QPointer>

class QMdiSubWindow;
class TPlotForm;

// The graph's hold on its plot window. The graph may destroy it at any time;
// the window then closes and frees itself. When the window goes first, it
// makes the link forget it.
class TPlotFormLink : public IPlotForm {
public:
    TPlotFormLink() = default;
    ~TPlotFormLink() override;

    void Attach(TPlotForm* window, QMdiSubWindow* frame);
    void ForgetWindow();
    void Show() override;

private:
    QPointer<TPlotForm> fWindow;
    QPointer<QMdiSubWindow> fFrame;
    bool fShown = false;
};

// Makes the plot windows as child windows of the main window's
// multiple-document area; without one they are separate windows. The
// program installs the factory as it starts and names the area once the main
// window exists.
class TQtPlotFormFactory : public IPlotFormFactory {
public:
    void SetMdiArea(QMdiArea* area) { fMdiArea = area; }
    std::unique_ptr<IPlotForm> CreatePlotForm(TGraphPlot& graph) override;

private:
    QPointer<QMdiArea> fMdiArea;
};

// The program's factory.
TQtPlotFormFactory& QtPlotFormFactory();
// Installs the program's factory for the graphs.
void InstallPlotFormFactory();
