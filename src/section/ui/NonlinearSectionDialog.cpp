/*
 * Builds the window that edits one nonlinear section and keeps its controls in step with a working
 * copy, fSection. A user action typically goes through Act or Command: ReadControls takes changed
 * fields and choices into fSection, the section object does its work, and ShowWindows puts the
 * result back on the controls. fLoaded tells that a section has been loaded, and formactivated is
 * off while code rather than the user changes the controls. FormActivate loads the section and has
 * to succeed before the actions do anything; FormDeactivate and closeEvent store it.
 */
#include "section/ui/NonlinearSectionDialog.h"

#include "model/GrpData.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/QtText.h"
#include "section/BarStrandCatalogues.h"
#include "section/NonlinearSectionDrawing.h"
#include "section/SteelShapeLists.h"
#include "section/ui/SectionDrawingPainter.h"
#include "section/SpinStep.h"
#include "section/ui/SectionEditors.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/Evaluate.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using E = TSectionEntry;
using P = TNLPanel;

constexpr int kFieldWidth = 90;
constexpr int kSpinMax = 1000; // the range of the count fields' up-downs

// The count fields with spin buttons.
bool HasSpin(E entry) {
    // An entry listed here gets up and down buttons. AddEntry asks once, while the panel is built,
    // and SpinClick then passes 0 and kSpinMax as the limits of a step.
    switch (entry) {
    case E::NumberReinfEdt:
    case E::NumberReinfXEdt:
    case E::NumberReinfYEdt:
    case E::NumberStrandEdt:
    case E::NumberStrandSideEdt:
    case E::NumberThrustEdt:
    case E::NumberTransEdt:
    case E::NumberTransXEdt:
    case E::NumberTransYEdt:
    case E::EIzzIndexEdt:
    case E::EIyyIndexEdt:
        return true;
    default:
        return false;
    }
}

// A grid cell's text is a number in the user's form.
bool IsFloat(const QString& text) {
    double value = 0;
    // The separator comes from the user's number format, so the same text can pass under one
    // setting and fail under another.
    return TryTextToFloat(FromQString(text), value, UserNumberFormat().DecimalSeparator);
}

// The buttons' faces: the kinds have no pictures of their own here.
constexpr std::array<const char*, 10> kKindFaces = {"Rect", "Round", "Cased", "Pres. O",
                                                    "Pres. []", "Pres. 8", "Pipe", "I, H",
                                                    "AISC", "EI"};

QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

QLabel* NewLabel(const char* name, const char* text) {
    auto* label = new QLabel(Latin1(text));
    label->setObjectName(Latin1(name));
    return label;
}

// A panel's grid, filled row by row.
struct TRows {
    // Both forms of Add append below what is there, because rowCount() is taken before the widget
    // goes in. Right after an Add the new row is rowCount() - 1, which AddEntry uses to put the
    // spin buttons beside their field.
    QGridLayout* Grid;
    // A lone widget spans columns 0 and 1, the label and the field; column 2 is left for spin
    // buttons.
    void Add(QWidget* widget) const { Grid->addWidget(widget, Grid->rowCount(), 0, 1, 2); }
    void Add(QWidget* label, QWidget* widget) const {
        // Read once: adding the label already raises rowCount(), and a second reading would put
        // the widget one row below its label.
        const int row = Grid->rowCount();
        Grid->addWidget(label, row, 0);
        Grid->addWidget(widget, row, 1);
    }
};

TRows RowsOf(QWidget& panel) {
    // The cast is unchecked, so the panel must already carry a QGridLayout. CreatePanel installs
    // one before it adds any row.
    return {static_cast<QGridLayout*>(panel.layout())};
}

} // namespace

