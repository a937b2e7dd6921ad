#pragma once

#include <QString>
#include <QWidget>

// The first visible control of a window that lies outside it or is smaller
// than it asks to be, so that a text of it is cut, by its name and the
// window's; empty when there is none. A control of a fixed width or height
// (the arrows of a spin button, a factor field) keeps it whatever it holds.
inline QString ClippedControl(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
        if (!window.rect().contains(inWindow))
            return control->objectName() + QStringLiteral(" outside ") + window.objectName();
        const QSize hint = control->sizeHint();
        const bool fixedWidth = control->minimumWidth() == control->maximumWidth();
        const bool fixedHeight = control->minimumHeight() == control->maximumHeight();
        if (hint.isValid() && ((!fixedWidth && control->width() < hint.width()) ||
                               (!fixedHeight && control->height() < hint.height())))
            return control->objectName() + QStringLiteral(" of ") + window.objectName();
    }
    return {};
}
