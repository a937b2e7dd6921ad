#pragma once

#include <QString>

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

// Opens the file in the text editor without waiting for it; false when the
// editor could not be started.
bool OpenInTextEditor(const QString& fileName);
