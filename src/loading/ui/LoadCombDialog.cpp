/*
 * Edits one load combination through fEditor, which stands between the widgets and the tables.
 * FormActivate loads combination combnumber into fEditor and paints the widgets from it; clicks
 * and grid entries go straight to fEditor, while the numeric fields are read once more by
 * ReadFields before FormDeactivate stores. Closing and opening a child dialog both pass through
 * that store, and a child dialog is followed by a fresh load. Rows count from 1 in fEditor and
 * from 0 in the grid, so each handler converts.
 */
#include "loading/ui/LoadCombDialog.h"

#include "loading/ui/ControlOptionsDialog.h"
#include "loading/ui/CyclicLoadingBox.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/PrintChoicesBox.h"
#include "loading/ui/RowControlGrid.h"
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
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kVisibleRows = 6;

// The order must match NumberColumn, CaseColumn and FactorColumn in the header, because the grid
// is addressed by those indices. The choices of the case column depend on the load cases and are
// filled in by FormActivate.
std::vector<TRowControlGrid::TColumn> FactorColumns() {
    using K = TRowControlGrid::TCellKind;
    return {
        {QStringLiteral("N"), K::Label, 40, {}, {}, {}},
        {QStringLiteral("Load Case, Name"), K::Choice, 220, {}, {}, {}},
        {QStringLiteral("Load Factor"), K::Number, 90, {}, {}, {}},
    };
}

// Push buttons in a QDialog are auto-default unless told otherwise; turning that off keeps Enter
// in an entry field from clicking a button.
QPushButton* NewButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// A real entry field without limits, with its label before it.
TDataEdit* NewFactorField(const char* name, const QString& caption, QLabel* label) {
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->SetCaption(caption);
    field->SetEditLabel(label);
    field->setFixedWidth(70);
    return field;
}

} // namespace

