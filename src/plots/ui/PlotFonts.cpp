/*
 * Makes the plots' font and writes text placed by its top left corner, level or turned.
 */
#include "plots/ui/PlotFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <algorithm>

QFont PlotFont(const TDrawArea& area, int sizeFactor, QFont::Weight weight) {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    // Qt refuses a pixel size of zero or less, so a tiny height becomes 1.
    font.setPixelSize(std::max(1, PlotFontHeight(area.PixelsPerInch.Y, sizeFactor)));
    font.setWeight(weight);
    return font;
}

void DrawPlotText(QPainter& painter, const QPoint& topLeft, const QString& text, bool turned) {
    // drawText places the baseline, which lies one ascent below the top.
    const int ascent = painter.fontMetrics().ascent();
    if (!turned) {
        painter.drawText(topLeft.x(), topLeft.y() + ascent, text);
        return;
    }
    painter.save();
    painter.translate(topLeft);
    // After this turn the painter's x runs up the page and its y to the right.
    painter.rotate(-90);
    painter.drawText(0, ascent, text);
    painter.restore();
}
