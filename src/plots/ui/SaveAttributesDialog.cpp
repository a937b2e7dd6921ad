/*
 * Collects the size, resolution and colours of a picture and makes the blank image for it. The
 * constructor builds the fields with their starting values; btnOKClick checks them, turns
 * Attributes() into a pixel size and allocates fBitmap. The caller learns the outcome from the
 * dialog's result: accepted with a white image, rejected on Cancel, or kPictureOutOfMemory.
 */
#include "plots/ui/SaveAttributesDialog.h"

#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "plots/ui/OptionDialogFrame.h"
#include "tables/ui/DataEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignedSize(302, 234);

TDataEdit* SizeField(const char* name, const char* caption, const char* units, QLabel* label,
                     double value, double least) {
    auto* field = NamedControl(name, new TDataEdit);
    field->SetEditLabel(label);
    field->SetCaption(QString::fromLatin1(caption));
    field->SetUnitsString(QString::fromLatin1(units));
    field->BeginInitialization();
    field->SetNumber(value);
    field->SetMinVal(least);
    field->EndInitialization();
    return field;
}

} // namespace

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgFormat"));
    setWindowTitle(QStringLiteral("Save Attributes"));
    // A fixed border without the title bar's buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Label1 = NamedControl("Label1", new QLabel);
    Label2 = NamedControl("Label2", new QLabel);
    Label3 = NamedControl("Label3", new QLabel);
    deHeight = SizeField("deHeight", "&Height", "in", Label1, 4.0, 2.0);
    deWidth = SizeField("deWidth", "&Width", "in", Label2, 6.0, 2.0);
    dePPI = SizeField("dePPI", "&Pixels Per Inch", "", Label3, 72, 10);
    dePPI->BeginInitialization();
    dePPI->SetIntegerOnly(true);
    // The largest 32-bit int, so the cast in Attributes() cannot overflow on a number within this
    // limit.
    dePPI->SetMaxVal(2147483647.0);
    dePPI->EndInitialization();
    btnOK = NewDialogButton("btnOK", QStringLiteral("OK"));
    btnCancel = NewDialogButton("btnCancel", QStringLiteral("Cancel"));
    // A click leaves the focus in the field being typed, so that its check
    // runs once, from OK, and a refused entry keeps the dialog open.
    btnOK->setFocusPolicy(Qt::TabFocus);
    // OK goes through btnOKClick, which may keep the dialog open; Cancel rejects at once with no
    // check of the fields here.
    connect(btnOK, &QPushButton::clicked, this, &TdlgFormat::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QFormLayout;
    fields->addRow(Label1, deHeight);
    fields->addRow(Label2, deWidth);
    fields->addRow(Label3, dePPI);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(CreateColoursGroup());
    layout->addStretch();
    layout->addLayout(buttons);
    // setTabOrder needs both widgets in one window, so it waits until the layouts have given the
    // fields to the dialog; rbBW, null before CreateColoursGroup, must exist by then too.
    setTabOrder(deHeight, deWidth);
    setTabOrder(deWidth, dePPI);
    setTabOrder(dePPI, rbBW);
}

QWidget* TdlgFormat::CreateColoursGroup() {
    GroupBox1 = NamedControl("GroupBox1", new QGroupBox(QStringLiteral("Colors")));
    rbBW = NamedControl("rbBW", new QRadioButton(QStringLiteral("Black and White")));
    rb16 = NamedControl("rb16", new QRadioButton(QStringLiteral("16 Colors")));
    rb256 = NamedControl("rb256", new QRadioButton(QStringLiteral("256 Colors")));
    rbHigh = NamedControl("rbHigh", new QRadioButton(QStringLiteral("High Color (16 bit)")));
    rbTrue = NamedControl("rbTrue", new QRadioButton(QStringLiteral("True Color (24 bit)")));
    // One radio is checked from the start, and a click in an exclusive set can only move the
    // check, so Attributes() finds one.
    rb16->setChecked(true);
    auto* layout = new QVBoxLayout(GroupBox1);
    for (QRadioButton* radio : {rbBW, rb16, rb256, rbHigh, rbTrue})
        layout->addWidget(radio);
    return GroupBox1;
}

void TdlgFormat::showEvent(QShowEvent* event) {
    FitOptionDialog(*this, kDesignedSize);
    QDialog::showEvent(event);
}

TPictureAttributes TdlgFormat::Attributes() const {
    TPictureAttributes a;
    a.HeightInches = deHeight->Number();
    a.WidthInches = deWidth->Number();
    a.PixelsPerInch = static_cast<int>(dePPI->Number());
    const std::pair<QRadioButton*, TPictureColours> choices[] = {
        {rbBW, TPictureColours::BlackAndWhite}, {rb16, TPictureColours::Colours16},
        {rb256, TPictureColours::Colours256},   {rbHigh, TPictureColours::HighColour},
        {rbTrue, TPictureColours::TrueColour}};
    for (const auto& [radio, colours] : choices)
        if (radio->isChecked())
            a.Colours = colours;
    return a;
}

void TdlgFormat::btnOKClick() {
    const TMessageOwner owner(this);
    // The first refused field ends the handler with the dialog open, before any memory is taken
    // for the picture.
    for (TDataEdit* field : {deHeight, deWidth, dePPI})
        if (!field->CloseQuery())
            return;
    const std::optional<TPictureSize> size = PictureSize(Attributes());
    // The image has 32 bits per pixel whichever colours are chosen; the choice itself is reported
    // by Attributes().
    if (size)
        fBitmap = QImage(size->Width, size->Height, QImage::Format_RGB32);
    // A fresh dialog's fBitmap is null and stays so without a size; QImage also comes back null
    // when its memory cannot be had. One test covers both.
    if (fBitmap.isNull()) {
        done(kPictureOutOfMemory);
        return;
    }
    // QImage leaves new pixels uninitialised, so the fill must come before the image is handed on.
    fBitmap.fill(Qt::white);
    accept();
}
