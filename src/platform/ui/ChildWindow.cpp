/*
 * Raises a window, then activates it through its document area or, lacking one, as a separate
 * window.
 */
#include "platform/ui/ChildWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void BringToFront(QWidget& window) {
    window.raise();
    auto* child = qobject_cast<QMdiSubWindow*>(&window);
    if (child && child->mdiArea())
        child->mdiArea()->setActiveSubWindow(child);
    else
        window.activateWindow();
}
