#pragma once

#include <QObject>
#include <QPointer>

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

    QPointer<QWidget> fWindow;
    bool fActive = false;
};
