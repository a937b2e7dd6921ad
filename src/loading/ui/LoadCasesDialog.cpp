/*
 * Lists the load cases in a grid, one row each, and edits them through fList. FormActivate loads
 * the list and draws it, grid signals write each edit straight into it, and FormDeactivate assigns
 * it back and then calls the main window. Child dialogs run between such a store and a reload, by
 * way of WithChildDialog, so they start from the stored edits and their changes show on return.
 * The case and combination editors are callables that may be empty, in which case their buttons
 * are disabled.
 */
#include "loading/ui/LoadCasesDialog.h"

#include "loading/LoadingWindow.h"
#include "loading/ui/EnvelopeOptionsBox.h"
#include "loading/ui/OutputVariablesDialog.h"
#include "loading/ui/RowControlGrid.h"
#include "loading/ui/RowListCommands.h"
#include "model/GrpData.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kVisibleRows = 8;

// The order must agree with the column constants, EditColumn to RunColumn, by which ShowRow fills
// the cells and the handlers tell them apart.
std::vector<TRowControlGrid::TColumn> CaseColumns() {
    using K = TRowControlGrid::TCellKind;
    // The position of a name matters: the chosen index goes unchanged to SetLoadType, and LoadType
    // comes back as the index to show.
    QStringList types;
    for (const std::string& name : LoadTypeNames())
        types << ToQString(name);
    return {
        {QStringLiteral("Load Case"), K::Button, 130, {}, {}, {}},
        {QStringLiteral("Load Case Type"), K::Choice, 130, types, {}, {}},
        {QStringLiteral("Load Case Name"), K::Text, 170, {}, {}, {}},
        {QStringLiteral("Scale Factor"), K::Number, 80, {}, {}, {}},
        {QStringLiteral("Run"), K::Check, 56, {}, QStringLiteral("yes"), QStringLiteral("no")},
    };
}

} // namespace

TdlgLoadCases::TdlgLoadCases(TMainTables& Tables, TGroupData& Model, ILoadingWindow& Window,
                             QWidget* parent)
    : QDialog(parent), fList(*Tables.LoadCases, *Tables.LoadComb, Model, Window), fWindow(Window),
      fModel(Model),
      fTables(Tables), fGroupBox(new QGroupBox), fGrid(new TRowControlGrid(CaseColumns())),
      fAddButton(new QPushButton(QStringLiteral("Add Load Case"))),
      fInsertButton(new QPushButton(QStringLiteral("Insert Load Case"))),
      fDeleteButton(new QPushButton(QStringLiteral("Delete Load Case"))),
      fConfirmDelete(new QCheckBox(QStringLiteral("Confirm Deletion"))),
      fEnvelopes(new TEnvelopeOptionsBox(QStringLiteral("Calculate Load Cases Envelopes"),
                                         QStringLiteral("  Output Variables Along Piles  "))),
      fLoadCombButton(new QPushButton(QStringLiteral("Load Combinations"))),
      fCombinationsPicture(new QLabel), fOKButton(new QPushButton(QStringLiteral("Close"))),
      fActivation(new TEditorActivation(this)) {
    setWindowTitle(QStringLiteral("Loading Definition"));
    fConfirmDelete->setChecked(true);
    fGrid->SetVisibleRows(kVisibleRows);
    fCombinationsPicture->setPixmap(
        style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));

    auto* grid = new QVBoxLayout(fGroupBox);
    grid->addWidget(fGrid);
    auto* listButtons = new QVBoxLayout;
    // The casts give the braced list one element type; with mixed pointer types it could not be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(fAddButton), static_cast<QWidget*>(fInsertButton),
                       static_cast<QWidget*>(fDeleteButton), static_cast<QWidget*>(fConfirmDelete)})
        listButtons->addWidget(w);
    listButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(fGroupBox);
    top->addLayout(listButtons);

    auto* combinations = new QGroupBox(QStringLiteral("Load Combinations Definition"));
    auto* combinationsRow = new QHBoxLayout(combinations);
    combinationsRow->addWidget(fLoadCombButton);
    combinationsRow->addWidget(fCombinationsPicture);
    combinationsRow->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(combinations);
    right->addStretch();
    right->addWidget(fOKButton, 0, Qt::AlignRight);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fEnvelopes);
    bottom->addStretch();
    bottom->addLayout(right);

    auto* layout = new QVBoxLayout(this);
    // Adding the rows to the dialog's own layout makes their widgets its children, which
    // findChildren below needs in order to reach the buttons.
    layout->addLayout(top);
    layout->addLayout(bottom);

    // Enter in a field presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    // The grid counts rows from 0 and the list counts cases from 1, so row 0 is case 1 in each of
    // these handlers.
    connect(fGrid, &TRowControlGrid::ButtonClicked, this, [this](int row) { ButtonClick(row + 1); });
    connect(fGrid, &TRowControlGrid::ChoiceChosen, this,
            [this](int row, int, int index) { fList.SetLoadType(row + 1, index); });
    connect(fGrid, &TRowControlGrid::TextEdited, this, [this](int row, int, const QString& text) {
        fList.SetName(row + 1, FromQString(text));
    });
    connect(fGrid, &TRowControlGrid::NumberEntered, this,
            [this](int row, int, double value) { fList.SetScaleFactor(row + 1, value); });
    connect(fGrid, &TRowControlGrid::CheckClicked, this,
            [this](int row, int, bool checked) { fList.SetRun(row + 1, checked); });
    connect(fGrid, &TRowControlGrid::RowEntered, this, [this](int row, int column) {
        // The run box leaves the focused case as it is.
        if (column != RunColumn)
            fList.SetFocusRow(row + 1);
    });
    BindRowListCommands(this, {fGrid, fAddButton, fInsertButton, fDeleteButton, fConfirmDelete, RunColumn},
                        fList, &TLoadCaseList::CaseCount, [this] { ShowList(); });
    connect(fEnvelopes, &TEnvelopeOptionsBox::OutputVariablesClicked, this,
            &TdlgLoadCases::Button1Click);
    connect(fLoadCombButton, &QPushButton::clicked, this, &TdlgLoadCases::LoadCombButtonClick);
    connect(fOKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Modal, the dialog loses the focus only to the dialogs it opens, around
    // which it stores and loads itself (WithChildDialog).
    connect(fActivation, &TEditorActivation::Load, this, [this] {
        // The window is fitted once, after the first load has filled the grid. std::exchange
        // returns the old flag and sets it, so later loads keep the size the user has chosen.
        FormActivate();
        if (!std::exchange(fFitted, true))
            FitToContents(*this);
    });
    connect(fActivation, &TEditorActivation::Store, this, &TdlgLoadCases::FormDeactivate);
}

