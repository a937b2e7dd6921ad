#pragma once

#include <QString>

class QApplication;

// The application's title, shown in the main window and in message boxes.
QString ApplicationTitle();

// The release date in the long date format of the user's locale.
QString GetReleaseDate();

// Names the application for settings and messages, hands the user's number
// format to the core, registers the table column kinds and installs the
// tables' editor windows and the workbook exchange of the Data menu.
void InitialiseApplication(QApplication& application);
