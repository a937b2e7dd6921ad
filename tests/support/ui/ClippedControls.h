#pragma once

#include <QString>
#include <QWidget>

// The first visible control of a window smaller than it asks to be, so that
// its text is cut, as "name of window"; empty when none is. Controls of a
// fixed size (the arrow buttons of the spin buttons) have no text to cut.
inline QString ClippedControl(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->minimumSize() == control->maximumSize())
            continue;
        const QSize hint = control->sizeHint();
        if (hint.isValid() &&
            (control->width() < hint.width() || control->height() < hint.height()))
            return control->objectName() + QStringLiteral(" of ") + window.objectName();
    }
    return {};
}
