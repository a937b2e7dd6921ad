#pragma once

#include <QString>
#include <string>

// The user's text editor: the program the settings name ("Word Processor"),
// started with the file as its one argument and never through a shell;
// without one, the desktop's default application for the file. The main
// window sets it when it reads its settings and whenever the user changes it.

QString TextEditorProgram();
// An empty program means the desktop's default application.
void SetTextEditorProgram(const QString& program);

// The editor that the table editors kept under a setting of their own before
// the program had one editor setting, removed from the settings; empty when
// none was kept.
QString TakeOverEarlierTextEditorProgram();

class QWidget;

// Opens the file in the text editor without waiting for it; without one,
// with the desktop's application for it, and when the desktop opens nothing,
// in the program's own text window over owner's main window (the active
// window when owner is nullptr). False when the editor of the settings could
// not be started.
bool OpenInTextEditor(const QString& fileName, QWidget* owner = nullptr);

// The message for an editor that OpenInTextEditor could not start.
std::string TextEditorFailure(const QString& fileName);

// Stands in for the desktop in tests: a function that opens a file as the
// desktop would, false when nothing opens it; nullptr restores the desktop.
using TDesktopOpener = bool (*)(const QString& fileName);
void SetDesktopOpener(TDesktopOpener opener);
