#pragma once

#include "exchange/SinglePileImport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

// The open dialog of the single-pile import: the file types of the mode in
// the order of their filter index, the name proposed, and what the user
// chose. Tests answer it through SetKorvanFileDialog.
struct TKorvanFileChoice {
    QString FileName; // empty when the user cancelled
    int FilterIndex = 0;
};

using TAskKorvanFile = std::function<TKorvanFileChoice(
    QWidget* parent, const QStringList& nameFilters, const QString& proposal)>;

// The types as the dialog takes them: each description as it is shown, its
// patterns after it (hidden from the list of types).
QStringList KorvanNameFilters(const std::vector<TSinglePileImport::TFileFilter>& filters);

// The desktop's dialog set up for the types: Qt's own dialog, whose
// patterns match without regard to case, showing the descriptions alone.
void SetUpKorvanFileDialog(QFileDialog& dialog, const QStringList& nameFilters,
                           const QString& proposal);

TKorvanFileChoice AskKorvanFile(QWidget* parent, const QStringList& nameFilters,
                                const QString& proposal);
// Installs the dialog (an empty one restores the desktop's) and returns the one before.
TAskKorvanFile SetKorvanFileDialog(TAskKorvanFile ask);
