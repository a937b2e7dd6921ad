/*
 * Computes where the program's windows go and how large they are. The two placing functions work
 * out a wished top-left corner from the main window's frame and pass it to MoveIntoReach, which
 * has the last word on position and may shrink the window. Positions are those of the outer frame,
 * while Qt's size() and resize() leave the decoration out, so it is added before comparing and
 * taken off before resizing.
 */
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

namespace {

TScreenRect Rect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

void MoveIntoReach(QWidget& dialog, int left, int top) {
    QWidget* main = MainWindowOf(dialog.parentWidget());
    // Without a main window the dialog is its own anchor, and the screen's available area takes
    // the place of the main frame below.
    const QWidget* anchor = main && main != &dialog ? main : &dialog;
    const QScreen* screen = anchor->screen();
    if (!screen) {
        dialog.move(left, top);
        return;
    }
    // The dialog's frame is known once shown: the main window's decoration
    // stands in for its own.
    const QSize decoration = anchor->frameGeometry().size() - anchor->size();
    const QSize frame = dialog.size() + decoration;
    const TScreenRect mainFrame = main && main != &dialog ? Rect(main->frameGeometry())
                                                         : Rect(screen->availableGeometry());
    const TScreenRect kept = KeepInReach({left, top, frame.width(), frame.height()}, mainFrame,
                                         Rect(screen->availableGeometry()));
    // resize takes the size without decoration: a kept width of 800 with 16 pixels of borders
    // means resizing to 784.
    if (kept.Width < frame.width() || kept.Height < frame.height())
        dialog.resize(kept.Width - decoration.width(), kept.Height - decoration.height());
    dialog.move(kept.Left, kept.Top);
}

void PlaceOverMainWindow(QWidget& dialog) {
    const QWidget* main = MainWindowOf(dialog.parentWidget());
    if (!main)
        return;
    const QRect frame = main->frameGeometry();
    const QSize size = dialog.size() + (frame.size() - main->size());
    // For a main frame at 100 that is 1000 wide, the centre is 599, so a dialog 400 wide starts at
    // 399. One wider than the main window would start left of it; max holds it at the frame's left
    // edge.
    const int left = std::max(frame.left(), frame.center().x() - size.width() / 2);
    const int top = std::max(frame.top(), frame.center().y() - size.height() / 2);
    MoveIntoReach(dialog, left, top);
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
    // The left edge is applied last and so wins when the dialog is wider than the frame. With a
    // frame at 100, 1000 wide, and a dialog 400 wide, across 0.9 gives 800, which is pulled back
    // to 700.
    left = std::max(std::min(left, frame.left() + frame.width() - size.width()), frame.left());
    // The bottom edge is not checked here; that is left to MoveIntoReach.
    top = std::max(top, frame.top());
    MoveIntoReach(dialog, left, top);
}

void FitToContents(QWidget& window) {
    // The nested layouts learn of controls shown or hidden from posted requests.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Recalculates the layout now, so that the size hints read next count the controls as
    // currently shown or hidden.
    if (QLayout* layout = window.layout())
        layout->activate();
    const QSize hint = window.sizeHint().expandedTo(window.minimumSizeHint());
    const QSize before = window.size();
    window.resize(std::max(hint.width(), CaptionClientWidth(window, window.windowTitle())),
                  hint.height());
    // A shown window that grew stays in reach; one the user moved and that
    // keeps its size stays where it was put.
    if (window.isWindow() && window.isVisible() && window.size() != before)
        MoveIntoReach(window, window.x(), window.y());
}
