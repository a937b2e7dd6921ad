/*
 * Builds one dialog class in two variants, distributed loads and soil movements, from a table of
 * texts and a flag that adds two groups of controls. An activation helper's Load and Store signals
 * drive it: Load reads the case into the editor and then shows the grid, Store commits the focused
 * field and writes the rows back. The Close button, Escape and the title bar all lead to
 * closeEvent, which stores if needed and then emits Closed. The openers at the end run the dialog
 * modally and return the case's row count from the load-case table.
 */
#include "loads/ui/PileLoadsDialog.h"

#include "loads/NamedSetsWindow.h"
#include "loads/ui/PileLoadPicture.h"
#include "loads/ui/StoringClose.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/ui/EditorActivation.h"
#include "tables/ui/LoadGridBox.h"
#include "tables/ui/LoadGridView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The grid shows its heading and six rows.
constexpr int kVisibleRows = 6;
// The picture stands this far right of the grid's group box.
constexpr int kPictureGap = 30;

// The texts and controls that differ between the two windows.
struct TPileLoadsWindow {
    const char* Name;
    const char* PasteCaption;
    const char* CopyCaption;
    const char* SetsGroup;
    const char* SetsButton;
    // When false, the axial and pile-sets groups are not created and their pointers stay null,
    // which is why FormActivate tests CheckBoxAxial and PileSetsButton before using them.
    bool AxialAndPileSets;
};

constexpr TPileLoadsWindow kDistLoadWindow = {
    "dlgDistLoad",
    "  Paste Values   (From Clipboard)",
    "  Copy Values   (To Clipboard)",
    "Set of Distributed Lateral Loads on Piles",
    "Set of Distributed Lateral Loads",
    true,
};

constexpr TPileLoadsWindow kSoilMoveWindow = {
    "dlgSoilMove",
    " Paste Values   (From Clipboard)",
    "  Copy Values   (To Clipboard)",
    "Set of Soil Movement on Piles",
    "Set of Soil Movement",
    false,
};

const TPileLoadsWindow& WindowTexts(TPileLoadKind kind) {
    return kind == TPileLoadKind::DistributedLoads ? kDistLoadWindow : kSoilMoveWindow;
}

// Case numbers are 1-based and table rows 0-based, so case 1 reads row 0. A number outside the
// table gives 0 rather than a read past its end.
int CaseCount(TPileLoadKind kind, int casenumber) {
    const TGridTable& cases = *MainTables().LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return 0;
    return cases.GetIntValue(PileLoadParameters(kind).CountColumn, casenumber - 1);
}

// The window of the last opening, as the load-case window keeps it.
template <class TDialog>
int EditPileLoads(QPointer<TDialog>& window, QWidget* owner, int casenumber,
                  const std::string& casename, bool& exists) {
    // The QPointer turns null when the dialog is destroyed, so a new one is made if either the
    // caller's flag or the pointer says there is none. A window that is reused keeps the parent it
    // was created with.
    if (!exists || !window) {
        window = new TDialog(owner);
        exists = true;
        // The flag is captured by reference and written when the window closes, so the caller's
        // variable must outlive the window.
        QObject::connect(window.data(), &TPileLoadsDialog::Closed, [&exists] { exists = false; });
    }
    window->loadcase = casenumber;
    window->casenumber = casenumber;
    window->casename = casename;
    // The kind is copied before exec() because the dialog has WA_DeleteOnClose: once exec()
    // returns after a close, the window is gone and must not be touched.
    const TPileLoadKind kind = window->Editor().Kind();
    window->exec();
    return CaseCount(kind, casenumber);
}

} // namespace

TPileLoadsDialog::TPileLoadsDialog(TPileLoadKind kind, QWidget* parent)
    : QDialog(parent), fEditor(kind) {
    FormCreate();
}

// The grid's editors use the working copy up to their last focus change.
TPileLoadsDialog::~TPileLoadsDialog() {
    // As a child widget the box would otherwise be deleted by QWidget's destructor, which runs
    // after the member fEditor has been destroyed. Deleting it here also takes it off the parent's
    // list of children, so it is not deleted twice.
    delete fGridBox;
}

void TPileLoadsDialog::FormCreate() {
    const TPileLoadsWindow& texts = WindowTexts(fEditor.Kind());
    setObjectName(QString::fromLatin1(texts.Name));
    setAttribute(Qt::WA_DeleteOnClose);
    active = false;

    // The widgets are made without a parent; they become children of the dialog when their layouts
    // are added to the outer one below.
    fGridBox = new TLoadGridBox(fEditor, fEditor.Parameters().GroupCaption,
                                QString::fromLatin1(texts.PasteCaption),
                                QString::fromLatin1(texts.CopyCaption));
    Image1 = new TPileLoadPicture(fEditor.Kind());
    auto* top = new QHBoxLayout;
    top->setSpacing(kPictureGap);
    top->addWidget(fGridBox);
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addStretch();

    auto* groups = new QHBoxLayout;
    if (texts.AxialAndPileSets)
        groups->addWidget(CreateAxialGroup());
    groups->addWidget(CreateSetsGroup());
    if (texts.AxialAndPileSets)
        groups->addWidget(CreatePileSetsGroup());
    groups->addStretch();

    Button1 = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(Button1, &QPushButton::clicked, this, &TPileLoadsDialog::Button1Click);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addLayout(groups);
    outer->addLayout(bottom);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TPileLoadsDialog::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TPileLoadsDialog::FormDeactivate);
}

