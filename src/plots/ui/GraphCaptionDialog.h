#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Graph Caption": the title drawn on a graph and whether it stands at the
// top or the bottom. It has no cancel button: the text and the place are
// taken however it closes.
class TfrmGraphCaption : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGraphCaption(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* edtCaption = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* rbTop = nullptr;
    QRadioButton* rbBottom = nullptr;
    QPushButton* btnOK = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
