/*
 * Shows the values at one node of the cap mesh and keeps that node highlighted in the 3D view.
 * FormActivate takes the node count, the number range and the stored type and node from the mesh
 * and the view, and the handlers rely on these. Typing, the spin buttons and EditHighlightPile all
 * work through the text of the number field, whose change handler finds the node and writes it to
 * the view's selection. A change of node or type ends in UpdateWindows, which refills the fields
 * and redraws the view.
 */
#include "view3d/ui/NodeResultsWindow.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/ContourQuantities.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NodeResultFields.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Fetched from the cap model at each use, so no reference to a mesh is kept between events.
const TCapMesh& Mesh() {
    return CapModel().Mesh();
}

} // namespace

TDlgNodeResults::TDlgNodeResults()
    : TToolWindow("DlgNodeResults", QStringLiteral("Results at Nodes"),
                  &T3DViewRecord::CapNodeResultsExists) {
    // Widgets are created without a parent here; adding them to a layout installed on the window
    // makes the window their owner.
    auto* layout = new QVBoxLayout(this);
    auto* number = new QHBoxLayout;
    Label13 = Named("Label13", new QLabel(QStringLiteral("Node Number:")));
    EditHighlightPileField = Named("EditHighlightPile", new QLineEdit(QStringLiteral("1")));
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonHighlightPile", [this](int step) {
        RunReported([&] { SpinButtonHighlightPileUpDownClick(step > 0); });
    });
    SpinButtonHighlightPileUp = spin.Up;
    SpinButtonHighlightPileDown = spin.Down;
    Label14 = Named("Label14", new QLabel(QStringLiteral("(0)")));
    number->addWidget(Label13);
    number->addWidget(EditHighlightPileField);
    number->addLayout(spin.Layout);
    number->addWidget(Label14);
    number->addStretch();
    layout->addLayout(number);
    auto* middle = new QHBoxLayout;
    QStringList types;
    for (const std::string& type : CapContourTypes())
        types << ToQString(type);
    const QString title = QStringLiteral("Variable Type");
    TypeRadioGroup = RadioGroup("TypeRadioGroup", title, types, TypeButtons);
    // The beam group offers the first two types, so an id means the same type in both groups and
    // can be stored directly in NodeResultsType.
    TypeBeamRadioGroup = RadioGroup("TypeBeamRadioGroup", title, types.mid(0, 2), TypeBeamButtons);
    TypeBeamRadioGroup->hide();
    auto* typeColumn = new QVBoxLayout;
    typeColumn->addWidget(TypeRadioGroup);
    typeColumn->addWidget(TypeBeamRadioGroup);
    typeColumn->addStretch();
    middle->addLayout(typeColumn);
    middle->addWidget(BuildValues(), 1);
    layout->addLayout(middle);
    NoResultsLabel = Named("NoResultsLabel", new QLabel);
    NoResultsLabel->setWordWrap(true);
    NoResultsLabel->hide();
    layout->addWidget(NoResultsLabel);
    auto* bottom = new QHBoxLayout;
    CheckBox2 = Named("CheckBox2", new QCheckBox(QStringLiteral("Show Node Numbers")));
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    // In a Qt dialog, Enter in a line edit presses an auto-default button; turning this off keeps
    // Enter in the number field from closing the window.
    Button3->setAutoDefault(false);
    bottom->addWidget(CheckBox2);
    bottom->addStretch();
    bottom->addWidget(Button3);
    layout->addLayout(bottom);

    // Connected after the field received its initial "1", so that text does not run the handler
    // before FormActivate has set the number range.
    connect(EditHighlightPileField, &QLineEdit::textChanged, this,
            [this](const QString& text) { RunReported([&] { EditHighlightPileChange(text); }); });
    for (QButtonGroup* group : {TypeButtons, TypeBeamButtons})
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
            // Choosing another type toggles two buttons, the old one off and the new one on;
            // handling just the second refreshes the window once.
            if (on)
                RunReported([this] { TypeRadioGroupClick(); });
        });
    connect(CheckBox2, &QCheckBox::toggled, this, &TDlgNodeResults::CheckBox2Click);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
    // Room for the longest captions of every type.
    NodeResultsType = 2;
    WriteCaptions();
    FitAndPlace({ClientWidth, ClientHeight}, std::nullopt);
}