QGroupBox* TPileLoadsDialog::CreateAxialGroup() {
    fAxialGroup = new QGroupBox(QStringLiteral("Axial Component"));
    fAxialGroup->setObjectName(QStringLiteral("AxialGroup"));
    CheckBoxAxial = new QCheckBox(QStringLiteral("For Global Loading, Include Axial Component"));
    CheckBoxAxial->setObjectName(QStringLiteral("CheckBoxAxial"));
    // The editor's flag follows the box at once, so StoreCase has nothing to read from the box.
    // FormActivate sets the box from the same flag, so the toggle that this may cause writes back
    // an equal value.
    connect(CheckBoxAxial, &QCheckBox::toggled, this,
            [this](bool checked) { fEditor.AxialComponent = checked; });
    auto* note = new QLabel(QStringLiteral("Note: Axial Component  is considered as a concentrated "
                                           "force \nacting at the pile head"));
    auto* layout = new QVBoxLayout(fAxialGroup);
    layout->addWidget(CheckBoxAxial);
    layout->addWidget(note);
    return fAxialGroup;
}

QGroupBox* TPileLoadsDialog::CreateSetsGroup() {
    const TPileLoadsWindow& texts = WindowTexts(fEditor.Kind());
    auto* group = new QGroupBox(QString::fromLatin1(texts.SetsGroup));
    group->setObjectName(QStringLiteral("SetsGroup"));
    SetLateral = NewDialogButton("SetLateral", QString::fromLatin1(texts.SetsButton));
    connect(SetLateral, &QPushButton::clicked, this, &TPileLoadsDialog::SetLateralClick);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(SetLateral);
    return group;
}

QGroupBox* TPileLoadsDialog::CreatePileSetsGroup() {
    fPileSetsGroup = new QGroupBox(QStringLiteral("Pile Sets"));
    fPileSetsGroup->setObjectName(QStringLiteral("PileSetsGroup"));
    PileSetsButton = NewDialogButton("PileSetsButton", QStringLiteral("Pile Sets"));
    connect(PileSetsButton, &QPushButton::clicked, this, &TPileLoadsDialog::PileSetsButtonClick);
    auto* layout = new QVBoxLayout(fPileSetsGroup);
    layout->addWidget(PileSetsButton);
    return fPileSetsGroup;
}

// ---- Activation ----

void TPileLoadsDialog::FormActivate() {
    // active stays false while the values are replaced and the grid is refilled. The case must be
    // read before ShowRows, or the grid would show the rows of the previous activation.
    active = false;
    setWindowTitle(ToQString(fEditor.WindowCaption(casenumber, casename)));
    RunReported([this] { fEditor.ShowLoadCaseValues(casenumber); });
    fGridBox->ShowColumns(kVisibleRows);
    fGridBox->ShowRows();
    active = true;
    if (CheckBoxAxial)
        CheckBoxAxial->setChecked(fEditor.AxialComponent);
    if (PileSetsButton)
        PileSetsButton->setEnabled(V3DExists());
    FitToContents(*this);
}

// ---- Deactivation and closing ----

void TPileLoadsDialog::StoreCase() {
    // An entry still being typed exists only in the focused field. Without this commit,
    // AssignCaseValues would write the rows without it.
    fGridBox->Grid()->CommitFocusedEditor();
    RunReported([this] { fEditor.AssignCaseValues(casenumber); });
    active = false;
}

void TPileLoadsDialog::FormDeactivate() {
    StoreCase();
}

void TPileLoadsDialog::Button1Click() {
    close();
}

void TPileLoadsDialog::closeEvent(QCloseEvent* event) {
    // Closed is emitted only for an accepted close; after a refusal the window stays open and the
    // opener's flag stays set.
    if (AcceptStoringClose(*fActivation, *event, [this] { StoreCase(); }))
        emit Closed();
}

// QDialog's own reject() hides the dialog without a close event, which would skip the store and
// the Closed signal. There is no loop back to here, since closeEvent does not call the base
// version, which itself calls reject().
void TPileLoadsDialog::reject() {
    close();
}

// ---- The sets ----

void TPileLoadsDialog::SetLateralClick() {
    const TMessageOwner owner(this);
    RunReported([this] { fEditor.SetLateralClick(); });
}

void TPileLoadsDialog::PileSetsButtonClick() {
    DefineSets(0);
}

// ---- Opening ----

int EditDistLoads(QWidget* owner, int casenumber, const std::string& casename,
                  bool& DistLoadExists) {
    // Static, so the pointer lasts from one call to the next; each of the two openers has its own.
    static QPointer<TdlgDistLoad> dlgDistLoad;
    return EditPileLoads(dlgDistLoad, owner, casenumber, casename, DistLoadExists);
}

int EditSoilMoves(QWidget* owner, int casenumber, const std::string& casename,
                  bool& SoilMoveExists) {
    static QPointer<TdlgSoilMove> dlgSoilMove;
    return EditPileLoads(dlgSoilMove, owner, casenumber, casename, SoilMoveExists);
}
