/*
 * Edits one load case: its own settings (cyclic loading, cycles, printing) pass through fEditor,
 * while each kind of load has a group whose button opens a separate editor. FormActivate loads the
 * case casenumber and repaints the whole dialog; FormDeactivate reads the numeric fields and
 * commits. Every editor opened from here runs inside WithSubDialog, between such a commit and a
 * new load. FLEXCAP decides which groups are visible, and the rules of fEditor decide which are
 * enabled. casenumber and casename must be set before the dialog is shown, as EditLoadCase does.
 */
#include "loading/ui/LoadDialog.h"

#include "loading/CapLoadRecord.h"
#include "loading/ui/CaseLoadEditors.h"
#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/CyclicLoadingBox.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/PrintChoicesBox.h"
#include "loads/ui/PileLoadsDialog.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Misc.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Edge of a marker in pixels, and also the room kept free in button groups that have no marker.
constexpr int kIndicatorSize = 16;

// Which cap the group belongs to.
enum class TCapKind { Any, Rigid, Flexible };

// A group of one edit button: its caption, the button, the count column of
// its marker (-1 none) and the cap it is shown for.
struct TButtonGroup {
    const char* Caption;
    // Null for the groups that hold no edit button of their own: loading type, printing and
    // copying.
    const char* Button;
    const char* ButtonCaption;
    int IndicatorColumn;
    TCapKind Cap;
};

using G = TDlgLoad;

// The table is indexed by the enum value, so its rows must stand in the order of TGroup. Both
// objects are static, so the reference returned stays valid for callers that keep it.
const TButtonGroup& ButtonGroup(TDlgLoad::TGroup group) {
    static const TButtonGroup none{nullptr, nullptr, nullptr, -1, TCapKind::Any};
    static const TButtonGroup groups[] = {
        {"Concentrated Loads at Pile Cap", "EditCLCapButton", "Edit Conc. Loads at Pile Cap",
         CaseCol::ConcLoadNumber, TCapKind::Any},
        {"Displacements/Loads at Pile Cap", "EditDFButton", "Edit Displacements/Loads", -1,
         TCapKind::Rigid},
        {"Displacements at Nodes", "EditDispNodeButton", "Edit Displacements at Nodes",
         CaseCol::NodalDispNumber, TCapKind::Flexible},
        {"Concentrated Loads at Nodes", "EditCLButton", "Edit Concentrated Loads at Nodes",
         CaseCol::NodalLoadNumber, TCapKind::Flexible},
        {"Distributed Loads on Plates", "EditPLButton", "Edit Distributed Loads on Plates",
         CaseCol::PlateLoadNumber, TCapKind::Flexible},
        {"Distributed Loads on Beams", "EditBLButton", "Edit Distributed Loads on Beams",
         CaseCol::BeamLoadNumber, TCapKind::Flexible},
        {"Concentrated Loads on Beams", "EditCBButton", "Edit Concent. Loads on Beams",
         CaseCol::BeamConcLoadNumber, TCapKind::Flexible},
        {"Type of Loading", nullptr, nullptr, -1, TCapKind::Any},
        {"Distributed Lateral Loads on Piles", "EditDLButton", "Edit Distributed Lateral Loads",
         CaseCol::DistLoadNumber, TCapKind::Any},
        {"Soil Movement", "EditSMButton", "Edit Soil Movement Data", CaseCol::SoilMoveNumber,
         TCapKind::Any},
        {"Incremental Pushover Analysis Options", "EditPushOverButton",
         "Edit Incremental/Pushover Options", CaseCol::PushOverNumber, TCapKind::Rigid},
        {"Foundation Stiffness Options", "EditFoundStiffButton",
         "Edit Foundation Stiffness Options", CaseCol::FoundStiffNumber, TCapKind::Rigid},
        {"Analysis Options", "EditOptionsButton", "Edit Analysis Options", -1, TCapKind::Any},
        {"Print Results Options", nullptr, nullptr, -1, TCapKind::Any},
        {"Copy Load Case", nullptr, nullptr, -1, TCapKind::Any},
    };
    // Stops the build when a group is added to the enum without a row here. It compares only the
    // counts, so two swapped rows would go unnoticed.
    static_assert(std::size(groups) == G::GroupCount);
    // GroupCount or anything above it gives the empty entry, with null texts and no marker,
    // instead of reading past the table.
    return group < G::GroupCount ? groups[group] : none;
}

