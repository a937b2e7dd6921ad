#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace {

// Room in the title bar for the icon and the window buttons.
constexpr int kTitleBarButtons = 120;

int CaptionWidth(const QWidget& window) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarButtons;
}

} // namespace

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
    const QSize size = dialog.frameGeometry().size();
    const int left = std::max(frame.left(), frame.center().x() - size.width() / 2);
    const int top = std::max(frame.top(), frame.center().y() - size.height() / 2);
    dialog.move(left, top);
}

void FitToContents(QWidget& window) {
    // The nested layouts learn of controls shown or hidden from posted requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window.layout())
        layout->activate();
    const QSize hint = window.sizeHint().expandedTo(window.minimumSizeHint());
    window.resize(std::max(hint.width(), CaptionWidth(window)), hint.height());
}
