#pragma once

#include "app/ui/CommittingDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Project Description: the model's title line, edited without blocking. The
// title shown is the model's each time the dialog is activated; a changed
// title is stored, and the model marked changed, when the dialog loses the
// focus and when it closes. It frees itself on closing.
class TdlgTitle : public TCommittingDialog {
    Q_OBJECT
public:
    explicit TdlgTitle(QWidget* mainWindow);

    QLineEdit* TitleEdit() const { return fTitleEdit; }
    QPushButton* OKButton() const { return fOKButton; }
    // Stores a changed title and marks the model changed.
    void CommitTitle();

protected:
    void FormActivate() override;
    void FormDeactivate() override { CommitTitle(); }

private:

    QLabel* fLabel1;
    QLineEdit* fTitleEdit;
    QPushButton* fOKButton;
};
