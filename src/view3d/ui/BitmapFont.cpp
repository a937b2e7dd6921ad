/*
 * Draws characters with Qt's painter and packs each into a one-bit bitmap. The first call of
 * ViewFontGlyphs builds the table, and later calls return the same one. Its index is the character
 * code minus TglWindow::FirstGlyph.
 */
#include "view3d/ui/BitmapFont.h"

#include "view3d/GlWindow.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

QFont ViewFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(14);
    font.setBold(true);
    // One bit a pixel: smoothing would only be thresholded away.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TGlyphBitmap RenderGlyph(const QFont& font, const QFontMetrics& metrics, QChar character) {
    TGlyphBitmap glyph;
    const int advance = metrics.horizontalAdvance(character);
    const QRect bounds = metrics.boundingRect(character);
    // The cell covers both the advance and the ink, so strokes beyond either side are not cut off.
    // With a left bound of -1, xorig is 1 and the text is drawn from x = 1.
    const int left = std::min(0, bounds.left());
    const int right = std::max(advance, bounds.right() + 1);
    glyph.width = std::max(right - left, 1);
    glyph.height = std::max(metrics.ascent() + metrics.descent(), 1);
    glyph.xorig = static_cast<float>(-left);
    glyph.yorig = static_cast<float>(metrics.descent());
    glyph.xmove = static_cast<float>(advance);

    QImage image(glyph.width, glyph.height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(-left, metrics.ascent()), QString(character));
    }
    // Rows are padded to whole bytes: a width of 10 takes 2 bytes, and pixel 9 is bit 0x40 of the
    // second.
    const int rowBytes = (glyph.width + 7) / 8;
    glyph.bits.assign(static_cast<std::size_t>(rowBytes * glyph.height), 0);
    for (int y = 0; y < glyph.height; ++y) {
        // GL's first row is the bottom one.
        const uchar* line = image.constScanLine(glyph.height - 1 - y);
        for (int x = 0; x < glyph.width; ++x)
            if (line[x] < 128)
                glyph.bits[static_cast<std::size_t>(y * rowBytes + x / 8)] |=
                    static_cast<unsigned char>(0x80u >> (x % 8));
    }
    return glyph;
}

std::vector<TGlyphBitmap> RenderGlyphs() {
    const QFont font = ViewFont();
    const QFontMetrics metrics(font);
    std::vector<TGlyphBitmap> glyphs;
    for (int code = TglWindow::FirstGlyph; code < TglWindow::FirstGlyph + TglWindow::GlyphCount;
         ++code)
        glyphs.push_back(RenderGlyph(font, metrics, QChar(code)));
    return glyphs;
}

} // namespace

const std::vector<TGlyphBitmap>& ViewFontGlyphs() {
    // The first call needs a running QGuiApplication, since it creates fonts. The reference stays
    // valid until the program exits.
    static const std::vector<TGlyphBitmap> glyphs = RenderGlyphs();
    return glyphs;
}