TSectionDlg::TSectionDlg(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

void TSectionDlg::FormCreate() {
    setObjectName(QStringLiteral("SectionDlg"));
    // The window frees itself after an accepted close, so its pointer must not be used, or
    // deleted, from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Section"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    PaintBox1 = new TPaintBox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setFixedSize(361, 433);
    PaintBox1->SetOnPaint([this](QPainter& canvas) { PaintBox1Paint(canvas); });
    top->addWidget(PaintBox1, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(CreateKindButtons());
    right->addWidget(CreateItemArea(), 1);
    top->addLayout(right, 1);
    outer->addLayout(top);
    outer->addWidget(CreateFoot());
    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TSectionDlg::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TSectionDlg::FormDeactivate);
    // Has to come last. It dereferences controls made by CreateItemArea and finds others with
    // findChild, which sees them only once the layouts have put them under this window.
    ConnectControls();
}

// ---- The controls' events ----

QPushButton* TSectionDlg::Button(const char* name) const {
    // Searches the whole window by object name and gives null when nothing matches, so the name
    // here must be exactly the one the button was made with.
    return findChild<QPushButton*>(Latin1(name));
}

void TSectionDlg::ConnectControls() {
    // QComboBox sends activated when the user picks an item and not when code calls
    // setCurrentIndex, so ShowChoices can set the combos without starting these actions.
    auto onChoice = [this](QComboBox* combo, void (TNonlinearSection::*change)()) {
        connect(combo, &QComboBox::activated, this,
                [this, change] { Act([this, change] { (fSection.*change)(); }); });
    };
    onChoice(DiamReinfCombo, &TNonlinearSection::DiamReinfComboChange);
    onChoice(DiamTransCombo, &TNonlinearSection::DiamTransComboChange);
    onChoice(StrandTypeCombo, &TNonlinearSection::StrandTypeComboChange);
    onChoice(DiamStrandCombo, &TNonlinearSection::DiamStrandComboChange);
    // Picking a shape name runs the same section action as the rotate box, CheckBox7.
    onChoice(NameComboBox, &TNonlinearSection::CheckBox7Click);
    auto onClick = [this](QAbstractButton* box, const std::function<void()>& action) {
        // Like activated, clicked is not sent by setChecked, so showing stored choices does not
        // run their actions. The action is captured by value because the connection outlives this
        // call.
        connect(box, &QAbstractButton::clicked, this, [this, action] { Act(action); });
    };
    // This is the section's own AddBtnClick, not the dialog's: Act already reads the controls
    // before it and shows them after it, so the dialog's version would do that work twice.
    const auto update = [this] { fSection.AddBtnClick(); };
    for (QAbstractButton* box : std::initializer_list<QAbstractButton*>{
             ConfinedBtn, StrainHardBtn, MzBtn, MyBtn, FillCoreBtn, EquivEPBtn, SmoothBtn,
             fAutoBoxes[0], fAutoBoxes[1], fAutoBoxes[2], fAutoBoxes[3]})
        onClick(box, update);
    for (QAbstractButton* radio : fSpiralGroup->buttons())
        onClick(radio, update);
    onClick(SetLegsBtn, [this] { fSection.SetLegsBtnClick(); });
    onClick(HBtn, [this] { fSection.HBtnClick(); });
    onClick(CheckBox7, [this] { fSection.CheckBox7Click(); });
    onClick(ThrustZeroValueBtn, [this] {
        fSection.UpdateThrustValues();
        fSection.UpdateThrustGrid();
    });
    for (QAbstractButton* radio : fReinfLayout->buttons())
        onClick(radio, [this] { fSection.ReinfLayoutClick(); });
    for (QAbstractButton* radio : fStrandLayout->buttons())
        onClick(radio, [this] { fSection.UpdateStrandVals(true); });
    for (QAbstractButton* radio : fThrustMode->buttons())
        onClick(radio, [this] { fSection.ValuesCapacityBtnClick(); });
    // Runs the action of the mode radios again with the mode left as it is.
    onClick(Button("Button11"), [this] { fSection.ValuesCapacityBtnClick(); });
    for (QTableWidget* grid : {ReinfGrid, StrandGrid, ThrustGrid})
        connect(grid, &QTableWidget::cellChanged, this, [this, grid](int row, int col) {
            const QTableWidgetItem* item = grid->item(row, col);
            if (formactivated && item && !item->text().isEmpty() && IsFloat(item->text()))
                AddBtnClick();
        });
    connect(Button4, &QPushButton::clicked, this, &TSectionDlg::Button4Click);
    connect(Button7, &QPushButton::clicked, this, &TSectionDlg::Button7Click);
    connect(Button5, &QPushButton::clicked, this, &TSectionDlg::Button5Click);
    connect(Button("Button3"), &QPushButton::clicked, this, &TSectionDlg::Button3Click);
    connect(Button("Button8"), &QPushButton::clicked, this, &TSectionDlg::Button8Click);
    connect(Button("Button9"), &QPushButton::clicked, this, &TSectionDlg::Button9Click);
    connect(Button("Button10"), &QPushButton::clicked, this, &TSectionDlg::Button10Click);
}

void TSectionDlg::Button4Click() {
    Command([this] { fSection.ShowDiagrams(); });
}

void TSectionDlg::Button7Click() {
    Command([this] { fSection.ShowStressCurve(); });
}

void TSectionDlg::Button3Click() {
    Command([] {
        // The command may be unset; then nothing is run and the window is just shown again.
        if (const auto& command = UserEISetsCommand())
            command();
    });
}

void TSectionDlg::Button5Click() {
    if (sectionnumbercopy < 0)
        return;
    // CopySection changes the entries without touching the fields, so the remembered texts are
    // made null and ShowEntries rewrites every field when Command ends. The dialog's sectionname
    // follows the section's, because FormActivate assigns it back to fSection and would otherwise
    // bring the earlier name back.
    Command([this] {
        fSection.CopySection(sectionnumbercopy);
        sectionname = fSection.sectionname;
        setWindowTitle(ToQString(fSection.Caption()));
        fShownTexts.fill(QString());
    });
}

// The position and thrust tables: written, shown modally, taken back.
void TSectionDlg::EditTable(TGridTable& table, void (TNonlinearSection::*write)(TGridTable&) const,
                            const std::function<void()>& read) {
    // The order matters: the table is filled from the section, ShowModal lets the user edit it,
    // read takes the contents back, and AddBtnClick then updates the section from the new values.
    // An exception at any step skips the rest and is reported by Command.
    Command([&] {
        (fSection.*write)(table);
        table.ShowModal();
        read();
        fSection.AddBtnClick();
    });
}

void TSectionDlg::Button8Click() {
    TGridTable& table = *MainTables().BarAreaCoordsChart;
    EditTable(table, &TNonlinearSection::WriteBarPositionTable,
              [&] { fSection.ReadBarPositionTable(table); });
}

void TSectionDlg::Button9Click() {
    // Bars and strands share this one table, so its contents are valid only between the write and
    // the read of a single EditTable call.
    TGridTable& table = *MainTables().BarAreaCoordsChart;
    EditTable(table, &TNonlinearSection::WriteStrandPositionTable,
              [&] { fSection.ReadStrandPositionTable(table); });
}

void TSectionDlg::Button10Click() {
    TGridTable& table = *MainTables().ThrustChart;
    EditTable(table, &TNonlinearSection::WriteThrustTable,
              [&] { fSection.ReadThrustTable(table); });
}

// A command acts on what the controls show, and the window shows the result.
void TSectionDlg::Command(const std::function<void()>& action) {
    // Unlike Act, this does not ask for formactivated, only for a loaded section. If a field
    // refuses its text, the action is not run and the typed text stays for the user to correct.
    if (!fLoaded || !ReadControls())
        return;
    {
        // Control signals that test formactivated are ignored while the action runs, including
        // during any modal window it opens. The guard restores the earlier value when the block
        // ends, also after an exception.
        QScopedValueRollback<bool> quiet(formactivated, false);
        try {
            action();
        } catch (const Exception& error) {
            ShowError(error.Message());
        }
    }
    // Reached after a failed action too, so the controls show whatever state the section was left
    // in.
    ShowWindows();
}

// ---- The section file ----

void TSectionDlg::OpenBtnClick() {
    const QString name = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("Input Files (*.scn)"));
    if (name.isEmpty())
        return;
    // Runs through Command, so a field with unacceptable text stops the file from being read. The
    // null texts then make ShowEntries rewrite every field with the values from the file.
    Command([&] {
        fSection.ReadSectionFile(FromQString(name));
        fShownTexts.fill(QString());
        setWindowTitle(name);
    });
}

void TSectionDlg::SaveBtnClick() {
    // Before a section file is opened or saved the name is the section's own.
    if (!fSection.HasSectionFile())
        SaveAsBtnClick();
    else
        Command([this] { fSection.SaveFile(); });
}

