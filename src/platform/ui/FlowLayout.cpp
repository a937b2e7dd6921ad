/*
 * Wraps widgets into rows. DoLayout serves both measuring and placing, so heightForWidth follows
 * the same wrapping that setGeometry carries out. The layout owns its items: addItem takes them
 * over, takeAt hands one back to the caller, and the destructor deletes those that remain.
 */
#include "platform/ui/FlowLayout.h"

#include <QWidget>
#include <algorithm>

TFlowLayout::TFlowLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

TFlowLayout::~TFlowLayout() {
    // takeAt returns nullptr once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::addItem(QLayoutItem* item) {
    fItems.append(item);
}

int TFlowLayout::count() const {
    return static_cast<int>(fItems.size());
}

QLayoutItem* TFlowLayout::itemAt(int index) const {
    return index >= 0 && index < fItems.size() ? fItems.at(index) : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int index) {
    return index >= 0 && index < fItems.size() ? fItems.takeAt(index) : nullptr;
}

Qt::Orientations TFlowLayout::expandingDirections() const {
    return {};
}

bool TFlowLayout::hasHeightForWidth() const {
    return true;
}

int TFlowLayout::heightForWidth(int width) const {
    return DoLayout(QRect(0, 0, width, 0), false);
}

QSize TFlowLayout::sizeHint() const {
    return minimumSize();
}

QSize TFlowLayout::minimumSize() const {
    // As narrow as the widest widget; the height follows the width given.
    QSize size;
    for (const QLayoutItem* item : fItems)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void TFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

int TFlowLayout::DoLayout(const QRect& rect, bool placing) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : fItems) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // The first item of a row never wraps, so one wider than the area is still placed. QRect's
        // right() is x + width - 1, hence the + 1: in an area 100 wide, items of 60 and 40 without
        // a gap share a row, 60 and 41 do not.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap;
            rowHeight = 0;
        }
        if (placing)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin; taking off rect.y() makes the height independent of where
    // the layout lies.
    return y + rowHeight - rect.y() + margins.bottom();
}
