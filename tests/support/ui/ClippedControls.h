#pragma once

#include <QList>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>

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

// The visible direct children of a column stand one under the other without
// overlapping, each at least as high as it must be, all inside the column;
// `what` names the case in a failure.
inline void CheckStackedInColumn(QWidget& column, const char* what) {
    QList<QWidget*> shown;
    for (QWidget* w : column.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            shown << w;
    std::sort(shown.begin(), shown.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    int bottom = -1;
    for (QWidget* w : shown) {
        QVERIFY2(w->y() >= bottom, qPrintable(w->objectName() + " " + what));
        bottom = w->y() + w->height();
        QVERIFY2(w->height() >= w->minimumSizeHint().height(), qPrintable(w->objectName()));
    }
    QVERIFY(bottom <= column.height());
}
