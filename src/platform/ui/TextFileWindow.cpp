/*
 * Shows a file's text read only and lets the user search, copy and save it. The constructor reads
 * the file once into fBytes; the text widget gets a decoded copy, while saving writes fBytes
 * itself. Buttons and the Return key in the find field lead to the same public methods that other
 * code can call. Read and write errors travel as exceptions up to ShowTextFileWindow and
 * SaveAsClick, which turn them into messages.
 */
#include "platform/ui/TextFileWindow.h"

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

// The file is read in the initializer list, so a failure throws before any control exists and no
// half-built window is left.
TTextFileWindow::TTextFileWindow(const QString& fileName, QWidget* parent)
    : QDialog(parent), fFileName(fileName), fBytes(ReadFileBytes(FromQString(fileName))) {
    setObjectName(QStringLiteral("TextFileWindow"));
    // Closing deletes the object, so a pointer kept by a caller must not be used after that; a
    // QPointer would notice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QFileInfo(fileName).fileName());
    setSizeGripEnabled(true);

    fText = new QPlainTextEdit(this);
    fText->setObjectName(QStringLiteral("Text"));
    fText->setReadOnly(true);
    fText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    fText->setLineWrapMode(QPlainTextEdit::NoWrap);
    fText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Decoded from code page 1252 for display only; fBytes keeps the original bytes for SaveTo.
    fText->setPlainText(ToQString(Cp1252ToUtf8(fBytes)));

    fFind = new QLineEdit(this);
    fFind->setObjectName(QStringLiteral("FindText"));
    QPushButton* find = NewDialogButton("FindNext", QStringLiteral("Find Next"));
    QPushButton* copy = NewDialogButton("Copy", QStringLiteral("Copy"));
    QPushButton* saveAs = NewDialogButton("SaveAs", QStringLiteral("Save As..."));
    QPushButton* close = NewDialogButton("Close", QStringLiteral("Close"));
    connect(fFind, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    connect(find, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyToClipboard(); });
    connect(saveAs, &QPushButton::clicked, this, [this] { SaveAsClick(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Find:"), this));
    bar->addWidget(fFind, 1);
    bar->addWidget(find);
    bar->addSpacing(12);
    bar->addWidget(copy);
    bar->addWidget(saveAs);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fText, 1);
    layout->addLayout(bar);

    // Eighty columns of a report and some forty lines, where the screen has them.
    const QFontMetrics metrics(fText->font());
    resize(metrics.horizontalAdvance(QLatin1Char('0')) * 84 + 40, metrics.lineSpacing() * 40);
}

QString TTextFileWindow::Text() const {
    return fText->toPlainText();
}

void TTextFileWindow::SetFindText(const QString& text) {
    fFind->setText(text);
}

bool TTextFileWindow::FindNext() {
    const QString wanted = fFind->text();
    if (wanted.isEmpty())
        return false;
    // A match becomes the selection and the next search starts behind it, so repeated calls step
    // through the text.
    if (fText->find(wanted))
        return true;
    // The second search covers the whole text from the start, so a sole occurrence that is already
    // selected is found again. When this fails too, the cursor stays at the start.
    QTextCursor top = fText->textCursor();
    top.movePosition(QTextCursor::Start);
    fText->setTextCursor(top);
    return fText->find(wanted);
}

QString TTextFileWindow::SelectedText() const {
    return fText->textCursor().selectedText();
}

void TTextFileWindow::CopyToClipboard() {
    const QString selected = SelectedText();
    QApplication::clipboard()->setText(selected.isEmpty() ? Text() : selected);
}

void TTextFileWindow::SaveTo(const QString& target) const {
    // Writes the bytes read, not the widget's text, so encoding and line breaks come out unchanged
    // even if the file has since changed on disk.
    WriteFileBytesAtomically(FromQString(target), fBytes);
}

void TTextFileWindow::SaveAsClick() {
    const QString target = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), fFileName);
    // Empty when the user cancelled the file dialog.
    if (target.isEmpty())
        return;
    // Runs from a button's signal, and Qt does not support exceptions passing through its event
    // loop, so the error must end here.
    try {
        SaveTo(target);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

TTextFileWindow* ShowTextFileWindow(const QString& fileName, QWidget* parent) {
    TTextFileWindow* window = nullptr;
    try {
        window = new TTextFileWindow(fileName, parent);
    } catch (const Exception& error) {
        ShowError(error.Message());
        return nullptr;
    }
    // Placed before it is shown, so it does not appear elsewhere first and then jump.
    PlaceOverMainWindow(*window);
    window->show();
    return window;
}
