/*
 * Drives a plot window through simulated mouse, key and menu input and checks both what it shows
 * and what it writes back to its graph. Each check builds its own TOpenGraph, fills it with curves
 * named "Pile #n" and opens the window with Show. A command that opens a modal dialog does not
 * return from trigger until the dialog has closed, so the handler that answers it is given to
 * WhenModal first. Mouse positions come from the window's current areas and bounds and are stale
 * after a zoom or a resize. Hiding the graph and showing it again separates what the graph keeps,
 * such as curve names, from what lasts only as long as one window, such as the zoom.
 */
#include "plots/ui/PlotForm.h"
#include "plots/GraphPlot.h"
#include "plots/PlotMapping.h"
#include "plots/ui/ActiveLinesDialog.h"
#include "plots/ui/GraphCaptionDialog.h"
#include "plots/ui/LineNamesDialog.h"
#include "plots/ui/PlotLegend.h"

#include "support/ui/DialogInput.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/OpenPlotWindow.h"
#include "support/ui/WindowPicture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QScopeGuard>
#include <QTest>

// The plot window: its legend and curve items, its menu commands, zooming
// and the pointer read-out, and the dialogs of its titles and curves.
class PlotFormTest : public QObject {
    Q_OBJECT

    static int Blue(const QImage& image, const QRect& area) {
        // Only pure blue counts. A pixel blended with another colour is left out, so the checks
        // compare with a loose lower bound or with zero, not with an exact number.
        return CountPixels(image, area, [](const QColor& c) { return c == QColor(0, 0, 255); });
    }

    // Closes a dialog the check left open, so that a failed check cannot hang.
    static void CloseIfOpen(QDialog* dialog) {
        // Accepting a dialog hides it, so a visible one is one the handler did not finish. In the
        // handler that types a name and ends without accept, this reject is also the cancel being
        // tested.
        if (dialog->isVisible())
            dialog->reject();
    }

    // QRect takes both corner points as inside it: Left 41 and Right 100 give a width of 60, not
    // 59.
    static QRect Rect(const TPlotRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)); }

    // The order of the items is kept, so one comparison checks which curves are listed and in what
    // order.
    static QStringList Captions(const QList<QAction*>& items) {
        QStringList captions;
        for (QAction* item : items)
            captions.append(item->text());
        return captions;
    }

    // The device point of a logical one in the window's single graph.
    static QPoint Device(const TPlotForm& form, double x, double y) {
        // Built anew on each call from the present graph area and bounds, so a point computed
        // before a zoom does not fit the window after it.
        const TAxisMapping map{form.DrawWindow().GraphArea, form.LogicBounds()[0],
                               form.Graph()->XOnTop()};
        // Both results are dereferenced without a test, so the point has to be one the mapping can
        // place. The calls here stay within the bounds shown at the time.
        return QPoint(*map.X(x), *map.Y(y));
    }

