#pragma once

#include "app/ShellDialogPlacement.h"

class QLabel;
class QWidget;

// What the shell's small dialogs share.

// The program's name as the dialogs head it: "Torvi for Windows" in bold.
QLabel* NewProductNameLabel(QWidget* parent);

// Sizes the dialog to its contents, fixes that size (the shell's dialogs have
// a fixed border) and moves it to where it opens over the main window
// (app/ShellDialogPlacement.h). Without a main window it stays where it is.
void PlaceShellDialog(QWidget& dialog, const QWidget* mainWindow, int fraction,
                      TDialogClamp clamp);
