// The File menu of the main window with its recent files, and the files
// dropped on the window.
#include "app/ModelFileNames.h"
#include "app/ui/MainForm.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

void TMainForm::CreateFileMenu() {
    fFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fFileMenu->setObjectName(QStringLiteral("FileMenu"));
    auto add = [this](const char* name, const QString& caption, auto handler) {
        QAction* action = fFileMenu->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    add("FileNew", QStringLiteral("&New"), &TMainForm::FileNewClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    add("FileOpen", QStringLiteral("&Open..."), &TMainForm::FileOpenClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    add("FileSave", QStringLiteral("&Save"), &TMainForm::FileSaveClick)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    add("FileSaveAs", QStringLiteral("Save &As..."), &TMainForm::FileSaveAsClick);
    fFileMenu->addSeparator();
    for (int index = 0; index < TRecentFiles::NumberMaxPrevFile; ++index) {
        QAction* item =
            fFileMenu->addAction(QString(), this, [this, index] { MyFilePopupHandler(index); });
        item->setVisible(false);
        fRecentFileItems[index] = item;
    }
    fRecentFilesEnd = fFileMenu->addSeparator();
    fRecentFilesEnd->setObjectName(QStringLiteral("N14"));
    fRecentFilesEnd->setVisible(false);
    add("FileExit", QStringLiteral("E&xit"), &TMainForm::FileExitClick);
    connect(fFileMenu, &QMenu::aboutToShow, this, &TMainForm::FileMenuClick);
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