private slots:
    void theWindowPaintsTheCurvesOfItsGraph() {
        TOpenGraph open;
        open.FillPiles(2);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        form->resize(800, 600);
        // Lets the resize and the layout that follows it settle before the areas are read.
        QApplication::processEvents();
        const TDrawArea& area = form->DrawWindow();
        QCOMPARE(area.Bounds.Right, 800);
        QCOMPARE(area.GraphArea.Left, 41);
        QCOMPARE(form->LogicBounds()[0].Right, 400.0);
        QCOMPARE(form->LogicBounds()[0].Bottom, 20.0);
        const QImage image = form->grab().toImage();
        SavePicture(*form, "PlotForm");
        QVERIFY(Blue(image, Rect(area.GraphArea)) > 100);
        // Data written later are drawn within the bounds taken at opening.
        open.Graph.Data(1, 2) = {1000, 20};
        // The new point at x 1000 lies far beyond the right bound of 400. The bound must not
        // follow it, and blue pixels must still be found, so a point out of bounds does not stop
        // the drawing.
        QCOMPARE(form->LogicBounds()[0].Right, 400.0);
        QVERIFY(Blue(form->grab().toImage(), Rect(area.GraphArea)) > 50);
    }

    void aGraphWithoutANiceStepKeepsItsWindowOpen() {
        TOpenGraph open;
        open.FillPiles(2);
        // With the legend off, nothing it might paint over the graph area can disturb the count of
        // blue pixels at the end.
        open.Graph.SetShowLegend(false);
        // Both values are finite, but their distance of 3e308 is beyond the largest double, about
        // 1.8e308. The range overflows to infinity, and no axis step can be derived from it.
        open.Graph.Data(0, 1).y = -1.5e308;
        open.Graph.Data(0, 2).y = 1.5e308;
        // A QPointer turns null when its window is deleted, so the checks after the paint can tell
        // a window that went away from one that stayed.
        QPointer<TPlotForm> form = open.Show();
        QVERIFY(form);
        form->resize(640, 480);
        form->grab();
        QCoreApplication::processEvents();
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QVERIFY(open.Graph.FormExists());
        // The window stays open but draws no curve, since there is no usable scale to place one.
        QCOMPARE(Blue(form->grab().toImage(), Rect(form->DrawWindow().GraphArea)), 0);
    }

    void aWindowOfThirtyCurvesListsTwentyUnlessTheLimitIsOff() {
        for (const bool limit : {true, false}) {
            TOpenGraph open;
            open.FillPiles(30);
            open.Graph.SetLimitActive(limit);
            TPlotForm* form = open.Show();
            QVERIFY(form);
            const int rows = limit ? 20 : 30;
            QCOMPARE(static_cast<int>(form->LegendRows().size()), rows);
            // Besides the curves the menu has 14 entries, hidden ones included, as actions() lists
            // those too: 20 rows make 34 actions and 30 rows make 44.
            QCOMPARE(form->PlotMenu()->actions().size(), 14 + rows);
            QCOMPARE(form->CurveItems().size(), rows);
            QCOMPARE(form->CurveItems().last()->text(), QStringLiteral("Pile #%1").arg(rows));
            // Index 13 is the fourteenth entry, so exactly as many entries follow N1 as there are
            // rows.
            QCOMPARE(form->PlotMenu()->actions().at(13)->objectName(), QStringLiteral("N1"));
            // Stays 0 if no dialog opens, so the comparison after the trigger also proves that the
            // handler ran.
            int listed = 0;
            WhenModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<TfrmActiveLines*>(modal);
                // A failed QVERIFY returns from the handler alone and not from the check, which
                // then goes on after the trigger.
                QVERIFY(dialog);
                const auto close = qScopeGuard([dialog] { CloseIfOpen(dialog); });
                listed = dialog->lbLines->count();
                // Items count from 0: item 19 is curve 20, the last one the limit leaves active,
                // and item 29 is curve 30, which the dialog lists even when the limit has turned
                // it off.
                QCOMPARE(dialog->lbLines->item(19)->text(), QStringLiteral(" yes :    Pile #20"));
                QCOMPARE(dialog->lbLines->item(29)->text(),
                         limit ? QStringLiteral(" no  :    Pile #30")
                               : QStringLiteral(" yes :    Pile #30"));
            });
            form->MenuItem("ActiveGraphs")->trigger();
            QCOMPARE(listed, 30);
            // The guard closed the dialog with reject, so the rows must be what they were before.
            QCOMPARE(static_cast<int>(form->LegendRows().size()), rows);
        }
    }

    void aNewLegendTextGoesToTheRowOfItsCurveAndStays() {
        TOpenGraph open;
        open.FillPiles(5);
        // With curve 2 inactive the legend rows are curves 1, 3, 4 and 5. Curve 5 is therefore row
        // 3 of the legend but row 4 of the dialog, which lists all five, and a mix-up of the two
        // indices would rename the wrong curve.
        open.Graph.Lines(1).SetActive(false);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        QCOMPARE(form->CurveItems().size(), 4);
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmLineNames*>(modal);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { CloseIfOpen(dialog); });
            QCOMPARE(dialog->lbLines->count(), 5);
            dialog->lbLines->setCurrentRow(4);
            QCOMPARE(dialog->edLine->text(), QStringLiteral("Pile #5"));
            TypeInto(dialog->edLine, QStringLiteral("North pile"));
            // Kept without Enter.
            dialog->accept();
        });
        form->MenuItem("mLineName")->trigger();
        QCOMPARE(form->LegendRows()[3].Text, std::string("North pile"));
        QCOMPARE(form->CurveItems().at(3)->text(), QStringLiteral("North pile"));
        // The legend adds a star to the row of a shown curve, while LegendRows holds the bare
        // name. The row of a hidden curve has no star.
        QCOMPARE(form->Legend()->RowText(3), QStringLiteral("North pile *"));
        QVERIFY(open.Graph.AnyChange());

        // Cancel changes no curve.
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmLineNames*>(modal);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { CloseIfOpen(dialog); });
            TypeInto(dialog->edLine, QStringLiteral("Changed"));
            // Return puts the text into the dialog's own list of names, as the next comparison
            // shows. The graph must not see it, because the handler ends without accept.
            QTest::keyClick(dialog->edLine, Qt::Key_Return);
            QCOMPARE(dialog->LineNames()[0], std::string("Changed"));
        });
        form->MenuItem("mLineName")->trigger();
        QCOMPARE(open.Graph.Lines(0).LineName(), std::string("Pile #1"));
        QCOMPARE(form->LegendRows()[0].Text, std::string("Pile #1"));

        // The next window of the graph keeps the name.
        open.Graph.Hide();
        // The pointer is taken anew, as the earlier one belongs to the window that Hide took away.
        form = open.Show();
        QVERIFY(form);
        QCOMPARE(form->LegendRows()[3].Text, std::string("North pile"));
    }

    void activeCurvesRebuildTheRowsAndTheCurveItems() {
        TOpenGraph open;
        open.FillPiles(4);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmActiveLines*>(modal);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { CloseIfOpen(dialog); });
            dialog->lbLines->item(0)->setSelected(true);
            dialog->lbLines->item(2)->setSelected(true);
            // Items 0 and 2 are curves 1 and 3. Both were active, so the click turns them off and
            // leaves curves 2 and 4.
            QTest::mouseClick(dialog->ActivateDesactivateButton, Qt::LeftButton);
            dialog->accept();
        });
        form->MenuItem("ActiveGraphs")->trigger();
        QCOMPARE(Captions(form->CurveItems()), (QStringList{"Pile #2", "Pile #4"}));
        // The data of an item is the index of its curve in the graph, not its place in the menu:
        // the second item holds 3, the index of "Pile #4".
        QCOMPARE(form->CurveItems().at(1)->data().toInt(), 3);
        QCOMPARE(form->Legend()->height(), form->Legend()->RowFont().RowHeight * 2 + 3);
        QVERIFY(!open.Graph.Lines(0).Active());

        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmActiveLines*>(modal);
            QVERIFY(dialog);
            const auto close = qScopeGuard([dialog] { CloseIfOpen(dialog); });
            // The handler selects no row, and afterwards no curve is active, so this button does
            // not depend on a selection made first.
            QTest::mouseClick(dialog->DesactivateButton, Qt::LeftButton);
            dialog->accept();
        });
        form->MenuItem("ActiveGraphs")->trigger();
        QVERIFY(form->LegendRows().empty());
        QVERIFY(form->CurveItems().isEmpty());
        // No active curve: nothing is drawn.
        QCOMPARE(Blue(form->grab().toImage(), form->rect()), 0);
    }

    void theLegendFollowsTheTextSizeAndStaysInTheWindow() {
        TOpenGraph open;
        open.FillPiles(3);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        TPlotLegend* legend = form->Legend();
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->RowFont().Points, 11);
        // right() and bottom() of a QRect give the last pixel inside it, hence the 1 added before
        // comparing with the edges of the graph area.
        const auto atBottomRight = [&] {
            const TPlotRect& g = form->DrawWindow().GraphArea;
            return legend->geometry().right() + 1 == g.Right &&
                   legend->geometry().bottom() + 1 == g.Bottom;
        };
        QVERIFY(atBottomRight());
        // Moved out of the corner first, so that the later check proves that a new text size puts
        // the legend back there.
        legend->move(10, 10);
        form->MenuItem("Size15")->trigger();
        // The command stores 15 in the graph, while the rows are drawn at 16 points, so the two
        // sizes are checked apart. Three rows of 24 pixels and 3 more make a height of 75.
        QCOMPARE(legend->RowFont().Points, 16);
        QCOMPARE(legend->RowFont().RowHeight, 24);
        QCOMPARE(legend->height(), 3 * 24 + 3);
        QCOMPARE(open.Graph.SizeFont(), 15);
        QVERIFY(atBottomRight());
        QVERIFY(open.Graph.AnyChange());

        // Dragged past the window's corner: held inside it.
        QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(legend, QPoint(5000, 5000));
        QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(5000, 5000));
        // A dragged legend is held by the edges of the whole window, not by the graph area whose
        // corner it was placed in.
        QCOMPARE(legend->geometry().right(), form->width() - 1);
        QCOMPARE(legend->geometry().bottom(), form->height() - 1);
        QTest::mousePress(legend, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(legend, QPoint(-5000, 5));
        QTest::mouseRelease(legend, Qt::LeftButton, {}, QPoint(-5000, 5));
        QCOMPARE(legend->x(), 0);
        // A larger window leaves it where it is.
        const QPoint at = legend->pos();
        form->resize(form->width() + 100, form->height() + 80);
        QApplication::processEvents();
        QCOMPARE(legend->pos(), at);

        // A double click on a row shows or hides its curve; the graph keeps
        // no change of its settings for it.
        open.Graph.SetAnyChange(false);
        // With the row height of 24 set above, y is 1 + 24 + 5 = 30, which falls into the second
        // row, the curve with index 1.
        QTest::mouseDClick(legend, Qt::LeftButton, {},
                           QPoint(8, 1 + legend->RowFont().RowHeight + 5));
        QVERIFY(!open.Graph.Lines(1).Visible());
        QCOMPARE(legend->RowText(1), QStringLiteral("Pile #2"));
        QVERIFY(!form->CurveItems().at(1)->isChecked());
        // The menu item brings back the curve that the legend hid, so both work on the same state
        // of the graph.
        form->CurveItems().at(1)->trigger();
        QVERIFY(open.Graph.Lines(1).Visible());
        QVERIFY(!open.Graph.AnyChange());

        form->MenuItem("PlotLegend")->trigger();
        QVERIFY(!legend->isVisible());
        QVERIFY(!open.Graph.ShowLegend());
    }

    void theMenuShowsWhatTheGraphOffersAndItsCommandsKeepTheSettings() {
        TOpenGraph open;
        open.FillPiles(2);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        // The entries are brought up to date when the menu is about to show. No menu pops up here,
        // so the signal is sent by hand, and again after each change to the graph that the menu
        // has to reflect.
        emit form->PlotMenu()->aboutToShow();
        QVERIFY(form->MenuItem("PlotLegend")->isChecked());
        QVERIFY(!form->MenuItem("PlotSoilLayer")->isVisible());
        QVERIFY(!form->MenuItem("ShowWallGeometry")->isVisible());
        QVERIFY(form->MenuItem("FontSize")->isVisible());
        QCOMPARE(form->MenuItem("Mark3")->text(), QStringLiteral("Every &3 Incrments"));
        QCOMPARE(form->MenuItem("Mark10")->text(), QStringLiteral("Every &10 Incements"));

        open.Graph.SetLayerLineCount(3);
        open.Graph.SetWallLineCount(1);
        open.Graph.SetShowFontWidth(false);
        emit form->PlotMenu()->aboutToShow();
        QVERIFY(form->MenuItem("PlotSoilLayer")->isVisible());
        QVERIFY(form->MenuItem("ShowWallGeometry")->isVisible());
        // One wall line makes the entry visible, but it stays disabled until the layers are shown,
        // which the PlotSoilLayer command below brings about.
        QVERIFY(!form->MenuItem("ShowWallGeometry")->isEnabled());
        QVERIFY(!form->MenuItem("FontSize")->isVisible());
        QVERIFY(!form->MenuItem("LineWidth")->isVisible());
        const int right = form->DrawWindow().GraphArea.Right;
        form->MenuItem("PlotSoilLayer")->trigger();
        QVERIFY(open.Graph.ShowLayers());
        // The layers take room at the right of the graph, so its area becomes narrower.
        QVERIFY(form->DrawWindow().GraphArea.Right < right);
        emit form->PlotMenu()->aboutToShow();
        QVERIFY(form->MenuItem("ShowWallGeometry")->isEnabled());
        form->MenuItem("ShowWallGeometry")->trigger();
        QVERIFY(open.Graph.ShowWall());

        form->MenuItem("Mark5")->trigger();
        QCOMPARE(open.Graph.Markers(), 5);
        // No entry stands for 4, so once the submenu has refreshed itself none may be checked, not
        // even Mark5, which was chosen just before.
        open.Graph.SetMarkers(4);
        emit form->MenuItem("PlotMarkers")->menu()->aboutToShow();
        for (const char* name : {"Mark0", "Mark1", "Mark2", "Mark3", "Mark5", "Mark10"})
            QVERIFY(!form->MenuItem(name)->isChecked());
        open.Graph.SetMarkers(2);
        emit form->MenuItem("PlotMarkers")->menu()->aboutToShow();
        QVERIFY(form->MenuItem("Mark2")->isChecked());
        form->MenuItem("Width6")->trigger();
        QCOMPARE(open.Graph.WidthLine(), 6);
    }

    void theGraphTitleIsTakenHoweverItsDialogCloses() {
        TOpenGraph open;
        open.FillPiles(2);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        const int top = form->DrawWindow().GraphArea.Top;
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmGraphCaption*>(modal);
            QVERIFY(dialog);
            // Nothing in the handler accepts the dialog. It is merely closed, and the text and its
            // position must reach the graph all the same.
            const auto close = qScopeGuard([dialog] { dialog->close(); });
            QVERIFY(dialog->rbBottom->isChecked());
            TypeInto(dialog->edtCaption, QStringLiteral("Load Case 2"));
            dialog->rbTop->setChecked(true);
        });
        form->MenuItem("PlotCaption")->trigger();
        QCOMPARE(open.Graph.UserCaption, std::string("Load Case 2"));
        QVERIFY(open.Graph.UserCaptionOnTop);
        // A caption above the graph takes its height from the graph area, whose top edge moves
        // down.
        QVERIFY(form->DrawWindow().GraphArea.Top > top);
    }

    void aBandZoomsInAndTheRightButtonZoomsOut() {
        TOpenGraph open;
        open.FillPiles(1);
        // This point sets the full right bound of 200, the limit that zooming out has to respect
        // later.
        open.Graph.Data(0, 2) = {200, 20};
        TPlotForm* form = open.Show();
        QVERIFY(form);
        form->resize(800, 600);
        QApplication::processEvents();
        QCOMPARE(form->MaxLogicBounds()[0].Right, 200.0);
        auto* band = form->findChild<QRubberBand*>();
        QVERIFY(band);
        // Both corners are computed before the button goes down, since the release changes the
        // bounds that Device works with.
        const QPoint from = Device(*form, 50, 5);
        const QPoint to = Device(*form, 100, 15);
        QTest::mousePress(form, Qt::LeftButton, {}, from);
        QTest::mouseMove(form, to);
        QVERIFY(band->isVisible());
        QTest::mouseRelease(form, Qt::LeftButton, {}, to);
        QVERIFY(!band->isVisible());
        const TFloatRect zoomed = form->LogicBounds()[0];
        // The mouse moves in whole pixels. 200 units spread over fewer than 760 pixels make one
        // pixel more than a quarter of a unit, so the bounds can only be met roughly.
        QVERIFY(std::abs(zoomed.Left - 50) < 0.5);
        QVERIFY(std::abs(zoomed.Right - 100) < 0.5);
        QVERIFY(std::abs(zoomed.Top - 5) < 0.1);
        QVERIFY(form->windowTitle().startsWith(QStringLiteral("Moment vs Distance X: ")));

        // A band of no height changes nothing.
        const QPoint flat = Device(*form, 70, 10);
        QTest::mousePress(form, Qt::LeftButton, {}, flat);
        QTest::mouseRelease(form, Qt::LeftButton, {}, flat + QPoint(40, 0));
        QCOMPARE(form->LogicBounds()[0].Left, zoomed.Left);

        QTest::mouseClick(form, Qt::RightButton, {}, Device(*form, 75, 10));
        const TFloatRect out = form->LogicBounds()[0];
        // Zooming out about doubles the range: 50 units become about 100, and the factor of 1.9
        // asks for at least 95, which leaves room for rounding.
        QVERIFY(out.Right - out.Left > 1.9 * (zoomed.Right - zoomed.Left));
        QVERIFY(out.Left >= 0 && out.Right <= 200);
        // Another window of the graph shows it whole again.
        open.Graph.Hide();
        form = open.Show();
        QCOMPARE(form->LogicBounds()[0].Right, 200.0);
    }

    void threeGraphsStartNoBandAndReadNothingInTheirGaps() {
        TOpenGraph open;
        open.FillPiles(2);
        open.Graph.SetShowThree(true);
        open.Graph.SetLineCount2(2);
        open.Graph.SetLineCount3(2);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        form->resize(900, 600);
        QApplication::processEvents();
        const TDrawArea& area = form->DrawWindow();
        // A place well inside a graph, so that the missing band is due to there being three graphs
        // and not to where the press fell.
        const QPoint inside((area.GraphArea1.Left + area.GraphArea1.Right) / 2,
                            (area.GraphArea.Top + area.GraphArea.Bottom) / 2);
        const TFloatRect before = form->LogicBounds()[0];
        QTest::mousePress(form, Qt::LeftButton, {}, inside);
        QTest::mouseMove(form, inside + QPoint(30, 30));
        // Checked while the button is still down, because a release would hide the band in any
        // case.
        QVERIFY(!form->findChild<QRubberBand*>()->isVisible());
        QTest::mouseRelease(form, Qt::LeftButton, {}, inside + QPoint(30, 30));
        QCOMPARE(form->LogicBounds()[0].Right, before.Right);
        // Three pixels past the right edge of GraphArea1 the pointer is over no graph, and the
        // title has to show zeros instead of a value carried on from a neighbour.
        const QPoint gap(area.GraphArea1.Right + 3, inside.y());
        QTest::mouseMove(form, gap);
        QVERIFY(form->windowTitle().endsWith(QStringLiteral(" X: 0 Y: 0")));
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, or the program does not link.
QTEST_MAIN(PlotFormTest)
#include "PlotFormTest.moc"
