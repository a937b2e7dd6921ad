#pragma once

#include <QPointer>

class TAboutBox;
class TDlgCheck;
class TDlgEditorOptions;
class TdlgTitle;

// The small dialogs of the program's shell that the main window holds. Project
// Description and Text Editor Options exist from their command until they are
// closed (they free themselves); the About box and Check for Updates, once
// made, live as long as the main window. The holder deletes what is left
// before the main window's settings, which the dialogs write, go.
struct TShellWindows {
    QPointer<TdlgTitle> dlgTitle;
    QPointer<TDlgEditorOptions> DlgEditorOptions;
    QPointer<TAboutBox> AboutBox;
    QPointer<TDlgCheck> DlgCheck;

    TShellWindows() = default;
    TShellWindows(const TShellWindows&) = delete;
    TShellWindows& operator=(const TShellWindows&) = delete;
    ~TShellWindows();
};