void TSectionDlg::SaveAsBtnClick() {
    QFileDialog dialog(this, QStringLiteral("Save As"), ToQString(fSection.filename),
                       QStringLiteral("Input Files (*.scn)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this suffix when the user types a name without one, so beam becomes beam.scn.
    dialog.setDefaultSuffix(QStringLiteral("scn"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = dialog.selectedFiles().front();
    // The file name is changed inside the action, so it stays as it was if ReadControls refuses a
    // field. Command ends in ShowWindows, which sets Button4 by the section kind; disabling that
    // button therefore has to come after this call.
    Command([&] {
        fSection.filename = FromQString(name);
        fSection.SaveFile();
        setWindowTitle(name);
    });
    // "Show Diagrams" waits for the next kind chosen or the next activation.
    Button4->setEnabled(false);
}

QWidget* TSectionDlg::CreateKindButtons() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto& defs = SectionKindButtons();
    // The count must match both kKindFaces and the definitions from SectionKindButtons, as one
    // index serves all three. Six buttons go in a row: k = 7 lands in row 1, column 1.
    for (int k = 0; k < 10; ++k) {
        auto* button = new QToolButton;
        button->setObjectName(Latin1(defs[k].Name));
        button->setToolTip(Latin1(defs[k].Hint));
        button->setText(Latin1(kKindFaces[k]));
        button->setFixedSize(40, 40);
        button->setCheckable(true);
        grid->addWidget(button, k / 6, k % 6);
        fKindButtons[k] = button;
        // Kinds count from 1 in the section and from 0 here: the button at index 7, "I, H", sends
        // 8. ShowKindButtons makes the same shift when it marks the current kind.
        connect(button, &QToolButton::clicked, this, [this, k] { RectangleBtnClick(k + 1); });
    }
    ThrustBtn = new QToolButton;
    ThrustBtn->setObjectName(Latin1(ThrustButtonDef.Name));
    ThrustBtn->setToolTip(Latin1(ThrustButtonDef.Hint));
    ThrustBtn->setText(QStringLiteral("P"));
    ThrustBtn->setFixedSize(40, 40);
    ThrustBtn->setCheckable(true);
    // The kinds fill row 0 and columns 0 to 3 of row 1; column 5 puts the thrust button at the
    // right end with a gap before it.
    grid->addWidget(ThrustBtn, 1, 5);
    connect(ThrustBtn, &QToolButton::clicked, this, &TSectionDlg::ThrustBtnClick);
    return box;
}

QWidget* TSectionDlg::CreateItemArea() {
    auto* area = new QWidget;
    area->setObjectName(QStringLiteral("Panel2"));
    auto* columns = new QHBoxLayout(area);
    columns->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    Label21 = NewLabel("Label21", "");
    Label20 = NewLabel("Label20", "Section Items");
    SectionListBox = new QListWidget;
    SectionListBox->setObjectName(QStringLiteral("SectionListBox"));
    SectionListBox->setFixedWidth(170);
    // currentRowChanged is also sent when code moves the current row, hence the test of
    // formactivated: only a choice by the user may change the view.
    connect(SectionListBox, &QListWidget::currentRowChanged, this, [this](int row) {
        if (formactivated)
            SectionListBoxClick(row);
    });
    Button7 = NewDialogButton("Button7", QStringLiteral("Show Stress Curve"));
    SectionGrp = new QGroupBox(QStringLiteral("Emb. Steel Section"));
    SectionGrp->setObjectName(QStringLiteral("SectionGrp"));
    auto* steel = new QVBoxLayout(SectionGrp);
    fSteelGroup = new QButtonGroup(this);
    // The ids follow the caption order, None 0 to AISC 3, and are stored as they are in
    // Choices.SectionGrp. Reordering the captions would change the meaning of stored sections.
    int id = 0;
    for (const char* caption : {"None", "Pipe", "I,H", "AISC"}) {
        auto* radio = new QRadioButton(Latin1(caption));
        steel->addWidget(radio);
        fSteelGroup->addButton(radio, id++);
    }
    connect(fSteelGroup, &QButtonGroup::idClicked, this,
            [this] { Act([this] { fSection.AddBtnClick(); }); });
    FillCoreBtn = NewCheck("FillCoreBtn", "Fill core with Conc.");
    SmoothBtn = NewCheck("SmoothBtn", "Adjust Softening");
    EquivEPBtn = NewCheck("EquivEPBtn", "Compute Equivalent");
    for (QWidget* w : std::initializer_list<QWidget*>{Label21, Label20, SectionListBox, Button7,
                                                      SectionGrp, FillCoreBtn, SmoothBtn,
                                                      EquivEPBtn})
        left->addWidget(w);
    left->addWidget(NewLabel("Label93", "ElastoPlastic M-phi"));
    left->addWidget(NewLabel("Label94", "(CALTRANS)"));
    left->addStretch();
    columns->addLayout(left);
    fStack = new QVBoxLayout;
    // All panels are built up front and kept, although one at most is shown. ShowChoices,
    // ShowGrids and ReadChoices dereference controls from many of them whatever the section kind,
    // so a panel missing from SectionPanels would leave null pointers there.
    for (TNLPanel panel : SectionPanels()) {
        QWidget* widget = CreatePanel(panel);
        fPanels[panel] = widget;
        fStack->addWidget(widget);
        // ChangeWindow decides later which panel is visible.
        widget->hide();
    }
    fStack->addStretch();
    columns->addLayout(fStack, 1);
    return area;
}

QWidget* TSectionDlg::CreateFoot() {
    auto* foot = new QWidget;
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(0, 0, 0, 0);
    Button4 = NewDialogButton("Button4", QStringLiteral("Show Diagrams"));
    Button2 = NewDialogButton("Button2", QStringLiteral("Close Window"));
    connect(Button2, &QPushButton::clicked, this, &TSectionDlg::Button2Click);
    auto* copy = new QGroupBox(QStringLiteral("Copy Section"));
    auto* copyRow = new QHBoxLayout(copy);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setPlaceholderText(QStringLiteral("Select"));
    ComboBox1->setMinimumContentsLength(16);
    Button5 = NewDialogButton("Button5", QStringLiteral("Copy"));
    // Stays disabled until ComboBox1Change gets a real source; with no source chosen there is
    // nothing to copy.
    Button5->setEnabled(false);
    copyRow->addWidget(new QLabel(QStringLiteral("Source Section:")));
    copyRow->addWidget(ComboBox1, 1);
    copyRow->addWidget(Button5);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TSectionDlg::ComboBox1Change);
    row->addWidget(Button4);
    row->addWidget(Button2);
    // The section file's buttons are made hidden; no control shows them.
    for (auto [name, caption, handler] :
         {std::tuple{"OpenBtn", "Open File", &TSectionDlg::OpenBtnClick},
          std::tuple{"SaveBtn", "Save File", &TSectionDlg::SaveBtnClick},
          std::tuple{"SaveAsBtn", "Save As ..", &TSectionDlg::SaveAsBtnClick}}) {
        QPushButton* button = NewDialogButton(name, Latin1(caption));
        button->setVisible(false);
        connect(button, &QPushButton::clicked, this, handler);
        row->addWidget(button);
    }
    row->addWidget(copy, 1);
    return foot;
}

// ---- The panels ----

QCheckBox* TSectionDlg::NewCheck(const char* name, const char* caption) {
    auto* box = new QCheckBox(Latin1(caption));
    box->setObjectName(Latin1(name));
    return box;
}

QButtonGroup* TSectionDlg::NewRadioGroup(QWidget& panel, const char* name,
                                         std::initializer_list<const char*> captions) {
    // The dialog owns the group, while the radios belong to the line widget in the panel. Ids are
    // given in caption order from 0, so in the layout group {"Circ.", "Rect.", "Man."} the last
    // radio gets id 2 and the object name ReinfLayout2. ReadChoices stores these ids directly.
    auto* group = new QButtonGroup(this);
    group->setObjectName(Latin1(name));
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    int id = 0;
    for (const char* caption : captions) {
        auto* radio = new QRadioButton(Latin1(caption));
        radio->setObjectName(Latin1(name) + QString::number(id));
        group->addButton(radio, id++);
        row->addWidget(radio);
    }
    RowsOf(panel).Add(line);
    return group;
}

QComboBox* TSectionDlg::NewCombo(QWidget& panel, const char* name, const char* caption) {
    auto* combo = new QComboBox;
    combo->setObjectName(Latin1(name));
    // The "Label_" prefix is a convention that ChangeWindow relies on: it finds the label under
    // that name and enables or dims it together with the combo.
    RowsOf(panel).Add(NewLabel((std::string("Label_") + name).c_str(), caption), combo);
    return combo;
}

QTableWidget* TSectionDlg::NewGrid(const char* name, int columns) {
    auto* grid = new QTableWidget(0, columns);
    grid->setObjectName(Latin1(name));
    // Grids start read-only; ChangeWindow sets the triggers again for the bar, strand and thrust
    // grids.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->setMinimumHeight(120);
    return grid;
}

void TSectionDlg::AddEntry(QWidget& panel, TSectionEntry entry) {
    const TSectionEntryDef& def = SectionEntryDef(entry);
    auto* edit = new TDataEdit;
    // The object name comes from the definition because ChangeWindow finds the field by that name
    // when it applies the visible and enabled states.
    edit->setObjectName(Latin1(def.Name));
    edit->setFixedWidth(kFieldWidth);
    edit->SetCaption(Latin1(def.Caption));
    auto* label = new QLabel;
    edit->SetEditLabel(label);
    const TRows rows = RowsOf(panel);
    rows.Add(label, edit);
    // ShowEntries and ReadControls walk this array without testing for null, so each entry has to
    // be added by one of the panels.
    fEdits[static_cast<int>(entry)] = edit;
    // An accepted entry runs the field's own change action.
    connect(edit, &TDataEdit::EntryAccepted, this, [this, entry] {
        Act([this, entry] { fSection.EntryChanged(entry); });
    });
    if (!HasSpin(entry))
        return;
    auto* spin = new QWidget;
    // The name is the field's name plus "Spin", which is how ChangeWindow shows, hides and enables
    // the buttons along with the field.
    spin->setObjectName(Latin1(def.Name) + QStringLiteral("Spin"));
    auto* column = new QVBoxLayout(spin);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (bool up : {true, false}) {
        auto* button = new QToolButton;
        button->setObjectName(spin->objectName() + (up ? QStringLiteral("Up") : QStringLiteral("Down")));
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        button->setFixedSize(16, 10);
        column->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, entry, up] { SpinClick(entry, up); });
    }
    // The field has just been added, so rowCount() - 1 is its row. Adding another row before this
    // point would move the buttons away from it.
    rows.Grid->addWidget(spin, rows.Grid->rowCount() - 1, 2);
}

