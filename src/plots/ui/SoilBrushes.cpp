/*
 * Turns a soil code into a Qt brush: SoilFill picks a Qt hatch, no brush, or a pattern that
 * PatternBitmap enlarges to suit the device's resolution.
 */
#include "plots/ui/SoilBrushes.h"

#include "plots/SoilStrip.h"

#include <QBitmap>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

// A pattern as a bitmap whose pixels are scale device pixels wide.
QBitmap PatternBitmap(const TSoilPattern& pattern, int scale) {
    const int side = static_cast<int>(pattern.size()) * scale;
    QImage image(side, side, QImage::Format_MonoLSB);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    // Bit 0x80 is the leftmost column: at scale 2 the pixel x = 5, y = 3 tests 0x20 in row 1.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (pattern[static_cast<std::size_t>(y / scale)] & (0x80 >> (x / scale)))
                image.setPixel(x, y, 1);
    return QBitmap::fromImage(image);
}

} // namespace

QBrush SoilBrush(int code, const TDrawArea& area) {
    switch (SoilFill(code)) {
    case TSoilFill::BackwardDiagonal:
        return QBrush(Qt::black, Qt::BDiagPattern);
    case TSoilFill::ForwardDiagonal:
        return QBrush(Qt::black, Qt::FDiagPattern);
    case TSoilFill::Cross:
        return QBrush(Qt::black, Qt::CrossPattern);
    case TSoilFill::DiagonalCross:
        return QBrush(Qt::black, Qt::DiagCrossPattern);
    case TSoilFill::Horizontal:
        return QBrush(Qt::black, Qt::HorPattern);
    case TSoilFill::Vertical:
        return QBrush(Qt::black, Qt::VerPattern);
    case TSoilFill::Pattern: {
        // At 300 pixels per inch, 3.125 rounds to 3; at 40, 0.42 rounds to 0 and is raised to 1,
        // since a scale of 0 would leave an empty bitmap.
        const int scale =
            std::max(1, static_cast<int>(std::nearbyint(area.PixelsPerInch.X / 96.0)));
        return QBrush(Qt::black, PatternBitmap(SoilPattern(code, area.PrintPatterns), scale));
    }
    case TSoilFill::None:
        break;
    }
    return QBrush(Qt::NoBrush);
}
