/*
 * Edits one path through two callbacks, fRead and fStore, without knowing where the setting is
 * held. The base class drives the traffic: activation pulls the setting into the field, and
 * deactivation or hiding pushes the field back through Commit. Browsing adds a third route, which
 * stores the chosen file at once.
 */
#include "app/ui/EditorOptionsDialog.h"

#include "app/ui/ShellDialogParts.h"
#include "platform/ui/QtText.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Any existing file: a program on this desktop need not carry an extension.
QString BrowseForProgram(QWidget* parent, const QString& current) {
    return QFileDialog::getOpenFileName(parent, QString(), current,
                                        QStringLiteral("All Files (*)"));
}

} // namespace

// Both callbacks are kept for the dialog's lifetime and must be callable, since calling an empty
// std::function throws; fRead already runs during construction.
TDlgEditorOptions::TDlgEditorOptions(QWidget* mainWindow, TRead read, TStore store)
    : TCommittingDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fRead(std::move(read)), fStore(std::move(store)), fBrowser(BrowseForProgram),
      fEdtWord(new QLineEdit(this)), fBtnBrowse(new QPushButton(QStringLiteral("&Browse..."), this)),
      fButton1(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("DlgEditorOptions"));
    setWindowTitle(QStringLiteral("Text Editor Options"));
    // Qt deletes the dialog after it closes, so it must be created with new, and pointers to it
    // are dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    fEdtWord->setObjectName(QStringLiteral("EdtWord"));
    fEdtWord->setMinimumWidth(fEdtWord->fontMetrics().averageCharWidth() * 50);

    auto* label5 = new QLabel(QStringLiteral("Text Editor"), this);
    label5->setBuddy(fEdtWord);
    auto* path = new QHBoxLayout;
    path->addWidget(fEdtWord, 1);
    path->addWidget(fBtnBrowse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label5);
    layout->addLayout(path);
    layout->addLayout(buttons);
    connect(fBtnBrowse, &QPushButton::clicked, this, &TDlgEditorOptions::BtnBrowseClick);
    connect(fButton1, &QPushButton::clicked, this, &QDialog::close);

    // Fills the field before the dialog is first activated. In a constructor the call resolves to
    // this class's own FormActivate, and the field it writes to exists by now.
    FormActivate();
    PlaceShellDialog(*this, mainWindow, 4, TDialogClamp::TopLeft);
}

void TDlgEditorOptions::SetBrowser(TBrowser browser) {
    fBrowser = browser ? std::move(browser) : TBrowser(BrowseForProgram);
}

// Overwrites whatever the field holds, so text that has not been committed is lost at the next
// activation.
void TDlgEditorOptions::FormActivate() {
    fEdtWord->setText(ToQString(fRead()));
}

void TDlgEditorOptions::Commit() {
    fStore(FromQString(fEdtWord->text()));
}

void TDlgEditorOptions::BtnBrowseClick() {
    const QString chosen = fBrowser(this, fEdtWord->text());
    // An empty name means the user cancelled, so this method leaves the field and the setting as
    // they are.
    if (chosen.isEmpty())
        return;
    // The field has to change first, because Commit stores what it holds.
    fEdtWord->setText(chosen);
    // The file dialog took the focus; the choice is stored now so that the
    // dialog shows it when it is activated again.
    Commit();
}
