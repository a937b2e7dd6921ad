/*
 * Edits a working copy of the model's soil response options, fOptions, and stores it when the
 * dialog closes. FormActivate loads the copy as the dialog shows; the handlers change it and
 * refresh the controls that depend on it. done and EditDisplacements both go through
 * FormDeactivate, so GroupData is current after the dialog ends and when the displacement table
 * opens. The lateral and axial groups are built by one method from two TDiscretizationForm
 * records.
 */
#include "plots/ui/SoilResponseDialog.h"

#include "model/GrpData.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "plots/ui/OptionDialogFrame.h"
#include "tables/MainTables.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize kDesignedSize(248, 260);

// The names and texts of a discretisation group, and the choice it shows.
struct TDiscretizationForm {
    const char* Group;
    const char* Caption;
    const char* Default;
    const char* UserDefined;
    const char* Set;
    // A pointer to member lets one click handler serve both groups: for kLateralForm it writes
    // LateralUserDefined, for kAxialForm AxialUserDefined.
    bool TSoilResponseOptions::*Choice;
};

constexpr TDiscretizationForm kLateralForm{"GroupBox2",    "Discretization Lateral Response",
                                           "RadioButton1", "RadioButton2",
                                           "Button1",      &TSoilResponseOptions::LateralUserDefined};
constexpr TDiscretizationForm kAxialForm{"GroupBox3",    "Discretization Axial Response",
                                         "RadioButton3", "RadioButton4",
                                         "Button2",      &TSoilResponseOptions::AxialUserDefined};

} // namespace

TDlgSoilResponse::TDlgSoilResponse(QWidget* parent) : QDialog(parent) {
    SetUpOptionDialog(*this, "DlgSoilResponse", QStringLiteral("Soil Response"));
    CheckBox1 = NamedControl("CheckBox1", new QCheckBox(QStringLiteral("Create Soil Response File")));
    CheckBox2 = NamedControl("CheckBox2", new QCheckBox(QStringLiteral("Use Binary File")));
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        fOptions.CreateFile = on;
        ShowValues();
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { fOptions.BinaryFile = on; });
    QPushButton* close = NewDialogButton("Button3", QStringLiteral("Close"));
    // accept() calls the virtual done, which stores the options, so the button needs no handler of
    // its own.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(CreateIncrementsGroup());
    layout->addWidget(CreateDiscretizationGroup(true));
    layout->addWidget(CreateDiscretizationGroup(false));
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // Out of view in the designed form: their values pass through.
    CheckBox2->hide();
    // ShowValues still sets the hidden controls, so they must be made all the same.
    fAxial.Group->hide();
}

QGroupBox* TDlgSoilResponse::CreateIncrementsGroup() {
    GroupBox1 = NamedControl("GroupBox1", new QGroupBox(QStringLiteral("Number of Increments")));
    EditNumberNodes = NamedControl("EditNumberNodes", new QLineEdit(QStringLiteral("40")));
    EditNumberNodes->setFixedWidth(60);
    // textEdited comes from typing, not from setText, so the methods below can rewrite the text
    // without running this handler again. The "40" stands until FormActivate loads a model.
    connect(EditNumberNodes, &QLineEdit::textEdited, this, &TDlgSoilResponse::EditNumberNodesChange);
    UpDownNumberNodes = NewSpinButtons(this, "UpDownNumberNodes",
                                       [this](int delta) { StepNumberNodes(delta); });
    auto* row = new QHBoxLayout(GroupBox1);
    row->addWidget(EditNumberNodes);
    row->addLayout(UpDownNumberNodes.Layout);
    row->addStretch();
    return GroupBox1;
}

