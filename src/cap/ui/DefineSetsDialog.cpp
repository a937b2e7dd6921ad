/*
 * Shows the named sets of one type in a grid over the working copy in fList. FormActivate fills
 * the copy once and FormDeactivate writes it back; adding, inserting and deleting first commit the
 * focused editor, so that text still being typed counts. A row's button opens the set window and
 * hides this one, until the Closed signal brings control back through DefineSetUpdate.
 * TDefineSetsWindow gives callers access to two fields by name, and the registration at the end
 * supplies the factory for it.
 */
#include "cap/ui/DefineSetsDialog.h"

#include "cap/SetKinds.h"
#include "cap/ViewSelection.h"
#include "cap/ui/DefineSetDialog.h"
#include "cap/ui/SetViewBoxes.h"
#include "platform/Exception.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/ModelessHome.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "tables/ui/EditorActivation.h"
#include "tables/ui/LoadGridView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grid shows its heading and five sets.
constexpr int kVisibleRows = 5;
constexpr int kButtonSpacing = 20;

// Showing comes first, because a hidden window can be neither raised nor activated.
void Activate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TDlgDefineSets::TDlgDefineSets(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

// The grid's editors use the working copy up to their last focus change.
TDlgDefineSets::~TDlgDefineSets() {
    // Members are destroyed before the base class deletes child widgets. Left to the base, the
    // grid would outlive fList, whose grid it works on.
    delete SetsGrid;
}

void TDlgDefineSets::FormCreate() {
    setObjectName(QStringLiteral("DlgDefineSets"));
    setAttribute(Qt::WA_DeleteOnClose);
    DefineSetExists = false;

    SetsGrid = new TLoadGridView(fList.Grid());
    SetsGrid->setObjectName(QStringLiteral("SetsGrid"));
    // A model may hold thousands of sets.
    SetsGrid->SetEditorsInViewOnly(true);
    // The list decides for each cell whether it can be edited, so the rule stays out of the
    // window.
    SetsGrid->SetEditorEnabled([this](int col, int row) { return fList.EditorEnabled(col, row); });
    SetsGrid->ShowColumns(kVisibleRows);
    AddButton1 = NewDialogButton("AddButton1", QStringLiteral("Add Set"));
    InsertButton1 = NewDialogButton("InsertButton1", QStringLiteral("Insert Set"));
    DeleteButton1 = NewDialogButton("DeleteButton1", QStringLiteral("Delete Set"));
    ConfirmDelCheckBox = new QCheckBox(QStringLiteral("Confirm Deletion"));
    ConfirmDelCheckBox->setObjectName(QStringLiteral("ConfirmDelCheckBox"));
    ConfirmDelCheckBox->setChecked(true);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->setSpacing(kButtonSpacing);
    for (QWidget* w : std::initializer_list<QWidget*>{AddButton1, InsertButton1, DeleteButton1,
                                                      ConfirmDelCheckBox})
        rowButtons->addWidget(w);
    rowButtons->addStretch();
    GroupBoxSets = new QGroupBox(QStringLiteral("Sets Definition"));
    GroupBoxSets->setObjectName(QStringLiteral("GroupBoxSets"));
    auto* groupLayout = new QVBoxLayout(GroupBoxSets);
    groupLayout->addWidget(SetsGrid);
    groupLayout->addLayout(rowButtons);

    OKButton = NewDialogButton("OKButton", QStringLiteral("Close"));
    fBoxes = new TSetViewBoxes(OKButton);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupBoxSets);
    outer->addWidget(fBoxes);

    connect(AddButton1, &QPushButton::clicked, this, &TDlgDefineSets::AddButtonClick);
    connect(InsertButton1, &QPushButton::clicked, this, &TDlgDefineSets::InsertButtonClick);
    connect(DeleteButton1, &QPushButton::clicked, this, &TDlgDefineSets::DeleteButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TDlgDefineSets::OKButtonClick);
    // The column is ignored; the grid row serves as the set number, counted from 1 below the
    // heading.
    connect(SetsGrid, &TLoadGridView::ButtonClicked, this,
            [this](int, int row) { CombButtonClick(row); });
    connect(SetsGrid, &TLoadGridView::FocusRowChanged, this,
            [this] { RunReported([this] { fList.HighlightObjects(); }); });
    connect(fBoxes, &TSetViewBoxes::HighlightChanged, this, [this](bool checked) {
        RunReported([&] { fList.HighlightCheckBoxClick(checked); });
    });

    // Activation is connected after the widgets are made, because FormActivate uses the grid, the
    // buttons and the boxes.
    fHome = new TModelessHome(*this, parentWidget());
    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TDlgDefineSets::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TDlgDefineSets::FormDeactivate);
}

