#include "plots/ui/PlotForm.h"
#include "plots/GraphPlot.h"
#include "plots/PlotColours.h"
#include "plots/ui/PlotFormFactory.h"

#include "support/ui/ImagePixels.h"
#include "support/ui/WindowPicture.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

// The plot window draws its graph with the bounds it took when it opened.
class PlotFormTest : public QObject {
    Q_OBJECT

    struct TOpenGraph {
        TGraphPlot Graph{"XMPlot", 18, "Moment vs Distance"};
        IPlotFormFactory* Previous = SetPlotFormFactory(&QtPlotFormFactory());
        ~TOpenGraph() {
            Graph.Hide();
            SetPlotFormFactory(Previous);
        }
        TPlotForm* Show() {
            Graph.Show();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TPlotForm*>(w); form && form->Graph() == &Graph)
                    return form;
            return nullptr;
        }
    };

    static void Fill(TGraphPlot& graph) {
        graph.SetXCaption("Moment");
        graph.SetXUnits("F-L");
        graph.SetYCaption("Distance from PileTop");
        graph.SetYUnits("L2");
        graph.SetLineCount(2);
        graph.SetCount(3);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                graph.Data(i, j) = {(i + 1) * 100.0 * j, 10.0 * j};
    }

    static int Blue(const QImage& image) {
        return CountPixels(image, image.rect(),
                           [](const QColor& c) { return c == QColor(0, 0, 255); });
    }

private slots:
    void theWindowPaintsTheCurvesOfItsGraph() {
        TOpenGraph open;
        Fill(open.Graph);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        form->resize(800, 600);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const TDrawArea& area = form->DrawWindow();
        QCOMPARE(area.Bounds.Right, 800);
        QCOMPARE(area.GraphArea.Left, 41);
        QCOMPARE(form->LogicBounds()[0].Right, 400.0);
        QCOMPARE(form->LogicBounds()[0].Bottom, 20.0);
        const QImage image = form->grab().toImage();
        SavePicture(*form, "PlotForm");
        QVERIFY(Blue(image) > 100);
        // Data written later are drawn within the bounds taken at opening.
        open.Graph.Data(1, 2) = {1000, 20};
        QCOMPARE(form->LogicBounds()[0].Right, 400.0);
        QVERIFY(Blue(form->grab().toImage()) > 50);
    }

    void aGraphWithoutANiceStepKeepsItsWindowOpen() {
        TOpenGraph open;
        Fill(open.Graph);
        open.Graph.Data(0, 1).y = -1.5e308;
        open.Graph.Data(0, 2).y = 1.5e308;
        QPointer<TPlotForm> form = open.Show();
        QVERIFY(form);
        form->resize(640, 480);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        form->grab();
        QCoreApplication::processEvents();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(open.Graph.FormExists());
        QCOMPARE(Blue(form->grab().toImage()), 0);
    }
};

QTEST_MAIN(PlotFormTest)
#include "PlotFormTest.moc"
