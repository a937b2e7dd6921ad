#include "platform/ui/TextEditor.h"

#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace {

const QString kTextEditorKey = QStringLiteral("TextEditor");

} // namespace

QString TextEditorProgram() {
    return QSettings().value(kTextEditorKey).toString();
}

void SetTextEditorProgram(const QString& program) {
    QSettings settings;
    if (program.isEmpty())
        settings.remove(kTextEditorKey);
    else
        settings.setValue(kTextEditorKey, program);
}

bool OpenInTextEditor(const QString& fileName) {
    const QString program = TextEditorProgram();
    if (program.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    return QProcess::startDetached(program, {fileName});
}
