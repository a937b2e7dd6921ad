// The main window's settings: read when it is first shown, written when it
// closes and whenever the recent files change.
#include "app/ui/MainForm.h"
#include "app/ui/RegistrySettings.h"
#include "app/ui/UserInformationDialog.h"
#include "platform/ScreenRect.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

TScreenRect VirtualDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    return {desktop.left(), desktop.top(), desktop.width(), desktop.height()};
}

} // namespace

void TMainForm::ReadRegister() {
    TRegistrySettings store;
    if (!ReadProgramSettings(store, Settings, FromQString(QCoreApplication::applicationDirPath()))) {
        // The first run: whatever the dialog holds when it closes is taken.
        const TUserInformation user = AskFirstRunUserInformation(this);
        Settings.UserName = user.Name;
        Settings.UserCompany = user.Company;
    }
    // The table editors once kept an editor of their own; the one setting
    // takes it over when it names none.
    const QString earlierEditor = TakeOverEarlierTextEditorProgram();
    if (Settings.WordProcessor.empty())
        Settings.WordProcessor = FromQString(earlierEditor);
    SetTextEditorProgram(ToQString(Settings.WordProcessor));
    // The graphs follow the user's plot choices from the start.
    SetLoadCaseCombStr();
    ApplyWindowPlacement();
}

void TMainForm::ApplyWindowPlacement() {
    if (Settings.DefWindowsPos <= 0)
        return;
    CheckFormIsEntireVisible(Settings.DefBoundLeft, Settings.DefBoundTop, Settings.DefBoundWidth,
                             Settings.DefBoundHeight, VirtualDesktop());
    setGeometry(Settings.DefBoundLeft, Settings.DefBoundTop, Settings.DefBoundWidth,
                Settings.DefBoundHeight);
    switch (Settings.DefWindowsState) {
    case 1:
        setWindowState(Qt::WindowMinimized);
        break;
    case 2:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        setWindowState(Qt::WindowNoState);
        break;
    }
}

void TMainForm::UpdateRegister() {
    const QRect restored = normalGeometry();
    Settings.DefBoundLeft = restored.left();
    Settings.DefBoundTop = restored.top();
    Settings.DefBoundWidth = restored.width();
    Settings.DefBoundHeight = restored.height();
    Settings.DefWindowsPos = 1;
    Settings.DefWindowsState = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    TRegistrySettings store;
    WriteProgramSettings(store, Settings);
}
