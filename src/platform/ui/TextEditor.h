#pragma once

#include <QString>

// The user's text editor: a program named in the settings, started with the
// file as its one argument and never through a shell; without one, the
// desktop's default application for the file.

QString TextEditorProgram();
// An empty program means the desktop's default application.
void SetTextEditorProgram(const QString& program);

// Opens the file in the text editor without waiting for it; false when the
// editor could not be started.
bool OpenInTextEditor(const QString& fileName);
