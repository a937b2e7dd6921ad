#pragma once

#include "view3d/ui/ToolWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The "3D View - Values Format" window: the number format and decimals of
// every value label of the view.
class TDlgProp : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 285;
    static constexpr int ClientHeight = 186;

    TDlgProp();
    void FormActivate() override;

    // False until the end of the first activation: the decimals edit writes
    // nothing before.
    bool actived = false;

    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* EditDigits = nullptr;
    QToolButton* SpinButtonNumberUp = nullptr;
    QToolButton* SpinButtonNumberDown = nullptr;
    QPushButton* Button1 = nullptr;

    void ModeClick(int mode);
    void EditDigitsChange(const QString& text);
    void SpinButtonNumberClick(bool up);
};
