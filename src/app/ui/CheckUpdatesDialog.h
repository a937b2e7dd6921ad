#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

// Check for Updates, asked modally at start-up while the user wants it:
// Yes or No, and whether to ask again at the next start (the box writes
// checkUpdatesWeb when it loses the focus and when it closes).
class TDlgCheck : public QDialog {
    Q_OBJECT
public:
    TDlgCheck(QWidget* mainWindow, bool& checkUpdatesWeb);

    // True when the user answered Yes.
    bool checkweb = false;

    QPushButton* Button1() const { return fButton1; }
    QPushButton* Button2() const { return fButton2; }
    QCheckBox* CheckBox1() const { return fCheckBox1; }

protected:
    // Shown only modally, so it is active from its showing to its closing.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();
    void FormDeactivate();

    bool& fCheckUpdatesWeb;
    QPushButton* fButton1;
    QPushButton* fButton2;
    QCheckBox* fCheckBox1;
};