// Builds six label and field pairs whose object names stay fixed, while WriteCaptions changes
// their captions and units with the type. The position in Values is also the component number that
// UpdateWindows asks the view for.
QGroupBox* TDlgNodeResults::BuildValues() {
    GroupBox1 = Named("GroupBox1", new QGroupBox);
    auto* grid = new QGridLayout(GroupBox1);
    const char* names[] = {"Dispx", "Dispy", "Dispz", "RotX", "RotY", "RotZ"};
    for (std::size_t k = 0; k < Values.size(); ++k) {
        auto* field = new TDataEdit;
        field->setObjectName(QString::fromLatin1(names[k]));
        field->setReadOnly(true);
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(names[k]) + QStringLiteral("Label"));
        field->SetEditLabel(label);
        grid->addWidget(label, static_cast<int>(k), 0, Qt::AlignRight);
        grid->addWidget(field, static_cast<int>(k), 1);
        Values[k] = field;
    }
    // Disabling the group disables the fields inside it too, so they take no focus.
    GroupBox1->setEnabled(false);
    return GroupBox1;
}

// Brings the window in line with the current mesh and view. The limits are stored first, because
// setting the number text or checking a type button below can run the change handlers at once, and
// these read fNodes and the number range.
void TDlgNodeResults::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const TCapMesh& mesh = Mesh();
    fNodes = NodeCount(mesh);
    NodeResultsMaxIndex = fNodes - 1;
    NodeResultsMinIndex = 0;
    NodeResultsMaxNumber = mesh.nmxnodes;
    NodeResultsMinNumber = mesh.nmnnodes;
    Label14->setText(ToQString(NodeCountText(fNodes)));
    // Without plates only the displacements and reactions can be chosen.
    const bool plates = mesh.nelemns > 0;
    // The stored type is forced into 0 to 3. Without plates 2 and 3 fall back to 0: a stored 3
    // becomes 0, while a stored 1 stays.
    NodeResultsType = std::clamp(view->CapContourType, 0, 3);
    if (!plates && NodeResultsType > 1)
        NodeResultsType = 0;
    view->CapContourType = NodeResultsType;
    NodeResultsIndex = view->Selection.i_highlightFEMnode;
    // A selection outside 0 to fNodes - 1 moves to the first node. ShowPosition is called as well,
    // because the field emits no change when it already holds that node's number. An empty mesh
    // gives index -1, which UpdateWindows treats as nothing to show.
    if ((NodeResultsIndex < 0 || NodeResultsIndex >= fNodes) && fNodes > 0) {
        NodeResultsIndex = 0;
        view->Selection.i_highlightFEMnode = 0;
        EditHighlightPileField->setText(QString::number(mesh.NodeIndex[0]));
        ShowPosition();
    } else if (fNodes == 0) {
        NodeResultsIndex = -1;
    }
    // The visible group must be settled before a button is checked: checking can run
    // TypeRadioGroupClick, which picks its button group by whether TypeRadioGroup is hidden.
    TypeRadioGroup->setVisible(plates);
    TypeBeamRadioGroup->setVisible(!plates);
    (plates ? TypeButtons : TypeBeamButtons)->button(NodeResultsType)->setChecked(true);
    CheckBox2->setChecked(view->ShowPileCapNodeNumbers);
    // Unit set 2 is SI and 1 is the other; without group data the fields use 1.
    const int units = GroupData && GroupData->SIUnits() ? 2 : 1;
    for (TDataEdit* field : Values)
        field->SetUnits(units);
    // Called even though checking a button may have done the same, since a button that was already
    // checked emits nothing.
    WriteCaptions();
    UpdateWindows();
}

// Uses NodeResultsType, so callers set the type first. The constructor calls this while the window
// is not visible and then fits the window itself, hence the test before FitToContents.
void TDlgNodeResults::WriteCaptions() {
    const auto fields = NodeValueFields(NodeResultsType, ModelResultUnits());
    for (std::size_t k = 0; k < Values.size(); ++k) {
        Values[k]->SetCaption(ToQString(fields[k].Caption));
        Values[k]->SetUnitsString(ToQString(fields[k].UnitsString));
    }
    // The captions of another type may need more room.
    if (isVisible())
        FitToContents(*this);
}

void TDlgNodeResults::ShowPosition() {
    Label14->setText(ToQString(NodePositionText(NodeResultsIndex, fNodes)));
}

