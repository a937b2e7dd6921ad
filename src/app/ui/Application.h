#pragma once

#include <QString>

class QApplication;

// The application's title, shown in the main window and in message boxes.
QString ApplicationTitle();

// Names the application for settings and messages, hands the user's number
// format to the core and registers the table column kinds.
void InitialiseApplication(QApplication& application);
