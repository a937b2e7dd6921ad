#pragma once

#include "loading/OutputVariables.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The Output Variables dialog: which result variables are printed along the
// piles for a case, a combination, the envelopes, or as the defaults that can
// be set for every case and combination at once. The boxes of the second
// dimension show only in a 3-D model; the ratios only for combinations. The
// choice is read when the dialog opens and stored when it closes. The
// dialogs of the loading open it, and the main window as
// "TDlgOutputVariables" (loading/ui/LoadingDialogs.h).
class TDlgOutputVariables : public QDialog {
    Q_OBJECT
public:
    TDlgOutputVariables(TMainTables& Tables, const TOutputVarMode& Mode = {},
                        QWidget* parent = nullptr);

    // The opener's choice (its public fields), set before the dialog shows.
    TOutputVarMode& Mode() { return fVariables.Mode(); }

    // In the dimension of the current model.
    void FormActivate();
    void FormDeactivate();

    QCheckBox* Box(int flag) const { return fBoxes.at(flag); }
    QGroupBox* RatiosGroup() const { return fGroups.back(); }
    QPushButton* DefaultButton() const { return fDefault; }
    QPushButton* SelectAllButton() const { return fSelectAll; }
    QPushButton* UnselectAllButton() const { return fUnselectAll; }
    QPushButton* AllCases() const { return fAllCases; }
    QPushButton* CloseButton() const { return fClose; }

    void done(int result) override;

private:
    void ShowFlags();

    TOutputVariables fVariables;
    std::array<QCheckBox*, StoredOutputVars> fBoxes{};
    // By TOutputVarGroup.
    std::array<QGroupBox*, 4> fGroups{};
    QLabel* fRatiosNote;
    QPushButton* fDefault;
    QPushButton* fSelectAll;
    QPushButton* fUnselectAll;
    QPushButton* fAllCases;
    QPushButton* fClose;
};
