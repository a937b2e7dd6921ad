#pragma once

#include "plots/GraphPlot.h"
#include "plots/ui/PlotForm.h"
#include "plots/ui/PlotFormFactory.h"
#include "plots/ui/PlotOutputDialogs.h"

#include <QApplication>
#include <QPrinter>
#include <QStringList>
#include <QTest>

#include <functional>

// A graph whose plot window opens as a separate window with the program's
// factory, closed when the test ends.
struct TOpenGraph {
    TGraphPlot Graph{"XMPlot", 18, "Moment vs Distance"};
    IPlotFormFactory* Previous = SetPlotFormFactory(&QtPlotFormFactory());

    ~TOpenGraph() {
        Graph.Hide();
        SetPlotFormFactory(Previous);
    }
    // Opens the window, shown on the screen.
    TPlotForm* Show() {
        Graph.Show();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<TPlotForm*>(w); form && form->Graph() == &Graph) {
                if (!QTest::qWaitForWindowExposed(form))
                    return nullptr;
                return form;
            }
        return nullptr;
    }
    // Curves named "Pile #1", ... of three points, x growing with the curve.
    void FillPiles(int curves) {
        Graph.SetCurveName("Pile #");
        Graph.SetXCaption("Moment");
        Graph.SetXUnits("F-L");
        Graph.SetYCaption("Distance from PileTop");
        Graph.SetYUnits("L2");
        Graph.SetLineCount(curves);
        Graph.SetCount(3);
        for (int i = 0; i < curves; ++i)
            for (int j = 0; j < 3; ++j)
                Graph.Data(i, j) = {(i + 1) * 100.0 * j, 10.0 * j};
    }
};

// The dialogs of printing and pictures answered by the test: a printer is
// installed, the picture file is the one queued (cancelled without), the
// print and page set-up dialogs run the given handlers (cancelled without).
// Installed while it lives.
class TFakePlotOutputDialogs : public IPlotOutputDialogs {
public:
    TFakePlotOutputDialogs() : fPrevious(SetPlotOutputDialogs(this)) {}
    ~TFakePlotOutputDialogs() override { SetPlotOutputDialogs(fPrevious); }
    TFakePlotOutputDialogs(const TFakePlotOutputDialogs&) = delete;
    TFakePlotOutputDialogs& operator=(const TFakePlotOutputDialogs&) = delete;

    bool Printer = true;
    QStringList PictureFiles;
    std::function<bool(QPrinter&)> Print;
    std::function<bool(QPrinter&)> PageSetup;

    bool HasPrinter() override { return Printer; }
    QString AskPictureFile(QWidget*) override {
        return PictureFiles.isEmpty() ? QString() : PictureFiles.takeFirst();
    }
    bool RunPrintDialog(QWidget*, QPrinter& printer) override { return Print && Print(printer); }
    bool RunPageSetup(QWidget*, QPrinter& printer) override {
        return PageSetup && PageSetup(printer);
    }

private:
    IPlotOutputDialogs* fPrevious;
};
