#pragma once

#include "cap/PasteOptions.h"
#include "model/ui/QtDialogWindow.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataEdit;

// The placement dialog of the paste, move, shift, "Copy All Selected" and
// "Move All Selected" commands (TPasteOptions): modeless; every activation
// starts again from the 3D view's reference point; OK runs the operation of
// its mode on the view's selection of that moment and closes.
class TDlgPasteOptions : public QDialog {
    Q_OBJECT
public:
    explicit TDlgPasteOptions(QWidget* parent = nullptr);

    TPasteOptions& Options() { return fOptions; }
    // The look of the current mode: caption, fields and boxes shown.
    void ShowMode();

    // ---- The window's events ----
    void FormActivate();
    void AbsoluteButtonClick();
    void RelativeButtonClick();
    void OKButtonClick();
    void CancelButtonClick();

private:
    void FormCreate();
    QGroupBox* PointGroup(const char* name, const QString& caption,
                          std::array<TDataEdit*, 3>& fields, std::array<QLabel*, 3>& labels,
                          const char* prefix);
    // The fields into the working copy; false when one holds a bad entry.
    bool ReadFields();
    void ShowFields();
    void SetUnits();

    TPasteOptions fOptions;
    QRadioButton* AbsoluteButton = nullptr;
    QRadioButton* RelativeButton = nullptr;
    QGroupBox* GroupRefer = nullptr;
    QGroupBox* GroupTarget = nullptr;
    QGroupBox* GroupNumber = nullptr;
    std::array<TDataEdit*, 3> Refer{};
    std::array<TDataEdit*, 3> Target{};
    std::array<QLabel*, 3> ReferLabels{};
    std::array<QLabel*, 3> TargetLabels{};
    TDataEdit* RowX = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// The dialog as the commands see it, with the mode fields pasting, shifting,
// objects, copyobjects and moveobjects.
class TPasteOptionsWindow : public TQtDialogWindow {
public:
    explicit TPasteOptionsWindow(TDlgPasteOptions* dialog);

    void SetField(const std::string& name, const TDialogValue& value) override;
    TDialogValue Field(const std::string& name) const override;
    bool Closed() const override { return TQtDialogWindow::Closed() || !Dialog(); }

private:
    TDlgPasteOptions& Paste() const;
    bool fObjects = false;
};

// Registers the window under "TDlgPasteOptions", made over the dialogs' parent.
void RegisterPasteOptionsDialog();
