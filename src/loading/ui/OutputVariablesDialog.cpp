/*
 * Builds the check boxes for the result variables printed along piles and keeps them in step with
 * a TOutputVariables object, which holds the flags being edited. A click changes one flag there,
 * while the buttons change many at once and then copy the flags back to the boxes. Activation
 * reads the flags for the current mode and model dimension, and then decides captions and
 * visibility. Deactivation and closing both commit them.
 */
#include "loading/ui/OutputVariablesDialog.h"

#include "model/GrpData.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/ui/EditorActivation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The final return covers a value outside the enumeration.
const char* GroupCaption(TOutputVarGroup group) {
    switch (group) {
    case TOutputVarGroup::LocalDisplacement:
        return "Displacement Local Axes";
    case TOutputVarGroup::GlobalDisplacement:
        return "Displacement Global Axes";
    case TOutputVarGroup::Forces:
        return "Forces";
    case TOutputVarGroup::Ratios:
        return "Demand/Capacity Ratios";
    }
    return "";
}

} // namespace

TDlgOutputVariables::TDlgOutputVariables(TMainTables& Tables, const TOutputVarMode& Mode,
                                         QWidget* parent)
    : QDialog(parent), fVariables(Tables, Mode),
      fRatiosNote(new QLabel(QStringLiteral("Available only for \nLoad Combinations"))),
      fDefault(new QPushButton(QStringLiteral("Default"))),
      fSelectAll(new QPushButton(QStringLiteral("Select All"))),
      fUnselectAll(new QPushButton(QStringLiteral("Unselect All"))),
      fAllCases(new QPushButton(QStringLiteral("Set for All Load Cases and Combinations"))),
      fClose(new QPushButton(QStringLiteral("Close"))) {
    setWindowTitle(QStringLiteral("Output Variables Along Piles"));
    // The loop index is cast to TOutputVarGroup, so the group values must run from 0 to 3. Ratios
    // has to be the last, because RatiosGroup() returns the last element.
    std::array<QVBoxLayout*, 4> groupLayouts{};
    for (size_t g = 0; g < fGroups.size(); ++g) {
        fGroups[g] = new QGroupBox(QString::fromLatin1(GroupCaption(TOutputVarGroup(g))));
        groupLayouts[g] = new QVBoxLayout(fGroups[g]);
    }
    // A box's index is its flag's index in fVariables, and OutputVarBoxes() tells which group it
    // belongs to. Within a group the boxes therefore stand in flag order.
    for (int flag = 0; flag < StoredOutputVars; ++flag) {
        fBoxes[flag] = new QCheckBox;
        groupLayouts[size_t(OutputVarBoxes()[flag].Group)]->addWidget(fBoxes[flag]);
        // The signal is clicked, not toggled: setChecked() in ShowFlags() does not emit it, so
        // refreshing the boxes writes nothing back.
        connect(fBoxes[flag], &QCheckBox::clicked, this,
                [this, flag](bool checked) { fVariables.SetFlag(flag, checked); });
    }
    // Being inside the Ratios group, the note can be seen only while that group is visible too.
    groupLayouts[size_t(TOutputVarGroup::Ratios)]->addWidget(fRatiosNote);

    auto* heading = new QLabel(QStringLiteral("OUTPUT VARIABLES ALONG PILES"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // On two lines: a wrapped label would make the dialog's height follow
    // its width.
    auto* note = new QLabel(QStringLiteral(
        "(*) Available when selecting Include Axial Variation Along Piles under Analysis "
        "Options,\nbut not for piles with User-Defined Load Settlement Curve"));

    auto* left = new QVBoxLayout;
    for (TOutputVarGroup g : {TOutputVarGroup::LocalDisplacement,
                              TOutputVarGroup::GlobalDisplacement, TOutputVarGroup::Ratios})
        left->addWidget(fGroups[size_t(g)]);
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(fGroups[size_t(TOutputVarGroup::Forces)], 0, Qt::AlignTop);
    auto* choice = new QHBoxLayout;
    for (QPushButton* button : {fDefault, fSelectAll, fUnselectAll})
        choice->addWidget(button);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fAllCases);
    bottom->addStretch();
    bottom->addWidget(fClose);

    // Installing the layout on the dialog makes the widgets placed in it the dialog's children.
    // The findChildren() call below depends on this and must come after the last button row is
    // added.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns);
    layout->addWidget(note);
    layout->addLayout(choice);
    layout->addLayout(bottom);

    // Enter in a field presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    // Runs one bulk change and redraws the boxes from the result. The slots below copy this
    // lambda, as the local one is gone when a button is clicked.
    auto apply = [this](void (TOutputVariables::*change)()) {
        (fVariables.*change)();
        ShowFlags();
    };
    connect(fDefault, &QPushButton::clicked, this,
            [apply] { apply(&TOutputVariables::SetDefaults); });
    connect(fSelectAll, &QPushButton::clicked, this,
            [apply] { apply(&TOutputVariables::SelectAll); });
    connect(fUnselectAll, &QPushButton::clicked, this,
            [apply] { apply(&TOutputVariables::UnselectAll); });
    // The inner block ends the message owner's life before the dialog is activated again.
    connect(fAllCases, &QPushButton::clicked, this, [this] {
        {
            TMessageOwner owner(this);
            fVariables.SetForAll();
        }
        // As when the confirmation gives the dialog back its activation.
        FormActivate();
    });
    connect(fClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* activation = new TEditorActivation(this);
    connect(activation, &TEditorActivation::Load, this, &TDlgOutputVariables::FormActivate);
    connect(activation, &TEditorActivation::Store, this, &TDlgOutputVariables::FormDeactivate);
}

// Activate() must come first: the dimension, the visible flags, the mode and the caption are all
// asked of fVariables after it. Captions are set here and not in the constructor because the
// opener may change the mode in between. Without a model, the dimension passed is 0.
void TDlgOutputVariables::FormActivate() {
    fVariables.Activate(GroupData ? GroupData->K2D3D : 0);
    const bool threeD = fVariables.ThreeD();
    for (int flag = 0; flag < StoredOutputVars; ++flag) {
        const TOutputVarBox& box = OutputVarBoxes()[flag];
        fBoxes[flag]->setText(QString::fromLatin1(threeD ? box.Caption3D : box.Caption2D));
        fBoxes[flag]->setVisible(fVariables.Shown(flag));
    }
    RatiosGroup()->setVisible(fVariables.RatiosShown());
    fRatiosNote->setVisible(fVariables.DefaultsMode());
    fAllCases->setVisible(fVariables.DefaultsMode());
    ShowFlags();
    setWindowTitle(ToQString(fVariables.Caption()));
    // Comes last, since the texts and visibilities set above change the size the dialog needs.
    FitToContents(*this);
}

void TDlgOutputVariables::FormDeactivate() {
    fVariables.Commit();
}

// QDialog ends both accept() and reject() here, so Escape stores the flags just as the Close
// button does; there is no way to cancel. The commit precedes the base call, which hides the
// dialog and emits its finishing signals.
void TDlgOutputVariables::done(int result) {
    FormDeactivate();
    QDialog::done(result);
}

// Covers the hidden boxes as well, so a box that a later activation shows already has its flag's
// state.
void TDlgOutputVariables::ShowFlags() {
    for (int flag = 0; flag < StoredOutputVars; ++flag)
        fBoxes[flag]->setChecked(fVariables.Flags()[flag]);
}