QGroupBox* TDlgSoilResponse::CreateDiscretizationGroup(bool lateral) {
    const TDiscretizationForm& form = lateral ? kLateralForm : kAxialForm;
    TDiscretization& controls = lateral ? fLateral : fAxial;
    controls.Default = NamedControl(form.Default, new QRadioButton(QStringLiteral("Default")));
    controls.UserDefined =
        NamedControl(form.UserDefined, new QRadioButton(QStringLiteral("User-Defined")));
    controls.Set = NewDialogButton(form.Set, QStringLiteral("Set"));
    controls.Default->setChecked(true);
    // The first pass ties "Default" to false, the second "User-Defined" to true. Each pair shares
    // its own group box as parent, so the lateral choice and the axial one do not clear each
    // other.
    for (const bool userDefined : {false, true})
        connect(userDefined ? controls.UserDefined : controls.Default, &QRadioButton::clicked, this,
                [this, choice = form.Choice, userDefined] {
                    fOptions.*choice = userDefined;
                    ShowValues();
                });
    connect(controls.Set, &QPushButton::clicked, this,
            [this, lateral] { EditDisplacements(lateral); });
    controls.Group = NamedControl(form.Group, new QGroupBox(QString::fromLatin1(form.Caption)));
    auto* radios = new QVBoxLayout;
    radios->addWidget(controls.Default);
    radios->addWidget(controls.UserDefined);
    auto* layout = new QHBoxLayout(controls.Group);
    layout->addLayout(radios);
    layout->addWidget(controls.Set, 0, Qt::AlignBottom);
    return controls.Group;
}

void TDlgSoilResponse::showEvent(QShowEvent* event) {
    FormActivate();
    FitOptionDialog(*this, kDesignedSize);
    QDialog::showEvent(event);
}

void TDlgSoilResponse::FormActivate() {
    // Without a model the text and fOptions stay as they were, and the dialog still shows.
    if (!GroupData)
        return;
    fOptions.Load(*GroupData);
    EditNumberNodes->setText(ToQString(fOptions.IncrementsText()));
    ShowValues();
}

void TDlgSoilResponse::FormDeactivate() {
    if (GroupData)
        fOptions.Store(*GroupData);
}

void TDlgSoilResponse::done(int result) {
    // Closed by "Close", the title bar or Escape alike: the options are stored.
    FormDeactivate();
    // The store comes first because QDialog::done ends the modal loop and emits the dialog's
    // signals; code that reacts to them finds the model up to date.
    QDialog::done(result);
}

void TDlgSoilResponse::ShowValues() {
    CheckBox1->setChecked(fOptions.CreateFile);
    CheckBox2->setChecked(fOptions.BinaryFile);
    // The casts give the list one element type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(GroupBox1),
                       static_cast<QWidget*>(fLateral.Group), static_cast<QWidget*>(fAxial.Group)})
        w->setEnabled(fOptions.GroupsEnabled());
    ShowDiscretization(fLateral, fOptions.LateralShownUserDefined());
    ShowDiscretization(fAxial, fOptions.AxialShownUserDefined());
}

void TDlgSoilResponse::ShowDiscretization(const TDiscretization& controls, bool userDefined) {
    // The checked radio of a group cannot be unchecked: its partner is checked instead.
    (userDefined ? controls.UserDefined : controls.Default)->setChecked(true);
    controls.Set->setEnabled(userDefined);
}

void TDlgSoilResponse::EditNumberNodesChange(const QString& text) {
    const TMessageOwner owner(this);
    // Becomes true only when EditIncrements returns true. Otherwise, an exception included, the
    // typed text is left alone, because setText would move the cursor to the end while the user is
    // typing.
    bool edited = false;
    RunReported([&] { edited = fOptions.EditIncrements(FromQString(text)); });
    if (edited)
        EditNumberNodes->setText(ToQString(fOptions.IncrementsText()));
}

void TDlgSoilResponse::StepNumberNodes(int delta) {
    // The step works on the number in fOptions, not on the text in the field, which is then
    // rewritten from it.
    fOptions.StepIncrements(delta);
    EditNumberNodes->setText(ToQString(fOptions.IncrementsText()));
}

void TDlgSoilResponse::EditDisplacements(bool lateral) {
    // Stored first, so that the model holds the current choices when the table opens. fOptions is
    // not loaded again afterwards, and done stores it once more.
    FormDeactivate();
    TMainTables& tables = MainTables();
    TGridTable& table = lateral ? *tables.LateralResponseDisp : *tables.AxialResponseDisp;
    const TMessageOwner owner(this);
    RunReported([&table] { table.ShowModal(); });
}

void RegisterSoilResponseDialog() {
    RegisterOptionDialog<TDlgSoilResponse>("TDlgSoilResponse");
}
