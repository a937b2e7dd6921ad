#pragma once

#include "plots/ActiveCurvesList.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

// "Active Curves": one row a curve, its mark (" yes : " active, " no  : "
// not) before its name; a double click toggles a row, the buttons set all
// rows or toggle the selected ones.
class TfrmActiveLines : public QDialog {
    Q_OBJECT
public:
    TfrmActiveLines(std::vector<std::string> lineNames, std::vector<std::string> kodeLines,
                    QWidget* parent = nullptr);

    // The marks as they stand: the caller takes them when the dialog ends with OK.
    const std::vector<std::string>& KodeLines() const { return fList.Marks(); }

    void lbLinesDblClick();
    void ActivateButtonClick();
    void DesactivateButtonClick();
    void ActivateDesactivateButtonClick();

    QListWidget* lbLines = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* ActivateButton = nullptr;
    QPushButton* DesactivateButton = nullptr;
    QPushButton* ActivateDesactivateButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateHeadings();
    // Every list row from the working copy.
    void ShowRows();

    TActiveCurvesList fList;
};
