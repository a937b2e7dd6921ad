#pragma once

#include "app/ShellDialogPlacement.h"

class QWidget;

// Sizes the dialog to its contents, fixes that size (the shell's dialogs have
// a fixed border) and moves it to where it opens over the main window
// (app/ShellDialogPlacement.h). Without a main window it stays where it is.
void PlaceShellDialog(QWidget& dialog, const QWidget* mainWindow, int fraction,
                      TDialogClamp clamp);
