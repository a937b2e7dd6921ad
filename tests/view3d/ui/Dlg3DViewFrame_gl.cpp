// The frame, the camera and the picture of the 3D view on a real context
// (Mesa under xvfb-run).

#include "model/GrpData.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/TopViewModel.h"
#include "tables/MainTables.h"
#include "view3d/ui/Dlg3DViewWindow.h"
#include "view3d/ui/QtGlWindow.h"
#include "view3d/ui/ViewPicture.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>

#include <array>
#include <cmath>
#include <memory>

namespace {

// A main window with a document area in which the view opens.
struct TViewHost {
    QMainWindow Main;
    // Main is the parent and deletes the area, so a plain pointer is enough.
    QMdiArea* Area = new QMdiArea(&Main);
    int Popups = 0;

    TViewHost() {
        Main.setCentralWidget(Area);
        Main.resize(900, 700);
        Main.show();
    }
    TDlg3DView& Open() {
        // The last callback captures this host, which therefore has to stay in place as long as
        // the view can call it. It only counts the requests for a menu and opens none, so no test
        // waits for a click.
        TDlg3DView& view =
            Create3DView(*Area, {[] { return false; }, [] {}, [] {}, [] {},
                                 [this](const std::array<std::string, 4>&) { ++Popups; }});
        Show3DView();
        view.ResizeWindow();
        return view;
    }
};

// Answers the picture dialogs from the test.
struct TFakePictureDialogs : IPictureDialogs {
    QString File;
    QString PdfFile;
    QMarginsF Margins;
    // Shows that the view did ask for a file, whatever the answer was.
    int Asked = 0;
    QString AskBitmapFile(QWidget*) override {
        ++Asked;
        return File;
    }
    // Sends the output to a PDF file and accepts, so that printing needs neither a printer nor a
    // user.
    bool RunPrintDialog(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfFile);
        return true;
    }
    bool RunPageSetup(QWidget*, QPrinter& printer) override {
        printer.setPageMargins(Margins, QPageLayout::Inch);
        return true;
    }
};

// A group of four 3-D piles 20 ft long with a section of 24 in.
void MakeGroup() {
    SetSectionDiameters({24.0});
    SetPileTypeSections({1});
    SetPiles3D({{0.0, 0.0}, {6.0, 0.0}, {0.0, 6.0}, {6.0, 6.0}});
    MainTables().PileType->SetFloatValue(2, 0, 20.0);
    TGridTable& heads = *MainTables().Pile3Dxyzt;
    // Runs after SetPiles3D, which gives the table the rows counted here.
    for (int i = 0; i < heads.RowCount(); ++i)
        heads.SetFloatValue(4, i, 90.0);
}

// sendEvent delivers the event directly and not through the queue, so the widget has handled it by
// the time this returns.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, keys);
    QApplication::sendEvent(&widget, &event);
}

// A single move jumps from the start to the end. As Qt reports them, a move has no button of its
// own but lists the left one as held, and the release no longer lists it.
void Drag(QWidget& widget, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    SendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, keys);
    SendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, keys);
    SendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, keys);
}

using TMatrix = std::array<std::array<double, 3>, 3>;

// The rotation part of the camera of the last frame, the scale taken out.
TMatrix Rotation(const TDlg3DView& view) {
    const auto& m = view.ModelViewMatrix;
    // The length of the first column is the scale. This holds as long as the camera scales the
    // three axes alike, and the division leaves columns of length 1.
    const double scale = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    TMatrix r{};
    // GL stores the matrix by columns, so row 0, column 1 is m[4]; the translation in m[12] to
    // m[14] is left out.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            r[row][col] = m[col * 4 + row] / scale;
    return r;
}

// a times b transposed: the turn from b to a.
TMatrix Turn(const TMatrix& a, const TMatrix& b) {
    // The inverse of a rotation is its transpose, so equal cameras give the identity, and what
    // differs from it is the turn made in between, in screen axes.
    TMatrix t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                t[i][j] += a[i][k] * b[j][k];
    return t;
}

// Counts the pixels in which at least one channel differs by more than 40, which lets small
// differences in smoothing pass. Image b has to be at least as large as a, so the caller compares
// the sizes first.
int Differences(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 40 || std::abs(qGreen(p) - qGreen(q)) > 40 ||
                std::abs(qBlue(p) - qBlue(q)) > 40)
                ++count;
        }
    return count;
}

// Counts the pixels that are not pure white; a blank picture gives 0.
int Coloured(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return count;
}

} // namespace

