#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QWidget;

// Where a modeless window lives. Qt lets only a modal dialog's own windows
// take input while the dialog runs, so a modeless window that the user opens
// from within a modal dialog (the named-sets window from a load editor) must
// become one of that dialog's windows. Follow makes the window a window of
// the active modal dialog while one runs, and of its home window otherwise;
// when that dialog finishes the window follows again, still open where it
// was. The watcher is a child of the window.
class TModelessHome : public QObject {
public:
    TModelessHome(QWidget& window, QWidget* home);

    void Follow();

private:
    void MoveTo(QWidget* parent);

    QWidget& fWindow;
    QPointer<QWidget> fHome;
    QMetaObject::Connection fFinished;
};
