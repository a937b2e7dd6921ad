#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// The pixels of an image within a rectangle whose colour passes a test.
template <class Test> int CountPixels(const QImage& image, const QRect& area, Test&& test) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}
