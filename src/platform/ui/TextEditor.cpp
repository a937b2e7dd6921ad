#include "platform/ui/TextEditor.h"

#include "platform/EditorFailure.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextFileWindow.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace {

QString& Program() {
    static QString program;
    return program;
}

TDesktopOpener& DesktopOpener() {
    static TDesktopOpener opener = nullptr;
    return opener;
}

bool OpenOnDesktop(const QString& fileName) {
    if (DesktopOpener())
        return DesktopOpener()(fileName);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

} // namespace

QString TextEditorProgram() {
    return Program();
}

void SetTextEditorProgram(const QString& program) {
    Program() = program;
}

QString TakeOverEarlierTextEditorProgram() {
    const QString key = QStringLiteral("TextEditor");
    QSettings settings;
    const QString program = settings.value(key).toString();
    // Removed once read, so a second call returns an empty string.
    settings.remove(key);
    return program;
}

bool OpenInTextEditor(const QString& fileName, QWidget* owner) {
    const QString program = TextEditorProgram();
    if (!program.isEmpty())
        return QProcess::startDetached(program, {fileName});
    if (OpenOnDesktop(fileName))
        return true;
    // The file is never left unshown: a missing or unreadable one is named
    // in a message instead.
    QWidget* main = MainWindowOf(owner ? owner : QApplication::activeWindow());
    // The result is not needed: an unreadable file has been reported by then, so true means the
    // user was answered, not that a window opened.
    ShowTextFileWindow(fileName, main);
    return true;
}

std::string TextEditorFailure(const QString& fileName) {
    return TextEditorFailureText(FromQString(TextEditorProgram()), FromQString(fileName));
}

void SetDesktopOpener(TDesktopOpener opener) {
    DesktopOpener() = opener;
}