void TSectionDlg::SpinClick(TSectionEntry entry, bool up) {
    Act([this, entry, up] {
        // Act has read the fields before this runs, so a number typed but not yet accepted is the
        // one that gets stepped. The reference lets the step change the entry in place before
        // EntryChanged reacts to it.
        double& number = fSection.Entries[entry];
        number = SpinButtonStep(number, up, 0, kSpinMax);
        fSection.EntryChanged(entry);
    });
}

void TSectionDlg::Act(const std::function<void()>& action) {
    // Drops signals that arrive before loading or while another action is running, which keeps
    // actions from nesting.
    if (!fLoaded || !formactivated)
        return;
    // Set before the controls are read, because checking a field can itself raise signals; with
    // formactivated off, a nested Act returns at once.
    QScopedValueRollback<bool> quiet(formactivated, false);
    // On a refused entry the action is skipped and nothing is redrawn, so the user's text stays in
    // the field.
    if (!ReadControls())
        return;
    try {
        action();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
    // Also runs after an error, so the controls agree with the section even if the action stopped
    // halfway.
    ShowWindows();
}

QWidget* TSectionDlg::CreatePanel(TNLPanel panel) {
    auto* widget = new QWidget;
    widget->setObjectName(Latin1(SectionPanelName(panel)));
    // The layout is installed in the panel by its constructor, and RowsOf depends on it being
    // there before the first entry.
    new QGridLayout(widget);
    auto entries = [&](std::initializer_list<E> list) {
        for (E e : list)
            AddEntry(*widget, e);
    };
    switch (panel) {
    case P::PropRect:
        entries({E::WidthRectEdt, E::HeightRectEdt, E::StressfcRectEdt});
        break;
    case P::PropRound:
        entries({E::DiameterEdt, E::StressfcRoundEdt});
        break;
    case P::PropCircle:
        entries({E::DiameterCircleEdt, E::VoidDiameterCircleEdt, E::StressfcEdt});
        break;
    case P::PropSquare:
        entries({E::WidthSquareEdt, E::VoidDiameterSquareEdt, E::StressfcSquareEdt,
                 E::CornerChamferEdt});
        break;
    case P::PropOctogon:
        entries({E::WidthOctogonEdt, E::VoidDiameterOctogonEdt, E::StressfcOctogonEdt});
        break;
    case P::PropCasing:
        entries({E::DiameterCasingEdt, E::ThicknessCasingEdt, E::StressfyCasingEdt,
                 E::EsCasingEdt});
        break;
    case P::PropPipe:
        entries({E::DiameterPipeEdt, E::ThicknessPipeEdt, E::StressfyPipeEdt, E::EsPipeEdt});
        break;
    case P::Prop:
        entries({E::WidthEdt, E::HeightEdt, E::WebThickEdt, E::FlangeThickEdt, E::StressfysEdt,
                 E::EsEdt});
        HBtn = NewCheck("HBtn", "H section");
        RowsOf(*widget).Add(HBtn);
        break;
    default:
        AddPanelExtras(panel, *widget);
        break;
    }
    return widget;
}

void TSectionDlg::AddPanelExtras(TNLPanel panel, QWidget& widget) {
    const TRows rows = RowsOf(widget);
    auto entries = [&](std::initializer_list<E> list) {
        for (E e : list)
            AddEntry(widget, e);
    };
    switch (panel) {
    case P::AISC:
        TypeComboBox = NewCombo(widget, "TypeComboBox", "Section Type:");
        for (const std::string& name : SteelShapeTypeNames())
            TypeComboBox->addItem(ToQString(name));
        NameComboBox = NewCombo(widget, "NameComboBox", "Section Name:");
        // The names are refilled before Act, because Act reads the combos into Choices. Without
        // that, the index of a name in the old type's list would be stored against the new type;
        // after the refill it is -1, no name chosen.
        connect(TypeComboBox, &QComboBox::activated, this, [this] {
            ShowSteelShapeNames();
            Act([this] { fSection.TypeComboBoxChange(); });
        });
        entries({E::StressfyAISCEdt, E::EsAISCEdt});
        CheckBox7 = NewCheck("CheckBox7", "Rotate Shape");
        rows.Add(CheckBox7);
        rows.Add(new QLabel(QStringLiteral("Properties:")));
        PropertiesGrid = NewGrid("PropertiesGrid", 2);
        rows.Add(PropertiesGrid);
        break;
    case P::Reinf: {
        DiamReinfCombo = NewCombo(widget, "DiamReinfCombo", "Bar Size");
        // Items are added in catalogue order, so the combo index is the bar size index kept in
        // Choices.DiamReinfCombo.
        for (int i = 0; i < BarSizeCount; ++i)
            DiamReinfCombo->addItem(ToQString(BarComboName(i)));
        entries({E::AreaReinfEdt, E::StressfyReinfEdt, E::EsReinfEdt, E::NumberReinfXEdt,
                 E::NumberReinfEdt, E::NumberReinfYEdt});
        rows.Add(new QLabel(QStringLiteral("Layout:")));
        fReinfLayout = NewRadioGroup(widget, "ReinfLayout", {"Circ.", "Rect.", "Man."});
        entries({E::CoverReinfEdt});
        Label89 = NewLabel("Label89", "Percentage of Steel = ");
        rows.Add(Label89);
        ReinfGrid = NewGrid("ReinfGrid", 3);
        rows.Add(ReinfGrid);
        rows.Add(NewDialogButton("Button8", QStringLiteral("Edit Bar Positions")));
        break;
    }
    case P::Confined: {
        ConfinedBtn = NewCheck("ConfinedBtn", "Confined Section");
        rows.Add(ConfinedBtn);
        fSpiralGroup = new QButtonGroup(this);
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* spiral = new QRadioButton(QStringLiteral("Spiral"));
        spiral->setObjectName(QStringLiteral("SpiralBtn"));
        auto* hoop = new QRadioButton(QStringLiteral("Hoop"));
        hoop->setObjectName(QStringLiteral("HoopBtn"));
        // The ids matter: ReadChoices takes id 1 as HoopBtn, and ShowChoices checks 1 or 0 from
        // it.
        fSpiralGroup->addButton(spiral, 0);
        fSpiralGroup->addButton(hoop, 1);
        row->addWidget(spiral);
        row->addWidget(hoop);
        rows.Add(line);
        DiamTransCombo = NewCombo(widget, "DiamTransCombo", "Bar Size");
        for (int i = 0; i < BarSizeCount; ++i)
            DiamTransCombo->addItem(ToQString(BarComboName(i)));
        entries({E::AreaTransEdt, E::NumberTransEdt});
        SetLegsBtn = NewCheck("SetLegsBtn", "Set Legs from Long. Reinf.");
        rows.Add(SetLegsBtn);
        entries({E::NumberTransXEdt, E::NumberTransYEdt, E::SpacingTransEdt,
                 E::StressfysTransEdt});
        StrainHardBtn = NewCheck("StrainHardBtn", "Use Strain Hardening Model");
        rows.Add(StrainHardBtn);
        rows.Add(NewLabel("Label_StrainHardNote", "(For Longitudinal Reinforcement)"));
        entries({E::fufyEdt, E::EshEdt, E::EsuEdt});
        break;
    }
    case P::Strand:
        StrandTypeCombo = NewCombo(widget, "StrandTypeCombo", "Strand Type");
        for (int t = 0; t < StrandTypeCount; ++t)
            StrandTypeCombo->addItem(ToQString(StrandTypeName(t)));
        entries({E::StressfuStrandEdt});
        // Left empty here, since the sizes depend on the strand type; ShowChoices fills it.
        DiamStrandCombo = NewCombo(widget, "DiamStrandCombo", "Bar Size");
        entries({E::AreaStrandEdt, E::EsStrandEdt, E::NumberStrandEdt, E::NumberStrandSideEdt});
        rows.Add(new QLabel(QStringLiteral("Layout:")));
        fStrandLayout = NewRadioGroup(widget, "StrandLayout", {"Circ.", "Sqr.", "Man."});
        entries({E::CoverStrandEdt, E::InitForceEdt, E::FracLossEdt});
        Label91 = NewLabel("Label91", "");
        rows.Add(Label91);
        StrandGrid = NewGrid("StrandGrid", 3);
        rows.Add(StrandGrid);
        rows.Add(NewDialogButton("Button9", QStringLiteral("Edit Strand Positions")));
        break;
    case P::Add: {
        // Pairs each entry with its index in fAutoBoxes. The rows are laid out in another order
        // than the indices: the perimeter box comes first but is index 3, named CheckBox4, and the
        // area box is index 0, named CheckBox1. ShowChoices and ReadChoices use the same indices.
        const std::array<std::pair<E, int>, 4> autos = {{{E::EqPerimEdt, 3},
                                                         {E::EqAreaEdt, 0},
                                                         {E::GJEdt, 1},
                                                         {E::YoungEdt, 2}}};
        entries({E::EqDiamEdt});
        for (const auto& [entry, box] : autos) {
            const std::string name = "CheckBox" + std::to_string(box + 1);
            fAutoBoxes[box] = NewCheck(name.c_str(), "Auto");
            rows.Add(fAutoBoxes[box]);
            entries({entry});
        }
        rows.Add(new QLabel(QStringLiteral("Design Param. (Use for LRFD)")));
        entries({E::BendingMoment, E::BendingMomentyy, E::ShearCapacity, E::ShearCapacityz});
        break;
    }
    case P::MC:
        entries({E::EIzzIndexEdt, E::IzzEdt, E::EIyyIndexEdt, E::IyyEdt});
        rows.Add(NewDialogButton("Button3", QStringLiteral("User Defined EI Sets")));
        break;
    case P::Thrust:
        entries({E::NumberThrustEdt});
        fThrustMode = NewRadioGroup(widget, "ThrustMode",
                                    {"Set values based on Capacity", "Set values from max and min",
                                     "Enter values manually"});
        entries({E::CompressionEdt, E::TensionEdt});
        ThrustZeroValueBtn = NewCheck("ThrustZeroValueBtn", "Include 0 value");
        rows.Add(ThrustZeroValueBtn);
        ThrustGrid = NewGrid("ThrustGrid", 2);
        rows.Add(ThrustGrid);
        rows.Add(NewDialogButton("Button10", QStringLiteral("Edit Thrust Forces")));
        rows.Add(NewDialogButton("Button11", QStringLiteral("Update Values")));
        break;
    case P::Analysis:
        MzBtn = NewCheck("MzBtn", "Run");
        MyBtn = NewCheck("MyBtn", "Run");
        rows.Add(new QLabel(QStringLiteral("- Moment about Z axis")), MzBtn);
        rows.Add(new QLabel(QStringLiteral("- Moment about Y axis")), MyBtn);
        break;
    default:
        break;
    }
}

// ---- Activation ----

void TSectionDlg::FormActivate() {
    // Both flags are cleared first. If PrepareActivation throws, the function returns with fLoaded
    // off: the actions then do nothing, nothing is stored, and the window can still be closed.
    formactivated = false;
    fLoaded = false;
    fSection.sectionnumber = sectionnumber;
    fSection.sectionname = sectionname;
    setWindowTitle(ToQString(fSection.Caption()));
    try {
        fSection.PrepareActivation();
    } catch (const Exception& error) {
        ShowError(error.Message());
        return;
    }
    fLoaded = true;
    SetEntryUnits();
    {
        // Signals are blocked while the list is rebuilt, so a passing current item is not taken
        // for a choice. ComboBox1Change(-1) is called by hand afterwards to clear the copy source
        // and disable Button5.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        for (const TSectionCopySource& source : fSection.CopySources)
            ComboBox1->addItem(ToQString(source.Text), source.Number);
        ComboBox1->setCurrentIndex(-1);
    }
    ComboBox1Change(-1);
    // Null texts mark the fields as not yet shown, so ShowWindows writes each one even if its
    // value equals the one shown for the previous load.
    fShownTexts.fill(QString());
    fSection.ShowLoadedSection();
    ShowWindows();
    // From here on user actions count. AddBtnClick switches the flag off for its own run and its
    // guard puts it back to true.
    formactivated = true;
    AddBtnClick();
}

// Every numeric field's label in the model's units; forces in kips where the
// model shows them so.
void TSectionDlg::SetEntryUnits() {
    const bool kips = fSection.KipsLoad();
    // SetUnits receives 2 for a model in SI units and 1 otherwise; the kips choice affects only
    // which units string is used.
    const int units = fSection.SIModel() ? 2 : 1;
    for (const TSectionEntryDef& def : SectionEntries()) {
        TDataEdit* edit = Field(def.Entry);
        edit->SetUnitsString(Latin1(kips ? def.KipsUnitsString : def.UnitsString));
        edit->SetUnits(units);
    }
}

// ---- Showing the working copy ----

void TSectionDlg::ShowWindows() {
    // Filling the controls must not look like typing. The guard restores the caller's value, so it
    // also works when called from Act, where the flag is already off.
    QScopedValueRollback<bool> quiet(formactivated, false);
    ShowEntries();
    ShowChoices();
    ShowGrids();
    ShowSectionItems();
    ShowKindButtons();
    // Comes after the fields, lists and buttons because its states are the last word on what is
    // visible and enabled; they override what the steps above set for the same control.
    ChangeWindow();
    RepaintDrawing();
}

void TSectionDlg::ShowEntries() {
    for (const TSectionEntryDef& def : SectionEntries()) {
        const int i = static_cast<int>(def.Entry);
        const double value = fSection.Entries[def.Entry];
        // A field is left alone when value and text are both as last shown, which keeps the user's
        // way of writing. If 12.50 was read as 12.5 and the section keeps 12.5, the text stays; if
        // the section changes it to 13, the field is rewritten. The null test is separate because
        // Qt treats a null and an empty string as equal, and a blank field could otherwise be
        // skipped.
        if (!fShownTexts[i].isNull() && value == fShownValues[i] &&
            fEdits[i]->text() == fShownTexts[i])
            continue;
        fEdits[i]->SetNumber(value);
        fShownValues[i] = value;
        // Taken from the field rather than from the value, so later comparisons use the text
        // exactly as the field formats it.
        fShownTexts[i] = fEdits[i]->text();
    }
}

void TSectionDlg::ShowChoices() {
    const TSectionChoices& c = fSection.Choices;
    // The blockers live to the end of the function, so the combos send no signals while they are
    // refilled and set.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QObject* o : std::initializer_list<QObject*>{DiamReinfCombo, DiamTransCombo,
                                                      StrandTypeCombo, DiamStrandCombo,
                                                      TypeComboBox, NameComboBox})
        blockers.push_back(std::make_unique<QSignalBlocker>(o));
    DiamReinfCombo->setCurrentIndex(c.DiamReinfCombo);
    DiamTransCombo->setCurrentIndex(c.DiamTransCombo);
    StrandTypeCombo->setCurrentIndex(c.StrandTypeCombo);
    // The sizes belong to the strand type, so the list is rebuilt for the type in Choices before
    // its index is set.
    DiamStrandCombo->clear();
    for (const std::string& name : StrandSizeNames(c.StrandTypeCombo))
        DiamStrandCombo->addItem(ToQString(name));
    DiamStrandCombo->setCurrentIndex(c.DiamStrandCombo);
    // The name list is refilled only when the type differs or the list is empty, as on first
    // showing. Its index is set afterwards because the refill resets it to -1.
    if (TypeComboBox->currentIndex() != c.TypeComboBox || NameComboBox->count() == 0) {
        TypeComboBox->setCurrentIndex(c.TypeComboBox);
        ShowSteelShapeNames();
    }
    NameComboBox->setCurrentIndex(c.NameComboBox);
    // With index -1 the combo shows this text, so the section's shape name remains visible even
    // when no list item is chosen.
    NameComboBox->setPlaceholderText(ToQString(fSection.AISCname));
    auto check = [](QButtonGroup* group, int id) {
        // An id without a button, such as -1, leaves the group's current choice unchanged.
        if (QAbstractButton* button = group->button(id))
            button->setChecked(true);
    };
    check(fReinfLayout, c.ReinfLayout);
    check(fStrandLayout, c.StrandLayout);
    check(fThrustMode, c.ThrustMode);
    check(fSpiralGroup, c.HoopBtn ? 1 : 0);
    check(fSteelGroup, c.SectionGrp);
    const std::array<std::pair<QCheckBox*, bool>, 12> boxes = {{
        {SmoothBtn, c.SmoothBtn},
        {EquivEPBtn, c.EquivEPBtn},
        {FillCoreBtn, c.FillCoreBtn},
        {HBtn, c.HBtn},
        {ConfinedBtn, c.ConfinedBtn},
        {SetLegsBtn, c.SetLegsBtn},
        {StrainHardBtn, c.StrainHardBtn},
        {CheckBox7, c.CheckBox7},
        {ThrustZeroValueBtn, c.ThrustZeroValueBtn},
        {MzBtn, c.MzBtn},
        {MyBtn, c.MyBtn},
        {fAutoBoxes[0], fSection.AutoBoxes.Area},
    }};
    for (const auto& [box, checked] : boxes) {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    fAutoBoxes[1]->setChecked(fSection.AutoBoxes.GJ);
    fAutoBoxes[2]->setChecked(fSection.AutoBoxes.E);
    fAutoBoxes[3]->setChecked(fSection.AutoBoxes.Perimeter);
    Label89->setText(ToQString(fSection.SteelPercentageText));
    Label91->setText(ToQString(fSection.ForceAfterLosses));
}