class Dlg3DViewFrameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TViewHost> fHost;
    // Both pointers borrow from fHost: init sets them anew for each test, and they are not to be
    // used once cleanup has reset the host.
    TDlg3DView* fView = nullptr;
    TQtGlWindow* fGL = nullptr;

    TDlg3DView& View() { return *fView; }
    TQtGlWindow& GL() { return *fGL; }
    // One frame painted now.
    QImage Frame() { return GL().grabFramebuffer().convertToFormat(QImage::Format_RGB888); }

private slots:
    void init() {
        GroupData = TGroupData::Create();
        // The piles are in the tables before the view opens, so its first frame already has a
        // model to show.
        MakeGroup();
        fHost = std::make_unique<TViewHost>();
        fView = &fHost->Open();
        // The view knows its control as an interface; the tests need the widget behind it to send
        // events and grab frames. The pointer cast gives null for another kind of control, which
        // the next line catches.
        fGL = dynamic_cast<TQtGlWindow*>(&fView->GL);
        QVERIFY(fGL != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&fHost->Main));
        // Activation and the context arrive through the event loop, so these lines keep it running
        // until they are there or the time is up.
        QTRY_VERIFY(fView->FormActive);
        QTRY_VERIFY(GL().ContextReady());
        // The first frame fills ModelViewMatrix, which Rotation reads before a drag has been made.
        Frame();
    }
    void cleanup() {
        // The host takes the view with it, and that has to happen while the group still exists.
        fHost.reset();
        GroupData.reset();
    }

    void aDragOverTheFullWidthTurnsTheModelAboutTheScreenVertical() {
        View().mouseoption = 3;
        const TMatrix before = Rotation(View());
        const int w = GL().width();
        Drag(GL(), {0, 100}, {w, 100});
        // The drag changes the angles; the matrix follows only when a frame is painted.
        Frame();
        const TMatrix turn = Turn(Rotation(View()), before);
        // A quarter turn about the vertical keeps Y, hence 1 in the middle, and swaps X and Z,
        // hence 0 at the two other diagonal places and 1 or -1 at [0][2]. The sign is left open.
        QVERIFY(std::abs(turn[1][1] - 1.0) < 1e-6);
        QVERIFY(std::abs(turn[0][0]) < 1e-6);
        QVERIFY(std::abs(turn[2][2]) < 1e-6);
        QVERIFY(std::abs(std::abs(turn[0][2]) - 1.0) < 1e-6);
    }

    void aZoomDragByHalfTheHeightHalvesOrMultipliesByOneAndAHalf() {
        View().mouseoption = 2;
        const int h = GL().height();
        // Dragging down makes the model smaller: half the height takes 0.5 off the zoom of 1, and
        // the drag up below adds 0.5.
        Drag(GL(), {100, 50}, {100, 50 + h / 2});
        QCOMPARE(View().ViewZoom, 0.5);
        // Back to 1, or the second drag would start from 0.5.
        View().ViewZoom = 1.0;
        Drag(GL(), {100, 300}, {100, 300 - h / 2});
        QCOMPARE(View().ViewZoom, 1.5);
    }

    void withShiftADiagonalDragMovesAlongItsDominantDirection() {
        View().mouseoption = 1;
        const double panX = View().ViewPanX;
        const double panY = View().ViewPanY;
        // 60 across against 30 down, so with Shift only the movement across counts.
        Drag(GL(), {100, 100}, {160, 130}, Qt::ShiftModifier);
        // Across the screen is along the model's Y at rotations 0.
        // (The camera comes back from GL in single precision.)
        QVERIFY(std::abs(View().ViewPanX - panX) < 1e-4 * std::abs(View().ViewPanY - panY));
        QVERIFY(View().ViewPanY > panY);
        View().mouseoption = 3;
        // Now 90 down against 30 across, so the vertical part wins.
        Drag(GL(), {100, 100}, {130, 190}, Qt::ShiftModifier);
        // A vertical drag turns about the screen's horizontal axis alone.
        QVERIFY(std::abs(View().rotatex) < 1e-4);
        // The full height stands for 90 degrees, so 90 pixels turn by 90 * 90 / height; at a
        // height of 600 that would be 13.5. The sign is left open.
        QVERIFY(std::abs(std::abs(View().rotatey) - 90.0 * 90 / GL().height()) < 1e-4);
    }

    void aRightPressOpensTheHidingMenuAndKeepsThePressPosition() {
        View().mouseoption = 1;
        // A press and release on one spot, which sets the start position to (30, 40) without
        // moving the model.
        Drag(GL(), {30, 40}, {30, 40});
        SendMouse(GL(), QEvent::MouseButtonPress, {200, 150}, Qt::RightButton, Qt::RightButton);
        QCOMPARE(fHost->Popups, 1);
        // The right press at (200, 150) must not replace the start position left by the left
        // button.
        QCOMPARE(View().MouseStartX, 30);
        QCOMPARE(View().MouseStartY, 40);
        SendMouse(GL(), QEvent::MouseButtonRelease, {200, 150}, Qt::RightButton, Qt::NoButton);
    }

    void aPictureAfterAnOptionChangeWithoutARepaintMatchesTheNextFrame() {
        View().showgrid = true;
        View().GridX = View().GridY = View().GridZ = 2.0;
        View().RedrawComplete();
        // Has to come before Frame, which would paint the new grid itself and hide a picture taken
        // from an outdated frame.
        const QImage picture = OffscreenPicture(View().GL, View());
        QCOMPARE(picture.size(), GL().size());
        QCOMPARE(picture.format(), QImage::Format_RGB888);
        const QImage frame = Frame();
        QCOMPARE(frame.size(), picture.size());
        // Two blank pictures would match as well, so there must be something drawn.
        QVERIFY(Coloured(picture) > 1000);
        // Fewer than one pixel in a hundred may differ; for 400 x 300 that is fewer than 1200.
        QVERIFY(Differences(picture, frame) < picture.width() * picture.height() / 100);
    }

    void aSavedBitmapHasTheControlsSizeAndTwentyFourBits() {
        TTempDir folder;
        TFakePictureDialogs dialogs;
        dialogs.File = QString::fromStdString(folder.File("view.bmp"));
        // The call returns the dialogs used until now, which the last line of the test puts back
        // before the local ones go out of scope.
        IPictureDialogs* previous = SetPictureDialogs(&dialogs);
        View().SaveBitmapButtonClick();
        QCOMPARE(dialogs.Asked, 1);
        QFile file(dialogs.File);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // In a BMP file the letters BM come first, and the low byte of the bits per pixel is at
        // offset 28, so 30 bytes are enough.
        const QByteArray header = file.read(30);
        QCOMPARE(header.left(2), QByteArray("BM"));
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(header[28])), 24);
        const QImage saved(dialogs.File);
        QCOMPARE(saved.size(), GL().size());

        // A file that cannot be written is named in a message.
        TRecordingMessageSink sink;
        dialogs.File = QString::fromStdString(folder.File("missing/view.bmp"));
        View().SaveBitmapButtonClick();
        QCOMPARE(sink.Texts().size(), std::size_t(1));
        QVERIFY(sink.Texts()[0].find("missing/view.bmp") != std::string::npos);
        // Cancelled: nothing happens.
        dialogs.File.clear();
        // The empty name stands for a cancelled dialog; the count of messages stays at the one
        // from the failed write.
        View().SaveBitmapButtonClick();
        QCOMPARE(sink.Texts().size(), std::size_t(1));
        SetPictureDialogs(previous);
    }

    void thePageSetUpMarginsGoToTheNextPrint() {
        TTempDir folder;
        TFakePictureDialogs dialogs;
        dialogs.Margins = QMarginsF(0.5, 0.25, 0.75, 1.5);
        dialogs.PdfFile = QString::fromStdString(folder.File("view.pdf"));
        IPictureDialogs* previous = SetPictureDialogs(&dialogs);
        // The margins are whole thousandths of an inch: 1000 is the one inch set at the start, and
        // the dialog's 0.5 becomes 500.
        QCOMPARE(View().PageMargins.Left, 1000);
        View().PageSetupButtonClick();
        QCOMPARE(View().PageMargins.Left, 500);
        QCOMPARE(View().PageMargins.Top, 250);
        QCOMPARE(View().PageMargins.Right, 750);
        QCOMPARE(View().PageMargins.Bottom, 1500);
        // Goes through RunPrintDialog above, which directs the output to the PDF file.
        View().PrintButtonClick();
        QFile pdf(dialogs.PdfFile);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.size() > 1000);
        // The document's title, as the PDF holds it in UTF-16.
        const QString title = QStringLiteral("OPenGL figure");
        // FE FF marks UTF-16 with the high byte first. The title has only ASCII letters and a
        // space, so each character is a zero byte followed by its code.
        QByteArray utf16("\xFE\xFF");
        for (const QChar ch : title)
            utf16.append('\0').append(static_cast<char>(ch.unicode()));
        QVERIFY(pdf.readAll().contains(utf16));
        SetPictureDialogs(previous);
    }
};

QTEST_MAIN(Dlg3DViewFrameTest)
#include "Dlg3DViewFrame_gl.moc"
