/*
 * Triggers the print, page set-up and save commands of a plot window from its menu and examines
 * what comes out: a PDF file, a page painted into an image, and bitmap files.
 * TFakePlotOutputDialogs takes the place of the printer, page set-up and file dialogs, answering
 * from callbacks and a list of file names. "Save Attributes" does open and is filled in by a
 * handler passed to WhenModal, which must be in place before the menu item is triggered. Refusals
 * are read from a recording message sink.
 */
#include "plots/ui/PlotForm.h"
#include "plots/GraphPlot.h"
#include "plots/PictureAttributes.h"
#include "plots/PlotPageLayout.h"
#include "plots/ui/SaveAttributesDialog.h"
#include "tables/ui/DataEdit.h"
#include "view3d/ui/PrinterPage.h"

#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/ui/DialogInput.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/OpenPlotWindow.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <filesystem>

// A plot window prints its graph within the page set-up margins and saves
// it as a picture of the size, resolution and colours of "Save Attributes".
class PlotFormOutputTest : public QObject {
    Q_OBJECT

    static int Pixels(const QImage& image, const QColor& colour) {
        return CountPixels(image, image.rect(), [&](const QColor& c) { return c == colour; });
    }

    // The bits a pixel of a Windows bitmap file.
    static int BitmapBits(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        // The depth is the 16-bit field at offset 28, low byte first: 14 bytes of file header,
        // then 14 bytes into the info header. A missing or shorter file gives -1, which matches no
        // depth.
        const QByteArray header = f.read(30);
        return header.size() < 30 ? -1
                                  : static_cast<unsigned char>(header[28]) |
                                        (static_cast<unsigned char>(header[29]) << 8);
    }

    // Answers "Save Attributes" with the height, width, resolution and
    // colours, then OK.
    static void AnswerAttributes(const QString& height, const QString& width, const QString& ppi,
                                 const char* colours) {
        // The handler runs after this function has returned, so it captures copies. Of colours
        // only the pointer is copied, so its characters must live until the dialog is answered, as
        // string literals do.
        WhenModal([=](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgFormat*>(modal);
            QVERIFY(dialog);
            // If a check fails or OK is refused, the dialog would stay open and hold up the
            // trigger() that opened it. The guard closes it then, and does nothing after an
            // accepted OK.
            const auto close = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            TypeInto(dialog->deHeight, height);
            TypeInto(dialog->deWidth, width);
            TypeInto(dialog->dePPI, ppi);
            dialog->findChild<QRadioButton*>(QString::fromLatin1(colours))->setChecked(true);
            QTest::mouseClick(dialog->btnOK, Qt::LeftButton);
        });
    }

    // A window of curves whose pictures go to a folder of the test.
    struct TSaving {
        TOpenGraph Open;
        TFakePlotOutputDialogs Dialogs;
        TRecordingMessageSink Messages;
        TTempDir Dir;
        // Save uses it without a check, so the tests verify that it is not null first.
        TPlotForm* Form = nullptr;

        explicit TSaving(int curves) {
            Open.FillPiles(curves);
            Form = Open.Show();
        }
        // "&Save To Disk..." to the file of the folder, "Save Attributes"
        // answered; the file's full name.
        QString Save(const std::string& name, const char* height, const char* width,
                     const char* ppi, const char* colours) {
            const QString file = QString::fromStdString(Dir.File(name));
            // The file name and the answers are both prepared before the trigger, which runs
            // through the two dialogs before it returns.
            Dialogs.PictureFiles = {file};
            AnswerAttributes(QString::fromLatin1(height), QString::fromLatin1(width),
                             QString::fromLatin1(ppi), colours);
            Form->MenuItem("PlotSave")->trigger();
            return file;
        }
    };

private slots:
    void aPdfPageAtHalfInchMarginsHoldsTheGraph600PixelsInside() {
        TOpenGraph open;
        open.FillPiles(2);
        TFakePlotOutputDialogs dialogs;
        TTempDir dir;
        const QString file = QString::fromStdString(dir.File("plot.pdf"));
        TPlotForm* form = open.Show();
        QVERIFY(form);
        QVERIFY(form->MenuItem("PlotPrint")->isEnabled());
        QVERIFY(form->MenuItem("PlotPage")->isEnabled());
        // Margins are kept in thousandths of an inch: one inch to begin with, and 500 after the
        // half inch set below.
        QCOMPARE(form->PageMargins().Left, 1000);
        dialogs.PageSetup = [](QPrinter& printer) {
            printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
            return true;
        };
        form->MenuItem("PlotPage")->trigger();
        QCOMPARE(form->PageMargins().Left, 500);
        QCOMPARE(form->PageMargins().Bottom, 500);

        TPrinterPage page;
        // Plays a print dialog closed with OK. The page is measured only after the format, paper
        // size and printable area are set, because it depends on them, and is kept for the checks
        // after printing.
        dialogs.Print = [&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(QPageSize::Letter));
            UsePrintableArea(printer);
            page = PrintablePage(printer);
            return true;
        };
        form->MenuItem("PlotPrint")->trigger();
        QCOMPARE(page.DpiX, 1200);
        QCOMPARE(page.OffsetX, 0);
        QCOMPARE(page.OffsetY, 0);
        // Half an inch at 1200 dots is 500 x 1200 / 1000 = 600 pixels, measured from the edge of
        // the paper since both offsets are 0.
        const TPlotRect bounds = PrintBounds(form->PageMargins(), page);
        QCOMPARE(bounds.Left, 600);
        QCOMPARE(bounds.Top, 600);
        QCOMPARE(page.Width - bounds.Right, 600);
        QCOMPARE(page.Height - bounds.Bottom, 600);
        QVERIFY(QFile(file).size() > 1000);

