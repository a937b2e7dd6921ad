/*
 * Lets the user edit the project title in a single line. FormActivate loads the text from
 * GroupData and CommitTitle stores it there, marking the model as changed only when
 * StoreProjectTitle returns true.
 */
#include "app/ui/ProjectDescriptionDialog.h"

#include "app/ProjectTitle.h"
#include "app/ui/ShellDialogParts.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "platform/ui/QtText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TdlgTitle::TdlgTitle(QWidget* mainWindow)
    : TCommittingDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fLabel1(new QLabel(QStringLiteral("Enter text line for project description"), this)),
      fTitleEdit(new QLineEdit(this)), fOKButton(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("dlgTitle"));
    setWindowTitle(QStringLiteral("Project Description"));
    // The dialog deletes itself on closing, so it must be created with new and not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    fTitleEdit->setObjectName(QStringLiteral("TitleEdit"));
    fOKButton->setObjectName(QStringLiteral("OKButton"));
    // Room for about 60 characters of average width.
    fTitleEdit->setMinimumWidth(fTitleEdit->fontMetrics().averageCharWidth() * 60);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fOKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fLabel1);
    layout->addWidget(fTitleEdit);
    layout->addLayout(buttons);
    connect(fOKButton, &QPushButton::clicked, this, &QDialog::close);

    // Fills the field before the dialog is placed, so it already holds the title when first shown.
    FormActivate();
    PlaceShellDialog(*this, mainWindow, 4, TDialogClamp::BottomRight);
}

// Replaces whatever the field holds, so text not yet committed is lost on a call.
void TdlgTitle::FormActivate() {
    if (GroupData)
        fTitleEdit->setText(ToQString(GroupData->Title));
}

void TdlgTitle::CommitTitle() {
    // The model goes before the dialog when the program closes.
    if (GroupData && StoreProjectTitle(*GroupData, FromQString(fTitleEdit->text())))
        MainServices().SetDataChanged(true);
}
