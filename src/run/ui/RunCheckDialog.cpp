/*
 * Lists the reasons given by the caller in a read-only text box and returns the user's choice
 * between running anyway and cancelling. Ask builds the dialog, places it and waits for the
 * answer; the constructor joins the lines into fText, which fills the box and is what ListedText
 * returns.
 */
#include "run/ui/RunCheckDialog.h"

#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TDlgRunCheck::TDlgRunCheck(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DlgRunCheck"));
    setWindowTitle(QStringLiteral("Model Check"));
    for (const std::string& line : lines)
        fText += ToQString(line) + QLatin1Char('\n');

    auto* heading = new QLabel(QStringLiteral("The analysis will not be performed for what follows. "
                                              "Each line names where it is changed."),
                               this);
    heading->setWordWrap(true);
    auto* list = new QPlainTextEdit(fText, this);
    list->setObjectName(QStringLiteral("Reasons"));
    list->setReadOnly(true);
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    fRunAnyway = NewDialogButton("RunAnyway", QStringLiteral("Run Anyway"));
    fCancel = NewDialogButton("Cancel", QStringLiteral("Cancel"));
    connect(fRunAnyway, &QPushButton::clicked, this, &QDialog::accept);
    connect(fCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fRunAnyway);
    buttons->addWidget(fCancel);

    // The buttons were created without a parent here; adding their row to the window's layout
    // makes the dialog their parent, and so their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    const QFontMetrics metrics(list->font());
    // Sized from the list's font: 90 zeros wide, and one line height a reason up to 16, plus 8 for
    // the rest. Three reasons give 11 line heights, forty give 24.
    resize(metrics.horizontalAdvance(QLatin1Char('0')) * 90,
           metrics.lineSpacing() * (static_cast<int>(std::min<std::size_t>(lines.size(), 16)) + 8));
}

QString TDlgRunCheck::ListedText() const {
    return fText;
}

bool TDlgRunCheck::Ask(const std::vector<std::string>& lines, QWidget* parent) {
    TDlgRunCheck dialog(lines, parent);
    PlaceOverMainWindow(dialog);
    // Escape and the close box reject the dialog as Cancel does, so they too give false.
    return dialog.exec() == QDialog::Accepted;
}
