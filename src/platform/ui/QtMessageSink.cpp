#include "platform/ui/QtMessageSink.h"

#include "platform/ui/QtText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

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
    // Over the window that raised the message: the active one of the program.
    auto present = [&] {
        QWidget* parent = QApplication::activeWindow();
        answer = fPresenter(kind, shown, buttons, parent ? parent : fMainWindow.data());
    };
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
        box.setIcon(QMessageBox::Question);
        break;
    case TMessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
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
