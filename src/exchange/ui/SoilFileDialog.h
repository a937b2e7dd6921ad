#pragma once

#include <QString>
#include <functional>

class QWidget;

// The open dialog of the soil import: a Sondrex soil file (".spy") that
// exists, the previous choice preselected; empty when the user cancelled.
// Tests answer it through SetSoilFileDialog.
using TAskSoilFile = std::function<QString(QWidget* parent, const QString& previous)>;

QString AskSoilFile(QWidget* parent, const QString& previous);
// Installs the dialog (an empty one restores the desktop's) and returns the one before.
TAskSoilFile SetSoilFileDialog(TAskSoilFile ask);
