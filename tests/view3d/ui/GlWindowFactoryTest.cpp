// The GL control where no context can be made (the offscreen platform).

#include "support/RecordingMessageSink.h"
#include "view3d/NullGlWindow.h"
#include "view3d/ui/QtGlWindow.h"

#include <QOpenGLContext>
#include <QTest>

// Checks that CreateGlWindow, on a platform where no OpenGL context can be made, hands back a
// TNullGlWindow that ignores what is drawn on it, and that the failure is reported for the first
// control but not repeated for the second.
class GlWindowFactoryTest : public QObject {
    Q_OBJECT

private slots:
    void withoutAContextTheControlDrawsNothingAndSaysSoOnce() {
        QOpenGLContext probe;
        // Where the probe does get a context this case cannot arise, so the test is skipped, not
        // failed.
        if (probe.create())
            QSKIP("This platform makes OpenGL contexts");
        TRecordingMessageSink messages;
        const std::unique_ptr<TglWindow> first = CreateGlWindow(nullptr);
        QVERIFY(dynamic_cast<TNullGlWindow*>(first.get()) != nullptr);
        QVERIFY(!first->ContextReady());
        QCOMPARE(messages.Texts(), std::vector<std::string>{"SetPixelFormat failed"});
        // Nothing reaches GL, and nothing fails.
        first->SetBlending(true);
        QVERIFY(!first->Blending());
        first->Paint();
        const std::unique_ptr<TglWindow> second = CreateGlWindow(nullptr);
        QCOMPARE(messages.Texts().size(), std::size_t{1});
    }
};

QTEST_MAIN(GlWindowFactoryTest)
#include "GlWindowFactoryTest.moc"
