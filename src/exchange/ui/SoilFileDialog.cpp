/*
 * Obtains the path of a soil file, either from an installed function or, when none is set, from
 * Qt's file dialog. AskSoilFile chooses anew on each call, and SetSoilFileDialog swaps the
 * function in the static that both share.
 */
#include "exchange/ui/SoilFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace {

QString AskDesktop(QWidget* parent, const QString& previous) {
    QFileDialog dialog(parent, QString(), QFileInfo(previous).path());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both cases of the extension, which the desktop's filters tell apart.
    dialog.setNameFilter(QStringLiteral("Sondrex soil files (*.spy *.SPY)"));
    // Only a soil file is offered again.
    if (previous.contains(QLatin1String(".spy")))
        dialog.selectFile(previous);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

TAskSoilFile& Installed() {
    // Created empty at first use, which selects the desktop dialog until a function is installed.
    static TAskSoilFile ask;
    return ask;
}

} // namespace

QString AskSoilFile(QWidget* parent, const QString& previous) {
    const TAskSoilFile& ask = Installed();
    return ask ? ask(parent, previous) : AskDesktop(parent, previous);
}

TAskSoilFile SetSoilFileDialog(TAskSoilFile ask) {
    return std::exchange(Installed(), std::move(ask));
}
