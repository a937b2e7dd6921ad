#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Waits until the window has the focus; false when it does not come.
inline bool HasFocus(QWidget& window) {
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}
