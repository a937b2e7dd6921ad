/*
 * Builds a fixed set of labels once and fills the three changing ones through ShowTexts. The
 * constructor calls ShowTexts so that the box can be sized around real text, and showEvent calls
 * it again on each showing. The two dates are formatted with the default QLocale, so they follow
 * the same long format.
 */
#include "app/ui/AboutBox.h"

#include "app/ui/Application.h"
#include "app/ui/ShellDialogParts.h"
#include "model/VersionTags.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Falls back to the style's computer icon when the application has no window icon, so the pixmap
// label is not left empty.
QIcon ProgramIcon(const QWidget& box) {
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? box.style()->standardIcon(QStyle::SP_ComputerIcon) : icon;
}

} // namespace

TAboutBox::TAboutBox(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      fVersion(new QLabel(this)), flbltoday(new QLabel(this)), flblrelease(new QLabel(this)) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Torvi"));
    auto* programIcon = new QLabel(this);
    programIcon->setPixmap(ProgramIcon(*this).pixmap(48, 48));
    QLabel* productName = NewProductNameLabel(this);
    auto* comments = new QLabel(QStringLiteral("A program for analyzing a group of piles subjected "
                                               "to axial and lateral loading."),
                                this);
    comments->setWordWrap(true);
    // A word-wrapped label can be squeezed very narrow by the layout, so it gets a floor in font
    // units: with an average character of 7 pixels, 45 characters give 315 pixels.
    comments->setMinimumWidth(comments->fontMetrics().averageCharWidth() * 45);
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setDefault(true);

    auto* heading = new QVBoxLayout;
    heading->addWidget(productName);
    heading->addWidget(fVersion);
    auto* top = new QHBoxLayout;
    top->addWidget(programIcon, 0, Qt::AlignTop);
    top->addLayout(heading, 1);
    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(QStringLiteral("Today's Date:"), this), 0, 0);
    dates->addWidget(flbltoday, 0, 1);
    dates->addWidget(new QLabel(QStringLiteral("Current Release Date:"), this), 1, 0);
    dates->addWidget(flblrelease, 1, 1);
    dates->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(comments);
    layout->addLayout(dates);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // Sized with its texts, then placed.
    ShowTexts();
    // ShowTexts has to come before this call, because empty labels would give the layout a smaller
    // size than the box needs.
    PlaceShellDialog(*this, mainWindow, 2, TDialogClamp::TopLeft);
}

// Refreshes the texts, so a box that is kept and shown again on a later day does not display the
// date of its construction.
void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ShowTexts();
}

void TAboutBox::ShowTexts() {
    fVersion->setText(ToQString(GetProgramVersionUpdate()));
    flbltoday->setText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    flblrelease->setText(GetReleaseDate());
}
