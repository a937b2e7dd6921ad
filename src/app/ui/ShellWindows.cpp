/*
 * Deletes whichever dialogs still exist; a QPointer to one already gone gives null, which delete
 * ignores.
 */
#include "app/ui/ShellWindows.h"

#include "app/ui/AboutBox.h"
#include "app/ui/CheckUpdatesDialog.h"
#include "app/ui/EditorOptionsDialog.h"
#include "app/ui/ProjectDescriptionDialog.h"

TShellWindows::~TShellWindows() {
    delete dlgTitle.data();
    delete DlgEditorOptions.data();
    delete AboutBox.data();
    delete DlgCheck.data();
}
