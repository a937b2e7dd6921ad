/*
 * Shows one concentrated load, or a case's equivalent load, in nine fields beside a picture of the
 * axes. ShowConLoad sets the case, load and mode, and FormActivate hands them to fEditor, which
 * supplies the values, units and enabled state of each field. Store goes the other way, reading
 * the fields into an array and passing it to fEditor. The field index is shared by the names,
 * captions, values and widgets, so their order must stay the same.
 */
#include "loads/ui/ConLoadDialog.h"

#include "loads/ui/CapAxesPicture.h"
#include "loads/ui/StoringClose.h"
#include "model/GrpData.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/EditorActivation.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

constexpr const char* kFieldNames[TConLoadEditor::FieldCount] = {
    "deFV1", "deFV2", "deFV3", "deFV4", "deFV5", "deFV6", "CoorX", "CoorY", "CoorZ"};

// The three fields from first under heading.
QGroupBox* FieldGroup(const char* heading, const std::array<TDataEdit*, 9>& fields, int first) {
    // Takes fields first to first + 2, so 3 gives fields 3, 4 and 5, and first may be at most 6.
    // Fields and labels are made without a parent; adding them to this layout hands them to the
    // group.
    auto* group = new QGroupBox(QString::fromLatin1(heading));
    auto* layout = new QGridLayout(group);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel;
        fields[first + i]->SetEditLabel(label);
        layout->addWidget(label, i, 0);
        layout->addWidget(fields[first + i], i, 1);
    }
    return group;
}

} // namespace

TConLoad::TConLoad(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ConLoad"));
    setAttribute(Qt::WA_DeleteOnClose);
    for (int f = 0; f < TConLoadEditor::FieldCount; ++f) {
        auto* field = new TDataEdit;
        field->setObjectName(QString::fromLatin1(kFieldNames[f]));
        // For a double, min() is the smallest positive normal value, so lowest() is needed to
        // admit negative loads and coordinates.
        field->SetMinVal(std::numeric_limits<double>::lowest());
        field->SetMaxVal(std::numeric_limits<double>::max());
        field->SetCaption(QString::fromLatin1(TConLoadEditor::FieldCaption(f)));
        field->setFixedWidth(90);
        fFields[f] = field;
    }
    fImage1 = new TCapAxesPicture;
    fImage1->setObjectName(QStringLiteral("Image1"));
    fImage1->SetLabels({"Fx(+)", "Fy(+)", "Mz(+)", "Fz(+)", "My(+)", "Mx(+)"});
    fImage2 = new TCapAxesPicture;
    fImage2->setObjectName(QStringLiteral("Image2"));
    fImage2->SetThreeDimensional(false);
    fImage2->SetLabels({"Fx(+)", "Fy(+)", "Mz(+)"});

    auto* groups = new QVBoxLayout;
    groups->addWidget(FieldGroup("Basic required Loads for 2-D Analysis", fFields, 0));
    groups->addWidget(FieldGroup("Additional Loads for 3-D Analysis", fFields, 3));
    groups->addWidget(FieldGroup("Point of Application of Load", fFields, 6));
    auto* top = new QHBoxLayout;
    top->addLayout(groups);
    top->addWidget(fImage1, 0, Qt::AlignTop);
    top->addWidget(fImage2, 0, Qt::AlignTop);
    Button1 = NewDialogButton("Button1", QStringLiteral("Close"));
    connect(Button1, &QPushButton::clicked, this, &TConLoad::Button1Click);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Button1, 0, Qt::AlignHCenter);

    fActivation = new TEditorActivation(this);
    connect(fActivation, &TEditorActivation::Load, this, &TConLoad::FormActivate);
    connect(fActivation, &TEditorActivation::Store, this, &TConLoad::FormDeactivate);
}

void TConLoad::FormActivate() {
    // The editor must know the case, load and mode before Caption and Activate are called, because
    // it keeps its own copies of them.
    fEditor.casenumber = casenumber;
    fEditor.loadnumber = loadnumber;
    fEditor.equivload = equivload;
    setWindowTitle(ToQString(fEditor.Caption()));
    active = false;
    // Without group data the dialog falls back to the three-dimensional picture.
    const bool threeD = !GroupData || GroupData->K2D3D == 3;
    RunReported([this] { fEditor.Activate(); });
    for (int f = 0; f < TConLoadEditor::FieldCount; ++f) {
        TDataEdit* field = fFields[f];
        field->SetUnits(TConLoadEditor::Units());
        field->SetUnitsString(ToQString(TConLoadEditor::UnitsString(f)));
        field->setEnabled(fEditor.FieldEnabled(f));
        // The fields are filled even when Activate has failed, with whatever values the editor
        // then holds.
        field->SetNumber(fEditor.Values()[f]);
    }
    // Both pictures sit in the layout, and exactly one of them is visible at a time.
    fImage1->setVisible(threeD);
    fImage2->setVisible(!threeD);
    active = true;
}

void TConLoad::Store() {
    TConLoadEditor::TValues shown{};
    // All nine fields are read before anything is assigned. If one does not evaluate, the
    // assignment is skipped, so a load is never stored from a partly read set.
    const bool read = RunReported([&] {
        for (int f = 0; f < TConLoadEditor::FieldCount; ++f)
            shown[f] = fFields[f]->Number();
    });
    if (read)
        RunReported([&] { fEditor.AssignLoadCaseValues(shown); });
    active = false;
}

void TConLoad::FormDeactivate() {
    Store();
}

void TConLoad::Button1Click() {
    close();
}

void TConLoad::closeEvent(QCloseEvent* event) {
    // Closed is emitted only when the close is accepted; a refused close leaves the window open
    // and the opener's flag set.
    if (AcceptStoringClose(*fActivation, *event, [this] { Store(); }))
        emit Closed();
}

void TConLoad::reject() {
    // Escape arrives here, and close() takes it through the check and store in closeEvent.
    close();
}

void ShowConLoad(QWidget* owner, int casenumber, int loadnumber, int equivload, bool& LoadExists) {
    QPointer<TConLoad> window = new TConLoad(owner);
    LoadExists = true;
    // The lambda holds a reference to the caller's flag and has no context object to end it. It is
    // disconnected after exec so that a late signal cannot write to a flag that no longer exists.
    const QMetaObject::Connection closed =
        QObject::connect(window.data(), &TConLoad::Closed, [&LoadExists] { LoadExists = false; });
    // These must be set before exec, since the dialog reads them when it is activated.
    window->casenumber = casenumber;
    window->loadnumber = loadnumber;
    window->equivload = equivload;
    window->exec();
    // The modal call ends with the window closed; it goes with the next
    // turn of the event loop.
    QObject::disconnect(closed);
    LoadExists = false;
}
