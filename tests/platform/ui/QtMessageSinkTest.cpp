/*
 * Exercises TQtMessageSink and the choice of a message's parent window. The sink tests install a
 * local sink whose presenter records each message and answers at once, so no dialog waits for a
 * user. ShowError and AskUser reach it through the sink set by SetMessageSink.
 */
#include "platform/ui/QtMessageSink.h"
#include "platform/Messages.h"

#include <QMdiArea>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <memory>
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
        // The sink is local to this test, so the previous one must be back in place before it is
        // destroyed.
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
        // The worker's question is answered on this thread, so the wait has to keep the event loop
        // running. Joining the worker straight away would leave each thread waiting for the other.
        QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
        worker.join();
        SetMessageSink(previous);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].OnGuiThread);
        QVERIFY(answer == TMessageAnswer::No);
    }

    void aMessageIsParentedToTheWindowThatRaisedIt() {
        QWidget main;
        QMdiArea area(&main);
        auto* child = new QWidget;
        auto* inChild = new QWidget(child);
        // The area puts the child into a subwindow of its own and takes ownership, so nothing here
        // deletes it.
        area.addSubWindow(child);
        QWidget separate(&main, Qt::Window);
        auto* inSeparate = new QWidget(&separate);
        QCOMPARE(MessageParent(&main), &main);
        {
            // Raised inside a child window of the document area: that child.
            TMessageOwner owner(inChild);
            QCOMPARE(MessageParent(&main), child);
            {
                // The innermost owner holds.
                TMessageOwner inner(inSeparate);
                QCOMPARE(MessageParent(&main), &separate);
            }
            QCOMPARE(MessageParent(&main), child);
        }
        {
            // An owner that is gone leaves the message to the main window.
            auto doomed = std::make_unique<QWidget>();
            TMessageOwner owner(doomed.get());
            // The widget dies while its owner object is still in scope, so the lookup must notice
            // the deletion instead of returning a dangling pointer.
            doomed.reset();
            QCOMPARE(MessageParent(&main), &main);
        }
        QCOMPARE(MessageParent(nullptr), nullptr);
    }
};

QTEST_MAIN(QtMessageSinkTest)
#include "QtMessageSinkTest.moc"
