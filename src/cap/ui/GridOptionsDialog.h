#pragma once

#include "cap/GridOptions.h"
#include "model/ui/QtDialogWindow.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;
class TDataEdit;

// "Grid Options" (TGridOptions): the grid increments of the 3D view and its
// snap flag, which the window only shows. Modeless; refreshed from the view
// at every activation, stored by Update and as it closes.
class TdlgGridOptions : public QDialog {
    Q_OBJECT
public:
    explicit TdlgGridOptions(QWidget* parent = nullptr);

    // ---- The window's events ----
    void FormActivate();
    // Enables Update while the fields differ from the view's values.
    void CheckChanges();
    void UpdateButtonClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    // The fields as shown; false while one holds an entry it cannot read.
    bool ReadFields(TGridValues& values) const;
    // Stores the positive increments shown, with a message for the others.
    void Store();

    TGridOptions fOptions;
    std::array<TDataEdit*, 3> Refer{};
    QCheckBox* SnaptoGrid = nullptr;
    QPushButton* UpdateButton = nullptr;
};

// Registers the window under "TdlgGridOptions", made over the dialogs'
// parent; it has no fields.
void RegisterGridOptionsDialog();
