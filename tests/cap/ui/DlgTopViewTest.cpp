#include "cap/ui/DlgTopView.h"

#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/TopViewModel.h"
#include "support/ui/ImagePixels.h"

#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

bool IsDark(const QColor& color) {
    return color.lightness() < 100;
}

// Dark pixels of the image within the rectangle.
int DarkPixels(const QImage& image, const QRect& area) {
    return CountPixels(image, area, IsDark);
}

// The longest run of dark pixels along a row from x0 to the right.
int DarkRun(const QImage& image, int x0, int y) {
    int best = 0, run = 0;
    for (int x = x0; x < image.width(); ++x) {
        run = IsDark(image.pixelColor(x, y)) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

// The top view in a document area, on a model in English units with
// sections of diameters 12 and 0 in and a pile property type on each.
class DlgTopViewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QMdiArea> fArea;
    int fClosed = 0;

    TDlgTopView& Open() {
        TDlgTopView& view = CreateTopView(*fArea, [this] { ++fClosed; });
        ShowTopView();
        return view;
    }

    static QMdiSubWindow& Frame(TDlgTopView& view) {
        return *qobject_cast<QMdiSubWindow*>(view.parentWidget());
    }

    // The view as painted, without its button.
    static QImage Painted(TDlgTopView& view) {
        view.PrintButton()->hide();
        const QImage image = view.grab().toImage();
        view.PrintButton()->show();
        return image;
    }

private slots:
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        SetSectionDiameters({12, 0});
        SetPileTypeSections({1, 2});
        fArea = std::make_unique<QMdiArea>();
        fArea->resize(900, 700);
        fArea->show();
        QVERIFY(QTest::qWaitForWindowExposed(fArea.get()));
        fClosed = 0;
    }

    void cleanup() {
        fArea.reset();
        QTest::qWait(0);
        GroupData.reset();
        fMessages.reset();
    }

    // A sub-group of 4 piles at 3 ft: four numbered circles down the window
    // inside the cap's rectangle, the caption "Top View".
    void showsTheNumberedPiles() {
        SetSubGroups({{0, 4, 1, 3}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{4});
        QCOMPARE(DlgTopView(), &view);
        QCOMPARE(Frame(view).windowTitle(), QStringLiteral("Top View"));
        QCOMPARE(view.Data[0].y, -54.0);
        QCOMPARE(view.size(), QSize(TDlgTopView::ClientWidth, TDlgTopView::ClientHeight));
        const QImage image = Painted(view);
        int previousTop = view.height();
        for (const TPlanCircle& circle : view.Data) {
            const auto square = view.WorldToClient(circle);
            QVERIFY(square);
            const QRect box =
                QRect(QPoint(square->X1, square->Y1), QPoint(square->X2, square->Y2)).normalized();
            // Round (each corner rounded to the pixel), one below the other (plan y grows upwards).
            QVERIFY(std::abs(box.width() - box.height()) <= 2);
            QVERIFY(box.top() < previousTop);
            previousTop = box.top();
            // Its outline, and its number near the centre.
            QVERIFY(IsDark(image.pixelColor(box.left(), box.center().y())));
            QVERIFY(DarkPixels(image, box.adjusted(3, 3, -3, -3)) > 0);
            QVERIFY(!IsDark(image.pixelColor(box.left() + 2, box.top() + 2)));
        }
        // The cap's outline runs round the piles.
        const auto corner =
            view.WorldToClient({view.xc - view.CAPL1 / 2, view.yc + view.CAPW1 / 2, 0});
        QVERIFY(corner);
        QVERIFY(IsDark(image.pixelColor(corner->X1, corner->Y1)));
        QVERIFY(IsDark(image.pixelColor(corner->X1 + 5, corner->Y1)));
        QVERIFY(!IsDark(image.pixelColor(corner->X1 - 5, corner->Y1 - 5)));
        // "Print" stands 20 pixels from the right and bottom edges.
        const QRect button = view.PrintButton()->geometry();
        QCOMPARE(button.right() + 1, view.width() - 20);
        QCOMPARE(button.bottom() + 1, view.height() - 20);
        QVERIFY(fMessages->Texts().empty());
    }

    // Every activation builds the plan again from the model.
    void eachActivationBuildsThePlanAgain() {
        SetSubGroups({{0, 4, 1, 3}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{4});
        auto* other = new QWidget;
        other->resize(200, 100);
        QMdiSubWindow* otherFrame = fArea->addSubWindow(other);
        otherFrame->show();
        fArea->setActiveSubWindow(otherFrame);
        SetSubGroups({{0, 5, 1, 3}});
        QCOMPARE(view.Data.size(), size_t{4}); // nothing while another child is active
        fArea->setActiveSubWindow(&Frame(view));
        QTRY_COMPARE(view.Data.size(), size_t{5});
    }

    // One pile of radius 0 without cap sizes draws nothing and ignores the
    // mouse; with a second pile the next activation draws both.
    void aDegeneratePlanDrawsAgainOnceItIsNot() {
        SetPiles3D({{1, 1, 2}});
        TDlgTopView& view = Open();
        QTRY_VERIFY(view.GetNoDraw());
        QCOMPARE(DarkPixels(Painted(view), view.rect()), 0);
        view.FormMouseMove(10, 10);
        QCOMPARE(view.windowTitle(), QStringLiteral("Top View"));

        SetPiles3D({{1, 1, 2}, {2, 3, 1}});
        view.FormActivate();
        QVERIFY(!view.GetNoDraw());
        QCOMPARE(view.Data.size(), size_t{2});
        QVERIFY(DarkPixels(Painted(view), view.rect()) > 0);
    }

    // A fault of the layout is shown and the window closes.
    void aFaultOfTheLayoutClosesTheWindow() {
        SetSubGroups({{0, 2, 3}});
        Open();
        QTRY_COMPARE(fClosed, 1);
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Invalid Pile Type Reference in Pile Group #1"});
        QVERIFY(fMessages->Records()[0].Kind == TMessageKind::Information);
        QTRY_VERIFY(fArea->subWindowList().isEmpty());
        QVERIFY(DlgTopView() == nullptr);
    }

    // A window twice as wide as high shows a square plan with round circles:
    // the horizontal extent doubles about its middle.
    void theWindowKeepsCirclesRound() {
        SetPiles3D({{0, 0}, {1, 1}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{2});
        view.resize(600, 300);
        QCOMPARE(view.DRight - view.DLeft, view.DTop - view.DBottom);
        QCOMPARE(view.Right - view.Left, 2 * (view.DRight - view.DLeft));
        QCOMPARE((view.Right + view.Left) / 2, (view.DRight + view.DLeft) / 2);
        QCOMPARE(view.Top, view.DTop);
        const auto square = view.WorldToClient(view.Data[0]);
        QCOMPARE(square->X2 - square->X1, square->Y1 - square->Y2);
    }

    // The caption follows the cursor in plan coordinates, Z growing
    // downwards.
    void theCaptionReadsTheCursorsCoordinates() {
        SetPiles3D({{0, 0}, {1, 1}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{2});
        const QPoint at(view.width() / 4, view.height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
        const TPlanPoint p = view.ClientToWorld(at.x(), at.y());
        const QString expected =
            QStringLiteral("Top View Y: %1 Z: %2").arg(p.x, 0, 'f', 1).arg(-p.y, 0, 'f', 1);
        QCOMPARE(view.windowTitle(), expected);
        QTRY_COMPARE(Frame(view).windowTitle(), expected);
        QCOMPARE(p.x, view.Left + (view.Right - view.Left) / 4);
    }

    // Printing draws on a landscape page and leaves the window's world
    // window as it was.
    void printsALandscapePage() {
        SetSubGroups({{0, 4, 1, 3}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{4});
        const TWorldWindow before = view.Window();
        TTempDir dir;
        const QString file = QString::fromStdString(dir.File("top.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QVERIFY(view.Print(printer));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.docName(), QStringLiteral("Soil-Pile Profile"));
        QVERIFY(printer.width() > printer.height());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(pdf.size() > 1000);
        QCOMPARE(view.Left, before.Left);
        QCOMPARE(view.Right, before.Right);
        QCOMPARE(view.Top, before.Top);
        QCOMPARE(view.Bottom, before.Bottom);
        QVERIFY(fMessages->Texts().empty());

        // A printer that cannot print says so.
        QPrinter nowhere(QPrinter::HighResolution);
        nowhere.setOutputFormat(QPrinter::PdfFormat);
        nowhere.setOutputFileName(QString::fromStdString(dir.File("missing/top.pdf")));
        QVERIFY(!view.Print(nowhere));
        QCOMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(fMessages->Records()[0].Kind == TMessageKind::Error);
    }

    // The printed drawing: a pen of 12 device pixels, round circles on a
    // page of its own aspect ratio.
    void theDrawingOfThePage() {
        SetSubGroups({{0, 4, 1, 3}});
        TDlgTopView& view = Open();
        QTRY_COMPARE(view.Data.size(), size_t{4});
        QImage page(2200, 1700, QImage::Format_RGB32);
        page.fill(Qt::red);
        QPainter canvas(&page);
        view.Draw2(canvas, Qt::white, page.rect());
        canvas.end();
        QCOMPARE(page.pixelColor(3, 3), QColor(Qt::white));
        const TWorldWindow printed = FitWorldWindow(view.Extents(), page.width(), page.height());
        const auto square = view.WorldToPrinter(view.Data[2], printed, page.width(), page.height());
        QVERIFY(square);
        const TPrintedCircle c = PrintedCircle(*square, PageResolution(2200, 1700, true));
        QCOMPARE(c.rx, c.ry);
        // The circle's left edge, 12 pixels thick.
        const int run = DarkRun(page, c.cx - c.rx - 20, c.cy - c.ry / 2 + c.ry / 2);
        QVERIFY2(run >= 11 && run <= 13, qPrintable(QString::number(run)));
    }
};

QTEST_MAIN(DlgTopViewTest)
#include "DlgTopViewTest.moc"
