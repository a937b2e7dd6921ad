#pragma once

#include "support/RecordingMessageSink.h"

#include <QMdiArea>
#include <QString>
#include <QStringList>
#include <memory>

class TGridTable;
class TTableForm;

// A stand-in for the main window of the table editors: a shown
// multiple-document area that the program's editor factory opens modeless
// windows in, the column kinds registered, and the messages recorded while
// the harness lives.
class TTableFormHarness {
public:
    TTableFormHarness();
    ~TTableFormHarness();

    QMdiArea& Area() { return *fArea; }
    QStringList Messages() const;
    void ClearMessages() { fMessages.Clear(); }

private:
    TRecordingMessageSink fMessages;
    std::unique_ptr<QMdiArea> fArea;
};

// Frees the windows that were let go of.
void FlushDeletes();

// The table's open editor window, nullptr when it has none.
TTableForm* FormOf(const TGridTable& table);
// Opens the table's editor window and waits until it is on the screen.
TTableForm* OpenForm(TGridTable& table);

// The user types into the current cell, replacing its text, without leaving it.
void TypeInCell(TTableForm& form, const QString& text);
// The user presses a key in the grid's current cell.
void PressKey(TTableForm& form, Qt::Key key);
// The user clicks the grid cell (table row, visible column).
void ClickCell(TTableForm& form, int row, int col);
// The text the grid shows in a cell.
QString CellText(const TTableForm& form, int row, int col);
