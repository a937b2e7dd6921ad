#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class QWindow;

// The activate and deactivate events of one of the program's dialogs. Qt
// reports a window deactivated whenever another window takes the focus, also
// a message box, a table editor or another modal dialog that the window opens
// over itself. Here such a modal window neither deactivates the dialog nor
// activates it again when it closes, and neither does the focus leaving the
// program; the dialog is deactivated when the focus moves to another window of
// the program that is not modal (the main window, a modeless dialog).
//
// A dialog is activated once per showing: hiding it ends the showing without
// a Deactivated (a dialog stores its values itself when it closes), and the
// next showing activates it anew.
//
// A child window of a multiple-document area (the widget of a QMdiSubWindow)
// follows the area instead: it is activated when it becomes the area's active
// child and deactivated when another child does. The focus moving to a
// separate window leaves the area's active child as it is.
class TWindowActivation : public QObject {
    Q_OBJECT
public:
    // Watches window, which owns the watcher.
    explicit TWindowActivation(QWidget* window);

    bool Active() const { return fActive; }

signals:
    void Activated();
    void Deactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusWindowChanged(QWindow* focus);
    // Follows the document area the window has been placed in, if any.
    void WatchDocumentArea();
    void ChildWindowActivated(QMdiSubWindow* child);
    void SetActive(bool active);

    QPointer<QWidget> fWindow;
    QPointer<QMdiSubWindow> fFrame;
    QPointer<QMdiArea> fArea;
    QMetaObject::Connection fAreaConnection;
    bool fActive = false;
};