void TSectionDlg::ShowSteelShapeNames() {
    // Nested inside ShowChoices this is harmless: a QSignalBlocker puts back the state it found,
    // so the combo stays blocked until the outer one ends.
    const QSignalBlocker blocker(NameComboBox);
    NameComboBox->clear();
    for (const std::string& name :
         SteelShapeNames(fSection.AISCDatabase, TypeComboBox->currentIndex()))
        NameComboBox->addItem(ToQString(name));
    NameComboBox->setCurrentIndex(-1);
}

void TSectionDlg::ShowGrid(QTableWidget& grid, const TTextGrid& text) {
    const QSignalBlocker blocker(&grid);
    grid.setColumnCount(text.ColCount());
    // Row 0 of the text grid holds the headings, so a grid of 5 text rows shows 4 table rows, and
    // text row r goes to table row r - 1. Cell takes the column first, while setItem takes the row
    // first.
    grid.setRowCount(text.RowCount() - 1);
    QStringList headings;
    for (int col = 0; col < text.ColCount(); ++col)
        headings << ToQString(text.Cell(col, 0));
    grid.setHorizontalHeaderLabels(headings);
    for (int row = 1; row < text.RowCount(); ++row)
        for (int col = 0; col < text.ColCount(); ++col)
            grid.setItem(row - 1, col, new QTableWidgetItem(ToQString(text.Cell(col, row))));
}

