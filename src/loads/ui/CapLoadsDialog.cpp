/*
 * Edits the concentrated loads of one case in a grid that works on a copy held by fEditor. The
 * activation object's Load signal fills the copy and the grid, and its Store signal writes the
 * copy back. Opening the single-load window follows the same path by hand: check the focused
 * field, store, show the window, then take the changed load back. EditCapLoads sets the case
 * before exec, since loading depends on it.
 */
#include "loads/ui/CapLoadsDialog.h"

#include "loads/ui/ConLoadDialog.h"
#include "loads/ui/StoringClose.h"
#include "model/LoadTableColumns.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/ui/EditorActivation.h"
#include "tables/ui/LoadGridBox.h"
#include "tables/ui/LoadGridView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The heading, the units and five loads in view.
constexpr int kVisibleRows = 5;

} // namespace

TDlgLoadCap::TDlgLoadCap(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DlgLoadCap"));
    setWindowTitle(QStringLiteral("Loading"));
    setAttribute(Qt::WA_DeleteOnClose);

    fGridBox = new TLoadGridBox(fEditor, "Concentrated Loads at Pile Cap",
                                QStringLiteral("  Paste Values   (From Clipboard)"),
                                QStringLiteral("  Copy Values   (To Clipboard)"));
    fGridBox->setObjectName(QStringLiteral("ConLoadGroupBox"));
    fGridBox->Grid()->setObjectName(QStringLiteral("ConLoadGrid"));
    fGridBox->SetRowButtonCaptions(QStringLiteral("Add Load"), QStringLiteral("Insert Load"),
                                   QStringLiteral("Delete Load"));
    EqLoadButton = NewDialogButton("EqLoadButton", QStringLiteral("Equiv. Load"));
    fGridBox->AddRowButton(EqLoadButton);
    connect(EqLoadButton, &QPushButton::clicked, this, &TDlgLoadCap::EqLoadButtonClick);
    // The equivalent load needs at least one load, so the button follows the row count each time
    // the grid box updates its buttons.
    connect(fGridBox, &TLoadGridBox::ButtonsShown, this,
            [this] { EqLoadButton->setEnabled(fEditor.Grid().Rows() > 0); });
    connect(fGridBox->Grid(), &TLoadGridView::ButtonClicked, this,
            [this](int, int row) { ButtonClick(row); });

    CloseButton = NewDialogButton("CloseButton", QStringLiteral("Close"));
    connect(CloseButton, &QPushButton::clicked, this, &TDlgLoadCap::CloseButtonClick);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fGridBox);
    layout->addLayout(bottom);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgLoadCap::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TDlgLoadCap::FormDeactivate);
}

// The grid's editors use the working copy up to their last focus change.
TDlgLoadCap::~TDlgLoadCap() {
    // As a child widget the grid box would otherwise be deleted by the QObject base destructor,
    // after the member fEditor that it refers to is already gone.
    delete fGridBox;
}

void TDlgLoadCap::FormActivate() {
    active = false;
    setWindowTitle(ToQString(TCapLoadsEditor::WindowCaption(casenumber, casename)));
    // The columns and rows are shown even if this fails; active stays false until they are in
    // place.
    RunReported([this] { fEditor.ShowLoadCaseValues(casenumber); });
    fGridBox->ShowColumns(kVisibleRows);
    fGridBox->ShowRows();
    active = true;
    FitToContents(*this);
}

void TDlgLoadCap::StoreCase() {
    // Text still being typed has not reached the working copy, so the focused editor is committed
    // before the copy is written to the case.
    fGridBox->Grid()->CommitFocusedEditor();
    RunReported([this] { fEditor.AssignConLoadCaseValues(casenumber); });
    active = false;
}

void TDlgLoadCap::FormDeactivate() {
    StoreCase();
}

void TDlgLoadCap::CloseButtonClick() {
    close();
}

void TDlgLoadCap::ButtonClick(int n) {
    // An invalid entry in the focused field stops here, before anything is stored or opened.
    if (!fActivation->FocusedFieldAccepts())
        return;
    loadnumber = n;
    // The single-load window works on the stored case, not on this grid, so pending edits must be
    // written first.
    StoreCase();
    fEditor.Grid().SetFocusRow(n);
    {
        const TMessageOwner owner(this);
        ShowConLoad(this, casenumber, n, 0, LoadExists);
    }
    // The single-load window may have changed load n, so the working copy takes it again.
    // Otherwise the grid would show the old values and a later StoreCase would write them back.
    RunReported([this, n] { fEditor.UpdateConcentratedLoad(casenumber, n); });
    fGridBox->ShowRows();
    active = true;
}

void TDlgLoadCap::EqLoadButtonClick() {
    if (!fActivation->FocusedFieldAccepts())
        return;
    StoreCase();
    {
        // The 1 asks for the equivalent load, which is shown only, so no row is read again
        // afterwards. loadnumber is still 0 if no single load has been opened.
        const TMessageOwner owner(this);
        ShowConLoad(this, casenumber, loadnumber, 1, LoadExists);
    }
    active = true;
}

void TDlgLoadCap::closeEvent(QCloseEvent* event) {
    if (AcceptStoringClose(*fActivation, *event, [this] { StoreCase(); }))
        emit Closed();
}

void TDlgLoadCap::reject() {
    // Escape reaches a QDialog as reject(). Sending it through close() makes it pass closeEvent,
    // with the same check and store as the Close button.
    close();
}

int EditCapLoads(QWidget* owner, int casenumber, const std::string& casename,
                 bool& ConcLoadExists) {
    QPointer<TDlgLoadCap> window = new TDlgLoadCap(owner);
    ConcLoadExists = true;
    window->casenumber = casenumber;
    window->casename = casename;
    window->exec();
    ConcLoadExists = false;
    const TGridTable& cases = *MainTables().LoadCases;
    // Case numbers start at 1 and table rows at 0: with 4 cases, case 4 reads row 3, while 0 or 5
    // returns 0.
    if (casenumber < 1 || casenumber > cases.RowCount())
        return 0;
    return cases.GetIntValue(CaseCol::ConcLoadNumber, casenumber - 1);
}
