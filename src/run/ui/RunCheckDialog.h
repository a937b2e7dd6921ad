#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPushButton;

// The check before a run: what the engine will not analyse, one line a
// reason with the table or dialog where it is changed, and the choice to run
// anyway or to go and change it.
class TDlgRunCheck : public QDialog {
    Q_OBJECT

public:
    TDlgRunCheck(const std::vector<std::string>& lines, QWidget* parent);

    QPushButton* RunAnywayButton() const { return fRunAnyway; }
    QPushButton* CancelButton() const { return fCancel; }
    QString ListedText() const;

    // Shows the lines modally; true when the user chose Run Anyway.
    static bool Ask(const std::vector<std::string>& lines, QWidget* parent);

private:
    QPushButton* fRunAnyway = nullptr;
    QPushButton* fCancel = nullptr;
    QString fText;
};
