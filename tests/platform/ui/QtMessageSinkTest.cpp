#include "platform/ui/QtMessageSink.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QThread>
#include <atomic>
#include <thread>

class QtMessageSinkTest : public QObject {
    Q_OBJECT

    struct TShown {
        TMessageKind Kind;
        QString Text;
        bool OnGuiThread;
    };

private slots:
    void showsTextWithLineBreaks() {
        TQtMessageSink sink;
        QList<TShown> shown;
        sink.SetPresenter([&](TMessageKind kind, const QString& text, TMessageButtons, QWidget*) {
            shown.append({kind, text, QThread::currentThread() == qApp->thread()});
            return TMessageAnswer::Ok;
        });
        IMessageSink* previous = SetMessageSink(&sink);
        ShowError("First line\rSecond line");
        SetMessageSink(previous);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Text, QStringLiteral("First line\nSecond line"));
        QVERIFY(shown[0].Kind == TMessageKind::Error);
    }

    void workerMessagesAreShownOnTheGuiThread() {
        TQtMessageSink sink;
        QList<TShown> shown;
        sink.SetPresenter([&](TMessageKind kind, const QString& text, TMessageButtons, QWidget*) {
            shown.append({kind, text, QThread::currentThread() == qApp->thread()});
            return TMessageAnswer::No;
        });
        IMessageSink* previous = SetMessageSink(&sink);
        std::atomic<bool> done{false};
        TMessageAnswer answer = TMessageAnswer::Ok;
        std::thread worker([&] {
            answer = AskUser("Save?", TMessageButtons::YesNo);
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker.join();
        SetMessageSink(previous);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].OnGuiThread);
        QVERIFY(answer == TMessageAnswer::No);
    }

    // A message raised while a dialog is active is shown over the dialog.
    void messagesAreParentedToTheActiveWindow() {
        TQtMessageSink sink;
        QWidget main;
        sink.SetMainWindow(&main);
        QList<QWidget*> parents;
        sink.SetPresenter([&](TMessageKind, const QString&, TMessageButtons, QWidget* parent) {
            parents.append(parent);
            return TMessageAnswer::Ok;
        });
        IMessageSink* previous = SetMessageSink(&sink);
        ShowInformation("No window is active");
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QWidget dialog(&main, Qt::Dialog);
        dialog.show();
        dialog.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &dialog);
        ShowInformation("Over the dialog");
        SetMessageSink(previous);
        QCOMPARE(parents, (QList<QWidget*>{&main, &dialog}));
    }
};

QTEST_MAIN(QtMessageSinkTest)
#include "QtMessageSinkTest.moc"
