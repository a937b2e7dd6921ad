#include "plots/ui/SoilResponseDialog.h"

#include "model/GrpData.h"
#include "model/ui/FieldlessDialogWindow.h"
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

// A discretisation: "Default" and "User-Defined" over each other, "Set" beside them.
QGroupBox* DiscretizationGroup(const char* name, const char* caption, QRadioButton* byDefault,
                               QRadioButton* userDefined, QPushButton* set) {
    auto* group = NamedControl(name, new QGroupBox(QString::fromLatin1(caption)));
    auto* radios = new QVBoxLayout;
    radios->addWidget(byDefault);
    radios->addWidget(userDefined);
    auto* layout = new QHBoxLayout(group);
    layout->addLayout(radios);
    layout->addWidget(set, 0, Qt::AlignBottom);
    return group;
}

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
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(CreateIncrementsGroup());
    layout->addWidget(CreateLateralGroup());
    layout->addWidget(CreateAxialGroup());
    layout->addStretch();
    layout->addWidget(close, 0, Qt::AlignHCenter);
    // Out of view in the designed form: their values pass through.
    CheckBox2->hide();
    GroupBox3->hide();
}

QGroupBox* TDlgSoilResponse::CreateIncrementsGroup() {
    GroupBox1 = NamedControl("GroupBox1", new QGroupBox(QStringLiteral("Number of Increments")));
    EditNumberNodes = NamedControl("EditNumberNodes", new QLineEdit(QStringLiteral("40")));
    EditNumberNodes->setFixedWidth(60);
    connect(EditNumberNodes, &QLineEdit::textEdited, this, &TDlgSoilResponse::EditNumberNodesChange);
    UpDownNumberNodes = NewSpinButtons(this, "UpDownNumberNodes",
                                       [this](int delta) { StepNumberNodes(delta); });
    auto* row = new QHBoxLayout(GroupBox1);
    row->addWidget(EditNumberNodes);
    row->addLayout(UpDownNumberNodes.Layout);
    row->addStretch();
    return GroupBox1;
}

QGroupBox* TDlgSoilResponse::CreateLateralGroup() {
    RadioButton1 = NamedControl("RadioButton1", new QRadioButton(QStringLiteral("Default")));
    RadioButton2 = NamedControl("RadioButton2", new QRadioButton(QStringLiteral("User-Defined")));
    Button1 = NewDialogButton("Button1", QStringLiteral("Set"));
    RadioButton1->setChecked(true);
    auto choose = [this](bool userDefined) {
        fOptions.LateralUserDefined = userDefined;
        ShowValues();
    };
    connect(RadioButton1, &QRadioButton::clicked, this, [choose] { choose(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [choose] { choose(true); });
    connect(Button1, &QPushButton::clicked, this, [this] { EditDisplacements(true); });
    GroupBox2 = DiscretizationGroup("GroupBox2", "Discretization Lateral Response", RadioButton1,
                                    RadioButton2, Button1);
    return GroupBox2;
}

QGroupBox* TDlgSoilResponse::CreateAxialGroup() {
    RadioButton3 = NamedControl("RadioButton3", new QRadioButton(QStringLiteral("Default")));
    RadioButton4 = NamedControl("RadioButton4", new QRadioButton(QStringLiteral("User-Defined")));
    Button2 = NewDialogButton("Button2", QStringLiteral("Set"));
    RadioButton3->setChecked(true);
    auto choose = [this](bool userDefined) {
        fOptions.AxialUserDefined = userDefined;
        ShowValues();
    };
    connect(RadioButton3, &QRadioButton::clicked, this, [choose] { choose(false); });
    connect(RadioButton4, &QRadioButton::clicked, this, [choose] { choose(true); });
    connect(Button2, &QPushButton::clicked, this, [this] { EditDisplacements(false); });
    GroupBox3 = DiscretizationGroup("GroupBox3", "Discretization Axial Response", RadioButton3,
                                    RadioButton4, Button2);
    return GroupBox3;
}

void TDlgSoilResponse::showEvent(QShowEvent* event) {
    FormActivate();
    FitOptionDialog(*this, kDesignedSize);
    QDialog::showEvent(event);
}

void TDlgSoilResponse::FormActivate() {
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
    QDialog::done(result);
}

void TDlgSoilResponse::ShowValues() {
    CheckBox1->setChecked(fOptions.CreateFile);
    CheckBox2->setChecked(fOptions.BinaryFile);
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(GroupBox1),
                       static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3)})
        w->setEnabled(fOptions.GroupsEnabled());
    // The checked radio of a group cannot be unchecked: its partner is checked instead.
    const bool lateral = fOptions.LateralShownUserDefined();
    (lateral ? RadioButton2 : RadioButton1)->setChecked(true);
    Button1->setEnabled(lateral);
    const bool axial = fOptions.AxialShownUserDefined();
    (axial ? RadioButton4 : RadioButton3)->setChecked(true);
    Button2->setEnabled(axial);
}

void TDlgSoilResponse::EditNumberNodesChange(const QString& text) {
    const TMessageOwner owner(this);
    bool edited = false;
    RunReported([&] { edited = fOptions.EditIncrements(FromQString(text)); });
    if (edited)
        EditNumberNodes->setText(ToQString(fOptions.IncrementsText()));
}

void TDlgSoilResponse::StepNumberNodes(int delta) {
    fOptions.StepIncrements(delta);
    EditNumberNodes->setText(ToQString(fOptions.IncrementsText()));
}

void TDlgSoilResponse::EditDisplacements(bool lateral) {
    FormDeactivate();
    TMainTables& tables = MainTables();
    TGridTable& table = lateral ? *tables.LateralResponseDisp : *tables.AxialResponseDisp;
    const TMessageOwner owner(this);
    RunReported([&table] { table.ShowModal(); });
}

void RegisterSoilResponseDialog() {
    RegisterDialogFactory("TDlgSoilResponse", [] {
        return std::make_unique<TFieldlessDialogWindow>(new TDlgSoilResponse(DialogParent()),
                                                        "TDlgSoilResponse");
    });
}