void TDlgDefineSets::ShowModeless() {
    fHome->Follow();
    // While a set window is open this window is hidden, so a request to show it brings the set
    // window forward instead.
    Activate(fSetWindow ? static_cast<QWidget&>(*fSetWindow) : *this);
}

// ---- Activation ----

void TDlgDefineSets::FormActivate() {
    // Later activations keep the working copy, including edits not yet written back; a changed
    // member count comes in through DefineSetUpdate.
    if (fList.Filled())
        return;
    RunReported([this] { fList.Fill(settype); });
    ShowSets();
}

void TDlgDefineSets::SetSetType(int type) {
    // Before the first fill this is all that happens, and FormActivate fills with the stored type.
    // Afterwards fList keeps its old type until SwitchType, so the DefineSetUpdate set off by
    // closing the set window still works on the old list.
    settype = type;
    if (!fList.Filled() || type == fList.settype())
        return;
    // The set window of the other type hands its set back first.
    if (fSetWindow)
        fSetWindow->close();
    // The text in the editor belongs to the old type and must reach the list before the switch.
    SetsGrid->CommitFocusedEditor();
    RunReported([this] { fList.SwitchType(settype); });
    ShowSets();
}

void TDlgDefineSets::ShowSets() {
    // Tested again because an error during Fill is reported and not passed on, so the callers get
    // here even after a failure.
    if (!fList.Filled())
        return;
    setWindowTitle(ToQString(fList.Caption()));
    SetsGrid->ShowRows();
    ShowButtons();
    fBoxes->ShowSetType(fList.settype());
}

// The list says what is possible; the confirmation box follows the delete button, as it has no use
// without it.
void TDlgDefineSets::ShowButtons() {
    AddButton1->setEnabled(fList.CanAdd());
    InsertButton1->setEnabled(fList.CanInsert());
    DeleteButton1->setEnabled(fList.CanDelete());
    ConfirmDelCheckBox->setEnabled(fList.CanDelete());
    GroupBoxSets->setTitle(ToQString(fList.GroupCaption()));
}

// ---- Deactivation and closing ----

void TDlgDefineSets::FormDeactivate() {
    // Without this, a name still in the editor would be missing from what GetNewvalues writes.
    SetsGrid->CommitFocusedEditor();
    RunReported([this] { fList.GetNewvalues(); });
}

void TDlgDefineSets::OKButtonClick() {
    close();
}

void TDlgDefineSets::closeEvent(QCloseEvent* event) {
    SetsGrid->CommitFocusedEditor();
    if (fList.Filled()) {
        const TMessageOwner owner(this);
        // Starts as false, so an exception in CheckValues keeps the window open just as a refused
        // value does.
        bool valid = false;
        RunReported([&] { valid = fList.CheckValues(); });
        if (!valid) {
            event->ignore();
            return;
        }
    }
    if (TViewSelection* selection = ViewSelection())
        selection->View().DefineSetsClosed();
    // A failure in here is reported but does not stop the closing, since the event is accepted
    // afterwards in either case.
    RunReported([this] {
        fList.GetNewvalues();
        // The highlight is switched off before the redraw, so that the view is drawn without it.
        if (fList.Filled() && fList.Highlighting())
            HighlightSet(fList.settype(), false, 0);
        if (TViewSelection* selection = ViewSelection())
            selection->View().RedrawComplete();
    });
    event->accept();
    QDialog::done(QDialog::Accepted);
}

// Sends Escape through closeEvent; the base version would hide the window without checking or
// writing back the names.
void TDlgDefineSets::reject() {
    close();
}

// ---- Sets ----

void TDlgDefineSets::AddButtonClick() {
    SetsGrid->CommitFocusedEditor();
    // Stays false if the list refuses or throws, and the grid is then left as it is. After a
    // success the rows are shown first, so that the last row to scroll to is the new one.
    bool added = false;
    RunReported([&] { added = fList.AddButtonClick(); });
    if (!added)
        return;
    ShowSets();
    SetsGrid->ScrollToLastRow();
}

