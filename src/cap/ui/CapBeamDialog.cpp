/*
 * Edits how the cap's beams are laid out: by the pile heads, automatically or manually, or by a
 * grid. Activation copies the settings from GroupData into the controls; deactivation and closing
 * hand them to CommitBeamLayout, which may refuse them. The section picked in the list travels
 * through the hidden field deSection, and that field is what gets committed. The coordinate and
 * connectivity tables are edited in their own modal windows. The dialog is reached by name through
 * the factory registered at the end.
 */
#include "cap/ui/CapBeamDialog.h"

#include "cap/ui/CapDialogControls.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

namespace {

// The button keeps the bare table pointer, so the table has to outlive the dialog.
QPushButton* TableButton(const char* name, const char* caption, TGridTable* table) {
    QPushButton* button = NewDialogButton(name, QString::fromLatin1(caption));
    QObject::connect(button, &QPushButton::clicked, [table] { table->ShowModal(); });
    return button;
}

} // namespace

// Only builds and connects the controls; their values arrive with FormActivate, which the
// activation helper's Load signal starts. The callback may be empty.
TDlgCapBeam::TDlgCapBeam(std::function<void()> closed, QWidget* parent)
    : QDialog(parent), fClosed(std::move(closed)) {
    setObjectName(QStringLiteral("DlgCapBeam"));
    setWindowTitle(QString::fromLatin1(Caption));
    const TMainTables& t = MainTables();

    fPileGroup = new QGroupBox(QStringLiteral("Defnition by Pile Heads"));
    AutoRadioButton = NewCapRadio("AutoRadioButton", "Automatic");
    ManualRadioButton = NewCapRadio("ManualRadioButton", "Manual ");
    // clicked comes from the user and not from setChecked, so FormActivate has to call
    // LayoutRadioClick itself after setting the buttons.
    for (QRadioButton* radio : {AutoRadioButton, ManualRadioButton})
        connect(radio, &QRadioButton::clicked, this, &TDlgCapBeam::LayoutRadioClick);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    connect(ComboBox1, &QComboBox::activated, this, &TDlgCapBeam::ComboBox1Change);
    // Never shown, yet it carries the section number: ComboBox1Change writes it and FormDeactivate
    // reads it.
    auto* hidden = new QFormLayout;
    deSection = AddCapField(hidden, "deSection", "Section Number", "");
    deSection->SetIntegerOnly(true);
    deSection->SetMinVal(0);
    deSection->setVisible(false);
    deSection->EditLabel()->setVisible(false);
    BeamButton = NewDialogButton("BeamButton", QStringLiteral("Beam Connectivity Definition"));
    connect(BeamButton, &QPushButton::clicked, this, &TDlgCapBeam::BeamButtonClick);
    CheckBoxAdd = NewCapCheckBox("CheckBoxAdd", "Additioonal Grid Coord.");
    fAddY = TableButton("GridYBtn2", "Y direction", t.GridBeamCoordY);
    fAddZ = TableButton("GridZBtn2", "Z direction", t.GridBeamCoordZ);
    connect(CheckBoxAdd, &QCheckBox::clicked, this, [this](bool on) {
        fAddY->setEnabled(on);
        fAddZ->setEnabled(on);
    });
    auto* add = new QHBoxLayout;
    add->addWidget(fAddY);
    add->addWidget(fAddZ);
    // Widgets added here become children of fPileGroup. Radio buttons exclude each other only
    // within one parent, so Automatic and Manual form one pair, and NumberBtn and GridBtn,
    // children of the hidden widget, form another.
    auto* pile = new QVBoxLayout(fPileGroup);
    pile->addWidget(AutoRadioButton);
    pile->addWidget(ComboBox1);
    pile->addLayout(hidden);
    pile->addWidget(ManualRadioButton);
    pile->addWidget(BeamButton);
    pile->addWidget(CheckBoxAdd);
    pile->addLayout(add);

    // The geometry choice and the grid group lie below the shown area.
    auto* below = new QWidget;
    // Hidden but still in use: GridBtn keeps the geometry choice loaded from the model, and
    // FormDeactivate commits it from there.
    below->setVisible(false);
    NumberBtn = NewCapRadio("NumberBtn", "By Pile Heads");
    GridBtn = NewCapRadio("GridBtn", "By a Grid Definition");
    fGridGroup = new QGroupBox(QStringLiteral("Grid Definition"));
    auto* grid = new QHBoxLayout(fGridGroup);
    grid->addWidget(TableButton("GridYBtn", "Y direction", t.GridBeamCoordY));
    grid->addWidget(TableButton("GridZBtn", "Z direction", t.GridBeamCoordZ));
    for (QRadioButton* radio : {NumberBtn, GridBtn})
        connect(radio, &QRadioButton::clicked, this, [this] {
            fGridGroup->setEnabled(GridBtn->isChecked());
            fPileGroup->setEnabled(!GridBtn->isChecked());
        });
    auto* belowLayout = new QVBoxLayout(below);
    belowLayout->addWidget(NumberBtn);
    belowLayout->addWidget(GridBtn);
    belowLayout->addWidget(fGridGroup);

    QPushButton* close = NewDialogButton("OKButton", QStringLiteral("Close"));
    // accept ends in the overridden done(), so the button stores the layout before the dialog
    // closes.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fPileGroup);
    layout->addWidget(below);
    layout->addWidget(close, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgCapBeam::FormActivate);
    // The result is dropped, since a deactivation cannot be held back; only done() acts on a
    // refusal.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

TDlgCapBeam::~TDlgCapBeam() = default;

void TDlgCapBeam::FormActivate() {
    if (!GroupData)
        return;
    const TGroupData& m = *GroupData;
    fLoading = true;
    NumberBtn->setChecked(m.GBNumber == 0);
    GridBtn->setChecked(m.GBNumber == 1);
    fGridGroup->setEnabled(m.GBNumber == 1);
    fPileGroup->setEnabled(m.GBNumber != 1);
    AutoRadioButton->setChecked(m.GBAuto == 0);
    ManualRadioButton->setChecked(m.GBAuto == 1);
    deSection->SetNumber(m.NBSection);
    // The section list and the additional coordinates belong to the automatic layout by pile
    // heads. With GBNumber 0, GBAuto 0 and GBAdd 1 the list, the check box and both direction
    // buttons are enabled; with GBAuto 1 all four are disabled.
    const bool autoByPiles = m.GBNumber == 0 && m.GBAuto == 0;
    ComboBox1->setEnabled(autoByPiles);
    CheckBoxAdd->setEnabled(autoByPiles);
    CheckBoxAdd->setChecked(m.GBAdd == 1);
    fAddY->setEnabled(autoByPiles && m.GBAdd == 1);
    fAddZ->setEnabled(autoByPiles && m.GBAdd == 1);
    LayoutRadioClick();

    // Read again at each activation, because the section table can change in between. Item i of
    // the list stands for fSections.Index[i], so the two must be filled together.
    fSections = BeamSectionList(*MainTables().Sections);
    // Clearing and refilling moves the current index, but the connected signal, activated, is sent
    // only for a user's choice, so ComboBox1Change does not run on a half-filled list.
    ComboBox1->clear();
    for (const std::string& text : fSections.Texts)
        ComboBox1->addItem(QString::fromStdString(text));
    ComboBox1->setCurrentIndex(fSections.Selected(m.NBSection));
    // What the list shows is what the layout uses.
    ComboBox1Change();
    fLoading = false;
    FitToContents(*this);
}

// The grid choice disables both controls; otherwise one of them follows the checked layout button.
void TDlgCapBeam::LayoutRadioClick() {
    const bool byPiles = !GridBtn->isChecked();
    deSection->setEnabled(byPiles && AutoRadioButton->isChecked());
    BeamButton->setEnabled(byPiles && ManualRadioButton->isChecked());
}

void TDlgCapBeam::ComboBox1Change() {
    const int item = ComboBox1->currentIndex();
    // An empty list has the current index -1, which gives section 0, the field's minimum.
    // FormActivate also comes through here, so the number it loaded from NBSection is replaced by
    // that of the item shown.
    deSection->SetNumber(item >= 0 && item < fSections.nsec() ? fSections.Index[item] : 0);
}

void TDlgCapBeam::BeamButtonClick() {
    MainTables().GridBeamConnect->ShowModal();
}

// Returns true only when the layout was committed without a refusal. The focused field is checked
// first, so an entry it rejects never reaches the model.
bool TDlgCapBeam::FormDeactivate() {
    if (!GroupData || !fActivation->FocusedFieldAccepts())
        return false;
    const TMessageOwner owner(this);
    bool changed = false;
    const std::string refusal = CommitBeamLayout(
        *GroupData, GridBtn->isChecked() ? 1 : 0, ManualRadioButton->isChecked() ? 1 : 0,
        CapFieldInt(deSection, GroupData->NBSection), changed);
    // Handled before the refusal, so a change that was made is recorded even when a message
    // follows.
    if (changed)
        MainServices().SetDataChanged(true);
    if (!refusal.empty()) {
        ShowInformation(refusal);
        return false;
    }
    return true;
}

// QDialog sends both accept and reject through here, so Escape stores the layout just as Close
// does and nothing is cancelled. When storing fails, the base class is not called and the dialog
// stays open.
void TDlgCapBeam::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
    if (fClosed)
        fClosed();
}

namespace {

// Adapts the dialog to the interface the factory returns. It offers no fields by name, so any
// attempt to read or set one throws instead of being ignored.
class TCapBeamWindow : public TQtDialogWindow {
public:
    using TQtDialogWindow::TQtDialogWindow;
    void SetField(const std::string& name, const TDialogValue&) override {
        throw EAssertionFailed("TDlgCapBeam has no field " + name);
    }
    TDialogValue Field(const std::string& name) const override {
        throw EAssertionFailed("TDlgCapBeam has no field " + name);
    }
};

} // namespace

void RegisterCapBeamDialog() {
    RegisterDialogFactory("TDlgCapBeam", []() -> std::unique_ptr<IDialogWindow> {
        // Tested at each request rather than at registration, so the dialog can be registered
        // before a model exists.
        if (!GroupData)
            return nullptr;
        return std::make_unique<TCapBeamWindow>(new TDlgCapBeam({}, DialogParent()));
    });
}
