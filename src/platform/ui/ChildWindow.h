#pragma once

class QMenu;
class QWidget;

// What the main window asks of the widget of one of its child windows (plot
// windows, the 3D view, the top and side views). A widget that does not
// implement it commits nothing on deactivation and merges no menu.
class IMainChildWindow {
public:
    virtual ~IMainChildWindow() = default;
    // Commits the values being edited, as the window's deactivation does.
    virtual void FormDeactivate() {}
    // The window's own menu, shown in the main window's menu bar right after
    // "&File" while this is the active child window; nullptr for none.
    virtual QMenu* MergedMenu() { return nullptr; }
};

// Brings a shown window in front of the others: a child window of a
// multiple-document area (a QMdiSubWindow) becomes its active child, a
// separate window the active window.
void BringToFront(QWidget& window);
