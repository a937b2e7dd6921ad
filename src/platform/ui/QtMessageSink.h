#pragma once

#include "platform/Messages.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Shows the core's messages as modal message boxes, each parented to the
// window that raised it (MessageParent), so that it stays above that window
// and the window above the main window. Messages from a worker thread are
// handed to the GUI thread, and the worker waits until the user has answered;
// widgets are never touched off the GUI thread.
class TQtMessageSink : public QObject, public IMessageSink {
    Q_OBJECT
public:
    // Shows one message on the GUI thread and returns the answer. Tests replace
    // the message box with their own presenter.
    using TPresenter =
        std::function<TMessageAnswer(TMessageKind, const QString&, TMessageButtons, QWidget*)>;

    explicit TQtMessageSink(QObject* parent = nullptr);

    void SetMainWindow(QWidget* window) { fMainWindow = window; }
    void SetPresenter(TPresenter presenter) { fPresenter = std::move(presenter); }

    void Show(TMessageKind kind, const std::string& text) override;
    TMessageAnswer Ask(const std::string& text, TMessageButtons buttons) override;

    static TMessageAnswer ShowMessageBox(TMessageKind kind, const QString& text,
                                         TMessageButtons buttons, QWidget* parent);

private:
    TMessageAnswer Present(TMessageKind kind, const std::string& text, TMessageButtons buttons);

    QPointer<QWidget> fMainWindow;
    TPresenter fPresenter;
};

// While an object of this class lives, messages shown on the GUI thread are
// parented to the window of `raiser`: the multiple-document child or the
// separate window it lies in. A window sets one up around what it does for
// the user; scopes nest, the innermost holds.
class TMessageOwner {
public:
    explicit TMessageOwner(QWidget* raiser);
    ~TMessageOwner();
    TMessageOwner(const TMessageOwner&) = delete;
    TMessageOwner& operator=(const TMessageOwner&) = delete;
};

// The window a widget lies in: the widget of its multiple-document child
// window, else its separate window.
QWidget* RaisingWindow(QWidget* widget);

// The parent of a message box shown now: the innermost message owner's
// window, unless a modal window outside it is active (then that one), else
// the active modal window, else mainWindow.
QWidget* MessageParent(QWidget* mainWindow);