void TSectionDlg::ShowGrids() {
    ShowGrid(*ReinfGrid, fSection.ReinfGrid);
    ShowGrid(*StrandGrid, fSection.StrandGrid);
    ShowGrid(*ThrustGrid, fSection.ThrustGrid);
    const auto& rows = fSection.PropertiesGrid;
    // The first row is the heading here too, so the property list must have at least that one row:
    // rows[0] is read without a test.
    PropertiesGrid->setRowCount(static_cast<int>(rows.size()) - 1);
    PropertiesGrid->setHorizontalHeaderLabels(
        {ToQString(rows[0][0]), ToQString(rows[0][1])});
    for (int row = 1; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < 2; ++col)
            PropertiesGrid->setItem(row - 1, col, new QTableWidgetItem(ToQString(rows[row][col])));
}

void TSectionDlg::ShowSectionItems() {
    // Clearing the list and setting the row would otherwise send currentRowChanged.
    const QSignalBlocker blocker(SectionListBox);
    Label21->setText(ToQString(fSection.Title));
    SectionListBox->clear();
    for (const std::string& item : fSection.SectionItems)
        SectionListBox->addItem(ToQString(item));
    // iview counts from 1 and list rows from 0; an iview of 0 gives row -1, which selects nothing.
    SectionListBox->setCurrentRow(fSection.iview - 1);
}

