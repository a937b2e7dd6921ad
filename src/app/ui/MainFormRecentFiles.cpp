// The File menu of the main window with its recent files, and the files
// dropped on the window.
#include "app/ModelFileNames.h"
#include "app/ui/MainForm.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

void TMainForm::CreateFileMenu() {
    BindCommand("FileMenu", &TMainForm::FileMenuClick);
    BindCommand("FileNew", &TMainForm::FileNewClick);
    BindCommand("FileOpen", &TMainForm::FileOpenClick);
    BindCommand("FileSave", &TMainForm::FileSaveClick);
    BindCommand("FileSaveAs", &TMainForm::FileSaveAsClick);
    BindCommand("FileExit", &TMainForm::FileExitClick);
    // The output of the 3D view, offered while it is open.
    fCommands.Bind("SaveBitmap", [](const std::string&) {
        OnOpenView([](TDlg3DView& view) { view.SaveBitmapButtonClick(); });
    });
    fCommands.Bind("PageSetup", [](const std::string&) {
        OnOpenView([](TDlg3DView& view) { view.PageSetupButtonClick(); });
    });
    fCommands.Bind("Print3DView", [](const std::string&) {
        OnOpenView([](TDlg3DView& view) { view.PrintButtonClick(); });
    });
    // The recent files go after the separator that follows the 3D-view
    // items, before the one above Exit.
    fRecentFilesEnd = MenuItem(QStringLiteral("N14"));
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index) {
        auto* item = new QAction(fFileMenu);
        connect(item, &QAction::triggered, this, [this, index] { MyFilePopupHandler(index); });
        item->setVisible(false);
        fFileMenu->insertAction(fRecentFilesEnd, item);
        fRecentFileItems[index] = item;
    }
}

void TMainForm::FileMenuClick() {
    const TRecentFiles& recent = Settings.RecentFiles;
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index) {
        QAction* item = fRecentFileItems[index];
        const bool listed = index < recent.NumberPrevFile;
        if (listed) {
            const std::string caption =
                RecentFileCaption(index, recent.PrevFile[index], Settings.CurDir);
            // An "&" of a file name is shown, not taken as the item's key.
            item->setText(ToQString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        item->setVisible(listed);
    }
    fRecentFilesEnd->setVisible(recent.NumberPrevFile > 0);
}

void TMainForm::MyFilePopupHandler(int index) {
    // A copy: opening the file reorders the list.
    const std::string name = Settings.RecentFiles.PrevFile.at(index);
    if (ConfirmAction())
        OpenFileName(name, false);
}

void TMainForm::UpdatePrevFile(const std::string& newfile) {
    if (Settings.RecentFiles.UpdatePrevFile(newfile))
        UpdateRegister();
}

void TMainForm::FilesDropped(const QStringList& names) {
    if (names.isEmpty() || !ConfirmAction())
        return;
    const std::string name = FromQString(names.first());
    Settings.CurDir = ExtractFileDir(name);
    OpenFileName(DroppedModelFileName(name), false);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    QStringList names;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            names.append(url.toLocalFile());
    event->acceptProposedAction();
    FilesDropped(names);
}
