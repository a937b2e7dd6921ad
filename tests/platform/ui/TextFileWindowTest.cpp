// The program's own window for the text files it shows when neither a text
// editor nor the desktop shows them.
#include "platform/TextFile.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextFileWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace {

// Plays a desktop with no application for the file; the false result sends OpenInTextEditor on to
// the program's own window.
bool NothingOpens(const QString&) {
    return false;
}

// Collects each visible text window once. The second pass adds those embedded in another widget;
// it meets the top-level ones again, which the contains test drops.
QList<TTextFileWindow*> OpenWindows() {
    QList<TTextFileWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TTextFileWindow*>(widget); window && window->isVisible())
            windows.append(window);
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<TTextFileWindow*>(widget); window && window->isVisible()
                                                                   && !windows.contains(window))
            windows.append(window);
    return windows;
}

} // namespace

class TextFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The opener is a setting shared by the whole process, so each test starts from one that
    // refuses.
    void init() { SetDesktopOpener(&NothingOpens); }
    void cleanup() {
        for (TTextFileWindow* window : OpenWindows())
            window->close();
        // A deletion put off by close() would otherwise wait for the event loop. Sending it now
        // destroys such windows before the next test counts the open ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDesktopOpener(nullptr);
        SetTextEditorProgram(QString());
    }

    // No editor and no desktop: the file still shows, read only, in a
    // fixed-pitch font, as its bytes hold it.
    void withNoEditorNorDesktopTheFileOpensInTheProgramsWindow() {
        TTempDir dir;
        const std::string notes = dir.File("Pier.tv12n");
        WriteFileBytesAtomically(notes, "Case 1 \xB0\r\n  not analysed\r\n");
        QWidget main;
        main.resize(800, 600);
        main.show();
        TRecordingMessageSink messages;
        QVERIFY(OpenInTextEditor(QString::fromStdString(notes), &main));
        const QList<TTextFileWindow*> windows = OpenWindows();
        QCOMPARE(windows.size(), 1);
        TTextFileWindow& window = *windows.first();
        QCOMPARE(window.windowTitle(), QStringLiteral("Pier.tv12n"));
        // Byte B0 is the degree sign in code page 1252, and each CR LF of the file comes back as a
        // single newline.
        QCOMPARE(window.Text(), QString::fromUtf8("Case 1 \u00B0\n  not analysed\n"));
        auto* text = window.findChild<QPlainTextEdit*>(QStringLiteral("Text"));
        QVERIFY(text && text->isReadOnly());
        // QFontInfo describes the font really in use, while QFont would only repeat what was asked
        // for.
        QVERIFY(QFontInfo(text->font()).fixedPitch());
        QVERIFY(window.parentWidget() == &main);
        QVERIFY(messages.Texts().empty());
    }

    void aFileThatCannotBeReadIsNamedAndNoWindowOpens() {
        TTempDir dir;
        TRecordingMessageSink messages;
        const std::string missing = dir.File("gone.tv12o");
        // The call returns true although no window opens: the failure is reported through the
        // message sink instead.
        QVERIFY(OpenInTextEditor(QString::fromStdString(missing)));
        QVERIFY(OpenWindows().isEmpty());
        QCOMPARE(messages.Texts(), std::vector<std::string>{"Cannot open file \"" + missing
                                                            + "\": no such file or directory."});
    }

    // The desktop's application comes before the program's window, the
    // user's editor before both.
    void theEditorAndTheDesktopComeFirst() {
        TTempDir dir;
        const std::string notes = dir.File("Pier.tv12n");
        WriteFileBytesAtomically(notes, "notes\r\n");
        SetDesktopOpener([](const QString&) { return true; });
        QVERIFY(OpenInTextEditor(QString::fromStdString(notes)));
        QVERIFY(OpenWindows().isEmpty());
        SetDesktopOpener(&NothingOpens);
        // An editor that is set but cannot be started ends the attempt. The result is false, and
        // the program's own window does not step in as it does when only the desktop refuses.
        SetTextEditorProgram(QString::fromStdString(dir.File("no-such-editor")));
        QVERIFY(!OpenInTextEditor(QString::fromStdString(notes)));
        QVERIFY(OpenWindows().isEmpty());
    }

    // Find goes on from the last find and starts at the top again.
    void findCopyAndSaveAs() {
        TTempDir dir;
        const std::string output = dir.File("Pier.tv12o");
        const std::string bytes = "Load case 1\r\nDeflection 0.5\r\nLoad case 2\r\nDeflection 0.7\r\n\xB0";
        WriteFileBytesAtomically(output, bytes);
        // Built on the stack and not shown, so it is gone before cleanup looks for windows to
        // close.
        TTextFileWindow window(QString::fromStdString(output), nullptr);
        window.SetFindText(QStringLiteral("Deflection"));
        QVERIFY(window.FindNext());
        QCOMPARE(window.SelectedText(), QStringLiteral("Deflection"));
        // A new search text does not move the starting point: the search goes on behind the first
        // "Deflection" on line two and finds this on line three.
        window.SetFindText(QStringLiteral("Load case 2"));
        QVERIFY(window.FindNext());
        window.SetFindText(QStringLiteral("Load case"));
        QVERIFY(window.FindNext()); // from the top again past the last
        QCOMPARE(window.SelectedText(), QStringLiteral("Load case"));
        // A text found nowhere must end the search with false after the wrap, not send it round
        // again.
        window.SetFindText(QStringLiteral("Moment"));
        QVERIFY(!window.FindNext());

        window.SetFindText(QStringLiteral("Deflection 0.7"));
        QVERIFY(window.FindNext());
        window.CopyToClipboard();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Deflection 0.7"));

        const std::string copy = dir.File("copy.txt");
        window.SaveTo(QString::fromStdString(copy));
        // Compared as bytes, because the shown text has other line ends and holds the last
        // character as Unicode. The copy must keep each CR LF, the single byte B0 and the missing
        // final line end.
        QCOMPARE(ReadFileBytes(copy), bytes);
    }
};

QTEST_MAIN(TextFileWindowTest)
#include "TextFileWindowTest.moc"