// Values are read when the selection has results and the node index lies within the mesh;
// otherwise the fields are emptied, not set to 0. Fields beyond the type's value count are hidden
// with their labels: with a count of 3, positions 3 to 5 disappear. The view is redrawn in either
// case.
void TDlgNodeResults::UpdateWindows() {
    TDlg3DView* view = View();
    if (!view)
        return;
    const std::string noResults = view->NoResultsText();
    NoResultsLabel->setText(ToQString(noResults));
    NoResultsLabel->setVisible(!noResults.empty());
    const int count = NodeValueCount(NodeResultsType);
    const bool shown = noResults.empty() && NodeResultsIndex >= 0 && NodeResultsIndex < fNodes;
    for (int k = 0; k < static_cast<int>(Values.size()); ++k) {
        TDataEdit& field = *Values[static_cast<std::size_t>(k)];
        field.setVisible(k < count);
        if (field.EditLabel())
            field.EditLabel()->setVisible(k < count);
        if (shown && k < count)
            field.SetNumber(view->GetCapContourValue(NodeResultsType, k, NodeResultsIndex));
        else
            field.clear();
    }
    view->RedrawComplete();
}

// Runs at each keystroke, so partial numbers are normal. An empty text or a number outside the
// mesh's range leaves the selected node as it was. With numbers from 10 to 50, typing "25" passes
// "2", which is ignored, and then looks up node 25.
void TDlgNodeResults::EditHighlightPileChange(const QString& text) {
    TDlg3DView* view = View();
    if (!view)
        return;
    TBusyCursor busy;
    if (!text.isEmpty()) {
        const int n = TextToInt(FromQString(text));
        if (fNodes > 0 && NodeResultsMinNumber <= n && n <= NodeResultsMaxNumber) {
            // FindNode turns the node number into a position in the mesh. UpdateWindows compares
            // that position with 0 and fNodes before it reads values.
            NodeResultsIndex = FindNode(Mesh(), n);
            view->Selection.i_highlightFEMnode = NodeResultsIndex;
            ShowPosition();
            view->RedrawComplete();
        }
    }
    UpdateWindows();
}

// Steps from the number in the text, which may differ from the selected node while an entry is out
// of range. A negative position means there is no node to go to, and nothing changes. The new text
// runs EditHighlightPileChange, which does the selecting.
void TDlgNodeResults::SpinButtonHighlightPileUpDownClick(bool UpClick) {
    const int i =
        SpunNodePosition(Mesh(), TextToInt(FromQString(EditHighlightPileField->text())), UpClick);
    if (i < 0)
        return;
    EditHighlightPileField->setText(QString::number(Mesh().NodeIndex[static_cast<std::size_t>(i)]));
    Label14->setText(ToQString(NodePositionText(i, fNodes)));
}

void TDlgNodeResults::TypeRadioGroupClick() {
    TDlg3DView* view = View();
    if (!view)
        return;
    // isHidden tells the group's own state even while the window itself is not on screen, which
    // isVisible would not.
    QButtonGroup* group = TypeRadioGroup->isHidden() ? TypeBeamButtons : TypeButtons;
    if (group->checkedId() < 0)
        return;
    NodeResultsType = group->checkedId();
    view->CapContourType = NodeResultsType;
    // Captions and units are written before the values, so the numbers appear under the new type's
    // headings.
    WriteCaptions();
    UpdateWindows();
}

void TDlgNodeResults::CheckBox2Click() {
    if (TDlg3DView* view = View()) {
        view->ShowPileCapNodeNumbers = CheckBox2->isChecked();
        view->RedrawComplete();
    }
}

// Selects a node from outside the window: the text runs the same handler as typing, then the
// window comes forward with the cursor in the field.
void TDlgNodeResults::EditHighlightPile(const QString& text) {
    EditHighlightPileField->setText(text);
    activateWindow();
    EditHighlightPileField->setFocus();
}

// Takes the highlight out of the view before the base class handles the close. With the selection
// at -1, a later activation starts at the first node unless another has been selected meanwhile.
void TDlgNodeResults::closeEvent(QCloseEvent* event) {
    if (TDlg3DView* view = View()) {
        view->Selection.i_highlightFEMnode = -1;
        view->RedrawComplete();
    }
    TToolWindow::closeEvent(event);
}
