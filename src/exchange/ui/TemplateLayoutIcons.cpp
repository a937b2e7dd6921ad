#include "exchange/ui/TemplateLayoutIcons.h"

#include "exchange/TemplatePanels.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr double kPile = 3.0;

std::vector<QPointF> PilesOf(int layout) {
    std::vector<QPointF> piles;
    if (layout == RectangularLayout2D) {
        for (int i = 0; i < 4; ++i)
            piles.emplace_back(5 + 7.3 * i, kSize / 2.0);
    } else if (layout == RectangularLayout3D) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                piles.emplace_back(7 + 9 * i, 7 + 9 * j);
    } else {
        piles.emplace_back(kSize / 2.0, kSize / 2.0);
        for (int k = 0; k < 8; ++k) {
            const double angle = k * std::numbers::pi / 4;
            piles.emplace_back(kSize / 2.0 + 11 * std::cos(angle),
                               kSize / 2.0 + 11 * std::sin(angle));
        }
    }
    return piles;
}

} // namespace

QIcon TemplateLayoutIcon(int layout) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xf0, 0x90, 0x30));
    for (const QPointF& pile : PilesOf(layout))
        p.drawEllipse(pile, kPile, kPile);
    p.end();
    return QIcon(pixmap);
}
