/*
 * Answers the request for an import file either through an installed callback or through a Qt
 * dialog set up here. The callback sits in one static slot that SetKorvanFileDialog swaps and
 * AskKorvanFile reads at the time of the call; an empty slot means the Qt dialog.
 */
#include "exchange/ui/KorvanFileDialog.h"

#include "platform/ui/QtText.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace {

TKorvanFileChoice AskDesktop(QWidget* parent, const QStringList& nameFilters,
                             const QString& proposal) {
    QFileDialog dialog(parent);
    SetUpKorvanFileDialog(dialog, nameFilters, proposal);
    TKorvanFileChoice choice;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.FileName = dialog.selectedFiles().first();
    // The index counts from one: the second filter has position 1 and gives 2. A filter that is
    // not found gives -1 + 1 = 0, which the next step raises to 1.
    choice.FilterIndex = static_cast<int>(nameFilters.indexOf(dialog.selectedNameFilter())) + 1;
    if (choice.FilterIndex < 1)
        choice.FilterIndex = 1;
    return choice;
}

TAskKorvanFile& Installed() {
    static TAskKorvanFile ask;
    return ask;
}

} // namespace

QStringList KorvanNameFilters(const std::vector<TSinglePileImport::TFileFilter>& filters) {
    QStringList names;
    // Qt expects blanks between patterns, so "Data" with "*.txt;*.dat" becomes "Data (*.txt
    // *.dat)".
    for (const TSinglePileImport::TFileFilter& filter : filters)
        names.append(ToQString(filter.Description) + QStringLiteral(" (") +
                     ToQString(filter.Patterns).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                     QStringLiteral(")"));
    return names;
}

void SetUpKorvanFileDialog(QFileDialog& dialog, const QStringList& nameFilters,
                           const QString& proposal) {
    // The desktop's own dialogs may match the patterns by case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Clears one flag and keeps the rest of the dialog's filter.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(nameFilters);
    if (!proposal.isEmpty()) {
        dialog.setDirectory(QFileInfo(proposal).absolutePath());
        dialog.selectFile(proposal);
    }
}

TKorvanFileChoice AskKorvanFile(QWidget* parent, const QStringList& nameFilters,
                                const QString& proposal) {
    const TAskKorvanFile& ask = Installed();
    return ask ? ask(parent, nameFilters, proposal) : AskDesktop(parent, nameFilters, proposal);
}

TAskKorvanFile SetKorvanFileDialog(TAskKorvanFile ask) {
    return std::exchange(Installed(), std::move(ask));
}
