/*
 * Asks a Yes or No question and edits one flag of the caller alongside it. Showing the dialog
 * loads the flag into the check box and clears the answer; hiding it writes the check box back.
 * The answer itself is left in checkweb for the caller to read after the dialog closes.
 */
#include "app/ui/CheckUpdatesDialog.h"

#include "app/ui/ShellDialogParts.h"
#include "model/VersionTags.h"
#include "platform/ui/QtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

// Keeps a reference to checkUpdatesWeb, not a copy, so the caller's variable must outlive the
// dialog.
TDlgCheck::TDlgCheck(QWidget* mainWindow, bool& checkUpdatesWeb)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      fCheckUpdatesWeb(checkUpdatesWeb), fButton1(new QPushButton(QStringLiteral("Yes"), this)),
      fButton2(new QPushButton(QStringLiteral("No"), this)),
      fCheckBox1(new QCheckBox(QStringLiteral("Check for Updates as the program starts"), this)) {
    setObjectName(QStringLiteral("DlgCheck"));
    setWindowTitle(QStringLiteral("Check for Updates"));
    QLabel* productName = NewProductNameLabel(this);
    auto* version = new QLabel(ToQString(GetProgramVersionUpdateName()), this);
    auto* label1 = new QLabel(QStringLiteral("Do you want to check on HALVEX website if there is an "
                                             "updated version of the program?"),
                              this);
    label1->setWordWrap(true);
    label1->setMinimumWidth(label1->fontMetrics().averageCharWidth() * 50);
    auto* label3 =
        new QLabel(QStringLiteral("Plese note that the check will open an internet browser window"),
                   this);
    label3->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fButton1);
    buttons->addWidget(fButton2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(productName);
    layout->addWidget(version);
    layout->addWidget(label1);
    layout->addWidget(label3);
    layout->addLayout(buttons);
    layout->addWidget(fCheckBox1);
    connect(fButton1, &QPushButton::clicked, this, [this] {
        // Set before accept(), which hides the dialog and ends its modal loop, so the caller finds
        // the answer in place.
        checkweb = true;
        accept();
    });
    connect(fButton2, &QPushButton::clicked, this, [this] {
        checkweb = false;
        reject();
    });
    adjustSize();
    // Freezes the size that adjustSize has just worked out from the finished layout, so the user
    // cannot resize the box.
    setFixedSize(size());
}

// Resetting checkweb here makes Escape or the title bar's close button count as No, even if an
// earlier showing was answered Yes.
void TDlgCheck::FormActivate() {
    fCheckBox1->setChecked(fCheckUpdatesWeb);
    checkweb = false;
}

void TDlgCheck::FormDeactivate() {
    fCheckUpdatesWeb = fCheckBox1->isChecked();
}

void TDlgCheck::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Runs however the dialog is dismissed, so unticking the box and then pressing Escape still stores
// false.
void TDlgCheck::hideEvent(QHideEvent* event) {
    FormDeactivate();
    QDialog::hideEvent(event);
}