// Builds and wires the widgets only. No combination is read here, so combnumber and combname can
// be set after construction, before the dialog is shown.
TDlgLoadComb::TDlgLoadComb(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                           QWidget* parent)
    : QDialog(parent), fTables(Tables), fModel(Model), fWindow(Window),
      fEditor(*Tables.LoadCases, *Tables.LoadComb, Model) {
    setObjectName(QStringLiteral("DlgLoadComb"));
    setWindowTitle(QStringLiteral("Load Combination"));

    fPrint = new TPrintChoicesBox(QStringLiteral("Print Results Options"),
                                  TLoadCombEditor::MinIncrement, TLoadCombEditor::MaxIncrement);
    fOutputVariables = NewButton("Button1", "Output Variables Along Piles");
    fPrint->AddBelow(fOutputVariables);
    BindPrintChoices(fPrint, fEditor);
    connect(fOutputVariables, &QPushButton::clicked, this,
            [this] { WithSubDialog([this] { EditOutputVariables(); }); });
    fEditOptions = NewButton("EditOptionsButton", "Edit Analysis Options");
    connect(fEditOptions, &QPushButton::clicked, this,
            [this] { WithSubDialog([this] { EditAnalysisOptions(); }); });
    fClose = NewButton("CloseButton", "Close");
    // accept() ends in done(), so Close stores the combination first and leaves the dialog open
    // when a field refuses its entry.
    connect(fClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* right = new QVBoxLayout;
    right->addWidget(CreateTypeGroup());
    right->addWidget(CreateResistanceGroup());
    right->addWidget(fEditOptions);
    right->addWidget(fPrint);
    right->addWidget(CreateCopyGroup());
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(CreateFactorsGroup());
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(fClose, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, [this] {
        FormActivate();
        // std::exchange returns the old flag, so the window is fitted at the first load only and
        // later loads leave its size alone. It comes after FormActivate so that the rows and
        // captions are already in place.
        if (!std::exchange(fFitted, true))
            FitToContents(*this);
    });
    // The result is dropped here: after a refusal nothing is stored, and it is done() and
    // WithSubDialog that act on it.
    connect(fActivation, &TEditorActivation::Store, this, [this] { FormDeactivate(); });
}

QGroupBox* TDlgLoadComb::CreateFactorsGroup() {
    fFactorsGroup = new QGroupBox;
    fGrid = new TRowControlGrid(FactorColumns());
    fGrid->SetVisibleRows(kVisibleRows);
    fAddButton = NewButton("AddButton", "Add Row");
    fInsertButton = NewButton("InsertButton", "Insert Row");
    fDeleteButton = NewButton("DeleteButton", "Delete Row");
    fConfirmDelete = new QCheckBox(QStringLiteral("Confirm Del."));
    fConfirmDelete->setChecked(true);

    // Grid rows start at 0 and editor rows at 1: a choice in the third row arrives as row 2 and
    // goes on as ChooseCase(3, index).
    connect(fGrid, &TRowControlGrid::ChoiceChosen, this,
            [this](int row, int, int index) { fEditor.ChooseCase(row + 1, index); });
    connect(fGrid, &TRowControlGrid::NumberEntered, this,
            [this](int row, int, double value) { fEditor.SetFactor(row + 1, value); });
    // InsertRow and DeleteRow take no row argument, so the editor has to be told here which row
    // the user is in.
    connect(fGrid, &TRowControlGrid::RowEntered, this,
            [this](int row) { fEditor.SetFocusRow(row + 1); });
    connect(fAddButton, &QPushButton::clicked, this, [this] {
        fEditor.AddRow();
        ShowRows();
        // ShowRows must come first, since it gives the grid the new row. With 7 rows the last one
        // has grid index 6.
        fGrid->ScrollToRow(fEditor.RowCount() - 1);
    });
    connect(fInsertButton, &QPushButton::clicked, this, [this] {
        fEditor.InsertRow();
        ShowRows();
    });
    connect(fDeleteButton, &QPushButton::clicked, this, [this] {
        // Lives until the handler ends, so that a question raised by DeleteRow has this dialog as
        // its owner.
        const TMessageOwner owner(this);
        fEditor.DeleteRow(fConfirmDelete->isChecked());
        ShowRows();
    });

    auto* buttons = new QHBoxLayout;
    // The casts give the braced list a single element type; QPushButton* and QCheckBox* side by
    // side would not deduce one.
    for (QWidget* w : {static_cast<QWidget*>(fAddButton), static_cast<QWidget*>(fInsertButton),
                       static_cast<QWidget*>(fDeleteButton), static_cast<QWidget*>(fConfirmDelete)})
        buttons->addWidget(w);
    auto* layout = new QVBoxLayout(fFactorsGroup);
    layout->addWidget(fGrid);
    layout->addLayout(buttons);
    layout->addStretch();
    return fFactorsGroup;
}

QGroupBox* TDlgLoadComb::CreateTypeGroup() {
    const TCyclicLoadingBox group =
        CreateCyclicLoadingBox(TLoadCombEditor::MinCycles, TLoadCombEditor::MaxCycles, 90);
    fCyclic = group.Cyclic;
    fCycles = group.Cycles;
    // clicked() fires for the user's clicks but not for setChecked(), so ShowValues can paint the
    // box without writing back to the editor.
    connect(fCyclic, &QCheckBox::clicked, this, [this](bool checked) {
        fEditor.Cyclic = checked;
        fCycles->setEnabled(fEditor.CyclesEnabled());
    });
    connect(fCycles, &TDataEdit::EntryAccepted, this,
            [this] { fEditor.SetCycles(RoundInt(fCycles->Number())); });
    return group.Box;
}

// Neither factor field has a handler here: what is typed reaches fEditor only through ReadFields,
// so code that needs the current factors must go through it first.
QGroupBox* TDlgLoadComb::CreateResistanceGroup() {
    auto* box = new QGroupBox(QStringLiteral("Resistance Factors"));
    auto* momentLabel = new QLabel;
    auto* shearLabel = new QLabel;
    fMomentFactor = NewFactorField("BendingMoment", QStringLiteral("Bending Moment"), momentLabel);
    fShearFactor = NewFactorField("ShearCapacity", QStringLiteral("Shear "), shearLabel);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(momentLabel);
    layout->addWidget(fMomentFactor);
    layout->addSpacing(12);
    layout->addWidget(shearLabel);
    layout->addWidget(fShearFactor);
    layout->addStretch();
    return box;
}

QGroupBox* TDlgLoadComb::CreateCopyGroup() {
    auto* box = new QGroupBox(QStringLiteral("Copy Load Combination"));
    fCopyList = new QComboBox;
    fCopyList->setObjectName(QStringLiteral("SelectComboBox"));
    fCopyList->setPlaceholderText(QStringLiteral("Select"));
    fCopyList->setMinimumContentsLength(14);
    fCopy = NewButton("CopyButton", "Copy");
    fCopy->setEnabled(false);
    // activated() reports only choices made by the user, so refilling the list in ShowCopyList
    // does not choose a source.
    connect(fCopyList, &QComboBox::activated, this, [this](int index) {
        fEditor.ChooseCopyItem(index);
        fCopy->setEnabled(fEditor.CanCopy());
    });
    connect(fCopy, &QPushButton::clicked, this, &TDlgLoadComb::CopyButtonClick);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(fCopyList, 1);
    layout->addWidget(fCopy);
    return box;
}

// ---- Activation and commit ----

void TDlgLoadComb::FormActivate() {
    setWindowTitle(ToQString(TLoadCombEditor::Caption(combnumber, combname)));
    // Must precede the Show methods, which take everything they paint from fEditor. Edits not
    // stored before this call are replaced.
    fEditor.Activate(combnumber);
    QStringList cases;
    for (const std::string& item : fEditor.CaseItems())
        cases << ToQString(item);
    // The items have to be in the column before ShowRows selects one of them in each row.
    fGrid->SetColumnItems(CaseColumn, cases);
    ShowValues();
    ShowRows();
    ShowCopyList();
    fPrint->SetFlexibleCap(fModel.FLEXCAP == 1);
}

// Asks all the fields before reading the first, so a refusal by the last one does not leave
// fEditor with half of the new values. The first refusal ends the check.
bool TDlgLoadComb::ReadFields() {
    for (TDataEdit* field : {fCycles, fMomentFactor, fShearFactor, fPrint->IncrementField()})
        if (!field->CloseQuery())
            return false;
    // The focused factor field hands on what was typed.
    if (!fActivation->FocusedFieldAccepts())
        return false;
    fEditor.SetCycles(RoundInt(fCycles->Number()));
    fEditor.MomentFactor = fMomentFactor->Number();
    fEditor.ShearFactor = fShearFactor->Number();
    fEditor.SetPrintIncrement(RoundInt(fPrint->IncrementField()->Number()));
    return true;
}

// Grid choices and factors have already reached fEditor through their handlers, so only the
// separate fields need reading before the store.
bool TDlgLoadComb::FormDeactivate() {
    if (!ReadFields())
        return false;
    fEditor.AssignLoadCombValues(combnumber);
    return true;
}

// Both accept() and reject() arrive here, so Escape stores the combination just as Close does;
// there is no way out that discards the edits. Returning early keeps the dialog open.
void TDlgLoadComb::done(int result) {
    if (!FormDeactivate())
        return;
    QDialog::done(result);
}

void TDlgLoadComb::ShowValues() {
    fCyclic->setChecked(fEditor.Cyclic);
    fCycles->SetNumber(fEditor.Cycles);
    fCycles->setEnabled(fEditor.CyclesEnabled());
    fMomentFactor->SetNumber(fEditor.MomentFactor);
    fShearFactor->SetNumber(fEditor.ShearFactor);
    fPrint->ShowChoices(fEditor.Print, fEditor.PrintIncrement);
    fPrint->SetIncrementEnabled(fEditor.PrintIncrementEnabled());
}

// Besides the rows this refreshes the group title and the buttons, which depend on the rows, so
// every change to the row list must end with it. With no rows the loop is skipped and the rest
// still runs.
void TDlgLoadComb::ShowRows() {
    const int rows = fEditor.RowCount();
    fGrid->SetRows(rows);
    for (int r = 1; r <= rows; ++r) {
        fGrid->SetText(r - 1, NumberColumn, QString::number(r));
        fGrid->SetChoice(r - 1, CaseColumn, fEditor.CaseItem(r));
        fGrid->SetNumber(r - 1, FactorColumn, fEditor.Row(r).Factor);
    }
    fFactorsGroup->setTitle(ToQString(fEditor.GroupCaption()));
    fAddButton->setEnabled(fEditor.CanAdd());
    fInsertButton->setEnabled(fEditor.CanInsert());
    fDeleteButton->setEnabled(fEditor.CanDelete());
    fConfirmDelete->setEnabled(fEditor.CanDelete());
}

void TDlgLoadComb::ShowCopyList() {
    fCopyList->clear();
    for (const std::string& item : fEditor.CopyItems())
        fCopyList->addItem(ToQString(item));
    // Index -1 shows the placeholder, so no source looks chosen after a rebuild.
    fCopyList->setCurrentIndex(-1);
    fCopyList->setEnabled(fEditor.CopyEnabled());
    fCopy->setEnabled(fEditor.CanCopy());
}

// ---- Copy of another combination ----

void TDlgLoadComb::CopyButtonClick() {
    // Copying changes the editor's values behind the widgets, so both the fields and the grid are
    // painted again. The copy list is left alone and keeps showing the source.
    fEditor.Copy();
    ShowValues();
    ShowRows();
}

// ---- The dialogs opened from here ----

void TDlgLoadComb::WithSubDialog(const std::function<void()>& show) {
    // The child dialogs work on the tables, not on fEditor, so the edits must be stored before one
    // opens. If a field refuses, the child does not open.
    if (!FormDeactivate())
        return;
    const TMessageOwner owner(this);
    show();
    // Loads again what the child may have changed. This loses nothing only because the store above
    // succeeded.
    FormActivate();
}

void TDlgLoadComb::EditAnalysisOptions() {
    TControlOptionsMode mode;
    // Load case 0 together with a combination number addresses the combination: for combination 2
    // the mode holds loadcase 0 and loadcomb 2.
    mode.loadcase = 0;
    mode.loadcomb = combnumber;
    mode.combname = combname;
    mode.defvalues = false;
    TDlgOptions dialog(*fTables.LoadCases, *fTables.LoadComb, fWindow, mode, this);
    OptionsExists = true;
    dialog.exec();
    OptionsExists = false;
}

void TDlgLoadComb::EditOutputVariables() {
    TOutputVarMode mode;
    mode.loadcase = 0;
    mode.loadcomb = combnumber;
    mode.combname = combname;
    mode.defvalues = false;
    mode.envelopes = false;
    TDlgOutputVariables dialog(fTables, mode, this);
    // exec() returns only when the child closes, so the flag is true for as long as it is open.
    OutputVarExists = true;
    dialog.exec();
    OutputVarExists = false;
}
