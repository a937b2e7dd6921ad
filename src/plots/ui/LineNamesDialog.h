#pragma once

#include "plots/LegendNamesEdit.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Legend": the legend texts of a graph's curves, one a row; the selected
// row's text is edited below the list in its curve's colour and kept on
// Enter, as the focus leaves the field and on OK. An empty text is refused.
class TfrmLineNames : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLineNames(std::vector<std::string> lineNames, QWidget* parent = nullptr);

    // The rows as they stand: the caller takes them when the dialog ends with OK.
    const std::vector<std::string>& LineNames() const { return fEdit.Names(); }

    QLabel* Label1 = nullptr;
    QLineEdit* edLine = nullptr;
    QListWidget* lbLines = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* Label2 = nullptr;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The selected row into the edit box, in its colour.
    void ShowSelected();
    // The edit box's text for the selected row; an empty text is refused with
    // a message and the row's text shown again. False when refused.
    bool CommitEdit();

    TLegendNamesEdit fEdit;
};
