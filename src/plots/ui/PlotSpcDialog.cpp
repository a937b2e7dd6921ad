/*
 * Runs the dialog that charts results for several piles, several cases or combinations, or the
 * pile cap. The controls are gathered into a request; ReadData reads it into fResults and fills
 * the graph, ConvertPlot turns graph and view into curves and labels on the holder, and DrawPlot
 * repaints. Handlers of the choices mostly just refill lists and set the Pending flags, which say
 * what still has to be read or plotted. FormActivate goes through the whole sequence at each
 * opening, from the result selection put into the dialog's fields beforehand.
 */
#include "plots/ui/PlotSpcDialog.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/PileCounts.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/ui/QtText.h"
#include "plots/ChartRequestGraph.h"
#include "plots/GraphPlot.h"
#include "plots/PileSelection.h"
#include "plots/PushOverRequest.h"
#include "plots/PlotSpcAssign.h"
#include "plots/ui/ChartControls.h"
#include "plots/ui/OptionDialogFrame.h"
#include "plots/ui/PltForm.h"
#include "results/ModelResultExpectation.h"
#include "results/ResultsReading.h"
#include "tables/MainTables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The column of choices from the window's edge up to the plot panel.
constexpr int kColumnLeft = 1;
constexpr int kColumnWidth = 158;
// "Deflection y" in the full lists, the first entry in the others.
constexpr int kFullDefault = 1;

} // namespace

// CheckBox5 belongs to the frame and exists before this body runs; the other choices are made by
// CreateChoices.
TDlgPlotSpc::TDlgPlotSpc(QWidget* parent)
    : TChartDialogFrame("TDlgPlotSpc", TChartWindow::Special, parent) {
    setWindowTitle(QString());
    CheckBox5->setText(QStringLiteral("Show Case Number"));
    CreateChoices();
    connect(CheckBox5, &QCheckBox::toggled, this, &TDlgPlotSpc::CheckBox5Click);
    SetClientSize(790, 580);
}

// ---- controls ----

QGroupBox* TDlgPlotSpc::OneOfGroup() {
    // Builds the group that picks the single case, combination or pile that the plot holds fixed;
    // FillOneOf later sets its title and entries.
    auto* group = NamedControl("GroupBox10", new QGroupBox(QStringLiteral("Select Load Case"), this));
    auto* rows = new QGridLayout(group);
    rows->setContentsMargins(4, 2, 4, 2);
    rows->setVerticalSpacing(2);
    ComboBox7 = NamedControl("ComboBox7", new QComboBox(group));
    rows->addWidget(ComboBox7, 0, 0, 1, 3);
    // The stepping buttons get these two functions: one to find the list and one to call after
    // moving it, since a position set from code does not send the activated signal.
    const auto list = [this] { return ComboBox7; };
    const auto changed = [this] { ComboBox7Change(); };
    // The down arrow goes on to the next entry.
    QWidget* stepper = MakeStepper(list, false, changed);
    stepper->setObjectName(QStringLiteral("SpinButton1"));
    rows->addWidget(stepper, 0, 3);
    QPushButton* first = NamedControl("Button16", MakeFirstButton(list, changed));
    QPushButton* last = NamedControl("Button17", MakeLastButton(list, changed));
    for (QPushButton* b : {first, last})
        b->setFixedWidth(24);
    rows->addWidget(first, 1, 0);
    rows->addWidget(last, 1, 1);
    Label17 = NamedControl("Label17", new QLabel(group));
    rows->addWidget(Label17, 1, 2, 1, 2);
    // The activated signal comes only from the user's choice, so refilling the list in FillOneOf
    // does not run the handler.
    connect(ComboBox7, &QComboBox::activated, this, &TDlgPlotSpc::ComboBox7Change);
    return group;
}

