/*
 * Shows and edits the plate, node or beam records of one load case, or the model-wide springs, in
 * a dialog whose grid is built only on activation, once the opener has set the mode. Activation
 * reads the records into the editor and then the grid; deactivation, the sets button and closing
 * write them back. EditPlateLoadsWindow opens it modally for a case, while a registered factory
 * wraps it in an adapter whose fields are set and read by name. In both uses the mode and case
 * must be set before the dialog is shown.
 */
#include "loads/ui/PlateLoadsDialog.h"

#include "loads/NamedSetsWindow.h"
#include "loads/ui/StoringClose.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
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

} // namespace

TdlgPlateLoads::TdlgPlateLoads(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgPlateLoads"));
    setAttribute(Qt::WA_DeleteOnClose);

    // An empty holder without margins keeps the grid's place in the layout until FormActivate
    // fills it.
    fGridPlace = new QWidget;
    (new QVBoxLayout(fGridPlace))->setContentsMargins(0, 0, 0, 0);
    SetsButton = NewDialogButton("SetsButton", QStringLiteral("Plate Sets"));
    connect(SetsButton, &QPushButton::clicked, this, &TdlgPlateLoads::SetsButtonClick);
    auto* CloseButton = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    fNote = new QLabel(QStringLiteral("Note:"));
    fNoteText = new QLabel;
    fNoteText->setObjectName(QStringLiteral("Label17"));
    fNoteText->setWordWrap(true);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fNote);
    bottom->addWidget(fNoteText, 1);
    bottom->addWidget(SetsButton);
    bottom->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fGridPlace);
    layout->addLayout(bottom);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TdlgPlateLoads::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TdlgPlateLoads::FormDeactivate);
}

// The grid's editors use the working copy up to their last focus change.
TdlgPlateLoads::~TdlgPlateLoads() {
    // This must come before the members go, since fEditor is freed before QWidget deletes its
    // children. If the dialog was never activated the pointer is null and nothing happens.
    delete fGridBox;
}

void TdlgPlateLoads::FormActivate() {
    active = false;
    // The mode is set by the opener after the window is made: the grid is
    // made for it at the first activation.
    if (!fEditor || fEditor->loadtype() != loadtype) {
        // The old box goes first because it refers to the editor that the next line frees.
        // springstype is read only when an editor is made, so changing it alone later has no
        // effect on the one in use.
        delete fGridBox;
        fEditor = std::make_unique<TPlateLoadsEditor>(loadtype, springstype);
        fGridBox = new TLoadGridBox(*fEditor, "", QStringLiteral("  Paste Values   (From Clipboard)"),
                                    QStringLiteral("  Copy Values   (To Clipboard)"));
        fGridBox->setObjectName(QStringLiteral("GroupBox3"));
        fGridBox->Grid()->setObjectName(QStringLiteral("ConLoadGrid"));
        fGridBox->Grid()->SetEditorsInViewOnly(true);
        fGridPlace->layout()->addWidget(fGridBox);
        const TPlateLoadsEditor& editor = *fEditor;
        fGridBox->setTitle(ToQString(editor.GroupCaption()));
        // The lambda looks up fEditor at each signal, and the connection ends with the box, so it
        // does not hold on to a replaced editor.
        connect(fGridBox, &TLoadGridBox::ButtonsShown, this,
                [this] { fGridBox->setTitle(ToQString(fEditor->GroupCaption())); });
    }
    setWindowTitle(ToQString(fEditor->WindowCaption(casenumber, casename)));
    SetsButton->setText(ToQString(fEditor->SetsCaption()));
    // An empty note hides both the "Note:" label and its text.
    const bool note = !fEditor->Note().empty();
    fNote->setVisible(note);
    fNoteText->setVisible(note);
    fNoteText->setText(ToQString(fEditor->Note()));
    RunReported([this] { fEditor->ShowValues(casenumber); });
    fGridBox->ShowColumns(kVisibleRows);
    fGridBox->ShowRows();
    SetsButton->setEnabled(V3DExists());
    active = true;
    FitToContents(*this);
}

void TdlgPlateLoads::StoreValues() {
    // Before the first activation there is neither editor nor grid, so there is nothing to store.
    if (!fEditor)
        return;
    fGridBox->Grid()->CommitFocusedEditor();
    RunReported([this] { fEditor->AssignValues(casenumber); });
    active = false;
}

