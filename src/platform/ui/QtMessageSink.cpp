/*
 * Shows messages as boxes and returns the user's answer. Show and Ask both go through Present,
 * which runs the presenter on the thread the sink belongs to and makes a caller on another thread
 * wait for it. MessageParent chooses the window a box belongs to from the stack that TMessageOwner
 * objects keep, the active modal window and the main window.
 */
#include "platform/ui/QtMessageSink.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QWidget>
#include <vector>

namespace {

// The windows of the message owners, innermost last; GUI thread only.
std::vector<QPointer<QWidget>>& MessageOwners() {
    // An entry whose window has been destroyed reads as null, and MessageParent passes over it.
    static std::vector<QPointer<QWidget>> owners;
    return owners;
}

} // namespace

TMessageOwner::TMessageOwner(QWidget* raiser) {
    // Pushes an entry even when no window is found, because the destructor pops one regardless.
    MessageOwners().emplace_back(RaisingWindow(raiser));
}

TMessageOwner::~TMessageOwner() {
    // Removes the last entry, whichever it is, so owners must end in the reverse order of their
    // making, as local objects do.
    MessageOwners().pop_back();
}

QWidget* RaisingWindow(QWidget* widget) {
    // Inside a document area the climb stops at the widget directly within the sub-window;
    // otherwise it would run on to the window that holds the whole area.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            return w;
    return nullptr;
}

QWidget* MessageParent(QWidget* mainWindow) {
    QWidget* owner = nullptr;
    const auto& owners = MessageOwners();
    for (auto it = owners.rbegin(); it != owners.rend() && !owner; ++it)
        owner = it->data();
    // A modal window opened from within the owner's action is above it.
    QWidget* modal = QApplication::activeModalWidget();
    // The owner wins unless a modal window that neither is nor contains it is active; such a
    // window blocks input to the others, so the box must belong to it.
    if (owner && (!modal || modal == owner || modal->isAncestorOf(owner)))
        return owner;
    if (modal)
        return modal;
    return owner ? owner : mainWindow;
}

TQtMessageSink::TQtMessageSink(QObject* parent) : QObject(parent), fPresenter(&ShowMessageBox) {}

void TQtMessageSink::Show(TMessageKind kind, const std::string& text) {
    Present(kind, text, TMessageButtons::Ok);
}

TMessageAnswer TQtMessageSink::Ask(const std::string& text, TMessageButtons buttons) {
    return Present(TMessageKind::Information, text, buttons);
}

TMessageAnswer TQtMessageSink::Present(TMessageKind kind, const std::string& text,
                                       TMessageButtons buttons) {
    const QString shown = DisplayText(text);
    TMessageAnswer answer = TMessageAnswer::Ok;
    auto present = [&] {
        answer = fPresenter(kind, shown, buttons, MessageParent(fMainWindow.data()));
    };
    // A blocking queued call to the current thread would wait for itself forever, hence the direct
    // call. From another thread the wait keeps the locals captured by reference alive until the
    // answer is set, and it needs the sink's thread to be running its event loop.
    if (QThread::currentThread() == thread())
        present();
    else
        QMetaObject::invokeMethod(this, present, Qt::BlockingQueuedConnection);
    return answer;
}

TMessageAnswer TQtMessageSink::ShowMessageBox(TMessageKind kind, const QString& text,
                                              TMessageButtons buttons, QWidget* parent) {
    QMessageBox box(parent);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(text);
    box.setIcon(kind == TMessageKind::Error     ? QMessageBox::Critical
                : kind == TMessageKind::Warning ? QMessageBox::Warning
                                                : QMessageBox::Information);
    switch (buttons) {
    case TMessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case TMessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Replaces the icon chosen from kind above, as the other question cases do.
        box.setIcon(QMessageBox::Question);
        break;
    case TMessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    case TMessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return TMessageAnswer::Yes;
    case QMessageBox::No:
        return TMessageAnswer::No;
    case QMessageBox::Cancel:
        return TMessageAnswer::Cancel;
    default:
        return TMessageAnswer::Ok;
    }
}