// Builds the column from top to bottom, then connects the handlers, then tightens the spacing. The
// first radio buttons are checked before anything is connected, so no handler runs while groups
// are still missing.
void TDlgPlotSpc::CreateChoices() {
    QVBoxLayout* column = ChoicesLayout();
    GroupBox9 = NamedControl("GroupBox9", new QGroupBox(QStringLiteral("Type of Plot"), this));
    auto* types = new QVBoxLayout(GroupBox9);
    RadioButton8 = NamedRadio("RadioButton8", "For Multiple Piles ", GroupBox9);
    RadioButton7 = NamedRadio("RadioButton7", "For Multiple Case/Comb", GroupBox9);
    RadioButton11 = NamedRadio("RadioButton11", "For Multiple Case/Comb", GroupBox9);
    // Two of the buttons have the same caption; the label below each tells them apart.
    const TCaptionedRadio typeRows[] = {{RadioButton8, "Label11", "at a Load Case/Comb"},
                                        {RadioButton7, "Label12", "at a specific pile"},
                                        {RadioButton11, "Label14", "at pile cap"}};
    AddCaptionedRadios(*types, GroupBox9, typeRows);
    RadioButton8->setChecked(true);
    column->addWidget(GroupBox9);

    GroupBox11 = NamedControl("GroupBox11", new QGroupBox(QStringLiteral("Case/Comb"), this));
    auto* kinds = new QVBoxLayout(GroupBox11);
    RadioButton9 = NamedRadio("RadioButton9", "Load Cases", GroupBox11);
    RadioButton10 = NamedRadio("RadioButton10", "Load Combinations", GroupBox11);
    CheckEnvelopes = NamedControl("CheckEnvelopes", new QCheckBox(QStringLiteral("Envelopes"), GroupBox11));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton9, RadioButton10, CheckEnvelopes})
        kinds->addWidget(w);
    RadioButton9->setChecked(true);
    column->addWidget(GroupBox11);

    // The frame's curve list goes under the kind of results.
    if (auto* frameColumn = findChild<QWidget*>(QStringLiteral("ControlColumn")))
        frameColumn->layout()->removeWidget(GroupBox7);
    // The frame made this group; it was taken out of the frame's own layout above, so that only
    // this column places it.
    column->addWidget(GroupBox7);
    GroupBox10 = OneOfGroup();
    column->addWidget(GroupBox10);

    // One row for each variable group. Each has a list for two-dimensional and one for
    // three-dimensional models, and the pointers name the members that receive the controls.
    const struct {
        const char* Name;
        const char* Caption;
        TVariableTwins Twins;
        QGroupBox** Group;
        QComboBox** Combo2D;
        QComboBox** Combo3D;
        const char* Spin;
    } rows[] = {
        {"GroupBox8", "Select Variable",
         {"ComboBox4", "ComboBox5", SpecialFullVariables(false, false), SpecialFullVariables(true, false)},
         &GroupBox8, &ComboBox4, &ComboBox5, "SpinButton2"},
        {"GroupBox21", "Select Variable",
         {"ComboBox17", "ComboBox18", SpecialReducedVariables(false, false),
          SpecialReducedVariables(true, false)},
         &GroupBox21, &ComboBox17, &ComboBox18, "SpinButton5"},
        {"GroupBox13", "Select Vert. Variable ",
         {"ComboBox6", "ComboBox8", SpecialCapForces(false), SpecialCapForces(true)}, &GroupBox13,
         &ComboBox6, &ComboBox8, "SpinButton4"},
        {"GroupBox14", "Select Horiz. Variable ",
         {"ComboBox9", "ComboBox10", SpecialCapMovements(false), SpecialCapMovements(true)},
         &GroupBox14, &ComboBox9, &ComboBox10, "SpinButton3"},
    };
    for (const auto& r : rows) {
        *r.Group =
            VariableGroup(r.Name, r.Caption, r.Twins, *r.Combo2D, *r.Combo3D, r.Spin, false, true);
        column->addWidget(*r.Group);
    }

    // The toggled signal comes from the button going off as well as from the one going on. Acting
    // only on the latter gives one handler call for each change.
    const auto whenOn = [this](QRadioButton* b, void (TDlgPlotSpc::*handler)()) {
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    whenOn(RadioButton8, &TDlgPlotSpc::RadioButton8Click);
    whenOn(RadioButton7, &TDlgPlotSpc::RadioButton7Click);
    whenOn(RadioButton11, &TDlgPlotSpc::RadioButton11Click);
    whenOn(RadioButton9, &TDlgPlotSpc::RadioButton9Click);
    whenOn(RadioButton10, &TDlgPlotSpc::RadioButton10Click);
    // This signal also comes when code changes the box, which is why FormActivate blocks it while
    // clearing the tick.
    connect(CheckEnvelopes, &QCheckBox::toggled, this, &TDlgPlotSpc::CheckEnvelopesClick);

    // The lists scroll, so that every group of a plot type fits the column
    // at its texts' height.
    ListBox1->setFixedHeight(44);
    ChoicesLayout()->setSpacing(1);
    if (auto* frameColumn = findChild<QWidget*>(QStringLiteral("ControlColumn")))
        frameColumn->layout()->setSpacing(1);
    // Reaches the frame's groups too, and relies on each group having a layout. The exceptions for
    // single groups have to come after this loop, or it would overwrite them.
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->setContentsMargins(4, 0, 4, 1);
        group->layout()->setSpacing(0);
    }
    GroupBox9->layout()->setContentsMargins(0, 0, 0, 1);
    // The long type captions fit the column with the indicator close by.
    GroupBox9->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));
    // The variable lists show their longest entries whole.
    for (QGroupBox* group : {GroupBox8, GroupBox21, GroupBox13, GroupBox14})
        group->layout()->setContentsMargins(1, 0, 1, 1);
    // Measured after the margins and spacing are final, since the size hint depends on them.
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setMinimumHeight(group->minimumSizeHint().height());
    // Shows only the groups that belong to the plot type checked above.
    ShowGroups();
}

