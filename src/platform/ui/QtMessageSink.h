#pragma once

#include "platform/Messages.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Shows the core's messages as modal message boxes centred over the window
// that raised them (the program's active window, else the main window).
// Messages from a worker thread are handed to the GUI thread, and the worker
// waits until the user has answered; widgets are never touched off the GUI
// thread.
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