void TdlgPlateLoads::FormDeactivate() {
    StoreValues();
}

void TdlgPlateLoads::SetsButtonClick() {
    // A refused entry leaves the sets window unopened. Otherwise the records are written back
    // first, so that window opens on stored values.
    if (!fEditor || !fActivation->FocusedFieldAccepts())
        return;
    StoreValues();
    DefineSets(fEditor->SetKind());
}

void TdlgPlateLoads::closeEvent(QCloseEvent* event) {
    AcceptStoringClose(*fActivation, *event, [this] { StoreValues(); });
}

// Escape is sent through closeEvent, because QDialog's own reject() would hide the window without
// storing.
void TdlgPlateLoads::reject() {
    close();
}

int EditPlateLoadsWindow(QWidget* owner, int casenumber, const std::string& casename,
                         int loadtype, bool& DistPlateLoadExists) {
    // An unknown mode returns before any window is made and leaves the flag as it was.
    if (loadtype < 0 || loadtype >= kPlateLoadTypes)
        return 0;
    QPointer<TdlgPlateLoads> window = new TdlgPlateLoads(owner);
    DistPlateLoadExists = true;
    window->loadtype = loadtype;
    window->loadcase = casenumber;
    window->casenumber = casenumber;
    window->casename = casename;
    window->exec();
    // The dialog deletes itself on closing, so the flag is cleared here and only the arguments are
    // used from now on.
    DistPlateLoadExists = false;
    const TGridTable& cases = *MainTables().LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return 0;
    // The counts of successive modes lie two columns apart: loadtype 3 reads the sixth column
    // after PlateLoadNumber, and case 1 reads row 0.
    return cases.GetIntValue(CaseCol::PlateLoadNumber + 2 * loadtype, casenumber - 1);
}

namespace {

class TPlateLoadsWindow : public TQtDialogWindow {
public:
    explicit TPlateLoadsWindow(TdlgPlateLoads* dialog) : TQtDialogWindow(dialog) {}

    // A field is matched by name and by the type held, with no conversion: an int given for
    // springstype throws just as an unknown name does.
    void SetField(const std::string& name, const TDialogValue& value) override {
        TdlgPlateLoads& d = Typed();
        if (name == "springstype" && std::holds_alternative<bool>(value))
            d.springstype = std::get<bool>(value);
        else if (name == "loadtype" && std::holds_alternative<int>(value))
            d.loadtype = std::get<int>(value);
        else if (name == "casenumber" && std::holds_alternative<int>(value))
            d.casenumber = std::get<int>(value);
        else if (name == "loadcase" && std::holds_alternative<int>(value))
            d.loadcase = std::get<int>(value);
        else if (name == "casename" && std::holds_alternative<std::string>(value))
            d.casename = std::get<std::string>(value);
        else
            NoSuchField(name);
    }
    TDialogValue Field(const std::string& name) const override {
        const TdlgPlateLoads& d = Typed();
        if (name == "springstype")
            return d.springstype;
        if (name == "loadtype")
            return d.loadtype;
        if (name == "casenumber")
            return d.casenumber;
        if (name == "loadcase")
            return d.loadcase;
        if (name == "casename")
            return d.casename;
        NoSuchField(name);
    }

private:
    // The dialog can be deleted while this adapter still exists, so it is looked up again on each
    // access. The cast holds because the constructor takes only a TdlgPlateLoads.
    TdlgPlateLoads& Typed() const {
        auto* dialog = static_cast<TdlgPlateLoads*>(Dialog());
        if (!dialog)
            throw EAssertionFailed("The TdlgPlateLoads dialog no longer exists");
        return *dialog;
    }
    [[noreturn]] static void NoSuchField(const std::string& name) {
        throw EAssertionFailed("TdlgPlateLoads has no field " + name + " of that kind");
    }
};

} // namespace

void InstallPlateLoadsDialog(bool install) {
    if (!install) {
        // An empty factory takes the place of the registered one.
        RegisterDialogFactory("TdlgPlateLoads", {});
        return;
    }
    RegisterDialogFactory("TdlgPlateLoads", []() -> std::unique_ptr<IDialogWindow> {
        // Tested at each opening, not at registration: without a loaded model no window is made.
        if (!GroupData)
            return nullptr;
        return std::make_unique<TPlateLoadsWindow>(new TdlgPlateLoads(DialogParent()));
    });
}
