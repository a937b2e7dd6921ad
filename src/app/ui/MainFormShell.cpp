// The small dialogs of the program's shell, the help commands and the model
// summary.
#include "app/HelpFiles.h"
#include "app/ModelSummary.h"
#include "app/ui/AboutBox.h"
#include "app/ui/CheckUpdatesDialog.h"
#include "app/ui/EditorOptionsDialog.h"
#include "app/ui/MainForm.h"
#include "app/ui/ProjectDescriptionDialog.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Shows a window that exists already in front of the others.
void ShowInFront(QWidget& window) {
    window.show();
    // Showing a window that is already visible changes nothing, so raising it and giving it the
    // focus are separate steps.
    window.raise();
    window.activateWindow();
}

} // namespace

// The command names are the keys by which menu and toolbar reach these methods, so a renamed item
// needs its name changed here too.
void TMainForm::BindShellCommands() {
    BindCommand("DataTitle", &TMainForm::DataTitleClick);
    BindCommand("OptionsControl", &TMainForm::OptionsControlClick);
    BindCommand("ModelSummary", &TMainForm::ModelSummaryClick);
    BindCommand("HelpAbout", &TMainForm::HelpAboutClick);
    BindCommand("HelpContents", &TMainForm::HelpContentsClick);
    BindCommand("HelpUsers", &TMainForm::HelpUsersClick);
    BindCommand("HelpExample", &TMainForm::HelpExampleClick);
    BindCommand("HelpTech", &TMainForm::HelpTechClick);
    BindCommand("HelpCheck", &TMainForm::HelpCheckClick);
}

void TMainForm::DataTitleClick() {
    DrawGraph = false;
    // The window is not modal and may still be open from an earlier click. It is then brought
    // forward with its contents, and a new one is made only when none exists.
    if (!TitleExists())
        fShellWindows.dlgTitle = new TdlgTitle(this);
    ShowInFront(*fShellWindows.dlgTitle);
}

void TMainForm::OptionsControlClick() {
    DrawGraph = false;
    // The dialog gets two functions rather than a copy of the setting, so it reads the current
    // program and hands a new one straight back.
    if (!OptionsEditorExists())
        fShellWindows.DlgEditorOptions = new TDlgEditorOptions(
            this, [this] { return Settings.WordProcessor; },
            [this](const std::string& program) {
                // Both places must change together: Settings is what UpdateRegister stores, while
                // SetTextEditorProgram passes the choice on for this session.
                Settings.WordProcessor = program;
                SetTextEditorProgram(ToQString(program));
            });
    ShowInFront(*fShellWindows.DlgEditorOptions);
}

void TMainForm::ModelSummaryClick() {
    ShowInformation(ModelSummaryText(*GroupData));
}

void TMainForm::HelpAboutClick() {
    if (!fShellWindows.AboutBox)
        fShellWindows.AboutBox = new TAboutBox(this);
    fShellWindows.AboutBox->exec();
}

// The name is resolved against the program's own folder, not the working directory. The existence
// test comes first, so a missing file is never handed to the desktop, and either failure ends in
// the same message.
void TMainForm::OpenProgramFile(const char* name) {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
    // The desktop may say nothing about a file that is not there.
    if (!QFileInfo::exists(path) || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        ShowInformation("The file \"" + FromQString(QDir::toNativeSeparators(path)) +
                        "\" could not be opened.");
}

void TMainForm::HelpContentsClick() {
    OpenProgramFile(HelpContentsFile);
}

void TMainForm::HelpUsersClick() {
    OpenProgramFile(UsersManualFile);
}

void TMainForm::HelpExampleClick() {
    OpenProgramFile(ExamplesManualFile);
}

void TMainForm::HelpTechClick() {
    OpenProgramFile(TechnicalManualFile);
}

void TMainForm::HelpCheckClick() {
    // Strict mode makes a malformed address an invalid URL instead of letting Qt repair it.
    QDesktopServices::openUrl(QUrl(ToQString(UpdateCheckAddress()), QUrl::StrictMode));
}

void TMainForm::AskUpdateCheck() {
    if (!Settings.CheckUpdatesWeb)
        return;
    if (!fShellWindows.DlgCheck)
        fShellWindows.DlgCheck = new TDlgCheck(this, Settings.CheckUpdatesWeb);
    fShellWindows.DlgCheck->exec();
    // The answer is read after exec has returned, when the dialog is closed. A yes follows the
    // same path as the Help menu's own check command.
    if (fShellWindows.DlgCheck->checkweb)
        HelpCheckClick();
}
