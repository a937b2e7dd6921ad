#include "platform/ui/WindowPlacement.h"

#include "platform/ScreenRect.h"
#include "platform/ui/WindowCaption.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

QWidget* MainWindowOf(QWidget* owner) {
    while (owner && owner->parentWidget())
        owner = owner->parentWidget();
    return owner;
}

void PlaceOverMainWindow(QWidget& dialog) {
    const QWidget* main = MainWindowOf(dialog.parentWidget());
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    // The dialog's frame is known once shown: the main window's stands in for it.
    const QSize size = dialog.size() + (frame.size() - main->size());
    int left = std::max(frame.left(), frame.center().x() - size.width() / 2);
    int top = std::max(frame.top(), frame.center().y() - size.height() / 2);
    int width = size.width();
    int height = size.height();
    if (const QScreen* screen = main->screen()) {
        const QRect desktop = screen->availableGeometry();
        CheckFormIsEntireVisible(left, top, width, height,
                                 {desktop.x(), desktop.y(), desktop.width(), desktop.height()});
    }
    dialog.move(left, top);
}

void PlaceOnMainWindow(QWidget& dialog, double across, double down) {
    const QWidget* main = MainWindowOf(dialog.parentWidget());
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    const QSize size = dialog.size() + (frame.size() - main->size());
    auto n = [](double v) { return static_cast<int>(std::lround(v)); };
    int left = frame.left() + n(across * frame.width()) - n(size.width() / 2.0);
    int top = frame.top() + n(down * frame.height()) - n(size.height() / 2.0);
    left = std::max(std::min(left, frame.left() + frame.width() - size.width()), frame.left());
    top = std::max(top, frame.top());
    dialog.move(left, top);
}

void FitToContents(QWidget& window) {
    // The nested layouts learn of controls shown or hidden from posted requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window.layout())
        layout->activate();
    const QSize hint = window.sizeHint().expandedTo(window.minimumSizeHint());
    window.resize(std::max(hint.width(), CaptionClientWidth(window, window.windowTitle())),
                  hint.height());
}
