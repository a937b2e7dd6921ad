/*
 * Passes paint events to the stored handler; without one nothing is drawn.
 */
#include "platform/ui/PaintBox.h"

#include <QPainter>

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!fOnPaint)
        return;
    QPainter painter(this);
    fOnPaint(painter);
}
