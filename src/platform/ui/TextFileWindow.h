#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLineEdit;
class QPlainTextEdit;

// The program's own window for a text file it shows (run notes, output,
// reports) when no text editor and no desktop application shows it: the
// file read only in a fixed-pitch font, with find, copy and save as. The
// window frees itself when closed.
class TTextFileWindow : public QDialog {
    Q_OBJECT

public:
    // Reads the file; raises EFileError, naming the file and the reason,
    // when it cannot be read.
    TTextFileWindow(const QString& fileName, QWidget* parent);

    const QString& FileName() const { return fFileName; }
    QString Text() const;
    // Selects the next occurrence of the find field's text after the cursor,
    // from the top again past the last; false when there is none.
    bool FindNext();
    void SetFindText(const QString& text);
    QString SelectedText() const;
    // Copies the selection, or the whole text when nothing is selected.
    void CopyToClipboard();
    // Writes the text as it was read; raises EFileError naming the file.
    void SaveTo(const QString& target) const;

private:
    void SaveAsClick();

    QString fFileName;
    std::string fBytes;
    QPlainTextEdit* fText = nullptr;
    QLineEdit* fFind = nullptr;
};

// Shows the file in a new text window over the main window of parent; a file
// that cannot be read is reported in a message naming it, and no window opens.
TTextFileWindow* ShowTextFileWindow(const QString& fileName, QWidget* parent);
