#pragma once

#include "cap/PasteArrayOptions.h"
#include "model/ui/QtDialogWindow.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataEdit;

// "Paste Array Options" (TPasteArrayOptions): modeless; every activation
// starts again with a rectangular array of one row each way, the polar
// values kept; OK runs the array on the 3D view's pile selection of that
// moment and closes.
class TDlgPasteArrayOptions : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPasteArrayOptions(QWidget* parent = nullptr);

    TPasteArrayOptions& Options() { return fOptions; }

    // ---- The window's events ----
    void FormActivate();
    void RectangularButtonClick();
    void PolarButtonClick();
    void OKButtonClick();
    void CancelButtonClick();

private:
    void FormCreate();
    QGroupBox* FieldGroup(const char* name, const QString& caption,
                          const std::array<TDataEdit*, 3>& fields,
                          const std::array<QLabel*, 3>& labels);
    void ShowKind();
    void ShowFields();
    bool ReadFields();

    TPasteArrayOptions fOptions;
    QRadioButton* RectangularButton = nullptr;
    QRadioButton* PolarButton = nullptr;
    QGroupBox* GroupIncrement = nullptr;
    QGroupBox* GroupNumber = nullptr;
    QGroupBox* PolarCenter = nullptr;
    QGroupBox* PolarOptions = nullptr;
    std::array<TDataEdit*, 3> Refer{};
    std::array<TDataEdit*, 3> Rows{};
    std::array<TDataEdit*, 3> Center{};
    std::array<QLabel*, 3> ReferLabels{};
    std::array<QLabel*, 3> RowLabels{};
    std::array<QLabel*, 3> CenterLabels{};
    TDataEdit* NumberLines = nullptr;
    TDataEdit* AngleIncrement = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Registers the dialog under "TDlgPasteArrayOptions", made over the dialogs'
// parent; it has no fields.
void RegisterPasteArrayOptionsDialog();