void TdlgLoadCases::FormActivate() {
    fList.Activate();
    // The envelope block edits the list's own options in place, so they need no separate transfer
    // when the dialog stores.
    fEnvelopes->SetOptions(&fList.Envelope(), fModel.FLEXCAP == 1);
    ShowList();
}

void TdlgLoadCases::FormDeactivate() {
    // The list is assigned first, so that the window is called with the edits already handed over.
    fList.AssignLoadCases();
    fWindow.EquivDistLoadCaseComb2();
}

// A field that refuses its entry keeps the dialog open. The result code plays no part, so Escape
// stores as well.
void TdlgLoadCases::done(int result) {
    if (!fActivation->FocusedFieldAccepts())
        return;
    FormDeactivate();
    QDialog::done(result);
}

void TdlgLoadCases::ShowList() {
    // The rows must exist before ShowRow fills them.
    fGrid->SetRows(fList.CaseCount());
    fGrid->SetColumnEnabled(EditColumn, static_cast<bool>(fCaseEditor));
    for (int k = 1; k <= fList.CaseCount(); ++k)
        ShowRow(k);
    fGroupBox->setTitle(ToQString(fList.GroupCaption()));
    ShowButtons();
    fEnvelopes->Refresh();
}

void TdlgLoadCases::ShowRow(int k) {
    const TLoadCaseRow& row = fList.Row(k);
    const int r = k - 1;
    fGrid->SetText(r, EditColumn, QStringLiteral("Edit Load Case %1").arg(k));
    fGrid->SetChoice(r, TypeColumn, row.LoadType);
    fGrid->SetText(r, NameColumn, ToQString(row.Name));
    fGrid->SetNumber(r, ScaleColumn, row.ScaleFactor);
    // The stored flag is inverted: RunAnalysis 0 means the case is run and shows as checked, and
    // other values show as unchecked.
    fGrid->SetChecked(r, RunColumn, row.RunAnalysis == 0);
}

void TdlgLoadCases::ShowButtons() {
    fAddButton->setEnabled(fList.CanAdd());
    fInsertButton->setEnabled(fList.CanInsert());
    fDeleteButton->setEnabled(fList.CanDelete());
    fConfirmDelete->setEnabled(fList.CanDelete());
    fLoadCombButton->setEnabled(fList.CombinationsAllowed() &&
                                static_cast<bool>(fCombinationsEditor));
    // Reads the button's state, so it has to come after the setEnabled above.
    fCombinationsPicture->setVisible(fModel.NLCOMBS >= 1 && fLoadCombButton->isEnabled());
}

// If the focused field refuses its entry, nothing is stored and the child dialog does not open.
// Otherwise the reload afterwards replaces what the list held, which is why the store has to come
// first.
void TdlgLoadCases::WithChildDialog(const std::function<void()>& show) {
    if (!fActivation->FocusedFieldAccepts())
        return;
    FormDeactivate();
    show();
    FormActivate();
}

void TdlgLoadCases::ButtonClick(int k) {
    if (!fCaseEditor)
        return;
    fList.SetFocusRow(k);
    // Copied, because the row belongs to the list, which is stored before the editor opens and
    // loaded again after it.
    const std::string name = fList.Row(k).Name;
    WithChildDialog([&] { fCaseEditor(k, name); });
}

void TdlgLoadCases::Button1Click() {
    TOutputVarMode mode;
    mode.loadcase = 1;
    mode.loadcomb = 0;
    mode.casename = "Envelopes";
    mode.defvalues = false;
    mode.envelopes = true;
    WithChildDialog([&] {
        // The dialog lives only inside the callback, so it is destroyed before FormActivate loads
        // the list again.
        TDlgOutputVariables dialog(fTables, mode, this);
        dialog.exec();
    });
}

void TdlgLoadCases::LoadCombButtonClick() {
    // Without an editor the click does nothing, not even a store and reload.
    if (fCombinationsEditor)
        WithChildDialog(fCombinationsEditor);
}