// The frame lays itself out first; the column is then placed over that result, with 4 pixels free
// above and below: a parent 580 high gives a column of 572.
void TDlgPlotSpc::resizeEvent(QResizeEvent* event) {
    TChartDialogFrame::resizeEvent(event);
    if (auto* column = findChild<QWidget*>(QStringLiteral("ControlColumn")))
        column->setGeometry(kColumnLeft, 4, kColumnWidth, column->parentWidget()->height() - 8);
}

// ---- model ----

bool TDlgPlotSpc::ThreeD() const {
    // Without a model the dialog behaves as for two dimensions.
    return GroupData && GroupData->K2D3D == 3;
}

int TDlgPlotSpc::Piles() const {
    return GroupData ? GetNpiles() : 0;
}

// Both lists of a pair exist all the time and only one is shown; reading through here takes the
// one that fits the model.
QComboBox* TDlgPlotSpc::Twin(QComboBox* list2D, QComboBox* list3D) const {
    return ThreeD() ? list3D : list2D;
}

// Piles is the answer whenever neither of the other two buttons is checked.
TSpecialPlotType TDlgPlotSpc::PlotType() const {
    if (RadioButton11->isChecked())
        return TSpecialPlotType::Cap;
    return RadioButton7->isChecked() ? TSpecialPlotType::Cases : TSpecialPlotType::Piles;
}

bool TDlgPlotSpc::Combinations() const {
    return RadioButton10->isChecked();
}

// The tick alone is not enough: the box can stay ticked while disabled, for instance after a
// change to a kind of results that has no envelopes.
bool TDlgPlotSpc::EnvelopesOn() const {
    return fEnvelopesEnabled && CheckEnvelopes->isChecked();
}

// The rows count from 0, while case and combination numbers count from 1.
const TGridTable& TDlgPlotSpc::StatusTable() const {
    return Combinations() ? *MainTables().LoadComb : *MainTables().LoadCases;
}

bool TDlgPlotSpc::LocationPlot() const {
    return RadioButton11->isChecked();
}

bool TDlgPlotSpc::VariousPilesPlot() const {
    return RadioButton8->isChecked();
}

