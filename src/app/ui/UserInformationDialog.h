#pragma once

#include "app/UserInformation.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// User Information, asked modally on the first run: OK only with both the
// name and the organisation filled in; whichever way the dialog closes, the
// caller takes what was typed.
class TfrmNewUser : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNewUser(QWidget* mainWindow);

    QLineEdit* edtName() const { return fedtName; }
    QLineEdit* edtCompany() const { return fedtCompany; }
    QPushButton* btnOK() const { return fbtnOK; }
    QLabel* Version() const { return fVersion; }
    TUserInformation UserInformation() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EditChange();

    QLabel* fVersion;
    QLineEdit* fedtName;
    QLineEdit* fedtCompany;
    QPushButton* fbtnOK;
};

// How the first run asks for the user's name and organisation. The program
// installs the dialog (ShowUserInformationDialog) when it starts; until one is
// installed nothing is asked and both stay empty, so that a main window made
// by a test never waits for the user. Returns the prompt installed before.
using TFirstRunPrompt = TUserInformation (*)(QWidget* mainWindow);
TFirstRunPrompt SetFirstRunPrompt(TFirstRunPrompt prompt);
TUserInformation AskFirstRunUserInformation(QWidget* mainWindow);
// Shows User Information modally over the main window.
TUserInformation ShowUserInformationDialog(QWidget* mainWindow);
