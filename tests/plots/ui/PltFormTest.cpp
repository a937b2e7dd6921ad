/*
 * Builds small charts, drives them as a user or a printer would, and compares what comes out. Some
 * checks read numbers from the form, such as the logical bounds, the graph area and the margins;
 * others count pixels in a grabbed widget or in a page painted into an image. Both chart makers
 * end in FormRegenerate, which brings the curves set before it into the bounds and the legend, and
 * the tests that switch the legend off or add a caption call it again. Page set-up and printing
 * run against fake dialogs whose callbacks play the user.
 */
#include "plots/ui/PltForm.h"
#include "plots/ChartTracking.h"
#include "plots/PlotPageLayout.h"
#include "plots/ui/PageSetupDialog.h"
#include "plots/ui/PlotFonts.h"
#include "plots/ui/PlotLegend.h"
#include "view3d/ui/PrinterPage.h"

#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/OpenPlotWindow.h"
#include "support/ui/WindowPicture.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTest>

#include <memory>

// The chart holder: its curves and legend, its layout and zoom, its page
// set-up and its printed page.
class PltFormTest : public QObject {
    Q_OBJECT

    // Curve 0 inactive with a point far out at x = 100, curve 1 active from 0 to 4.
    static std::unique_ptr<TPltForm> InactiveAndActive() {
        auto form = std::make_unique<TPltForm>(nullptr);
        form->SetLineCount(2);
        form->SetCount(2);
        // Data takes the curve first and then the point. Point 0 of both curves is left as it was
        // made, which is why the bounds start at 0.
        form->Data(0, 1) = {100, 50};
        form->Data(1, 1) = {4, 3};
        form->Lines(0).SetActive(false);
        form->FormRegenerate();
        return form;
    }

    // Two visible active curves, x from 0 to 4 and to 3.
    static std::unique_ptr<TPltForm> TwoCurves() {
        auto form = std::make_unique<TPltForm>(nullptr);
        form->SetCaption("Pile Head Load vs Deflection");
        form->SetLineCount(2);
        form->SetCount(2);
        form->Data(0, 1) = {4, 3};
        form->Data(1, 1) = {3, 4};
        form->FormRegenerate();
        return form;
    }

    static QRect Rect(const TPlotRect& r) {
        return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom));
    }

    // The tests that quote pixel positions hold at this density alone, where half an inch is 48
    // pixels and three quarters are 72; at another density they skip.
    static bool Is96Dpi(const QWidget& w) { return w.logicalDpiX() == 96 && w.logicalDpiY() == 96; }