// The load type of the flexible cap's loads editor for each of its groups.
int PlateLoadType(TDlgLoad::TGroup group) {
    // Four groups share one editor and differ only in this number: the button for distributed
    // loads on beams opens it with 4. EditGroup calls this for those four alone, so the default
    // stands for PlateLoads.
    switch (group) {
    case G::ConcLoadsAtNodes:
        return 2;
    case G::BeamLoads:
        return 4;
    case G::BeamConcLoads:
        return 6;
    default:
        return 0; // distributed loads on plates
    }
}

// Starts hidden, because whether the case has such data is known only after FormActivate has
// loaded it; ShowIndicators then decides.
QLabel* NewIndicator(const QStyle& style) {
    auto* picture = new QLabel;
    picture->setPixmap(
        style.standardIcon(QStyle::SP_DialogApplyButton).pixmap(kIndicatorSize, kIndicatorSize));
    picture->setFixedSize(kIndicatorSize, kIndicatorSize);
    picture->hide();
    return picture;
}

QPushButton* NewButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    // Without this, Enter in the cycles or increment field could click a button and open an
    // editor.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Creates all the groups first and places them afterwards: the column lambda reads fGroups, so a
// group that is placed but not yet created would be a bad pointer. No load case is read here.
TDlgLoad::TDlgLoad(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window, QWidget* parent)
    : QDialog(parent), fTables(Tables), fModel(Model), fWindow(Window),
      fEditor(*Tables.LoadCases, Model) {
    setObjectName(QStringLiteral("DlgLoad"));
    // These groups consist of just a button and perhaps a marker, so the table describes them
    // fully. The other four hold further widgets and have their own methods.
    for (TGroup group :
         {ConcLoadsAtCap, DispAtNodes, ConcLoadsAtNodes, PlateLoads, BeamLoads, BeamConcLoads,
          DistLoads, SoilMovement, PushOver, FoundStiff, AnalysisOptions})
        CreateButtonGroup(group);
    CreateDispLoadsGroup();
    CreateTypeGroup();
    CreatePrintGroup();
    CreateCopyGroup();

    auto column = [this](std::initializer_list<TGroup> groups) {
        auto* layout = new QVBoxLayout;
        for (TGroup group : groups)
            layout->addWidget(fGroups[group]);
        // The stretch keeps the groups at the top of a column. Hidden groups take no room, so
        // those of the rigid and the flexible cap can share a column.
        layout->addStretch();
        return layout;
    };
    auto* columns = new QHBoxLayout;
    columns->addLayout(column({ConcLoadsAtCap, DispLoadsAtCap, DispAtNodes, ConcLoadsAtNodes,
                               PlateLoads, BeamLoads, BeamConcLoads}));
    columns->addLayout(column({TypeOfLoading, DistLoads, SoilMovement, PushOver, FoundStiff}));
    columns->addLayout(column({AnalysisOptions, PrintResults, CopyLoadCase}));
    fClose = NewButton("Button1", "Close");
    connect(fClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(fClose, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgLoad::FormActivate);
    // The result is ignored: if a field refuses, nothing is committed and active stays true.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

QGroupBox* TDlgLoad::CreateButtonGroup(TGroup group) {
    const TButtonGroup& def = ButtonGroup(group);
    auto* box = new QGroupBox(QString::fromLatin1(def.Caption));
    fGroups[group] = box;
    fButtons[group] = NewButton(def.Button, def.ButtonCaption);
    // group is captured by value because the handler runs long after this call has returned.
    connect(fButtons[group], &QPushButton::clicked, this, [this, group] { EditGroup(group); });
    auto* row = new QHBoxLayout(box);
    row->addWidget(fButtons[group], 1);
    if (def.IndicatorColumn >= 0) {
        fIndicators[group] = NewIndicator(*style());
        row->addWidget(fIndicators[group]);
    } else {
        // Takes the place of a marker and the gap before it, so the button is as wide as in a
        // group whose marker shows. With a layout spacing of 6 this is 16 + 6 = 22 pixels.
        row->addSpacing(kIndicatorSize + row->spacing());
    }
    return box;
}

// Built apart from the other button groups for its check box. ApplyEnablingRules disables only the
// button and never this box, so the check box can always be ticked to enable the button again.
QGroupBox* TDlgLoad::CreateDispLoadsGroup() {
    const TButtonGroup& def = ButtonGroup(DispLoadsAtCap);
    auto* box = new QGroupBox(QString::fromLatin1(def.Caption));
    fGroups[DispLoadsAtCap] = box;
    fDFCheck = new QCheckBox(QStringLiteral("Specify Displ./Loads at Pile Cap"));
    fDFCheck->setObjectName(QStringLiteral("DFCheck"));
    connect(fDFCheck, &QCheckBox::clicked, this, &TDlgLoad::DFCheckClick);
    fButtons[DispLoadsAtCap] = NewButton(def.Button, def.ButtonCaption);
    connect(fButtons[DispLoadsAtCap], &QPushButton::clicked, this,
            [this] { EditGroup(DispLoadsAtCap); });
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(fDFCheck);
    layout->addWidget(fButtons[DispLoadsAtCap]);
    return box;
}

QGroupBox* TDlgLoad::CreateTypeGroup() {
    const TCyclicLoadingBox group =
        CreateCyclicLoadingBox(TLoadCaseEditor::MinCycles, TLoadCaseEditor::MaxCycles, 60);
    fGroups[TypeOfLoading] = group.Box;
    fCyclic = group.Cyclic;
    fCycles = group.Cycles;
    // clicked() is not sent by setChecked(), so loading a case through ShowValues does not write
    // to the editor. The flag is set before CyclesEnabled is asked, so that the answer reflects
    // the new state.
    connect(fCyclic, &QCheckBox::clicked, this, [this](bool checked) {
        fEditor.Cyclic = checked;
        fCycles->setEnabled(fEditor.CyclesEnabled());
    });
    connect(fCycles, &TDataEdit::EntryAccepted, this,
            [this] { fEditor.SetCycles(RoundInt(fCycles->Number())); });
    return group.Box;
}

QGroupBox* TDlgLoad::CreatePrintGroup() {
    fPrint = new TPrintChoicesBox(QString::fromLatin1(ButtonGroup(PrintResults).Caption),
                                  TLoadCaseEditor::MinIncrement, TLoadCaseEditor::MaxIncrement);
    // The print box is itself a group box, so it goes into fGroups directly and is placed and
    // shown like the others.
    fGroups[PrintResults] = fPrint;
    fOutputVariables = NewButton("OutputVarButton", "Output Variables Along Piles");
    fPrint->AddBelow(fOutputVariables);
    BindPrintChoices(fPrint, fEditor);
    connect(fOutputVariables, &QPushButton::clicked, this,
            [this] { WithSubDialog([this] { EditOutputVariables(); }); });
    return fPrint;
}

QGroupBox* TDlgLoad::CreateCopyGroup() {
    auto* box = new QGroupBox(QString::fromLatin1(ButtonGroup(CopyLoadCase).Caption));
    fGroups[CopyLoadCase] = box;
    fCopyList = new QComboBox;
    fCopyList->setObjectName(QStringLiteral("ComboBoxCopy"));
    fCopyList->setPlaceholderText(QStringLiteral("Select"));
    fCopyList->setMinimumContentsLength(14);
    fCopy = NewButton("CopyButton", "Copy");
    fCopy->setEnabled(false);
    // Only the user's choice sends activated(); clearing and filling the list in ShowCopyList
    // leaves the chosen source as it is.
    connect(fCopyList, &QComboBox::activated, this, [this](int index) {
        fEditor.ChooseCopyItem(index);
        fCopy->setEnabled(fEditor.CanCopy());
    });
    connect(fCopy, &QPushButton::clicked, this, &TDlgLoad::CopyClick);
    auto* source = new QHBoxLayout;
    source->addWidget(new QLabel(QStringLiteral("Source Load Case:")));
    source->addWidget(fCopyList, 1);
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(source);
    layout->addWidget(fCopy, 0, Qt::AlignRight);
    return box;
}

// ---- Activation and commit ----

void TDlgLoad::FormActivate() {
    setWindowTitle(ToQString(TLoadCaseEditor::Caption(casenumber, casename)));
    // Everything below is painted from fEditor, so the case has to be loaded first.
    fEditor.Activate(casenumber);
    ShowValues();
    ShowCopyList();
    ShowIndicators();
    fDFCheck->setChecked(fEditor.SpecifiedLoads());
    ApplyEnablingRules();
    ShowCapKind();
    // Comes after ShowCapKind, since the groups it shows or hides determine the size to fit.
    FitFixed();
    // Stays true from a completed load until the next successful commit.
    active = true;
}

// Checks both fields before reading either, so a refusal leaves the editor's cycles and increment
// as they were.
bool TDlgLoad::ReadFields() {
    for (TDataEdit* field : {fCycles, fPrint->IncrementField()})
        if (!field->CloseQuery())
            return false;
    fEditor.SetCycles(RoundInt(fCycles->Number()));
    fEditor.SetPrintIncrement(RoundInt(fPrint->IncrementField()->Number()));
    return true;
}

// On a refusal nothing is committed and active keeps its value; done() and WithSubDialog rely on
// the false to stop.
bool TDlgLoad::FormDeactivate() {
    if (!ReadFields())
        return false;
    fEditor.Commit();
    active = false;
    return true;
}

// Close, Escape and the window's close button all lead here, so each of them commits the case, and
// a refused entry keeps the dialog open.
void TDlgLoad::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

// Paints the values found at pos without changing casenumber, so a later commit is still made for
// the case the dialog was opened on. Markers, copy list and enabling are not refreshed.
void TDlgLoad::ShowLoadCaseValues(int pos) {
    fEditor.ShowLoadCaseValues(pos);
    ShowValues();
}

// Does nothing when a field refuses its entry, and the caller is not told.
void TDlgLoad::AssignLoadCaseValues(int pos) {
    if (ReadFields())
        fEditor.AssignLoadCaseValues(pos);
}

void TDlgLoad::ShowValues() {
    fCyclic->setChecked(fEditor.Cyclic);
    fCycles->SetNumber(fEditor.Cycles);
    fCycles->setEnabled(fEditor.CyclesEnabled());
    fPrint->ShowChoices(fEditor.Print, fEditor.PrintIncrement);
    fPrint->SetIncrementEnabled(fEditor.PrintIncrementEnabled());
}

void TDlgLoad::ShowCopyList() {
    fCopyList->clear();
    for (const std::string& item : fEditor.CopyItems())
        fCopyList->addItem(ToQString(item));
    // The chosen source stays chosen.
    fCopyList->setCurrentIndex(fEditor.CopySourceItem());
    // Asked again because the source survives the refill: after returning from an editor, Copy can
    // be available without a new choice.
    fCopy->setEnabled(fEditor.CanCopy());
}

// CreateButtonGroup makes a marker only for a group with a count column, so the null test also
// keeps -1 from being passed to Indicator.
void TDlgLoad::ShowIndicators() {
    for (int group = 0; group < GroupCount; ++group)
        if (fIndicators[group])
            fIndicators[group]->setVisible(
                fEditor.Indicator(ButtonGroup(TGroup(group)).IndicatorColumn));
}

void TDlgLoad::ApplyEnablingRules() {
    fGroups[ConcLoadsAtCap]->setEnabled(fEditor.ConcLoadsEnabled());
    fButtons[DispLoadsAtCap]->setEnabled(fEditor.DispLoadsEnabled());
    fGroups[FoundStiff]->setEnabled(fEditor.FoundStiffEnabled());
    fGroups[PushOver]->setEnabled(fEditor.PushOverEnabled());
    // Second condition for the same button: a widget in a disabled group is disabled too, so it
    // works only if the editor's rule allows the group and a dialog is registered. With the rule
    // met but no dialog registered, the group is active and its button grey.
    fButtons[FoundStiff]->setEnabled(DialogFactoryRegistered(fFoundStiffDialog.Name()));
    fButtons[PushOver]->setEnabled(DialogFactoryRegistered(fPushOverDialog.Name()));
}

void TDlgLoad::ShowCapKind() {
    const bool flexible = fModel.FLEXCAP == 1;
    for (int group = 0; group < GroupCount; ++group) {
        const TCapKind cap = ButtonGroup(TGroup(group)).Cap;
        // Groups for any cap are left alone. For the others the two sides must agree: with a
        // flexible cap a Rigid group gives false == true and is hidden, with a rigid cap it gives
        // false == false and is shown.
        if (cap != TCapKind::Any)
            fGroups[group]->setVisible((cap == TCapKind::Flexible) == flexible);
    }
    fPrint->SetFlexibleCap(flexible);
}

// A fixed border around what the cap kind shows.
void TDlgLoad::FitFixed() {
    // setFixedSize at the end of the previous call pinned both limits. They must be released
    // first, or the window could not take a new size when the visible groups change.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FitToContents(*this);
    setFixedSize(size());
}

// ---- Specified displacements and loads at the pile cap ----

void TDlgLoad::GetEquivLoadCaseValues(int nc) {
    ::GetEquivLoadCaseValues(*fTables.LoadCases, nc, fModel.SIUnits());
}

bool TDlgLoad::GetLoadCaseValuesEquiv(int nc) {
    // The :: selects the free function of the same name; without it the lookup would stop at this
    // method, which takes only the number.
    return ::GetLoadCaseValuesEquiv(*fTables.LoadCases, nc);
}

// Runs on user clicks only, when the box already has its new state. The rules are applied before
// the markers because the foundation stiffness marker depends on them.
void TDlgLoad::DFCheckClick() {
    fEditor.SetSpecifiedLoads(fDFCheck->isChecked());
    ApplyEnablingRules();
    // Shown only if the group is enabled as well: data that the case still holds for a disabled
    // group gets no marker here.
    fIndicators[FoundStiff]->setVisible(fEditor.FoundStiffEnabled() &&
                                        fEditor.Indicator(CaseCol::FoundStiffNumber));
    fIndicators[ConcLoadsAtCap]->setVisible(fEditor.Indicator(CaseCol::ConcLoadNumber));
}

// ---- Copy of another case ----

void TDlgLoad::CopyClick() {
    // Repaints what FormActivate paints, apart from the title and the copy list, which a copy does
    // not change.
    fEditor.Copy();
    ShowValues();
    ShowIndicators();
    fDFCheck->setChecked(fEditor.SpecifiedLoads());
    // Needed explicitly, because setChecked() above does not trigger DFCheckClick.
    ApplyEnablingRules();
    ShowCapKind();
}

// ---- The editors ----

void TDlgLoad::WithSubDialog(const std::function<void()>& show) {
    // The editors read and write the case in the tables, so pending entries are committed first;
    // if one is refused, the editor does not open.
    if (!FormDeactivate())
        return;
    const TMessageOwner owner(this);
    show();
    // Reloads the case so that the markers, rules and values reflect what the editor changed.
    FormActivate();
}

void TDlgLoad::EditGroup(TGroup group) {
    WithSubDialog([this, group] {
        switch (group) {
        case ConcLoadsAtCap:
            EditConcLoadsAtCap(this, casenumber, casename, ConcLoadExists);
            break;
        case DispLoadsAtCap:
            // Comes after the commit and before the editor opens, so that the editor finds the row
            // in place.
            fEditor.GiveRecordARow();
            EditDispLoadsAtCap(this, casenumber, casename, DispLoadExists);
            break;
        case DispAtNodes:
            EditNodalDisps(this, casenumber, casename, NodalDispExists);
            break;
        case ConcLoadsAtNodes:
        case PlateLoads:
        case BeamLoads:
        case BeamConcLoads:
            EditPlateLoads(this, casenumber, casename, PlateLoadType(group), DistPlateLoadExists);
            break;
        case DistLoads:
            EditDistLoads(this, casenumber, casename, DistLoadExists);
            break;
        case SoilMovement:
            EditSoilMoves(this, casenumber, casename, SoilMoveExists);
            break;
        case PushOver:
            ShowCaseOptions(fPushOverDialog, PushOverExists);
            // Runs whether or not a dialog could be created, and before WithSubDialog loads the
            // case again.
            fEditor.PushOverReturned();
            break;
        case FoundStiff:
            ShowCaseOptions(fFoundStiffDialog, FoundStiffExists);
            fEditor.FoundStiffReturned();
            break;
        case AnalysisOptions:
            EditAnalysisOptions();
            break;
        // The remaining groups have no button that leads here, so there is nothing to open.
        default:
            break;
        }
    });
}

// The dialog is reached only through IDialogWindow, so its inputs are set by name, and the names
// must match those it knows. They are set before ShowModal, which needs them. If the slot yields
// no dialog, nothing is shown and exists is left untouched.
void TDlgLoad::ShowCaseOptions(TDialogSlot& slot, bool& exists) {
    IDialogWindow* dialog = slot.Create();
    if (!dialog)
        return;
    exists = true;
    dialog->SetField("loadcase", casenumber);
    dialog->SetField("casename", casename);
    dialog->ShowModal();
    exists = false;
}

void TDlgLoad::EditAnalysisOptions() {
    TControlOptionsMode mode;
    // Only the load case is filled in, where the combination dialog sends load case 0 and its
    // combination number.
    mode.loadcase = casenumber;
    mode.casename = casename;
    mode.defvalues = false;
    TDlgOptions dialog(*fTables.LoadCases, *fTables.LoadComb, fWindow, mode, this);
    OptionsExists = true;
    dialog.exec();
    OptionsExists = false;
}

void TDlgLoad::EditOutputVariables() {
    TOutputVarMode mode;
    mode.loadcase = casenumber;
    mode.casename = casename;
    mode.defvalues = false;
    mode.envelopes = false;
    TDlgOutputVariables dialog(fTables, mode, this);
    // Brackets exec(), which blocks until the child closes, so the flag tells code running
    // meanwhile that it is open.
    OutputVarExists = true;
    dialog.exec();
    OutputVarExists = false;
}

// Opens the dialog modally and returns once it has closed. The number and name can be set after
// construction because the case is loaded only when the dialog becomes active. No result is
// returned, since the dialog commits by itself.
void EditLoadCase(QWidget* owner, TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                  int casenumber, const std::string& casename) {
    TDlgLoad dialog(Tables, Model, Window, owner);
    dialog.casenumber = casenumber;
    dialog.casename = casename;
    dialog.exec();
}
