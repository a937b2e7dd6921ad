#pragma once

#include "plots/PictureAttributes.h"

#include <QDialog>
#include <QImage>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataEdit;

// "Save Attributes": the height and width in inches, the resolution and the
// colours of the picture "&Save To Disk..." writes. Each use starts from 4
// by 6 inches at 72 pixels per inch in 16 colours. On OK it makes the
// picture of that size; it ends with kPictureOutOfMemory when the picture
// is too large to be made.
class TdlgFormat : public QDialog {
    Q_OBJECT
public:
    explicit TdlgFormat(QWidget* parent = nullptr);

    // The attributes as typed.
    TPictureAttributes Attributes() const;
    // The picture made on OK, white; null before.
    const QImage& Bitmap() const { return fBitmap; }

    // OK: the fields checked, the picture made.
    void btnOKClick();

    TDataEdit* deHeight = nullptr;
    TDataEdit* deWidth = nullptr;
    TDataEdit* dePPI = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rbBW = nullptr;
    QRadioButton* rb16 = nullptr;
    QRadioButton* rb256 = nullptr;
    QRadioButton* rbHigh = nullptr;
    QRadioButton* rbTrue = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateColoursGroup();

    QImage fBitmap;
};
