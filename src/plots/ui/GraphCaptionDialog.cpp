/*
 * Builds a small dialog with a caption field and a top or bottom choice, and fits its size at each
 * showing. The constructor neither fills the field nor checks a radio button, so the caller sets
 * both before showing it and reads the public controls afterwards.
 */
#include "plots/ui/GraphCaptionDialog.h"

#include "plots/ui/OptionDialogFrame.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignedSize(365, 127);
constexpr int kCaptionWidth = 345;

} // namespace

// The controls are made without a parent; the layouts installed below hand them to the dialog or
// to GroupBox1, which then delete them.
TfrmGraphCaption::TfrmGraphCaption(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGraphCaption"));
    setWindowTitle(QStringLiteral("Graph Caption"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    Label1 = NamedControl("Label1", new QLabel(QStringLiteral("Enter Graph Caption")));
    edtCaption = NamedControl("edtCaption", new QLineEdit);
    edtCaption->setMinimumWidth(kCaptionWidth);
    GroupBox1 = NamedControl("GroupBox1", new QGroupBox(QStringLiteral("Caption Location")));
    rbTop = NamedControl("rbTop", new QRadioButton(QStringLiteral("Top")));
    rbBottom = NamedControl("rbBottom", new QRadioButton(QStringLiteral("Bottom")));
    btnOK = NamedControl("btnOK", new QPushButton(QStringLiteral("&OK")));
    // As the default button, OK is also pressed by Enter in the caption field.
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // Sharing GroupBox1 as parent makes the two radio buttons exclude each other.
    auto* places = new QHBoxLayout(GroupBox1);
    places->addWidget(rbTop);
    places->addWidget(rbBottom);
    places->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(GroupBox1);
    bottom->addStretch();
    bottom->addWidget(btnOK, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(edtCaption);
    layout->addLayout(bottom);
}

void TfrmGraphCaption::showEvent(QShowEvent* event) {
    // Fitted before the base class handles the event, on every showing.
    FitOptionDialog(*this, kDesignedSize);
    QDialog::showEvent(event);
}
