/*
 * Runs the modal list of cross sections and its link to the commands. The grid works directly on
 * the table inside fList, a working copy: activation fills it from the model, while deactivation,
 * closing and opening an editor write it back. Row buttons change only the copy and then refresh
 * the grid. A section's editor runs in a nested event loop, after which the copy is read anew.
 * Commands reach the dialog through TSectionListWindow, by field name.
 */
#include "section/ui/SectionListDialog.h"

#include "platform/Exception.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "section/ui/NonlinearSectionDialog.h"
#include "section/ui/SectionEditors.h"
#include "tables/ui/EditorActivation.h"
#include "tables/ui/LoadGridView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grid shows its heading and ten sections.
constexpr int kVisibleRows = 10;
constexpr int kButtonSpacing = 30;

} // namespace

TdlgSectDef::TdlgSectDef(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

// The grid's editors use the working copy up to their last focus change.
TdlgSectDef::~TdlgSectDef() {
    // Left to the QWidget destructor, the grid would go only after the member fList, whose table
    // it shows, had been destroyed.
    delete SectionsGrid;
}

void TdlgSectDef::FormCreate() {
    setObjectName(QStringLiteral("dlgSectDef"));
    // The dialog deletes itself on closing, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cross Sections Definition"));
    SectionExists = false;
    NLSectionExists = false;
    SectionNumber = 1;

    SectionsGrid = new TLoadGridView(fList.Grid());
    SectionsGrid->setObjectName(QStringLiteral("SectionsGrid"));
    SectionsGrid->ShowColumns(kVisibleRows);
    GroupBox1 = new QGroupBox;
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* gridLayout = new QVBoxLayout(GroupBox1);
    gridLayout->addWidget(SectionsGrid);

    AddButton = NewDialogButton("AddButton", QStringLiteral("Add Section"));
    InsertButton = NewDialogButton("InsertButton", QStringLiteral("Insert Section"));
    DeleteButton = NewDialogButton("DeleteButton", QStringLiteral("Delete Section"));
    ConfirmDelCheckBox = new QCheckBox(QStringLiteral("Confirm Deletion"));
    ConfirmDelCheckBox->setObjectName(QStringLiteral("ConfirmDelCheckBox"));
    ConfirmDelCheckBox->setChecked(true);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->setSpacing(kButtonSpacing);
    for (QWidget* w :
         std::initializer_list<QWidget*>{AddButton, InsertButton, DeleteButton, ConfirmDelCheckBox})
        rowButtons->addWidget(w);
    rowButtons->addStretch();

    OKButton = NewDialogButton("OKButton", QStringLiteral("Close"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GroupBox1);
    outer->addLayout(rowButtons);
    outer->addLayout(bottom);

    connect(AddButton, &QPushButton::clicked, this, &TdlgSectDef::AddButtonClick);
    connect(InsertButton, &QPushButton::clicked, this, &TdlgSectDef::InsertButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TdlgSectDef::DeleteButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &TdlgSectDef::OKButtonClick);
    // The button's column is dropped, since the row alone identifies the section.
    connect(SectionsGrid, &TLoadGridView::ButtonClicked, this,
            [this](int, int row) { ButtonClick(row); });

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TdlgSectDef::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TdlgSectDef::FormDeactivate);
}

// ---- Activation ----

void TdlgSectDef::FormActivate() {
    ShowSections();
}

void TdlgSectDef::ShowSections() {
    // The list is read first, because the rows, the enabled buttons and the caption below are all
    // taken from it.
    RunReported([this] { fList.ShowSectionValues(); });
    SectionsGrid->ShowRows();
    ShowButtons();
}

void TdlgSectDef::ShowButtons() {
    AddButton->setEnabled(fList.CanAdd());
    InsertButton->setEnabled(fList.CanInsert());
    DeleteButton->setEnabled(fList.CanDelete());
    ConfirmDelCheckBox->setEnabled(fList.CanDelete());
    GroupBox1->setTitle(ToQString(fList.GroupCaption()));
}

// ---- Deactivation and closing ----

void TdlgSectDef::FormDeactivate() {
    // Text still being typed in a cell is not yet in the table, so it has to be committed before
    // the values are assigned.
    SectionsGrid->CommitFocusedEditor();
    RunReported([this] { fList.AssignSectionValues(); });
}

void TdlgSectDef::OKButtonClick() {
    close();
}

void TdlgSectDef::closeEvent(QCloseEvent* event) {
    // A list that was never loaded has nothing of its own to write back, so only the section count
    // is set then.
    if (fActivation->Loaded()) {
        // A focused field that refuses its text keeps the dialog open, and this is checked before
        // anything is stored.
        if (!fActivation->FocusedFieldAccepts()) {
            event->ignore();
            return;
        }
        FormDeactivate();
    }
    fList.SetSectionCount();
    // QDialog::closeEvent is not called, because it would call reject(), which here starts close()
    // again.
    event->accept();
    // Finished, as the commands that opened the list learn it.
    QDialog::done(QDialog::Accepted);
    emit Closed();
}

// The base version would finish the dialog without a close event, and the storing in closeEvent
// would be skipped.
void TdlgSectDef::reject() {
    close();
}

// ---- Rows ----

void TdlgSectDef::RowsChanged() {
    SectionsGrid->ShowRows();
    ShowButtons();
}

void TdlgSectDef::AddButtonClick() {
    // The focused cell is committed first, while it still belongs to the row it was opened on.
    SectionsGrid->CommitFocusedEditor();
    // Starts as false, so that a call that fails or declines leaves the grid as it is.
    bool added = false;
    RunReported([&] { added = fList.AddButtonClick(); });
    if (!added)
        return;
    RowsChanged();
    SectionsGrid->ScrollToLastRow();
}

void TdlgSectDef::InsertButtonClick() {
    SectionsGrid->CommitFocusedEditor();
    bool inserted = false;
    RunReported([&] { inserted = fList.InsertButtonClick(); });
    if (inserted)
        RowsChanged();
}

void TdlgSectDef::DeleteButtonClick() {
    SectionsGrid->CommitFocusedEditor();
    const TMessageOwner owner(this);
    RunReported([this] { fList.DeleteButtonClick(ConfirmDelCheckBox->isChecked()); });
    // No result comes back from the deletion, so the grid and buttons are refreshed whatever
    // happened.
    RowsChanged();
}

// ---- The editors ----

void TdlgSectDef::ButtonClick(int r) {
    // The grid row doubles as the 1-based section number, as the title row takes index 0.
    SectionNumber = r;
    fList.SetFocusRow(r);
    const bool nonlinear = fList.IsNonlinear(r);
    // The editor reads the row: the names and kinds go first.
    FormDeactivate();
    QDialog* editor = nullptr;
    {
        const TMessageOwner owner(this);
        RunReported(
            [&] { editor = CreateSectionEditor(nonlinear, this, r, fList.SectionName(r)); });
    }
    // Null when creation failed or when no nonlinear editor is registered; neither flag has been
    // touched by then.
    if (!editor)
        return;
    // The flag is chosen once, so the one set before exec() is the one cleared after it, even if
    // the section's kind changes meanwhile.
    bool& exists = nonlinear ? NLSectionExists : SectionExists;
    exists = true;
    // This dialog can be destroyed while the nested event loop of exec() runs. The pointer is then
    // null, and the method must return before it touches a member, including the flag behind
    // exists.
    const QPointer<TdlgSectDef> self(this);
    editor->exec();
    if (!self)
        return;
    exists = false;
    ShowSections();
    fList.SetFocusRow(r);
}

// ---- The list as the commands see it ----

TSectionListWindow::TSectionListWindow(TdlgSectDef* dialog) : TQtDialogWindow(dialog) {}

// The one way to the dialog for both field accessors, so that a command still holding the wrapper
// after the list has closed gets an exception instead of a null reference.
TdlgSectDef& TSectionListWindow::List() const {
    auto* list = static_cast<TdlgSectDef*>(Dialog());
    if (!list)
        throw EAssertionFailed("The list of cross sections has closed");
    return *list;
}

// The value's type must match the field: std::get throws std::bad_variant_access for, say, an int
// given to SectionExists.
void TSectionListWindow::SetField(const std::string& name, const TDialogValue& value) {
    TdlgSectDef& list = List();
    if (name == "SectionExists")
        list.SectionExists = std::get<bool>(value);
    else if (name == "NLSectionExists")
        list.NLSectionExists = std::get<bool>(value);
    else if (name == "SectionNumber")
        list.SectionNumber = std::get<int>(value);
    else
        throw EAssertionFailed("TdlgSectDef has no field " + name);
}

TDialogValue TSectionListWindow::Field(const std::string& name) const {
    const TdlgSectDef& list = List();
    if (name == "SectionExists")
        return list.SectionExists;
    if (name == "NLSectionExists")
        return list.NLSectionExists;
    if (name == "SectionNumber")
        return list.SectionNumber;
    throw EAssertionFailed("TdlgSectDef has no field " + name);
}

void RegisterSectionListDialog() {
    RegisterNonlinearSectionDialog();
    // Each opening makes a new dialog, since the previous one deleted itself on closing.
    RegisterDialogFactory("TdlgSectDef", [] {
        return std::make_unique<TSectionListWindow>(new TdlgSectDef(DialogParent()));
    });
}