void TDlgDefineSets::InsertButtonClick() {
    SetsGrid->CommitFocusedEditor();
    bool inserted = false;
    RunReported([&] { inserted = fList.InsertButtonClick(); });
    if (inserted)
        ShowSets();
}

void TDlgDefineSets::DeleteButtonClick() {
    SetsGrid->CommitFocusedEditor();
    const TMessageOwner owner(this);
    RunReported([this] { fList.DeleteButtonClick(ConfirmDelCheckBox->isChecked()); });
    // Runs whether or not a set was deleted, as the call gives no result to test.
    ShowSets();
}

// ---- The members of one set ----

void TDlgDefineSets::CombButtonClick(int k) {
    // The number counts from 1, while the set window takes an index from 0: the button in row 3
    // stores 3 here and ShowSetNumber passes 2.
    SetNumber = k;
    fList.SetFocusRow(k);
    RunReported([this] { fList.HighlightObjects(); });
    SetName = fList.SetName(k);
    ShowSetNumber();
}

void TDlgDefineSets::ShowSetNumber() {
    // The flag can also be set from outside through SetField, and the pointer turns null once the
    // window is freed, so an existing window is reused only if both agree.
    if (!DefineSetExists || !fSetWindow) {
        TDlgDefineSet* window = nullptr;
        // If the constructor throws, the error is reported and this window stays visible, with no
        // set window recorded.
        if (!RunReported([&] {
                window = new TDlgDefineSet(fList.settype(), SetNumber - 1, SetName,
                                           fBoxes->HighlightCheckBox->isChecked(), this);
            }))
            return;
        fSetWindow = window;
        connect(window, &TDlgDefineSet::Closed, this, &TDlgDefineSets::DefineSetUpdate);
        DefineSetExists = true;
    }
    Activate(*fSetWindow);
    // Hiding ends this window's showing: the names go back first.
    FormDeactivate();
    hide();
}

void TDlgDefineSets::DefineSetUpdate() {
    DefineSetExists = false;
    // This slot runs inside the set window's closeEvent. The local pointer keeps hold of that
    // window for its boxes, while fSetWindow is cleared first so that ShowModeless picks this
    // window again.
    const QPointer<TDlgDefineSet> window = fSetWindow;
    fSetWindow = nullptr;
    Activate(*this);
    RunReported([this] { fList.DefineSetUpdate(SetNumber); });
    ShowSets();
    if (!window)
        return;
    // Takes over the box states the user may have changed in the set window.
    fBoxes->CopyFrom(window->Boxes());
}

// ---- The window as the 3D view sees it ----

TDefineSetsWindow::TDefineSetsWindow(TDlgDefineSets* dialog) : TQtDialogWindow(dialog) {}

// Dialog gives null once the window has been freed, which becomes an exception here. The cast
// holds because the constructor accepts nothing but a TDlgDefineSets.
TDlgDefineSets& TDefineSetsWindow::Sets() const {
    auto* sets = static_cast<TDlgDefineSets*>(Dialog());
    if (!sets)
        throw EAssertionFailed("The named-sets window has closed");
    return *sets;
}

// The type goes through SetSetType, so a filled list is switched at once, while DefineSetExists is
// simply stored. A value of the wrong kind makes std::get throw.
void TDefineSetsWindow::SetField(const std::string& name, const TDialogValue& value) {
    TDlgDefineSets& sets = Sets();
    if (name == "settype")
        sets.SetSetType(std::get<int>(value));
    else if (name == "DefineSetExists")
        sets.DefineSetExists = std::get<bool>(value);
    else
        throw EAssertionFailed("TDlgDefineSets has no field " + name);
}

TDialogValue TDefineSetsWindow::Field(const std::string& name) const {
    const TDlgDefineSets& sets = Sets();
    if (name == "settype")
        return sets.settype;
    if (name == "DefineSetExists")
        return sets.DefineSetExists;
    throw EAssertionFailed("TDlgDefineSets has no field " + name);
}

void TDefineSetsWindow::Show() {
    // Showing a freed window does nothing, where Sets would throw.
    if (Dialog())
        Sets().ShowModeless();
}

void RegisterDefineSetsDialog() {
    RegisterDialogFactory("TDlgDefineSets", [] {
        return std::make_unique<TDefineSetsWindow>(new TDlgDefineSets(DialogParent()));
    });
}
