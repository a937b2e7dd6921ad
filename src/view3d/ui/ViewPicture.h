#pragma once

#include "view3d/Dlg3DView.h"

#include <QImage>
#include <QString>
#include <memory>

class QPrinter;
class QWidget;

// The picture of the 3D view: drawn once more off screen with the current
// camera and options, then printed within the page set-up margins or saved
// as a bitmap file.

// The dialogs of the picture commands; a test installs its own.
class IPictureDialogs {
public:
    virtual ~IPictureDialogs() = default;
    // The file for the bitmap ("Save Bitmap", "Bitmap files (*.bmp)", asking
    // before an existing file is overwritten); empty when cancelled.
    virtual QString AskBitmapFile(QWidget* parent) = 0;
    // The print dialog; false when cancelled.
    virtual bool RunPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // The page set-up dialog on the printer's margins; false when cancelled.
    virtual bool RunPageSetup(QWidget* parent, QPrinter& printer) = 0;
};
// Installs dialogs (nullptr restores Qt's) and returns the previous ones;
// they are not owned.
IPictureDialogs* SetPictureDialogs(IPictureDialogs* dialogs);

// The frame of the view drawn in the control's context into a buffer of the
// control's size, 24 bits a pixel. Raises EOpenGL when the control has no
// context or no buffer can be made; the view's own lists are not touched.
QImage OffscreenPicture(TglWindow& gl, TDlg3DView& view);

// Prints the picture on the printer, titled "OPenGL figure", at the top left
// of the margin box and as large as fits with its aspect kept. Reports a
// printer that cannot be started and returns false.
bool PrintPicture(QPrinter& printer, const QImage& picture, const TPageMargins& margins);

// Writes the picture as a Windows bitmap; a file that cannot be written is
// reported by name and false returned.
bool SaveBitmapFile(const QImage& picture, const QString& fileName);

// The picture commands of one view window, with the printer they share.
class TViewPicture {
public:
    TViewPicture(QWidget& owner, TDlg3DView& view);
    ~TViewPicture();
    TViewPicture(const TViewPicture&) = delete;
    TViewPicture& operator=(const TViewPicture&) = delete;

    // The commands to install in the view.
    T3DViewPictureCommands Commands();
    void Print();
    void PageSetup();
    void SaveBitmap();

private:
    QWidget& fOwner;
    TDlg3DView& fView;
    std::unique_ptr<QPrinter> fPrinter;
};
