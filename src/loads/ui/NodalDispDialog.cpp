/*
 * Edits the nodal displacements of one load case in a grid over fEditor's working copy. Activation
 * loads the copy and shows it; deactivation, closing and the opening of the node sets window write
 * it back through StoreCase. Some columns are flags that switch the value to their right on or
 * off, which CheckClick applies at once to the editor in view. EditNodalDispWindow sets the case,
 * runs the dialog and returns the count found in the case table.
 */
#include "loads/ui/NodalDispDialog.h"

#include "loads/NamedSetsWindow.h"
#include "loads/ui/StoringClose.h"
#include "model/LoadTableColumns.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/ui/EditorActivation.h"
#include "tables/ui/LoadGridBox.h"
#include "tables/ui/LoadGridView.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kVisibleRows = 6;
// Node sets of the named-sets window.
constexpr int kNodeSets = 2;

} // namespace

TdlgNodalDisp::TdlgNodalDisp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgNodalDisp"));
    setAttribute(Qt::WA_DeleteOnClose);

    fGridBox = new TLoadGridBox(fEditor, "Displacement at Nodes",
                                QStringLiteral("  Paste Values   (From Clipboard)"),
                                QStringLiteral("  Copy Values   (To Clipboard)"));
    fGridBox->setObjectName(QStringLiteral("GroupBox3"));
    TLoadGridView* view = fGridBox->Grid();
    view->setObjectName(QStringLiteral("ConLoadGrid"));
    view->SetEditorsInViewOnly(true);
    // The grid asks this for the state of a cell's editor, and CheckClick uses the same
    // ValueEnabled, so both follow one rule.
    view->SetEditorEnabled([this](int col, int row) { return fEditor.ValueEnabled(col, row); });
    connect(view, &TLoadGridView::CellEdited, this, &TdlgNodalDisp::CheckClick);

    auto* sets = new QGroupBox(QStringLiteral("Node Sets"));
    SetsButton = NewDialogButton("SetsButton", QStringLiteral("Node Sets"));
    connect(SetsButton, &QPushButton::clicked, this, &TdlgNodalDisp::SetsButtonClick);
    (new QHBoxLayout(sets))->addWidget(SetsButton);
    auto* CloseButton = NewDialogButton("Button1", QStringLiteral("Close"));
    // A local pointer is enough, since the layout makes the button a child of the dialog, which
    // then owns it.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    auto* note = new QLabel(QStringLiteral("Note:"));
    auto* noteText = new QLabel(QStringLiteral(
        "A load case with specify displacements defined can not be included in any load "
        "combination definition."));
    noteText->setObjectName(QStringLiteral("Label17"));
    noteText->setWordWrap(true);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note);
    bottom->addWidget(noteText, 1);
    bottom->addWidget(sets);
    bottom->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fGridBox);
    layout->addLayout(bottom);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TdlgNodalDisp::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TdlgNodalDisp::FormDeactivate);
}

// The grid's editors use the working copy up to their last focus change.
TdlgNodalDisp::~TdlgNodalDisp() {
    // Deleted here while fEditor still exists; the base class would delete this child only after
    // the members are destroyed.
    delete fGridBox;
}

void TdlgNodalDisp::FormActivate() {
    active = false;
    setWindowTitle(ToQString(TNodalDispEditor::WindowCaption(casenumber, casename)));
    // A failure does not stop the grid from being set up, so the window still opens with its
    // columns and rows.
    RunReported([this] { fEditor.ShowLoadCaseValues(casenumber); });
    fGridBox->ShowColumns(kVisibleRows);
    fGridBox->ShowRows();
    // Checked at each activation, so the button follows a change made while another window was in
    // front.
    SetsButton->setEnabled(V3DExists());
    active = true;
    FitToContents(*this);
}

void TdlgNodalDisp::StoreCase() {
    // Brings an entry still being typed into the working copy; without it the store would miss the
    // last edit.
    fGridBox->Grid()->CommitFocusedEditor();
    RunReported([this] { fEditor.AssignPlateLoadCaseValues(casenumber); });
    active = false;
}

void TdlgNodalDisp::FormDeactivate() {
    StoreCase();
}

// A flag enables or disables the value next to it, which keeps its number.
void TdlgNodalDisp::CheckClick(int col, int row) {
    // Runs for any edited cell, so it first checks that col is the flag of its right neighbour. An
    // edit in column 3 acts only if NodalDispFlagOf(4) is 3. The neighbour may have no editor,
    // hence the null test.
    if (QWidget* value = fGridBox->Grid()->Editor(col + 1, row); value && NodalDispFlagOf(col + 1) == col)
        value->setEnabled(fEditor.ValueEnabled(col + 1, row));
}

void TdlgNodalDisp::SetsButtonClick() {
    // An invalid entry keeps the user in the grid; the case is stored before the sets window
    // opens, so that window never runs over unsaved edits.
    if (!fActivation->FocusedFieldAccepts())
        return;
    StoreCase();
    DefineSets(kNodeSets);
}

void TdlgNodalDisp::closeEvent(QCloseEvent* event) {
    // The result is not needed, because the opener learns of the closing when exec returns.
    AcceptStoringClose(*fActivation, *event, [this] { StoreCase(); });
}

void TdlgNodalDisp::reject() {
    // Escape takes the same way out as the Close button, through the check and store in
    // closeEvent.
    close();
}

int EditNodalDispWindow(QWidget* owner, int casenumber, const std::string& casename,
                        bool& NodalDispExists) {
    QPointer<TdlgNodalDisp> window = new TdlgNodalDisp(owner);
    NodalDispExists = true;
    // The case must be set before exec, as FormActivate loads by casenumber.
    window->loadcase = casenumber;
    window->casenumber = casenumber;
    window->casename = casename;
    window->exec();
    NodalDispExists = false;
    const TGridTable& cases = *MainTables().LoadCases;
    // The case number is 1-based and the row 0-based, so case 1 reads row 0. A number outside the
    // table returns 0 instead of reading a missing row.
    if (casenumber < 1 || casenumber > cases.RowCount())
        return 0;
    return cases.GetIntValue(CaseCol::NodalDispNumber, casenumber - 1);
}
