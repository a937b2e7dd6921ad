/*
 * Reduces a drawn picture to the colours chosen for its file. Black and white is built bit by bit,
 * the 16 and 256 colour forms are indexed images over a fixed table, and the two richest choices
 * share one 32-bit format.
 */
#include "plots/ui/PictureColours.h"

#include <QColor>
#include <QList>

namespace {

// The sixteen colours of the plots' curves, frames and soil patterns.
QList<QRgb> SixteenColours() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The sixteen, a 6 x 6 x 6 colour cube and grey steps: 256 entries, so that
// the file is written with 8 bits a pixel whatever the picture holds.
QList<QRgb> TwoHundredFiftySixColours() {
    QList<QRgb> table = SixteenColours();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                table.append(qRgb(r * 51, g * 51, b * 51));
    // The sixteen and the 216 of the cube make 232, so 24 greys follow, from 10 to 240 in steps of
    // 10.
    for (int grey = 1; table.size() < 256; ++grey)
        table.append(qRgb(grey * 10, grey * 10, grey * 10));
    return table;
}

QImage BlackAndWhite(const QImage& picture) {
    QImage mono(picture.size(), QImage::Format_Mono);
    // Without pixels there are no scan lines to write to, so the null image goes back at once.
    if (mono.isNull())
        return mono;
    // Bit 0 means white and bit 1 black, so after the fill with 0 only the black pixels need
    // setting.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    // In this format each pixel is one QRgb, which the cast of the scan line below relies on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = mono.scanLine(y);
        // The mask leaves the alpha byte out of the comparison. The leftmost pixel is the highest
        // bit of its byte: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < rgb.width(); ++x)
            if ((in[x] & 0xFFFFFF) != 0xFFFFFF)
                out[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
    }
    return mono;
}

} // namespace

QImage WithColours(const QImage& picture, TPictureColours colours) {
    switch (colours) {
    case TPictureColours::BlackAndWhite:
        return BlackAndWhite(picture);
    case TPictureColours::Colours16:
        // ThresholdDither takes the closest table colour for each pixel without spreading the
        // error, so flat areas stay flat.
        return picture.convertToFormat(QImage::Format_Indexed8, SixteenColours(),
                                       Qt::ThresholdDither);
    case TPictureColours::Colours256:
        return picture.convertToFormat(QImage::Format_Indexed8, TwoHundredFiftySixColours(),
                                       Qt::ThresholdDither);
    case TPictureColours::HighColour:
    case TPictureColours::TrueColour:
        break;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}