void TSectionDlg::ShowKindButtons() {
    // The buttons are checkable and toggle themselves on a click, so their state is set afresh
    // from the section. While ishow is 2 the thrust button is marked and no kind is, although
    // isection still holds the kind.
    for (int k = 0; k < 10; ++k)
        fKindButtons[k]->setChecked(fSection.ishow != 2 && fSection.isection == k + 1);
    ThrustBtn->setChecked(fSection.ishow == 2);
    // With user-defined EI the diagrams and the thrust button are switched off.
    const bool computed = fSection.isection != nkUserEI;
    Button4->setEnabled(computed);
    ThrustBtn->setEnabled(computed);
}

void TSectionDlg::ChangeWindow() {
    // The view names one panel and a list of controls with their states. Controls are found by
    // object name, and a name that matches nothing is skipped, so renaming a control silently
    // detaches it from its state.
    const TSectionView view = SectionView(fSection);
    for (const auto& [panel, widget] : fPanels)
        widget->setVisible(panel == view.Panel);
    for (const auto& [name, state] : view.Controls) {
        QWidget* widget = findChild<QWidget*>(ToQString(name));
        if (!widget)
            continue;
        widget->setVisible(state.Visible);
        widget->setEnabled(state.Enabled);
        // The edit's label follows only its visibility here; whether it is dimmed is not touched.
        if (auto* edit = qobject_cast<TDataEdit*>(widget); edit && edit->EditLabel())
            edit->EditLabel()->setVisible(state.Visible);
        if (QWidget* label = findChild<QWidget*>(ToQString("Label_" + name)))
            label->setEnabled(state.Enabled);
        if (QWidget* spin = findChild<QWidget*>(ToQString(name + "Spin"))) {
            spin->setVisible(state.Visible);
            spin->setEnabled(state.Enabled);
        }
    }
    // The captions depend on the section's current choices, so they are set on every change of the
    // view.
    Field(E::CompressionEdt)->SetCaption(Latin1(fSection.ThrustLimitCaption(true)));
    Field(E::TensionEdt)->SetCaption(Latin1(fSection.ThrustLimitCaption(false)));
    const bool manualBars = fSection.Choices.ReinfLayout == blManual;
    ReinfGrid->setEditTriggers(manualBars ? QAbstractItemView::AllEditTriggers
                                          : QAbstractItemView::NoEditTriggers);
    StrandGrid->setEditTriggers(fSection.Choices.StrandLayout == blManual
                                    ? QAbstractItemView::AllEditTriggers
                                    : QAbstractItemView::NoEditTriggers);
    ThrustGrid->setEditTriggers(fSection.Choices.ThrustMode == tmManual
                                    ? QAbstractItemView::AllEditTriggers
                                    : QAbstractItemView::NoEditTriggers);
    // The thrust limits' labels are always dimmed.
    for (E e : {E::CompressionEdt, E::TensionEdt})
        if (QLabel* label = Field(e)->EditLabel())
            label->setEnabled(false);
}

// ---- Reading the controls back ----

