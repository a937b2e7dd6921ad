/*
 * Watches a document area's viewport and its child windows with one event filter object, and
 * corrects a child's size and position when it is shown or resized. The viewport's ChildAdded
 * events bring later children under the same filter. The filter object is a child of the area,
 * which frees it.
 */
#include "platform/ui/DocumentAreaReach.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopedValueRollback>
#include <algorithm>

namespace {

class TDocumentAreaReach : public QObject {
public:
    explicit TDocumentAreaReach(QMdiArea& area) : QObject(&area), fArea(area) {
        area.viewport()->installEventFilter(this);
        for (QMdiSubWindow* child : area.subWindowList())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == fArea.viewport()) {
            if (event->type() == QEvent::ChildAdded)
                if (auto* child = qobject_cast<QMdiSubWindow*>(
                        static_cast<QChildEvent*>(event)->child()))
                    child->installEventFilter(this);
        } else if (auto* child = qobject_cast<QMdiSubWindow*>(watched);
                   child && !fFitting &&
                   (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
            Fit(*child);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Fit(QMdiSubWindow& child) {
        if (!fArea.isVisible() || !child.isVisible() || child.isMaximized() || child.isMinimized())
            return;
        // The resize below comes straight back through eventFilter; the flag stops it from calling
        // Fit again, and the rollback clears it on each way out.
        QScopedValueRollback<bool> fitting(fFitting, true);
        const QSize room = fArea.viewport()->size();
        if (room.isEmpty())
            return;
        // The minimum size wins over the room: in a view 400 wide, a child 600 wide with a minimum
        // of 450 becomes 450.
        const QSize size = child.size().boundedTo(room).expandedTo(child.minimumSize());
        if (size != child.size())
            child.resize(size);
        const QRect frame = child.geometry();
        // The inner max keeps the upper bound from dropping below 0, which std::clamp does not
        // permit, so a child too large for the room sits at 0. With room 400 and width 300, an x
        // of 150 becomes 100.
        const int left = std::clamp(frame.x(), 0, std::max(0, room.width() - frame.width()));
        const int top = std::clamp(frame.y(), 0, std::max(0, room.height() - frame.height()));
        if (left != frame.x() || top != frame.y())
            child.move(left, top);
    }

    QMdiArea& fArea;
    bool fFitting = false;
};

} // namespace

void KeepChildWindowsInView(QMdiArea& area) {
    new TDocumentAreaReach(area);
}
