#pragma once

#include "app/ui/CommittingDialog.h"

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

// Text Editor Options, shown without blocking: the program that opens text
// files. The path shown is the setting's each time the dialog is activated;
// what the field holds is stored (unchecked; empty means the desktop's
// application for text) when the dialog loses the focus and when it closes.
// It frees itself on closing.
class TDlgEditorOptions : public TCommittingDialog {
    Q_OBJECT
public:
    using TRead = std::function<std::string()>;
    using TStore = std::function<void(const std::string&)>;
    // The file the user picks with Browse...; empty when cancelled.
    using TBrowser = std::function<QString(QWidget* parent, const QString& current)>;

    TDlgEditorOptions(QWidget* mainWindow, TRead read, TStore store);

    QLineEdit* EdtWord() const { return fEdtWord; }
    QPushButton* BtnBrowse() const { return fBtnBrowse; }
    QPushButton* Button1() const { return fButton1; }
    // Tests answer the file dialog; an empty browser restores the desktop's.
    void SetBrowser(TBrowser browser);
    void Commit();

protected:
    void FormActivate() override;
    void FormDeactivate() override { Commit(); }

private:
    void BtnBrowseClick();

    TRead fRead;
    TStore fStore;
    TBrowser fBrowser;
    QLineEdit* fEdtWord;
    QPushButton* fBtnBrowse;
    QPushButton* fButton1;
};
