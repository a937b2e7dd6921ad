#include "exchange/ui/WorkbookFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <utility>

namespace {

QString AskDesktop(QWidget* parent, const QString& folder, const QString& proposal) {
    QFileDialog dialog(parent, QStringLiteral("Export to Excel"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("Excel Workbook (*.xlsx)"), QStringLiteral("All Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    dialog.selectFile(QDir(folder).filePath(proposal));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

TAskWorkbookFile& Installed() {
    static TAskWorkbookFile ask;
    return ask;
}

} // namespace

QString AskWorkbookFile(QWidget* parent, const QString& folder, const QString& proposal) {
    const TAskWorkbookFile& ask = Installed();
    return ask ? ask(parent, folder, proposal) : AskDesktop(parent, folder, proposal);
}

TAskWorkbookFile SetWorkbookFileDialog(TAskWorkbookFile ask) {
    return std::exchange(Installed(), std::move(ask));
}
