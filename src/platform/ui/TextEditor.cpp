#include "platform/ui/TextEditor.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace {

QString& Program() {
    static QString program;
    return program;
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
    settings.remove(key);
    return program;
}

bool OpenInTextEditor(const QString& fileName) {
    const QString program = TextEditorProgram();
    if (program.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    return QProcess::startDetached(program, {fileName});
}
