/*
 * Runs the file dialogs of the desktop modally and reduces each to a plain result, with an empty
 * name standing for a cancelled dialog. Opening an input file also reports which type filter was
 * selected, as a position in the list of OpenFileTypes. The other three return just the path.
 */
#include "app/ui/FileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace {

// The input-file types, in the order of their type index; the reader is told
// the index (the two ".tvd" entries read old files differently).
const QStringList& OpenFileTypes() {
    // The position in this list is the type index, so new entries belong at the end. The texts
    // must also stay distinct, since the selected filter is looked up by its full text; that is
    // what tells the two "*.tvd" entries apart.
    static const QStringList types = {
        QStringLiteral("Torvi v2022 (*.tv12d)"),   QStringLiteral("Torvi v2019 (*.tv11d)"),
        QStringLiteral("Torvi v2016 (*.tv10d)"),   QStringLiteral("Torvi v2014 (*.tv9d)"),
        QStringLiteral("Torvi v2013,v8 (*.tv8d)"), QStringLiteral("Torvi v5,v6,v7 Data (*.tvd)"),
        QStringLiteral("Torvi v4 (*.tvd)"),        QStringLiteral("All Files (*.*)"),
        // After the eight of the past, which keep their indexes.
        QStringLiteral("All Torvi input files (*.tv12d *.tv11d *.tv10d *.tv9d *.tv8d *.tvd)"),
    };
    return types;
}

} // namespace

IFileDialogs::TOpenChoice TQtFileDialogs::AskOpenFile(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(OpenFileTypes());
    dialog.setDirectory(folder);
    TOpenChoice choice;
    // On cancelling, the untouched choice goes back: an empty name and type index 1.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return choice;
    choice.FileName = dialog.selectedFiles().first();
    // indexOf counts from 0 and the type index from 1: the v2016 entry at position 2 gives 3, and
    // the v4 entry at position 6 gives 7. The index follows the selected filter, not the file's
    // extension, so any file picked under "All Files" gives 8.
    choice.FileTypeIndex =
        static_cast<int>(OpenFileTypes().indexOf(dialog.selectedNameFilter())) + 1;
    // A filter text not found in the list gives -1 + 1 = 0, which is replaced by the first type.
    if (choice.FileTypeIndex < 1)
        choice.FileTypeIndex = 1;
    return choice;
}

QString TQtFileDialogs::AskSaveFile(QWidget* parent, const QString& title, const QString& folder,
                                    const QString& proposal) {
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("Torvi 12.0 Data (*.tv12d)"), QStringLiteral("All Files (*.*)")});
    // Added to a name typed without an extension: "bridge" becomes "bridge.tv12d", while a name
    // that has one keeps it.
    dialog.setDefaultSuffix(QStringLiteral("tv12d"));
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TQtFileDialogs::AskOpenWorkbook(QWidget* parent, const QString& folder) {
    QFileDialog dialog(parent, QStringLiteral("Open Excel File"), folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(
        {QStringLiteral("Excel Files (*.xls*)"), QStringLiteral("All Files (*.*)")});
    dialog.setDefaultSuffix(QStringLiteral("xls"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TQtFileDialogs::AskSaveWorkbook(QWidget* parent, const QString& title,
                                        const QString& folder) {
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {QStringLiteral("Excel Workbooks (*.xlsx)"), QStringLiteral("All Files (*.*)")});
    // As when saving an input file, a bare "loads" comes back as "loads.xlsx".
    dialog.setDefaultSuffix(QStringLiteral("xlsx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}