// For a choice that needs other results: the read flag is set first, so that RequestPlot finds the
// reading still to do.
void TDlgPlotSpc::RequestChanged() {
    Pending.ReadPending = true;
    RequestPlot(Pending, *this);
}

// ---- the lists ----

void TDlgPlotSpc::FillOneOf(bool kindChosen) {
    // Refilling puts the list on its first entry, so a caller that wants another one has to set it
    // afterwards, as FormActivate does.
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    const TSpecialOneOfList list =
        SpecialOneOfList(PlotType(), Combinations(), EnvelopesOn(), Piles(), cases, combs, kindChosen);
    GroupBox10->setTitle(ToQString(list.Caption));
    ComboBox7->clear();
    ComboBox7->addItems(ListTexts(list.Entries));
    SetListPosition(ComboBox7, 0);
    Label17->setText(ToQString(EntryCountText(ComboBox7->count())));
}

// Replaces the curve list and selects all of it, then brings the summary and the count in line by
// hand, because the blocked list sends no signal. An empty list leaves the summary empty.
void TDlgPlotSpc::FillCurveList(const TSpecialCurveList& list) {
    GroupBox7->setTitle(ToQString(list.Caption));
    if (auto* label = GroupBox7->findChild<QLabel*>(QStringLiteral("Label8")))
        label->setText(ToQString(list.Label));
    SetPileEntries(ListTexts(list.Entries));
    {
        // Selected from code: no click of the list.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->selectAll();
    }
    const int count = ListBox1->count();
    Edit1->setText(count > 0 ? ToQString(AllSelectedSummary(count)) : QString());
    Label9->setText(ToQString(SelectionCount(SelectedPiles())));
}

// Fits the curve list to the plot type, the kind of results and the envelope choice.
void TDlgPlotSpc::UpdateListBox() {
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    // The pile list of a plot for multiple piles; else the curves of the
    // cases, combinations or envelopes.
    const TSpecialPlotType type =
        PlotType() == TSpecialPlotType::Piles ? TSpecialPlotType::Piles : TSpecialPlotType::Cases;
    FillCurveList(SpecialCurveList(type, Combinations(), EnvelopesOn(), Piles(), cases, combs));
}

// A cap plot shows the vertical and horizontal variable groups and hides the rest. Otherwise one
// of the full and the reduced variable groups is shown, depending on AxialVariationUsed.
void TDlgPlotSpc::ShowGroups() {
    const bool cap = PlotType() == TSpecialPlotType::Cap;
    GroupBox7->setVisible(!cap);
    GroupBox10->setVisible(!cap);
    GroupBox8->setVisible(!cap && AxialVariationUsed);
    GroupBox21->setVisible(!cap && !AxialVariationUsed);
    GroupBox13->setVisible(cap);
    GroupBox14->setVisible(cap);
    const bool threeD = ThreeD();
    for (auto [list2D, list3D] : {std::pair{ComboBox4, ComboBox5}, {ComboBox17, ComboBox18},
                                  {ComboBox6, ComboBox8}, {ComboBox9, ComboBox10}}) {
        list2D->setVisible(!threeD);
        list3D->setVisible(threeD);
    }
}

// Cases and combinations each have their own envelope code, so this has to run again when the kind
// changes. The box needs a code above 0 and some results.
void TDlgPlotSpc::EnableEnvelopes() {
    const int kode = !GroupData ? 0 : (Combinations() ? GroupData->KodeCOMBSEnv : GroupData->KodeCASESEnv);
    fEnvelopesEnabled = SomeResults && kode > 0;
    CheckEnvelopes->setEnabled(fEnvelopesEnabled);
}

