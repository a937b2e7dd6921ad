/*
 * Asks for the user's name and organization and hands back the typed text as a TUserInformation.
 * Each edit of either field runs the same completeness check, which switches the OK button. The
 * first run reaches the dialog through a replaceable function pointer: SetFirstRunPrompt stores it
 * and AskFirstRunUserInformation calls it if there is one.
 */
#include "app/ui/UserInformationDialog.h"

#include "app/ui/ShellDialogParts.h"
#include "model/VersionTags.h"
#include "platform/ui/QtText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Holds the one prompt of the whole program; it is returned by reference so that SetFirstRunPrompt
// can assign to it.
TFirstRunPrompt& InstalledPrompt() {
    static TFirstRunPrompt prompt = nullptr;
    return prompt;
}

} // namespace

TfrmNewUser::TfrmNewUser(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      fVersion(new QLabel(this)), fedtName(new QLineEdit(this)), fedtCompany(new QLineEdit(this)),
      fbtnOK(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(QStringLiteral("frmNewUser"));
    setWindowTitle(QStringLiteral("User Information"));
    fedtName->setObjectName(QStringLiteral("edtName"));
    fedtCompany->setObjectName(QStringLiteral("edtCompany"));
    fbtnOK->setObjectName(QStringLiteral("btnOK"));
    fbtnOK->setDefault(true);
    // Both fields start empty and textChanged has not fired yet, so the button must be disabled by
    // hand here.
    fbtnOK->setEnabled(false);
    fedtName->setMinimumWidth(fedtName->fontMetrics().averageCharWidth() * 40);

    QLabel* productName = NewProductNameLabel(this);
    auto* label3 = new QLabel(
        QStringLiteral("Please enter your name and organization to personalize your copy"), this);
    label3->setWordWrap(true);
    auto* label1 = new QLabel(QStringLiteral("&Name"), this);
    label1->setBuddy(fedtName);
    auto* label2 = new QLabel(QStringLiteral("&Organization"), this);
    label2->setBuddy(fedtCompany);

    auto* fields = new QFormLayout;
    fields->addRow(label1, fedtName);
    fields->addRow(label2, fedtCompany);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fbtnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(productName);
    layout->addWidget(fVersion);
    layout->addWidget(label3);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(fedtName, &QLineEdit::textChanged, this, &TfrmNewUser::EditChange);
    connect(fedtCompany, &QLineEdit::textChanged, this, &TfrmNewUser::EditChange);
    connect(fbtnOK, &QPushButton::clicked, this, &QDialog::accept);
    fVersion->setText(QStringLiteral("Version ") + ToQString(GetVersionUpdateName()));
    // Placing comes last because it fixes the dialog at the size its contents need; a widget or
    // text added later would not be counted.
    PlaceShellDialog(*this, mainWindow, 4, TDialogClamp::TopLeft);
}

TUserInformation TfrmNewUser::UserInformation() const {
    return {FromQString(fedtName->text()), FromQString(fedtCompany->text())};
}

void TfrmNewUser::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Set again on each showing, so the label follows the version name if it changed after
    // construction.
    fVersion->setText(QStringLiteral("Version ") + ToQString(GetVersionUpdateName()));
    fedtCompany->setEnabled(true);
}

void TfrmNewUser::EditChange() {
    // Completeness is judged on the same converted texts that the caller receives, so the button
    // and the result cannot disagree.
    fbtnOK->setEnabled(UserInformationComplete(UserInformation()));
}

// Returning the earlier prompt lets a caller put it back afterwards; passing null turns asking
// off.
TFirstRunPrompt SetFirstRunPrompt(TFirstRunPrompt prompt) {
    const TFirstRunPrompt previous = InstalledPrompt();
    InstalledPrompt() = prompt;
    return previous;
}

TUserInformation AskFirstRunUserInformation(QWidget* mainWindow) {
    const TFirstRunPrompt prompt = InstalledPrompt();
    return prompt ? prompt(mainWindow) : TUserInformation();
}

TUserInformation ShowUserInformationDialog(QWidget* mainWindow) {
    TfrmNewUser dialog(mainWindow);
    // The result of exec is not looked at, so closing by the title bar also returns the typed
    // text, which may then be incomplete. The dialog lives on the stack, and its fields are read
    // before it is destroyed.
    dialog.exec();
    return dialog.UserInformation();
}