        // Cancelled: nothing printed.
        QFile::remove(file);
        // Without a callback the print dialog counts as cancelled.
        dialogs.Print = nullptr;
        form->MenuItem("PlotPrint")->trigger();
        QVERIFY(!QFile::exists(file));
    }

    void withoutAPrinterThePrintCommandsAreDisabled() {
        TOpenGraph open;
        open.FillPiles(1);
        TFakePlotOutputDialogs dialogs;
        // Set before the window opens, so that its menu finds no printer from the start.
        dialogs.Printer = false;
        TPlotForm* form = open.Show();
        QVERIFY(form);
        QVERIFY(!form->MenuItem("PlotPrint")->isEnabled());
        QVERIFY(!form->MenuItem("PlotPage")->isEnabled());
        QVERIFY(form->MenuItem("PlotSave")->isEnabled());
    }

    void thePrintedLegendListsOnlyTheVisibleCurves() {
        TOpenGraph open;
        open.FillPiles(3);
        TPlotForm* form = open.Show();
        QVERIFY(form);
        // A page of 6 x 5 inches at 100 pixels per inch without a border.
        const TPrinterPage page{100, 100, 0, 0, 600, 500};
        // PrintPage accepts any painter, so the page goes onto an image whose pixels can be
        // counted, with no printer involved.
        const auto print = [&] {
            QImage sheet(page.Width, page.Height, QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            form->PrintPage(painter, page);
            return sheet;
        };
        const QImage all = print();
        QVERIFY(Pixels(all, Qt::blue) > 0);
        // Curve 2 (blue, and the colour of its row) is hidden.
        form->ToggleCurve(1);
        const QImage shown = print();
        // No blue on the whole sheet means that both the curve and its legend row are gone; the
        // red that remains shows that the page was not simply blank.
        QCOMPARE(Pixels(shown, Qt::blue), 0);
        QVERIFY(Pixels(shown, Qt::red) > 0);
        // The margins of an inch leave the border white.
        QCOMPARE(Pixels(shown.copy(0, 0, 100, 500), Qt::white), 100 * 500);
    }

    void aPictureHasTheTypedSizeAndColours() {
        TSaving saving(3);
        QVERIFY(saving.Form);
        struct TCase {
            const char* Radio;
            int Bits;
        };
        // "rbHigh" and "rbTrue" both end up as files of 24 bits.
        for (const TCase c : {TCase{"rbBW", 1}, TCase{"rb16", 4}, TCase{"rb256", 8},
                              TCase{"rbHigh", 24}, TCase{"rbTrue", 24}}) {
            const QString file = saving.Save(std::string(c.Radio) + ".bmp", "3", "5", "100", c.Radio);
            QVERIFY2(QFile::exists(file), c.Radio);
            // Read from the file itself, since QImage has no 4-bit format and a loaded picture
            // would not show that depth.
            QCOMPARE(BitmapBits(file), c.Bits);
            const QImage picture(file);
            // 5 inches x 100 = 500 pixels across and 3 x 100 = 300 down.
            QCOMPARE(picture.width(), 500);
            QCOMPARE(picture.height(), 300);
            // The curves and the legend are drawn, in black alone or in colour.
            const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
            QVERIFY(Pixels(rgb, Qt::black) > 100);
            if (c.Bits > 1)
                QVERIFY(Pixels(rgb, Qt::blue) > 20);
            else
                QCOMPARE(Pixels(rgb, Qt::blue), 0);
        }
        QVERIFY(saving.Messages.Texts().empty());
    }

    void aPictureTooLargeIsReportedAndNothingWritten() {
        TSaving saving(1);
        QVERIFY(saving.Form);
        // A side beyond an integer, and one the platform cannot allocate.
        for (const auto& [inches, ppi] : {std::pair{"6", "2000000000"}, std::pair{"100", "100000"}}) {
            // 6 x 2000000000 is 12000000000, above the integer limit of 2147483647. 100 x 100000 =
            // 10000000 fits, but with 600000 pixels across the picture would need terabytes. The
            // sink is emptied each round, so each case must report exactly once.
            saving.Messages.Clear();
            const QString file = saving.Save("large.bmp", inches, "6", ppi, "rbTrue");
            QVERIFY(!QFile::exists(file));
            QCOMPARE(saving.Messages.Texts(),
                     (std::vector<std::string>{"There is not enough memory to complete this task."}));
        }
    }

    void aFileThatCannotBeWrittenIsNamed() {
        TSaving saving(1);
        QVERIFY(saving.Form);
        // Neither folder of this path exists in the test's directory, so the file cannot be
        // created.
        const QString file = saving.Save("missing/folder/plot.bmp", "2", "2", "10", "rbTrue");
        QCOMPARE(saving.Messages.Texts().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(saving.Messages.Texts()[0]).contains(file));
        // Cancelled file dialog: no dialog, no message.
        saving.Messages.Clear();
        // Save has used the one file name, so the file dialog now counts as cancelled. No handler
        // is waiting this time, so "Save Attributes" must not open.
        saving.Form->MenuItem("PlotSave")->trigger();
        QVERIFY(saving.Messages.Texts().empty());
    }
};

QTEST_MAIN(PlotFormOutputTest)
#include "PlotFormOutputTest.moc"