// Adds or removes the last two entries of the three-dimensional lists. The entry count tells which
// state a list is in, so repeated calls change nothing: if the long list had 12 entries, only a
// list of 10 would be extended and only one of 12 cut.
void TDlgPlotSpc::SetDemandCapacity(bool listed) {
    const std::size_t fullWith = SpecialFullVariables(true, true).size();
    const std::size_t reducedWith = SpecialReducedVariables(true, true).size();
    bool fellBack = false;
    for (auto [list, entries] : {std::pair{ComboBox5, SpecialFullVariables(true, true)},
                                 {ComboBox18, SpecialReducedVariables(true, true)}}) {
        const int with = static_cast<int>(list == ComboBox5 ? fullWith : reducedWith);
        const int without = with - 2;
        if (listed && list->count() == without) {
            for (int i = without; i < with; ++i)
                list->addItem(QString::fromLatin1(entries[i]));
        } else if (!listed && list->count() == with) {
            // Read before the removal, which may itself move the current position.
            const bool chosen = list->currentIndex() >= without;
            // The last entry goes first, so the position of the other one still holds.
            list->removeItem(with - 1);
            list->removeItem(without);
            // A request needs a valid entry: back to "Deflection y".
            if (chosen) {
                SetListPosition(list, list == ComboBox5 ? kFullDefault : 0);
                fellBack = true;
            }
        }
    }
    // One request after both lists are done, however many of them fell back.
    if (fellBack)
        RequestChanged();
}

// ---- handlers ----

