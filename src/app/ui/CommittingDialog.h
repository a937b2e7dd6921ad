#pragma once

#include <QDialog>

// A dialog shown without blocking that edits what the program holds: it
// shows the held values each time it is activated and stores what it shows
// when it loses the focus and when it is hidden (closed, also with Escape,
// or minimised).
class TCommittingDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    virtual void FormActivate() = 0;
    virtual void FormDeactivate() = 0;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