private slots:
    void onlyActiveCurvesBoundThePlotAndListInTheLegend() {
        const auto form = InactiveAndActive();
        form->resize(592, 491);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->LogicBounds().Left, 0.0);
        QCOMPARE(form->LogicBounds().Right, 4.0);
        TPlotLegend* legend = form->Legend();
        QVERIFY(legend->isVisible());
        QCOMPARE(form->LegendRows().size(), std::size_t{1});
        // Row 0 names curve 1, as the inactive curve gets no row. The star marks a visible curve:
        // it goes when the double click below hides the curve.
        QCOMPARE(legend->RowText(0), QStringLiteral("Curve #2 *"));
        // The row is drawn in rank 0, black, the colour of the first active curve.
        const QImage picture = legend->grab().toImage();
        QVERIFY(CountPixels(picture, picture.rect(), [](const QColor& c) { return c == Qt::black; }) > 10);
        // Blue is what the second curve gets when both are active, so a blue pixel here would mean
        // that the colour came from the curve's index and not from its rank among the active ones.
        QCOMPARE(CountPixels(picture, picture.rect(),
                             [](const QColor& c) { return c.blue() > 200 && c.red() < 50; }),
                 0);
        // The legend stands at the graph's bottom right.
        QCOMPARE(legend->geometry().right() + 1, form->DrawWindow().GraphArea.Right);
        // QRect counts its last pixel as inside, so bottom() is one less than the edge that
        // GraphArea holds; hence the + 1 here and for the right side.
        QCOMPARE(legend->geometry().bottom() + 1, form->DrawWindow().GraphArea.Bottom);

        QTest::mouseDClick(legend, Qt::LeftButton, {}, QPoint(6, 6));
        QVERIFY(!form->Lines(1).Visible());
        QCOMPARE(legend->RowText(0), QStringLiteral("Curve #2"));
    }

    // The forms are never shown in this test, and isVisible() is false for a child of an unshown
    // window. isHidden() tells whether the legend itself was hidden, so it works here.
    void theLegendFollowsShowLegendAndTheCurves() {
        TPltForm empty(nullptr);
        QVERIFY(empty.Legend()->isHidden());
        const auto form = TwoCurves();
        QVERIFY(!form->Legend()->isHidden());
        form->SetShowLegend(false);
        form->FormRegenerate();
        QVERIFY(form->Legend()->isHidden());
    }

    void theLayoutLeavesHalfAnInchForTheLabels() {
        const auto form = TwoCurves();
        if (!Is96Dpi(*form))
            QSKIP("the screen is not at 96 pixels per inch");
        form->resize(592, 491);
        const TPlotRect& g = form->DrawWindow().GraphArea;
        // Left and top keep 48 pixels, half an inch, for the labels; right and bottom keep 24, a
        // quarter: 592 - 24 = 568 and 491 - 24 = 467.
        QCOMPARE(QRect(QPoint(g.Left, g.Top), QPoint(g.Right, g.Bottom)),
                 QRect(QPoint(48, 48), QPoint(568, 467)));
        form->UserCaption = "Case 1";
        form->UserCaptionOnTop = true;
        form->FormRegenerate();
        // The caption line on top takes another quarter of an inch: 48 + 24 = 72.
        QCOMPARE(form->DrawWindow().GraphArea.Top, 72);
    }

    void theTicksComeEveryThreeQuartersOfAnInch() {
        const auto form = TwoCurves();
        if (!Is96Dpi(*form))
            QSKIP("the screen is not at 96 pixels per inch");
        // The width follows from the margins of the layout: 792 - 48 - 24 = 720, and 720 / 72
        // gives the 10 intervals.
        form->resize(792, 491); // a graph area 720 wide: 10 major intervals
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        SavePicture(*form, "PltForm");
        const QImage image = form->grab().toImage();
        const TPlotRect& g = form->DrawWindow().GraphArea;
        QCOMPARE(g.Width(), 720);
        // Dotted grid lines at the labelled ticks: x from 0 to 4 over 10
        // intervals has a major spacing of 0.2, so 19 lines inside the frame
        // (the plot window's rule, 8 intervals, would give 7).
        const int middle = (g.Top + g.Bottom) / 2;
        int lines = 0;
        bool inLine = false;
        // Walks across the graph one pixel column at a time, keeping 3 pixels away from the frame
        // on both sides so that its edges are not counted as grid lines.
        for (int x = g.Left + 3; x < g.Right - 3; ++x) {
            // A dotted line fills just part of its column, so 5 dark pixels among the 20 rows
            // around mid-height are enough to count as a line.
            const int dark = CountPixels(image, QRect(x, middle - 10, 1, 20),
                                         [](const QColor& c) { return c.lightness() < 128; });
            // A line is counted where it begins. inLine holds the state of the column before, so a
            // line two pixels wide still adds one.
            lines += dark >= 5 && !inLine ? 1 : 0;
            inLine = dark >= 5;
        }
        QCOMPARE(lines, 19);
    }

    void thePrintedFrameHasTheCurvesPenWidth() {
        const auto form = TwoCurves();
        // At 300 dpi the curves' pen is N(300 / 300) + 1 = 2 pixels wide.
        const TPrinterPage page{300, 300, 0, 0, 1500, 1500};
        QImage image(page.Width, page.Height, QImage::Format_RGB32);
        {
            // The block ends the painter before the image is read; a QImage should not be examined
            // while a painter is still active on it.
            QPainter painter(&image);
            form->PrintPage(painter, page);
        }
        // Works out the layout from the same form, margins and page as the print, to learn where
        // the left edge of the frame was drawn.
        const TPlotRect g =
            ChartPrintLayout(*form, PrintBounds(form->PrintMargins(), page), {300, 300}).GraphArea;
        // The thinnest the left edge is over the rows between the ticks.
        int thinnest = 1000;
        // Ticks lengthen the dark run in their rows, so the minimum over the rows is the frame
        // alone. Each row looks at 9 pixels centred on the edge, and the 20 rows left out at both
        // ends keep the corners away. The start value of 1000 is beyond what 9 pixels can give, so
        // a loop without rows would fail the comparison.
        for (int y = g.Top + 20; y < g.Bottom - 20; ++y)
            thinnest = std::min(thinnest, CountPixels(image, QRect(g.Left - 4, y, 9, 1), [](const QColor& c) {
                                    return c.lightness() < 128;
                                }));
        QCOMPARE(thinnest, 2);
    }

    void regeneratingUndoesTheZoomAndKeepsThePrintMargins() {
        const auto form = InactiveAndActive();
        form->resize(592, 491);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form->PageSetupDialog.MarginLeft(), 1000);
        // Changed before the zoom, so that the FormRegenerate below has a margin other than the
        // default of 1000 to preserve.
        form->PageSetupDialog.SetMarginLeft(500);
        const TPlotRect& g = form->DrawWindow().GraphArea;
        // A drag from upper left to lower right zooms into its rectangle. It ends 100 pixels from
        // the left edge, well inside the graph, so the right bound must fall below 4.
        QTest::mousePress(form.get(), Qt::LeftButton, {}, QPoint(g.Left + 10, g.Top + 10));
        QTest::mouseMove(form.get(), QPoint(g.Left + 100, g.Top + 100));
        QTest::mouseRelease(form.get(), Qt::LeftButton, {}, QPoint(g.Left + 100, g.Top + 100));
        QVERIFY(form->LogicBounds().Right < 4.0);
        form->FormRegenerate();
        // Back to the active curve's 4, and not to the 100 of the inactive one.
        QCOMPARE(form->LogicBounds().Right, 4.0);
        QCOMPARE(form->PageSetupDialog.MarginLeft(), 500);
        QCOMPARE(form->PageSetupDialog.MarginTop(), 1000);
    }

    void theConfirmedPageSetupTakesTheMarginsAndKeepsTheMinimums() {
        const auto form = TwoCurves();
        TFakePlotOutputDialogs dialogs;
        // The minimum is set before the dialog runs, since it is the confirmed margin that it
        // limits: 0.1 inch is 100 thousandths, which is raised to 800.
        form->PageSetupDialog.SetMinMarginBottom(800);
        dialogs.PageSetup = [](QPrinter& printer) {
            // QMarginsF takes left, top, right, bottom. These come back in thousandths of an inch,
            // so 0.5 becomes 500 and 0.75 becomes 750.
            printer.setPageMargins(QMarginsF(0.5, 0.25, 0.75, 0.1), QPageLayout::Inch);
            printer.setPageOrientation(QPageLayout::Landscape);
            return true;
        };
        form->PlotPageClick();
        TPageDialogSetup& setup = form->PageSetupDialog;
        QCOMPARE(setup.MarginLeft(), 500);
        QCOMPARE(setup.MarginTop(), 250);
        QCOMPARE(setup.MarginRight(), 750);
        QCOMPARE(setup.MarginBottom(), 800);
        QCOMPARE(form->Printer().pageLayout().orientation(), QPageLayout::Landscape);
        // The paper as the dialog left it, in thousandths of an inch.
        const QRectF paper = form->Printer().pageLayout().fullRect(QPageLayout::Inch);
        QCOMPARE(setup.PaperWidth(), qRound(paper.width() * 1000));
        QCOMPARE(setup.PaperLength(), qRound(paper.height() * 1000));
        // Holds because the paper is measured after the turn to landscape; a portrait page would
        // have the length as the larger side.
        QVERIFY(setup.PaperWidth() > setup.PaperLength());
    }

    void aCancelledPageSetupChangesNothing() {
        const auto form = TwoCurves();
        TFakePlotOutputDialogs dialogs;
        const QPageLayout::Orientation before = form->Printer().pageLayout().orientation();
        // The callback changes the printer it is handed before it refuses, so the test also shows
        // that such changes do not stay on the form's printer.
        dialogs.PageSetup = [](QPrinter& printer) {
            printer.setPageMargins(QMarginsF(0.2, 0.2, 0.2, 0.2), QPageLayout::Inch);
            printer.setPageOrientation(QPageLayout::Landscape);
            return false;
        };
        QVERIFY(!ExecutePageSetupOf(*form));
        QCOMPARE(form->PageSetupDialog.MarginLeft(), 1000);
        // Still 0: the paper size is filled in by a confirmed set-up, and none took place.
        QCOMPARE(form->PageSetupDialog.PaperWidth(), 0);
        QCOMPARE(form->Printer().pageLayout().orientation(), before);
    }

    void withoutAPrinterThePageSetupShowsTheNestedMessage() {
        const auto form = TwoCurves();
        TFakePlotOutputDialogs dialogs;
        dialogs.Printer = false;
        bool ran = false;
        // Sets the flag and confirms in one expression. The flag proves that the lack of a printer
        // stops the set-up before the dialog is reached.
        dialogs.PageSetup = [&](QPrinter&) { return ran = true; };
        TRecordingMessageSink messages;
        QVERIFY(!ExecutePageSetupOf(*form));
        QVERIFY(!ran);
        // One message is expected, not four: each level puts its own line before the inner one,
        // split by \r, with the root cause last.
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"Error in TPageDialogSetup.Execute\rError getting "
                                          "Printer\rError in GetPrinter\rPrinter not Assigned"});
        QCOMPARE(form->PageSetupDialog.MarginLeft(), 1000);
    }

    void theDefaultsAreThoseOfTheDefaultPrintersPage() {
        TPageDialogSetup setup;
        // The unit is chosen before the defaults are fetched, so that they arrive in thousandths
        // of an inch: a paper 8.5 inches wide gives 8500.
        setup.SetOptions({TPageSetupFlags::poThousandthsOfInches});
        GetPageDefaults(setup);
        QPrinter standard;
        const QRectF paper = standard.pageLayout().fullRect(QPageLayout::Inch);
        QCOMPARE(setup.PaperWidth(), qRound(paper.width() * 1000));
        QCOMPARE(setup.PaperLength(), qRound(paper.height() * 1000));
        QCOMPARE(setup.MarginLeft(),
                 qRound(standard.pageLayout().margins(QPageLayout::Inch).left() * 1000));
    }

    void thePrintedPageCarriesTheCaptionWithinTheMargins() {
        const auto form = TwoCurves();
        TFakePlotOutputDialogs dialogs;
        TTempDir dir;
        const QString file = QString::fromStdString(dir.File("chart.pdf"));
        // Plays the user who picks a PDF file. The resolution is set here, during the print, so
        // the page read afterwards has 1200 pixels to the inch.
        dialogs.Print = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setResolution(1200);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            return true;
        };
        form->PlotPrintClick();
        QCOMPARE(form->Printer().docName(), QStringLiteral("Pile Head Load vs Deflection"));
        QVERIFY(QFileInfo(file).size() > 0);
        const TPrinterPage page = PrintablePage(form->Printer());
        QCOMPARE(page.DpiX, 1200);
        QCOMPARE(page.OffsetX, 0);
        const TPlotRect bounds = PrintBounds(form->PrintMargins(), page);
        // The default margin of 1000 thousandths is one inch, hence 1200 pixels on all four sides.
        QCOMPARE(bounds.Left, 1200);
        QCOMPARE(bounds.Top, 1200);
        QCOMPARE(page.Width - bounds.Right, 1200);
        QCOMPARE(page.Height - bounds.Bottom, 1200);
    }

    void theDrawnLegendListsTheVisibleCurvesOnly() {
        const auto form = TwoCurves();
        // Curve 0 (black) hidden, curve 1 (blue) shown.
        form->Lines(0).SetVisible(false);
        const TPrinterPage page{96, 96, 0, 0, 816, 1056};
        QImage image(page.Width, page.Height, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            form->PrintPage(painter, page);
        }
        const TDrawArea area = ChartPrintLayout(*form, PrintBounds(form->PrintMargins(), page), {96, 96});
        const QFontMetrics metrics(PlotFont(area, 10, QFont::Normal));
        const int h = metrics.height();
        const TPlotRect& g = area.GraphArea;
        // The box is one text height h plus a gap of 96 / 32 = 3 pixels, and it stands 3 pixels
        // above the graph's bottom. With h = 16 its top is 22 pixels up; a second row would move
        // it higher.
        const int oneRowTop = g.Bottom - (96 / 32 + h) - 96 / 32;
        // Upward from the graph's bottom, inside the legend's right edge, the
        // first line met is the top of a box of one row.
        const int across = g.Right - 3;
        int top = g.Bottom - 3;
        while (top > g.Top && image.pixelColor(across, top) == QColor(Qt::white))
            --top;
        QCOMPARE(top, oneRowTop);
        // Its one row is the blue curve's.
        const QRect box(QPoint(g.Right - 60, oneRowTop + 1), QPoint(g.Right - 2, g.Bottom - 2));
        QVERIFY(CountPixels(image, box, [](const QColor& c) { return c == QColor(0, 0, 255); }) > 5);
    }

    void thePointerIsReportedToTheWindowOfItsFlag() {
        const auto form = TwoCurves();
        form->resize(592, 491);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        std::vector<double> special;
        std::vector<double> push;
        // SetLabelPointWriter returns the writer it replaces, which is kept to be put back at the
        // end.
        const TLabelPointWriter s = SetLabelPointWriter(
            TChartWindow::Special, [&](double x, double) { special.push_back(x); });
        const TLabelPointWriter p =
            SetLabelPointWriter(TChartWindow::PushOver, [&](double x, double) { push.push_back(x); });
        form->ViewPush = true;
        const TPlotRect& g = form->DrawWindow().GraphArea;
        // Points 20 pixels to the right of the graph area, where an unlimited conversion would
        // give an x beyond the largest one.
        QTest::mouseMove(form.get(), QPoint(g.Right + 20, (g.Top + g.Bottom) / 2));
        // Both writers are put back before the checks. A failing QVERIFY returns at once, and the
        // lambdas would then stay installed with references to vectors that no longer exist.
        SetLabelPointWriter(TChartWindow::Special, s);
        SetLabelPointWriter(TChartWindow::PushOver, p);
        QVERIFY(special.empty());
        QVERIFY(!push.empty());
        // Held inside the graph area: its right edge, the largest x.
        QCOMPARE(push.back(), form->LogicBounds().Right);
    }

private:
    // Calls the set-up directly, because the tests need its result, which is false both after a
    // cancel and without a printer.
    static bool ExecutePageSetupOf(TPltForm& form) {
        return ExecutePageSetup(form.PageSetupDialog, &form.Printer(), &form);
    }
};

// Supplies main with a QApplication, which widgets need, and runs the private slots as tests. The
// moc file is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(PltFormTest)
#include "PltFormTest.moc"