void TDlgPlotSpc::FormActivate() {
    // Prepares the dialog for the current case or combination and plots it if it is solved. The
    // lists and buttons are set first, then the pending state, then the reading, as each step
    // takes its input from those before.
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    AxialVariationUsed =
        ::AxialVariationUsed(*MainTables().LoadCases, cases, *MainTables().LoadComb, combs);
    SetListPosition(ComboBox4, kFullDefault);
    SetListPosition(ComboBox5, kFullDefault);
    for (QComboBox* list : {ComboBox17, ComboBox18, ComboBox6, ComboBox8, ComboBox9, ComboBox10})
        SetListPosition(list, 0);
    RadioButton7->setEnabled(cases > 0 || combs > 0);
    RadioButton10->setEnabled(combs > 0);
    // At a later opening these buttons may really change and run their handlers. What those do to
    // the lists and Pending is overwritten further down.
    RadioButton8->setChecked(true);
    RadioButton9->setChecked(true);
    // CurrentCaseComb is 1 for load cases; other values open on the combinations.
    if (CurrentCaseComb != 1)
        RadioButton10->setChecked(true);
    {
        // Each opening shows the current case or combination: an envelope
        // checked at an earlier opening is not asked for.
        const QSignalBlocker quiet(CheckEnvelopes);
        CheckEnvelopes->setChecked(false);
    }
    // Called here as well as in the handlers, because a button that was already checked sends no
    // signal.
    EnableEnvelopes();
    SetDemandCapacity(Combinations());
    FillOneOf(false);
    // Numbers count from 1 and list positions from 0: case 3 is entry 2.
    const int current = CurrentLoadCaseComb - 1;
    SetListPosition(ComboBox7, current);
    FillCurveList(SpecialCurveList(TSpecialPlotType::Piles, false, false, Piles(), cases, combs));
    ShowGroups();
    ActivateHolder();
    const bool solved = CaseCombSolved(StatusTable(), CurrentLoadCaseComb);
    // Drops flags left from an earlier opening or raised by the handlers above.
    Pending = TChartPending{};
    Pending.ReadPending = Pending.PlotPending = solved;
    EnablePlot(solved);
    // The view kept from an earlier opening no longer applies, so ConvertPlot takes the current
    // one until ReadData stores another.
    fHasReadView = false;
    // An unsolved selection empties the graph and the results, so that no earlier curves remain,
    // but still converts, to give the window its title and labels.
    if (!solved) {
        const TGridTable& table = StatusTable();
        const int status = current >= 0 && current < table.RowCount()
                               ? table.GetIntValue(CaseCol::Status, current)
                               : 0;
        SpecialPlotGraph().SetLineCount(0);
        fResults.Clear();
        ConvertPlot();
        // Set after ConvertPlot, which writes the same label.
        SetStatusLine(NoResultsToShowText(status));
        RegenerateHolder();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ReadData();
    ConvertPlot();
    DrawPlot();
    // The cap plot is offered only with a FLEXCAP of 0.
    RadioButton11->setEnabled(GroupData && GroupData->FLEXCAP == 0);
    RegenerateHolder();
    QApplication::restoreOverrideCursor();
}

// The refilled list stands on its first entry, so the last call tests whether that one is solved
// and may take back the flags and the enabled plot set here.
void TDlgPlotSpc::RadioButton8Click() {
    FillOneOf(false);
    UpdateListBox();
    Pending.ReadPending = Pending.PlotPending = true;
    ShowGroups();
    EnablePlot(true);
    ComboBox7Change();
}

// The list of the fixed choice holds piles for this type, so there is no solved state to test and
// plotting is enabled directly.
void TDlgPlotSpc::RadioButton7Click() {
    UpdateListBox();
    FillOneOf(false);
    Pending.ReadPending = Pending.PlotPending = true;
    ShowGroups();
    EnablePlot(true);
}

void TDlgPlotSpc::RadioButton11Click() {
    const int cases = GroupData ? GroupData->NLCASES : 0;
    const int combs = GroupData ? GroupData->NLCOMBS : 0;
    // The cap plot hides this list, but CurrentView still takes its curves from the selection, so
    // it is filled and wholly selected here. Envelopes are passed as off.
    FillCurveList(SpecialCurveList(TSpecialPlotType::Cases, Combinations(), false, Piles(), cases, combs));
    FillOneOf(false);
    Pending.ReadPending = Pending.PlotPending = true;
    ShowGroups();
    EnablePlot(true);
}

// Shared by the two kind buttons. Envelopes come first, since the lists depend on EnvelopesOn. In
// a plot for multiple piles the kind decides the fixed choice; in the others it decides the
// curves.
void TDlgPlotSpc::KindChosen(bool combinations) {
    EnableEnvelopes();
    if (PlotType() == TSpecialPlotType::Piles)
        FillOneOf(true);
    else
        UpdateListBox();
    SetDemandCapacity(combinations);
    Pending.ReadPending = Pending.PlotPending = true;
    EnablePlot(true);
    // Comes last, because for a plot of multiple piles it replaces the flags with the solved state
    // of the entry now chosen.
    ComboBox7Change();
}

void TDlgPlotSpc::RadioButton9Click() {
    KindChosen(false);
}

void TDlgPlotSpc::RadioButton10Click() {
    KindChosen(true);
}

void TDlgPlotSpc::CheckEnvelopesClick() {
    // The type button has not changed and sends no signal, so its handler is called directly to
    // refill the lists.
    switch (PlotType()) {
    case TSpecialPlotType::Piles:
        RadioButton8Click();
        break;
    case TSpecialPlotType::Cases:
        RadioButton7Click();
        break;
    case TSpecialPlotType::Cap:
        RadioButton11Click();
        break;
    }
    SetDemandCapacity(CheckEnvelopes->isChecked());
}

// Another fixed choice asks for a plot at once with envelopes on or in a plot for multiple cases.
// For multiple piles it only enables plotting if the case is solved, and a cap plot does not use
// the list.
void TDlgPlotSpc::ComboBox7Change() {
    if (EnvelopesOn()) {
        RequestChanged();
        return;
    }
    switch (PlotType()) {
    case TSpecialPlotType::Piles: {
        // List position 0 is case or combination 1.
        const bool solved = CaseCombSolved(StatusTable(), ComboBox7->currentIndex() + 1);
        Pending.ReadPending = Pending.PlotPending = solved;
        EnablePlot(solved);
        break;
    }
    case TSpecialPlotType::Cases:
        RequestChanged();
        break;
    case TSpecialPlotType::Cap:
        break;
    }
}

// Only the caption depends on this box, so the graph is regenerated without reading or converting.
void TDlgPlotSpc::CheckBox5Click() {
    if (!Holder())
        return;
    Holder()->UserCaption = SpecialPlotUserCaption(PlotType(), Combinations(), EnvelopesOn(),
                                                   ComboBox7->currentIndex(), CheckBox5->isChecked());
    Holder()->FormRegenerate();
}

// ---- the request, reading, converting ----

TSpecialPlotRequest TDlgPlotSpc::GetParamData() const {
    // Collects all the choices, including those of hidden lists; SpecialPlotRequest gets the plot
    // type along with them.
    TSpecialPlotChoices c;
    c.ThreeD = ThreeD();
    c.Type = PlotType();
    c.Combinations = Combinations();
    c.Envelopes = EnvelopesOn();
    // An empty list has position -1, which is raised to 0 here.
    c.OneOfPosition = std::max(ComboBox7->currentIndex(), 0);
    c.AxialVariationUsed = AxialVariationUsed;
    c.FullPosition = Twin(ComboBox4, ComboBox5)->currentIndex();
    c.ReducedPosition = Twin(ComboBox17, ComboBox18)->currentIndex();
    c.Vertical = Twin(ComboBox6, ComboBox8)->currentIndex();
    c.Horizontal = Twin(ComboBox9, ComboBox10)->currentIndex();
    return SpecialPlotRequest(c);
}

// The number counts in the full list with its two extra entries, whichever list the user chose
// from. A number outside it gives an empty name.
std::string TDlgPlotSpc::VariableName(const TSpecialPlotRequest& r) const {
    const std::span<const char* const> full = SpecialFullVariables(ThreeD(), true);
    return r.nvar >= 0 && r.nvar < static_cast<int>(full.size()) ? full[r.nvar] : std::string();
}

// Reads the requested results into fResults and fills the graph from them. Each way out leaves a
// status line, which ConvertPlot shows in place of its own label unless it is empty.
void TDlgPlotSpc::ReadData() {
    const TSpecialPlotRequest r = GetParamData();
    // The conversion reads the variable from the full list.
    if (!AxialVariationUsed && r.coderead != 2)
        SetListPosition(Twin(ComboBox4, ComboBox5), r.nvar);
    // The request and the view are stored before the reading, so they describe the last attempt
    // even if it fails.
    fReadRequest = r;
    fReadView = CurrentView();
    fHasReadView = true;
    // A codecasecomb of 2 takes the number of combinations, any other value the number of cases.
    const int blocks = !GroupData ? 0 : (r.codecasecomb == 2 ? GroupData->NLCOMBS : GroupData->NLCASES);
    const std::string file = GroupData ? GroupData->FileNameAllP : std::string();
    std::string error;
    TGraphPlot& graph = SpecialPlotGraph();
    if (!ReadSpecialPlot(fReader, file, ModelResultExpectation(), r.coderead, r.npile,
                         r.codecasecomb, r.ncasecomb, r.kenve, blocks, fResults, error, false)) {
        // The lines of an earlier plot are dropped, so they cannot stand under the message of a
        // failed reading.
        graph.SetLineCount(0);
        SetStatusLine("No results to show: " + error);
        return;
    }
    if (AssignSpecialPlot(fResults, r, ModelResultExpectation().Increments, ThreeD(), graph) ==
        TSpecialPlotFill::VariableMissing) {
        SetStatusLine(VariableName(r) + " is not in these results");
        return;
    }
    // A text left from an earlier reading is replaced here too, even by an empty one.
    SetStatusLine(NoResultsLine(r.codecasecomb, r.kenve == 1, fResults.WithoutResults()));
}

// Takes a copy of what the conversion needs from the controls, so that ReadData can keep it while
// the user goes on choosing. The units are left out; ConvertPlot adds them.
TSpecialPlotView TDlgPlotSpc::CurrentView() const {
    const TSpecialPlotRequest r = GetParamData();
    TSpecialPlotView v;
    v.ThreeD = ThreeD();
    v.SI = GroupData && GroupData->SIUnits();
    v.Type = PlotType();
    v.Combinations = Combinations();
    v.Envelopes = EnvelopesOn();
    v.Selected = ComboBox7->currentIndex();
    v.Variable = r.nvar;
    v.Vertical = Twin(ComboBox6, ComboBox8)->currentIndex();
    v.Horizontal = Twin(ComboBox9, ComboBox10)->currentIndex();
    v.Curves = SelectedPiles();
    // One status for each row of the table of the kind chosen, in row order.
    const TGridTable& table = StatusTable();
    for (int row = 0; row < table.RowCount(); ++row)
        v.Statuses.push_back(table.GetIntValue(CaseCol::Status, row));
    v.ShowNumber = CheckBox5->isChecked();
    v.NLCASES = GroupData ? GroupData->NLCASES : 0;
    v.NLCOMBS = GroupData ? GroupData->NLCOMBS : 0;
    return v;
}

void TDlgPlotSpc::SetStatusLine(const std::string& text) {
    fStatusLine = text;
    // An empty text leaves the label as it stands; the next ConvertPlot puts its own text there.
    if (!text.empty())
        Label10->setText(ToQString(text));
}

void TDlgPlotSpc::ConvertPlot() {
    TPltForm* holder = Holder();
    if (!holder)
        return;
    // Before the changed request is read, the held curves show as read.
    TSpecialPlotView v = Pending.ReadPending && fHasReadView ? fReadView : CurrentView();
    // Taken from the holder each time, so a change of units shows even while the rest comes from
    // the stored view.
    v.Units = {holder->Units1(), holder->Units2(), holder->Units3()};
    const TChartLabels labels = ConvertSpecialPlot(v, SpecialPlotGraph(), *holder);
    setWindowTitle(ToQString(labels.Caption));
    // A message from the reading goes before the label of the conversion.
    Label10->setText(ToQString(fStatusLine.empty() ? labels.Label10 : fStatusLine));
    Label13->setText(ToQString(labels.Label13));
    Label15->setText(ToQString(labels.Label15));
    Label16->setText(ToQString(labels.Label16));
}

void TDlgPlotSpc::DrawPlot() {
    TPltForm* holder = Holder();
    if (!holder)
        return;
    // The curve list is hidden for a cap plot, so its first curve is made active here. The count
    // is tested first, as a failed reading leaves no lines.
    if (LocationPlot() && holder->LineCount() > 0)
        holder->Lines(0).SetActive(true);
    update();
}

// ---- registration ----

namespace {

// The window as the special plots command sees it: the main window's
// result selection goes in through its fields.
class TSpecialPlotWindow : public TQtDialogWindow {
public:
    explicit TSpecialPlotWindow(TDlgPlotSpc* dialog) : TQtDialogWindow(dialog), fDialog(dialog) {}

    // FormActivate reads these fields, so they have to be set before the window opens. An unknown
    // name raises an error instead of being ignored.
    void SetField(const std::string& name, const TDialogValue& value) override {
        if (name == "CurrentCaseComb")
            fDialog->CurrentCaseComb = std::get<int>(value);
        else if (name == "CurrentLoadCaseComb")
            fDialog->CurrentLoadCaseComb = std::get<int>(value);
        else if (name == "SomeResults")
            fDialog->SomeResults = std::get<bool>(value);
        else
            throw EAssertionFailed("TDlgPlotSpc has no field " + name);
    }
    // Knows the same three names as SetField; a field added to one belongs in the other.
    TDialogValue Field(const std::string& name) const override {
        if (name == "CurrentCaseComb")
            return fDialog->CurrentCaseComb;
        if (name == "CurrentLoadCaseComb")
            return fDialog->CurrentLoadCaseComb;
        if (name == "SomeResults")
            return fDialog->SomeResults;
        throw EAssertionFailed("TDlgPlotSpc has no field " + name);
    }

private:
    TDlgPlotSpc* fDialog;
};

} // namespace

// Only stores how to make the window. The dialog and its parent are looked up when the factory is
// called, so registering does not need a main window yet.
void RegisterSpecialPlotDialog() {
    RegisterDialogFactory("TDlgPlotSpc", [] {
        return std::make_unique<TSpecialPlotWindow>(new TDlgPlotSpc(DialogParent()));
    });
}