bool TSectionDlg::ReadControls() {
    // Values are gathered here first and written to fSection only after all fields have passed. A
    // bad third field therefore leaves the first two out of the section as well, rather than half
    // an edit in it.
    std::array<double, kSectionEntryCount> values{};
    std::array<bool, kSectionEntryCount> typed{};
    for (int i = 0; i < kSectionEntryCount; ++i) {
        TDataEdit* edit = fEdits[i];
        // A field the user has not touched is not read back. Its entry keeps its full precision
        // instead of being replaced by the possibly rounded number on display.
        if (edit->text() == fShownTexts[i])
            continue;
        // The field reports a bad entry itself and keeps the focus.
        if (!edit->CloseQuery())
            return false;
        try {
            values[i] = edit->Number();
        } catch (const EAssignError& error) {
            ShowError(error.Message());
            edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
        typed[i] = true;
    }
    for (const TSectionEntryDef& def : SectionEntries()) {
        const int i = static_cast<int>(def.Entry);
        if (!typed[i])
            continue;
        fSection.Entries[def.Entry] = values[i];
        // The accepted value and text become the last shown ones, so ShowEntries leaves the field
        // alone unless the section then changes the value.
        fShownValues[i] = values[i];
        fShownTexts[i] = fEdits[i]->text();
    }
    ReadChoices();
    return true;
}

void TSectionDlg::ReadChoices() {
    TSectionChoices& c = fSection.Choices;
    c.DiamReinfCombo = DiamReinfCombo->currentIndex();
    c.DiamTransCombo = DiamTransCombo->currentIndex();
    c.StrandTypeCombo = StrandTypeCombo->currentIndex();
    c.DiamStrandCombo = DiamStrandCombo->currentIndex();
    c.TypeComboBox = TypeComboBox->currentIndex();
    c.NameComboBox = NameComboBox->currentIndex();
    // checkedId is -1 while no radio is checked; max turns that into 0, the first choice, so a
    // negative number never reaches these group choices.
    c.ReinfLayout = std::max(fReinfLayout->checkedId(), 0);
    c.StrandLayout = std::max(fStrandLayout->checkedId(), 0);
    c.ThrustMode = std::max(fThrustMode->checkedId(), 0);
    c.HoopBtn = fSpiralGroup->checkedId() == 1;
    c.SectionGrp = std::max(fSteelGroup->checkedId(), 0);
    c.SmoothBtn = SmoothBtn->isChecked();
    c.EquivEPBtn = EquivEPBtn->isChecked();
    c.FillCoreBtn = FillCoreBtn->isChecked();
    c.HBtn = HBtn->isChecked();
    c.ConfinedBtn = ConfinedBtn->isChecked();
    c.SetLegsBtn = SetLegsBtn->isChecked();
    c.StrainHardBtn = StrainHardBtn->isChecked();
    c.CheckBox7 = CheckBox7->isChecked();
    c.ThrustZeroValueBtn = ThrustZeroValueBtn->isChecked();
    c.MzBtn = MzBtn->isChecked();
    c.MyBtn = MyBtn->isChecked();
    // The indices must match those in AddPanelExtras and ShowChoices: 0 area, 1 GJ, 2 E, 3
    // perimeter.
    fSection.AutoBoxes.Area = fAutoBoxes[0]->isChecked();
    fSection.AutoBoxes.GJ = fAutoBoxes[1]->isChecked();
    fSection.AutoBoxes.E = fAutoBoxes[2]->isChecked();
    fSection.AutoBoxes.Perimeter = fAutoBoxes[3]->isChecked();
}

// ---- The user's actions ----

bool TSectionDlg::AddBtnClick() {
    // True here means that nothing stands in the way: a window whose section failed to load can
    // still be closed, and StoreSection skips it by the same flag.
    if (!fLoaded)
        return true;
    QScopedValueRollback<bool> quiet(formactivated, false);
    // False is returned only for a refused field; FormDeactivate and closeEvent then hold back the
    // storing. An error from the section's own update is shown below but still gives true.
    if (!ReadControls())
        return false;
    try {
        fSection.AddBtnClick();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
    // A lighter refresh than ShowWindows: the grids, item list, kind buttons and panel are left as
    // they are. SmoothBtn is therefore enabled or disabled by hand, as ChangeWindow does not run.
    ShowEntries();
    ShowChoices();
    SmoothBtn->setEnabled(fSection.Choices.SmoothBtnEnabled);
    RepaintDrawing();
    return true;
}

void TSectionDlg::RectangleBtnClick(int kind) {
    if (!fLoaded || !ReadControls()) {
        // The click has already toggled the button, so a refused change must put the marks back to
        // the section's actual kind.
        ShowKindButtons();
        return;
    }
    try {
        fSection.KindButtonClick(kind);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
    // Shown after an error too; that also corrects the button the click toggled.
    ShowWindows();
}

void TSectionDlg::ThrustBtnClick() {
    if (!fLoaded || !ReadControls()) {
        // As with the kinds, the button toggled itself on the click and is set back when the
        // change cannot go ahead.
        ShowKindButtons();
        return;
    }
    try {
        fSection.ThrustBtnClick();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
    ShowWindows();
}

void TSectionDlg::SectionListBoxClick(int row) {
    // Rows count from 0 and iview from 1. Only the view changes, so the controls are not read and
    // typed text stays in its field.
    fSection.iview = row + 1;
    ChangeWindow();
}

void TSectionDlg::ComboBox1Change(int index) {
    const bool chosen = index >= 0;
    Button5->setEnabled(chosen);
    // The number kept as item data identifies the section, since the position in the list need not
    // equal it. -1 stands for no source, which Button5Click tests.
    sectionnumbercopy = chosen ? ComboBox1->itemData(index).toInt() : -1;
}

// ---- Storing and closing ----

void TSectionDlg::StoreSection() {
    // Without a loaded section the working copy does not represent the row and must not overwrite
    // it.
    if (!fLoaded)
        return;
    fSection.CheckChanged(sectionnumber);
    fSection.AssignSectionValues(sectionnumber);
}

void TSectionDlg::FormDeactivate() {
    // If a field refuses its text, nothing is stored and the row keeps its earlier values.
    if (AddBtnClick())
        StoreSection();
}

void TSectionDlg::Button2Click() {
    close();
}

void TSectionDlg::closeEvent(QCloseEvent* event) {
    // The focused field is asked first, then AddBtnClick checks the changed fields and updates the
    // section. Either refusal keeps the window open with nothing stored.
    if (!fActivation->FocusedFieldAccepts() || !AddBtnClick()) {
        event->ignore();
        return;
    }
    StoreSection();
    // Cleared after storing, so a deactivation that follows as the window goes away finds nothing
    // loaded and does not store a second time.
    fLoaded = false;
    event->accept();
    emit Closed();
}

void TSectionDlg::reject() {
    // QDialog's own reject would hide the window without a close event; going through close()
    // makes Escape pass the same checks and storing as the title bar.
    close();
}

// ---- The drawing ----

void TSectionDlg::RepaintDrawing() {
    // update() only schedules a paint event, and Qt merges several requests, so calling this after
    // every change is cheap.
    PaintBox1->update();
}

void TSectionDlg::PaintBox1Paint(QPainter& canvas) {
    canvas.save();
    canvas.fillRect(PaintBox1->rect(), palette().color(QPalette::Button));
    const TNonlinearDrawing drawing =
        DrawNonlinearSection(fSection, PaintBox1->width(), PaintBox1->height());
    // Painting also writes the two coordinates from the drawing back into the section, so they
    // belong to the last drawing made, at the box's size.
    fSection.xxc = drawing.xxc;
    fSection.yyc = drawing.yyc;
    PaintSectionDrawing(canvas, drawing.Drawing);
    canvas.restore();
}

void RegisterNonlinearSectionDialog() {
    RegisterNonlinearSectionEditor(
        [](QWidget* owner, int sectionnumber, const std::string& sectionname) -> QDialog* {
            // The owner becomes the Qt parent, while WA_DeleteOnClose normally frees the editor
            // earlier, on closing. Number and name must be set before the window is shown, because
            // FormActivate reads them on activation.
            auto* editor = new TSectionDlg(owner);
            editor->sectionnumber = sectionnumber;
            editor->sectionname = sectionname;
            return editor;
        });
}
