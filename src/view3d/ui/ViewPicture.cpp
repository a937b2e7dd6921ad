/*
 * Produces a still image of the 3D view and sends it to a printer or a bitmap file. TViewPicture
 * offers the three commands as callbacks; each asks its question through the dialogs returned by
 * Dialogs(), and printing and saving then draw the scene with OffscreenPicture. The print and page
 * set-up commands share one QPrinter, so its settings carry over between them. Rendering borrows
 * the view's own OpenGL context and restores its viewport afterwards.
 */
#include "view3d/ui/ViewPicture.h"

#include "platform/Messages.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "view3d/ui/OutputDialogs.h"
#include "view3d/ui/PrinterPage.h"

#include <QImageWriter>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QPrinter>

#include <GL/gl.h>

#include <cmath>

namespace {

const char* const kDocumentName = "OPenGL figure";

class TQtPictureDialogs : public IPictureDialogs {
public:
    QString AskBitmapFile(QWidget* parent) override {
        return AskBitmapFileName(parent, QStringLiteral("Save Bitmap"),
                                 QStringLiteral("Bitmap files (*.bmp)"));
    }
    bool RunPrintDialog(QWidget* parent, QPrinter& printer) override {
        return RunQtPrintDialog(parent, printer);
    }
    bool RunPageSetup(QWidget* parent, QPrinter& printer) override {
        return RunQtPageSetupDialog(parent, printer);
    }
};

// Returns a reference to the static pointer, so SetPictureDialogs can assign through the call.
IPictureDialogs*& InstalledDialogs() {
    static IPictureDialogs* dialogs = nullptr;
    return dialogs;
}

IPictureDialogs& Dialogs() {
    static TQtPictureDialogs qtDialogs;
    // Looked up on every call, so an exchange of dialogs takes effect at the next command, even
    // for existing TViewPicture objects.
    IPictureDialogs* installed = InstalledDialogs();
    return installed ? *installed : qtDialogs;
}

// The context current for the scope, released at its end.
struct TCurrentScope {
    TglWindow& gl;
    explicit TCurrentScope(TglWindow& window) : gl(window) { gl.MakeCurrent(); }
    ~TCurrentScope() { gl.MakeNotCurrent(); }
    TCurrentScope(const TCurrentScope&) = delete;
    TCurrentScope& operator=(const TCurrentScope&) = delete;
};

} // namespace

IPictureDialogs* SetPictureDialogs(IPictureDialogs* dialogs) {
    IPictureDialogs* previous = InstalledDialogs();
    InstalledDialogs() = dialogs;
    return previous;
}

QImage OffscreenPicture(TglWindow& gl, TDlg3DView& view) {
    const int w = gl.GetWindowWidth();
    const int h = gl.GetWindowHeight();
    if (!gl.ContextReady() || w <= 0 || h <= 0)
        throw EOpenGL("SetPixelFormat failed");
    // The order of the locals matters, as they are destroyed in reverse: first the viewport is
    // restored and the buffer released, then the buffer is deleted, and only then does the context
    // stop being current. OpenGL objects can only be freed while their context is current.
    TCurrentScope current(gl);
    QOpenGLFramebufferObject buffer(w, h, QOpenGLFramebufferObject::Depth, GL_TEXTURE_2D,
                                    GL_RGB8);
    if (!buffer.isValid() || !buffer.bind())
        throw EOpenGL("SetPixelFormat failed");
    GLint viewport[4] = {};
    ::glGetIntegerv(GL_VIEWPORT, viewport);
    ::glViewport(0, 0, w, h);
    // A destructor does the restoring so that it also happens when DrawPicture throws; the control
    // would otherwise keep the changed viewport.
    struct TRestore {
        QOpenGLFramebufferObject& buffer;
        const GLint* viewport;
        ~TRestore() {
            ::glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
            buffer.release();
        }
    } restore{buffer, viewport};
    view.DrawPicture();
    // The image is read back while the buffer is still bound, since the return value is built
    // before the locals are destroyed.
    return buffer.toImage().convertToFormat(QImage::Format_RGB888);
}

bool PrintPicture(QPrinter& printer, const QImage& picture, const TPageMargins& margins) {
    printer.setDocName(QString::fromLatin1(kDocumentName));
    UsePrintableArea(printer);
    QPainter canvas;
    // Fails when the printer cannot be started; nothing has been drawn by then, so returning early
    // leaves no half-finished page.
    if (!canvas.begin(&printer)) {
        ShowError("The 3D view could not be printed: the printer is not available\r"
                  "Please check the printer and try again");
        return false;
    }
    const TPrintRect at =
        PicturePlacement(picture.width(), picture.height(), PrintablePage(printer), margins);
    canvas.drawImage(QRect(at.Left, at.Top, at.Width, at.Height), picture);
    canvas.end();
    return true;
}

bool SaveBitmapFile(const QImage& picture, const QString& fileName) {
    QImageWriter writer(fileName, "bmp");
    if (writer.write(picture))
        return true;
    ShowError("Cannot create file \"" + FromQString(fileName) + "\". " +
              FromQString(writer.errorString()));
    return false;
}

// ---- The commands of a window ------------------------------------------------------

TViewPicture::TViewPicture(QWidget& owner, TDlg3DView& view)
    : fOwner(owner), fView(view), fPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
TViewPicture::~TViewPicture() = default;

T3DViewPictureCommands TViewPicture::Commands() {
    // The callbacks capture this, so they must not be called after the TViewPicture is destroyed.
    return {[this] { Print(); }, [this] { PageSetup(); }, [this] { SaveBitmap(); }};
}

void TViewPicture::Print() {
    RunReported([&] {
        // Asked before rendering, so cancelling costs no drawing.
        if (!Dialogs().RunPrintDialog(&fOwner, *fPrinter))
            return;
        const QImage picture = OffscreenPicture(fView.GL, fView);
        // The result can be dropped because PrintPicture has already told the user about a
        // failure.
        PrintPicture(*fPrinter, picture, fView.PageMargins);
    });
}

void TViewPicture::PageSetup() {
    RunReported([&] {
        // The dialog is passed as a callback, so EditPageMargins works with installed dialogs as
        // well as Qt's. It is given the view's PageMargins, the same margins that Print uses.
        EditPageMargins(*fPrinter, fView.PageMargins, [this](QPrinter& printer) {
            return Dialogs().RunPageSetup(&fOwner, printer);
        });
    });
}

void TViewPicture::SaveBitmap() {
    RunReported([&] {
        const QString fileName = Dialogs().AskBitmapFile(&fOwner);
        // An empty name means the user cancelled; no picture is drawn and no file is touched.
        if (fileName.isEmpty())
            return;
        SaveBitmapFile(OffscreenPicture(fView.GL, fView), fileName);
    });
}
