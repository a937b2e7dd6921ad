/*
 * Runs the push-over plot window as a pipeline: the controls form a request, the chosen load case
 * is read into fRecord, the special-plot graph is filled from that record, and the graph is
 * converted into the docked holder. Handlers raise flags in Pending and pass them to RequestPlot,
 * while FormActivate calls the steps directly. The lists depend on each other, so cases are filled
 * before increments and piles before nodes. fSettingLists keeps list changes made by code from
 * acting as user clicks, and fReadError and fStatusLine carry the outcome of one step to the next.
 */
#include "plots/ui/PushOverPlotDialog.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/PileCounts.h"
#include "platform/ui/QtText.h"
#include "plots/GraphPlot.h"
#include "plots/PileSelection.h"
#include "plots/PushOverAssign.h"
#include "plots/PushOverConversion.h"
#include "plots/ChartRequestGraph.h"
#include "plots/ui/ChartControls.h"
#include "plots/ui/OptionDialogFrame.h"
#include "plots/ui/PltForm.h"
#include "results/ModelResultExpectation.h"
#include "tables/MainTables.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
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

namespace {

// The column of choices from the window's edge up to the plot panel.
constexpr int kColumnLeft = 1;
// In pixels; with the left edge at 1 the column ends at x = 159.
constexpr int kColumnWidth = 158;

// Texts in row order, so entry i here belongs to entry i of Selected for the same list.
// ConvertPlot relies on that pairing.
std::vector<std::string> EntryTexts(const QListWidget* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(FromQString(list->item(i)->text()));
    return texts;
}

// One flag per row, false ones included, so the result is as long as the list and not as the
// selection.
std::vector<bool> Selected(const QListWidget* list) {
    std::vector<bool> selected;
    for (int i = 0; i < list->count(); ++i)
        selected.push_back(list->item(i)->isSelected());
    return selected;
}

// The first selected row, or -1 when the list is empty or has no selection. Callers either test
// for -1 or clamp it to 0.
int SelectedRow(const QListWidget* list) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return i;
    return -1;
}

// Counts the selected rows, not the entries of the list.
QString CountText(const QListWidget* list) {
    return ToQString(SelectionCount(Selected(list)));
}

} // namespace

// The control connections come after the initial captions and checks, so setting up the window
// does not run its own handlers.
TDlgPlotPush::TDlgPlotPush(QWidget* parent)
    : TChartDialogFrame("TDlgPlotPush", TChartWindow::PushOver, parent) {
    // The title stays empty until ConvertPlot sets the caption of the plot.
    setWindowTitle(QString());
    // A starting text; ShowGroups replaces it when the plot type brings a caption of its own.
    CheckBox5->setText(QStringLiteral("Show Incr. Number"));
    CreateChoices();
    connect(CheckBox5, &QCheckBox::toggled, this, &TDlgPlotPush::CheckBox5Click);
}

// ---- controls ----

void TDlgPlotPush::CreateChoices() {
    // The groups are stacked in one column and share it by visibility: a hidden group takes no
    // room in the layout, so ShowGroups decides what the column looks like. Each control has a Qt
    // parent that owns it, so the member pointers must not be deleted.
    QVBoxLayout* column = ChoicesLayout();
    GroupBox9 = NamedControl("GroupBox9", new QGroupBox(QStringLiteral("Type of Plot"), this));
    auto* types = new QVBoxLayout(GroupBox9);
    types->setSpacing(0);
    RadioButton8 = NamedRadio("RadioButton8", "For Various Piles ", GroupBox9);
    RadioButton7 = NamedRadio("RadioButton7", "For Various Increments", GroupBox9);
    RadioButton11 = NamedRadio("RadioButton11", "For Various Increments", GroupBox9);
    const TCaptionedRadio typeRows[] = {{RadioButton8, "Label11", "at specific increment"},
                                        {RadioButton7, "Label12", "at specific pile"},
                                        {RadioButton11, "Label14", "at specific locations"}};
    AddCaptionedRadios(*types, GroupBox9, typeRows);
    // Checked before the toggled signals are connected further down; otherwise the handler would
    // run while later controls do not exist yet.
    RadioButton8->setChecked(true);
    column->addWidget(GroupBox9);

    GroupBox11 = NamedControl("GroupBox11", new QGroupBox(QStringLiteral("Locations"), this));
    auto* places = new QVBoxLayout(GroupBox11);
    places->setSpacing(0);
    RadioButton9 = NamedRadio("RadioButton9", "At Pile Cap", GroupBox11);
    RadioButton10 = NamedRadio("RadioButton10", "At Pile Heads", GroupBox11);
    RadioButton12 = NamedRadio("RadioButton12", "Along Piles", GroupBox11);
    for (QRadioButton* b : {RadioButton9, RadioButton10, RadioButton12})
        places->addWidget(b);
    RadioButton9->setChecked(true);
    column->addWidget(GroupBox11);

    // Slot A: the increments of a pile, the pile and node of a location.
    GroupBox17 = NamedControl("GroupBox17", new QGroupBox(QStringLiteral("Select Increment(s)"), this));
    auto* incs = new QGridLayout(GroupBox17);
    incs->addWidget(NamedControl("Label21", new QLabel(QStringLiteral("Incs.:"), GroupBox17)), 0, 0);
    Edit4 = NamedControl("Edit4", new QLineEdit(GroupBox17));
    // Shows a summary that the code writes; the choice itself is made in ListBox4.
    Edit4->setEnabled(false);
    incs->addWidget(Edit4, 0, 1);
    ListBox4 = NamedControl("ListBox4", new QListWidget(GroupBox17));
    // In this mode a click switches a single row on or off and leaves the other rows as they are.
    ListBox4->setSelectionMode(QAbstractItemView::MultiSelection);
    incs->addWidget(ListBox4, 1, 0, 1, 2);
    Label22 = NamedControl("Label22", new QLabel(GroupBox17));
    incs->addWidget(Label22, 2, 0, 1, 2);
    Button21 = NamedControl("Button21", new QPushButton(QStringLiteral("Sel. All"), GroupBox17));
    Button23 = NamedControl("Button23", new QPushButton(QStringLiteral("Uns. All"), GroupBox17));
    incs->addWidget(Button21, 3, 0);
    incs->addWidget(Button23, 3, 1);
    column->addWidget(GroupBox17);

    GroupBox15 = NamedControl("GroupBox15", new QGroupBox(QStringLiteral("Select Pile"), this));
    auto* pile = new QGridLayout(GroupBox15);
    pile->addWidget(NamedControl("Label18", new QLabel(QStringLiteral("Pile:"), GroupBox15)), 0, 0);
    Edit2 = NamedControl("Edit2", new QLineEdit(GroupBox15));
    Edit2->setEnabled(false);
    pile->addWidget(Edit2, 0, 1);
    ListBox2 = NamedControl("ListBox2", new QListWidget(GroupBox15));
    ListBox2->setSelectionMode(QAbstractItemView::SingleSelection);
    pile->addWidget(ListBox2, 1, 0, 1, 2);
    // The node controls take grid columns 2 and 3 beside the pile's 0 and 1, so ShowGroups can
    // hide them and leave the pile list in place.
    Label19 = NamedControl("Label19", new QLabel(QStringLiteral("Node:"), GroupBox15));
    pile->addWidget(Label19, 0, 2);
    Edit3 = NamedControl("Edit3", new QLineEdit(GroupBox15));
    Edit3->setEnabled(false);
    pile->addWidget(Edit3, 0, 3);
    ListBox3 = NamedControl("ListBox3", new QListWidget(GroupBox15));
    ListBox3->setSelectionMode(QAbstractItemView::SingleSelection);
    pile->addWidget(ListBox3, 1, 2, 1, 2);
    RadioButton14 = NamedRadio("RadioButton14", "Global", GroupBox15);
    RadioButton13 = NamedRadio("RadioButton13", "Local", GroupBox15);
    RadioButton14->setChecked(true);
    pile->addWidget(RadioButton14, 2, 0, 1, 2);
    pile->addWidget(RadioButton13, 2, 2, 1, 2);
    column->addWidget(GroupBox15);

    // Slot B: the point, the horizontal variable, the pile.
    const auto oneOf = [this](const char* name, const char* caption, QComboBox*& list,
                              QLabel*& count, const char* countName, const char* spin,
                              const std::function<void()>& changed) {
        auto* group = NamedControl(name, new QGroupBox(QString::fromLatin1(caption), this));
        auto* rows = new QGridLayout(group);
        rows->setContentsMargins(4, 2, 4, 2);
        rows->setVerticalSpacing(2);
        QComboBox* combo = new QComboBox(group);
        // list and count are references to the members, so the caller's pointers are set here,
        // before the group is returned.
        list = combo;
        rows->addWidget(combo, 0, 0, 1, 3);
        // Captures the combo box pointer by value: the stepper and the two buttons call this long
        // after the local variables of this function are gone.
        const auto at = [combo] { return combo; };
        QWidget* stepper = MakeStepper(at, true, changed);
        stepper->setObjectName(QString::fromLatin1(spin));
        rows->addWidget(stepper, 0, 3);
        QPushButton* first = MakeFirstButton(at, changed);
        QPushButton* last = MakeLastButton(at, changed);
        for (QPushButton* b : {first, last})
            b->setFixedWidth(24);
        rows->addWidget(first, 1, 0);
        rows->addWidget(last, 1, 1);
        count = NamedControl(countName, new QLabel(group));
        rows->addWidget(count, 1, 2, 1, 2);
        return group;
    };
    // The point list and the pile list share this handler, since a change of either needs a new
    // assignment from the record already read. A change of load case needs a new read as well and
    // has its own handler.
    const auto pointChanged = [this] { ComboBox7Change(); };
    const auto caseChanged = [this] { ComboBox11Change(); };
    GroupBox10 = oneOf("GroupBox10", "Select Increment", ComboBox7, Label17, "Label17",
                       "SpinButton1", pointChanged);
    ComboBox7->setObjectName(QStringLiteral("ComboBox7"));
    column->addWidget(GroupBox10);
    // Holds a 2-D and a 3-D list in one group; ShowGroups leaves the one of the model's dimension
    // visible.
    GroupBox14 = VariableGroup("GroupBox14", "Select Horiz. Variable ",
                               {"ComboBox9", "ComboBox10", HorizontalVariables(false),
                                HorizontalVariables(true)},
                               ComboBox9, ComboBox10, "SpinButton4", true);
    column->addWidget(GroupBox14);
    GroupBox18 = oneOf("GroupBox18", "Select Pile", ComboBox12, Label23, "Label23", "SpinButton6",
                       pointChanged);
    ComboBox12->setObjectName(QStringLiteral("ComboBox12"));
    column->addWidget(GroupBox18);

    // Slot C: the variables.
    struct TGroupRow {
        // One row describes one variable group. Group, Combo2D and Combo3D are addresses of class
        // members, through which the loop below stores the controls it makes.
        const char* Name;
        const char* Caption;
        const char* Name2D;
        const char* Name3D;
        std::span<const char* const> List2D, List3D;
        QGroupBox** Group;
        QComboBox** Combo2D;
        QComboBox** Combo3D;
        const char* Spin;
    };
    const TGroupRow rows[] = {
        {"GroupBox8", "Select Variable", "ComboBox4", "ComboBox5", FullPileVariables(false),
         FullPileVariables(true), &GroupBox8, &ComboBox4, &ComboBox5, "SpinButton2"},
        {"GroupBox21", "Select Variable", "ComboBox17", "ComboBox18", LateralPileVariables(false),
         LateralPileVariables(true), &GroupBox21, &ComboBox17, &ComboBox18, "SpinButton9"},
        {"GroupBox13", "Select Vert. Variable ", "ComboBox6", "ComboBox8", CapVariables(false),
         CapVariables(true), &GroupBox13, &ComboBox6, &ComboBox8, "SpinButton3"},
        {"GroupBox19", "Select Vert. Variable ", "ComboBox13", "ComboBox14",
         HeadVariables(false, true), HeadVariables(true, true), &GroupBox19, &ComboBox13,
         &ComboBox14, "SpinButton7"},
        {"GroupBox22", "Select Vert. Variable ", "ComboBox19", "ComboBox20",
         HeadVariables(false, false), HeadVariables(true, false), &GroupBox22, &ComboBox19,
         &ComboBox20, "SpinButton10"},
        {"GroupBox20", "Select Vert. Variable ", "ComboBox15", "ComboBox16",
         FullPileVariables(false), FullPileVariables(true), &GroupBox20, &ComboBox15, &ComboBox16,
         "SpinButton8"},
        {"GroupBox23", "Select Vert. Variable ", "ComboBox21", "ComboBox22",
         LateralPileVariables(false), LateralPileVariables(true), &GroupBox23, &ComboBox21,
         &ComboBox22, "SpinButton11"},
    };
    // All of these groups go into the column one after the other; ShowGroups picks from them by
    // plot type, location, axes and the case's axial flag.
    for (const TGroupRow& r : rows) {
        *r.Group = VariableGroup(r.Name, r.Caption, {r.Name2D, r.Name3D, r.List2D, r.List3D},
                                 *r.Combo2D, *r.Combo3D, r.Spin, true);
        column->addWidget(*r.Group);
    }

    GroupBox16 = oneOf("GroupBox16", "Select Load Case", ComboBox11, Label20, "Label20",
                       "SpinButton5", caseChanged);
    ComboBox11->setObjectName(QStringLiteral("ComboBox11"));
    column->addWidget(GroupBox16);

    for (QRadioButton* b : {RadioButton8, RadioButton7, RadioButton11, RadioButton9, RadioButton10,
                            RadioButton12, RadioButton14, RadioButton13})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // toggled also fires for the button that goes off, so without this test one change of
            // choice would run the handler twice.
            if (on)
                RadioButton8Click();
        });
    // activated is emitted for a choice by the user and not for a position set by code, so
    // refilling these boxes needs no guard, unlike the list widgets below.
    connect(ComboBox11, &QComboBox::activated, this, &TDlgPlotPush::ComboBox11Change);
    connect(ComboBox7, &QComboBox::activated, this, &TDlgPlotPush::ComboBox7Change);
    connect(ComboBox12, &QComboBox::activated, this, &TDlgPlotPush::ComboBox7Change);
    // Wraps a handler so that it is skipped while fSettingLists is set. itemSelectionChanged also
    // fires when code clears, fills or selects, and the handlers would then request plots from
    // half-filled lists. The flag is read when the signal arrives, not when the connection is
    // made.
    const auto unlessSetting = [this](void (TDlgPlotPush::*handler)()) {
        return [this, handler] {
            if (!fSettingLists)
                (this->*handler)();
        };
    };
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, unlessSetting(&TDlgPlotPush::ListBox2Click));
    connect(ListBox3, &QListWidget::itemSelectionChanged, this, unlessSetting(&TDlgPlotPush::ListBox3Click));
    connect(ListBox4, &QListWidget::itemSelectionChanged, this, unlessSetting(&TDlgPlotPush::ListBox4Click));
    connect(Button21, &QPushButton::clicked, this, &TDlgPlotPush::Button21Click);
    connect(Button23, &QPushButton::clicked, this, &TDlgPlotPush::Button23Click);
    // The lists scroll, so that every group of a plot type fits the column
    // at its texts' height.
    for (QListWidget* list : {ListBox1, ListBox4})
        list->setFixedHeight(68);
    for (QListWidget* list : {ListBox2, ListBox3})
        list->setFixedHeight(64);
    ChoicesLayout()->setSpacing(2);
    if (auto* frameColumn = findChild<QWidget*>(QStringLiteral("ControlColumn")))
        frameColumn->layout()->setSpacing(2);
    // The search takes in every group box below the window, including those made outside this
    // method, and each must already have a layout because it is used without a test. The minimum
    // height is taken after the margins and spacing are set, as it depends on them.
    for (QGroupBox* group : findChildren<QGroupBox*>()) {
        group->layout()->setContentsMargins(4, 0, 4, 2);
        group->layout()->setSpacing(1);
        group->setMinimumHeight(group->minimumSizeHint().height());
    }
    // Must follow the loop, which would overwrite it. Only the side margins differ from the
    // loop's, so the minimum height just computed still holds.
    GroupBox9->layout()->setContentsMargins(0, 0, 0, 2);
    // Last, because it reads the radio buttons and combo boxes through GetParamData, and so needs
    // all of them to exist. The case list is still empty here, which gives case 0 and no axial
    // flag.
    ShowGroups();
}

// ---- model ----

bool TDlgPlotPush::ThreeD() const {
    // Without a model the window counts as 2-D.
    return GroupData && GroupData->K2D3D == 3;
}

// Each list of a pair keeps its own position, so a variable has to be read and set through this
// method, or on both lists as FormActivate does.
QComboBox* TDlgPlotPush::Twin(QComboBox* list2D, QComboBox* list3D) const {
    return ThreeD() ? list3D : list2D;
}

// The 1-based number of the chosen case, or 0 for none. The list holds push-over cases alone, so
// position and number differ: with cases 2 and 4 in fCases, position 1 gives 4.
int TDlgPlotPush::SelectedCase() const {
    const int index = ComboBox11->currentIndex();
    return index >= 0 && index < static_cast<int>(fCases.size()) ? fCases[index] : 0;
}

bool TDlgPlotPush::CaseAxial(int ncase) const {
    // The table is dereferenced before the row is tested, so it must exist even for case 0, which
    // gives row -1 and false.
    const TGridTable& cases = *MainTables().LoadCases;
    const int row = ncase - 1;
    return row >= 0 && row < cases.RowCount() && cases.GetIntValue(CaseCol::AxialPiles, row) >= 1;
}

// Taken from the same expectation that ReadResults hands to the reader, so that assigning and
// reading go by the same increments.
std::vector<int> TDlgPlotPush::PileIncrements() const {
    return ModelResultExpectation().Increments;
}

// ---- the lists ----

void TDlgPlotPush::FillCases() {
    // fCases and the entries of ComboBox11 must stay in step row for row, since SelectedCase uses
    // the list position as an index into fCases.
    fCases.clear();
    const int cases = GroupData ? GroupData->NLCASES : 0;
    // GetCasePush takes a 0-based index, while fCases and the list hold 1-based numbers: index 1
    // is stored as case 2.
    for (int icase = 0; icase < cases; ++icase)
        if (GetCasePush(icase))
            fCases.push_back(icase + 1);
    ComboBox11->clear();
    for (int ncase : fCases)
        ComboBox11->addItem(QString::number(ncase));
    SetListPosition(ComboBox11, 0);
    Label20->setText(ToQString(EntryCountText(ComboBox11->count())));
}

// Gathers the status of each point from column 1 of the case's factor table and lists the points
// that PointsWithResults returns. The single-choice ComboBox7 and the multiple-choice ListBox4 get
// the same texts. Without a case both end up empty.
void TDlgPlotPush::FillIncrements() {
    std::vector<int> statuses;
    const int ncase = SelectedCase();
    if (ncase > 0) {
        const TGridTable* factors =
            MainTables().LoadCases->GetDataValue(CaseCol::PushOverFactors, ncase - 1);
        // The loop stops at the smaller of this count and the table's rows: 10 points with 8 rows
        // give 8 statuses.
        const int points = GetNumberPush(ncase - 1);
        for (int i = 0; factors && i < points && i < factors->RowCount(); ++i)
            statuses.push_back(factors->GetIntValue(1, i));
    }
    const std::vector<int> points = PointsWithResults(statuses);
    QStringList texts;
    for (int point : points)
        texts << QString::number(point);
    ComboBox7->clear();
    ComboBox7->addItems(texts);
    SetListPosition(ComboBox7, 0);
    Label17->setText(ToQString(EntryCountText(ComboBox7->count())));
    // Holds back ListBox4Click during the refill; the count and the summary it would have written
    // are set after the flag is cleared.
    fSettingLists = true;
    ListBox4->clear();
    ListBox4->addItems(texts);
    ListBox4->selectAll();
    fSettingLists = false;
    Label22->setText(CountText(ListBox4));
    Edit4->setText(ToQString(FirstLastText(EntryTexts(ListBox4))));
}

// Resets the three pile lists to the model's piles. The first pile becomes the choice in the
// single-choice lists, and all piles are selected in ListBox1.
void TDlgPlotPush::FillPiles() {
    const int npiles = GetNpiles();
    const QStringList piles = NumberTexts(1, npiles);
    ComboBox12->clear();
    ComboBox12->addItems(piles);
    SetListPosition(ComboBox12, 0);
    Label23->setText(ToQString(EntryCountText(npiles)));
    SetPileEntries(piles);
    {
        // Selected from code: no click of the list.
        const QSignalBlocker quiet(ListBox1);
        ListBox1->selectAll();
    }
    // ListBox2Click would refill the nodes and request a plot, so it is held back and Edit2 is
    // written directly at the end.
    fSettingLists = true;
    ListBox2->clear();
    ListBox2->addItems(piles);
    ListBox2->setCurrentRow(0);
    fSettingLists = false;
    Edit1->setText(npiles > 0 ? ToQString(AllSelectedSummary(npiles)) : QString());
    Label9->setText(CountText(ListBox1));
    Edit2->setText(QStringLiteral("1"));
}

// pile is 1-based. A pile of n increments has nodes 0 to n, so 10 increments make 11 rows and the
// row index is the node number.
void TDlgPlotPush::FillNodes(int pile) {
    fSettingLists = true;
    ListBox3->clear();
    ListBox3->addItems(NumberTexts(0, GetNincr(pile)));
    ListBox3->setCurrentRow(0);
    fSettingLists = false;
    Edit3->setText(QStringLiteral("0"));
}

// Shows the groups that fit the current request and records the axial flag they were chosen for.
// ComboBox11Change compares that record with the new case, so it must do so before calling this
// method.
void TDlgPlotPush::ShowGroups() {
    const TPushOverPlotRequest r = GetParamData();
    fGroupAxial = CaseAxial(r.ncase);
    const TPushOverVisibility v =
        PushOverVisibility(r.codetype, r.codeloc, RadioButton14->isChecked(), fGroupAxial);
    GroupBox7->setVisible(v.Piles);
    GroupBox10->setVisible(v.Piles);
    GroupBox17->setVisible(v.Increments);
    GroupBox18->setVisible(v.Increments);
    GroupBox8->setVisible(v.FullVariables);
    GroupBox21->setVisible(v.LateralVariables);
    GroupBox11->setVisible(v.Locations);
    GroupBox14->setVisible(v.Locations);
    GroupBox15->setVisible(v.LocationPile);
    // When the whole group is hidden, its inner controls are hidden with it and their own state
    // can be left alone.
    if (v.LocationPile) {
        RadioButton14->setVisible(v.HeadAxes);
        RadioButton13->setVisible(v.HeadAxes);
        for (QWidget* w : std::initializer_list<QWidget*>{Label19, Edit3, ListBox3})
            w->setVisible(v.Nodes);
    }
    GroupBox13->setVisible(v.CapVariable);
    GroupBox19->setVisible(v.HeadGlobalVariable);
    GroupBox22->setVisible(v.HeadLocalVariable);
    GroupBox20->setVisible(v.AlongFullVariable);
    GroupBox23->setVisible(v.AlongLateralVariable);
    CheckBox5->setVisible(v.NumberCheck);
    if (!v.NumberCaption.empty())
        CheckBox5->setText(ToQString(v.NumberCaption));
    // Exactly one list of each pair is shown, the same one that Twin reads.
    const bool threeD = ThreeD();
    for (auto [list2D, list3D] : {std::pair{ComboBox4, ComboBox5}, {ComboBox17, ComboBox18},
                                  {ComboBox6, ComboBox8}, {ComboBox9, ComboBox10},
                                  {ComboBox13, ComboBox14}, {ComboBox19, ComboBox20},
                                  {ComboBox15, ComboBox16}, {ComboBox21, ComboBox22}}) {
        list2D->setVisible(!threeD);
        list3D->setVisible(threeD);
    }
}

// ---- the request ----

TPushOverPlotRequest TDlgPlotPush::GetParamData() const {
    // Copies the raw state of the controls into TPushOverChoices; the free function of the same
    // name turns that into the request. Variables of hidden groups are copied too.
    TPushOverChoices c;
    c.ThreeD = ThreeD();
    c.ncase = SelectedCase();
    c.iaxial = CaseAxial(c.ncase);
    c.global = RadioButton14->isChecked();
    // Various piles is the fallback when neither of the other two types is checked.
    c.codetype = RadioButton11->isChecked()  ? kAtLocations
                 : RadioButton7->isChecked() ? kVariousIncrements
                                             : kVariousPiles;
    c.codeloc = RadioButton12->isChecked()   ? kAlongPiles
                : RadioButton10->isChecked() ? kAtPileHeads
                                             : kAtPileCap;
    // The current index is -1 in an empty list and is raised to position 0.
    c.PilePosition = std::max(ComboBox12->currentIndex(), 0);
    // Takes the text and not the position, because points may be left out of the list: with
    // entries 1, 2 and 4, position 2 means point 4. An empty list gives 0.
    c.nincr = ComboBox7->currentText().toInt();
    c.FullVariable = Twin(ComboBox4, ComboBox5)->currentIndex();
    c.LateralVariable = Twin(ComboBox17, ComboBox18)->currentIndex();
    c.HorizontalVariable = Twin(ComboBox9, ComboBox10)->currentIndex();
    c.CapVariable = Twin(ComboBox6, ComboBox8)->currentIndex();
    // Global and local axes have separate head lists, so the checked axes decide which pair is
    // read.
    c.HeadVariable = c.global ? Twin(ComboBox13, ComboBox14)->currentIndex()
                              : Twin(ComboBox19, ComboBox20)->currentIndex();
    c.AlongFullVariable = Twin(ComboBox15, ComboBox16)->currentIndex();
    c.AlongLateralVariable = Twin(ComboBox21, ComboBox22)->currentIndex();
    c.LocationPilePosition = std::max(SelectedRow(ListBox2), 0);
    c.nnode = std::max(SelectedRow(ListBox3), 0);
    // The leading colons are needed: the bare name would find this member, which takes no
    // argument.
    return ::GetParamData(c);
}

bool TDlgPlotPush::LocationPlot() const {
    return RadioButton11->isChecked();
}

bool TDlgPlotPush::VariousPilesPlot() const {
    return RadioButton8->isChecked();
}

// Asks for a new assignment from fRecord. Whoever also needs the case read again must set
// ReadPending before calling this.
void TDlgPlotPush::RequestChanged() {
    Pending.AssignPending = true;
    RequestPlot(Pending, *this);
}

// ---- handlers ----

void TDlgPlotPush::resizeEvent(QResizeEvent* event) {
    // The frame's own handling goes first, so that the geometry set below is the one that lasts.
    // In a parent 681 high the column gets 673, with 4 free above and below.
    TChartDialogFrame::resizeEvent(event);
    // The column of choices takes the client's height: the window holds
    // more groups than the frame's column.
    if (auto* column = findChild<QWidget*>(QStringLiteral("ControlColumn")))
        column->setGeometry(kColumnLeft, 4, kColumnWidth, column->parentWidget()->height() - 8);
}

// Puts the controls back to their starting choices each time, then fills the lists and builds the
// first plot. FillCases must precede FillIncrements, which reads the selected case.
void TDlgPlotPush::FormActivate() {
    SetClientSize(792, 681);
    SetListPosition(ComboBox4, 1);
    SetListPosition(ComboBox5, 1);
    for (QComboBox* list : {ComboBox6, ComboBox8, ComboBox9, ComboBox10, ComboBox13, ComboBox14,
                            ComboBox15, ComboBox16, ComboBox17, ComboBox18, ComboBox19, ComboBox20,
                            ComboBox21, ComboBox22})
        SetListPosition(list, 0);
    RadioButton7->setEnabled(true);
    RadioButton10->setEnabled(true);
    RadioButton8->setChecked(true);
    RadioButton9->setChecked(true);
    RadioButton14->setChecked(true);
    FillCases();
    FillIncrements();
    FillPiles();
    // Pile 1 has to exist before its increments can be counted.
    if (GetNpiles() > 0)
        FillNodes(1);
    ShowGroups();
    ActivateHolder();
    // Override cursors are stacked, so each set needs its restore at the end; a return added in
    // between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (ComboBox7->count() == 0) {
        // Nothing to plot: an empty plot, and "PLOT" stays off.
        SpecialPlotGraph().SetLineCount(0);
        fRecord.Clear();
        fReadError.clear();
        ConvertPlot();
        // After ConvertPlot, which writes the same label; this way the message is what stays in
        // view.
        SetStatusLine("No push-over results to show");
        // Drops requests raised while the controls were being reset.
        Pending = TChartPending{};
        EnablePlot(false);
    } else {
        // The order is fixed: assigning needs the record and fReadError of the read, and
        // converting needs the filled graph and the status line.
        ReadResults();
        AssignResults();
        ConvertPlot();
    }
    DrawPlot();
    GroupBox11->setVisible(LocationPlot());
    RegenerateHolder();
    QApplication::restoreOverrideCursor();
}

// Serves the plot type, location and axes buttons alike. The groups are set first, then the plot
// is requested.
void TDlgPlotPush::RadioButton8Click() {
    ShowGroups();
    RequestChanged();
    if (VariousPilesPlot())
        ComboBox7Change();
}

void TDlgPlotPush::ComboBox11Change() {
    // Set before RequestChanged, which passes Pending on; the new case is not in fRecord yet.
    Pending.ReadPending = true;
    RequestChanged();
    // The group of the new case keeps the variable where the other list
    // holds it, so the group shown is the one the request reads.
    const bool threeD = ThreeD();
    // Positions in the full lists serve directly as variable codes. Positions in the lateral lists
    // are translated by LateralVariableCode, so that both kinds can be compared.
    const int fullCode = Twin(ComboBox4, ComboBox5)->currentIndex();
    const int lateralCode = LateralVariableCode(threeD, Twin(ComboBox17, ComboBox18)->currentIndex());
    const int alongFull = Twin(ComboBox15, ComboBox16)->currentIndex();
    const int alongLateral =
        LateralVariableCode(threeD, Twin(ComboBox21, ComboBox22)->currentIndex());
    // The flag of the groups still on display; ShowGroups overwrites it at the end.
    const bool wasAxial = fGroupAxial;
    const bool axial = CaseAxial(SelectedCase());
    if (axial && !wasAxial) {
        SetListPosition(Twin(ComboBox4, ComboBox5), lateralCode);
        SetListPosition(Twin(ComboBox15, ComboBox16), alongLateral);
    } else if (!axial && wasAxial) {
        // Looks for the lateral position whose code equals the full list's. If position 1 had code
        // 3, a full list at 3 would lead to lateral position 1. A variable that the lateral list
        // lacks matches nothing, and that list keeps its position.
        const int lateralCount = static_cast<int>(LateralPileVariables(threeD).size());
        for (int p = 0; p < lateralCount; ++p) {
            if (LateralVariableCode(threeD, p) == fullCode)
                SetListPosition(Twin(ComboBox17, ComboBox18), p);
            if (LateralVariableCode(threeD, p) == alongFull)
                SetListPosition(Twin(ComboBox21, ComboBox22), p);
        }
    }
    // The points with results belong to the case, so both increment lists are built anew.
    FillIncrements();
    ShowGroups();
}

void TDlgPlotPush::ComboBox7Change() {
    RequestChanged();
}

void TDlgPlotPush::ShowIncrementSummary(const QString& summary) {
    Edit4->setText(summary);
    Label22->setText(CountText(ListBox4));
    // AssignPending is not raised here: the request does not contain the selected increments,
    // which enter the plot in ConvertPlot.
    RequestPlot(Pending, *this);
}

void TDlgPlotPush::ListBox4Click() {
    ShowIncrementSummary(ToQString(SelectedTexts(EntryTexts(ListBox4), Selected(ListBox4))));
}

void TDlgPlotPush::Button21Click() {
    // Without the flag ListBox4Click would run too, writing its own summary and making a second
    // request.
    fSettingLists = true;
    ListBox4->selectAll();
    fSettingLists = false;
    ShowIncrementSummary(ToQString(FirstLastText(EntryTexts(ListBox4))));
}

void TDlgPlotPush::Button23Click() {
    fSettingLists = true;
    ListBox4->clearSelection();
    fSettingLists = false;
    // With nothing selected the summary is blank and the count label is still brought up to date.
    ShowIncrementSummary(QString());
}

void TDlgPlotPush::ListBox2Click() {
    Edit2->setText(ToQString(SelectionSummary(Selected(ListBox2))));
    const int row = SelectedRow(ListBox2);
    if (RadioButton12->isChecked() && row >= 0) {
        // Piles are numbered from 1, rows from 0. The nodes are refilled only when their number
        // changes, so the chosen node survives a move between piles of equal length: a pile of 20
        // increments needs 21 rows.
        const int n = GetNincr(row + 1);
        if (ListBox3->count() != n + 1)
            FillNodes(row + 1);
    }
    RequestChanged();
}

void TDlgPlotPush::ListBox3Click() {
    std::vector<std::string> nodes;
    // The row index serves as the node number, because the list starts at node 0.
    for (int i = 0; i < ListBox3->count(); ++i)
        if (ListBox3->item(i)->isSelected())
            nodes.push_back(std::to_string(i));
    std::string text;
    // Puts a comma before every node but the first; nodes 0 and 2 would give 0,2.
    for (const std::string& node : nodes)
        text += (text.empty() ? "" : ",") + node;
    Edit3->setText(ToQString(text));
    RequestChanged();
}

void TDlgPlotPush::CheckBox5Click() {
    if (!Holder())
        return;
    // Only the caption changes, so the holder is redrawn directly, with no new read, assignment or
    // conversion.
    Holder()->UserCaption = PushOverUserCaption(GetParamData(), CheckBox5->isChecked());
    Holder()->FormRegenerate();
}

// ---- reading, assigning, converting ----

void TDlgPlotPush::ReadResults() {
    const std::string file = GroupData ? GroupData->FileNameAllP : std::string();
    // Keeps the rule that fReadError is empty exactly when the last read succeeded. A failure that
    // leaves no message gets a general one, since AssignResults recognises failure by the text
    // alone.
    if (ReadPushOverCase(fReader, file, ModelResultExpectation(), SelectedCase(), fRecord,
                         fReadError, false))
        fReadError.clear();
    else if (fReadError.empty())
        fReadError = "the push-over results cannot be read";
}

void TDlgPlotPush::AssignResults() {
    TGraphPlot& graph = SpecialPlotGraph();
    if (!fReadError.empty()) {
        // Empties the graph, so that curves of an earlier case are not shown under the error
        // message.
        graph.SetLineCount(0);
        SetStatusLine("No results to show: " + fReadError);
        return;
    }
    const TPushOverPlotRequest r = GetParamData();
    // Each outcome sets the status line, and success clears it; otherwise the message of an
    // earlier request would stay in place of the plot's own text.
    switch (AssignPushOverPlot(fRecord, r, PileIncrements(), ThreeD(), graph)) {
    case TPushOverFill::Filled:
        SetStatusLine({});
        break;
    case TPushOverFill::NoResults:
        SetStatusLine("No results to show: push-over point " + std::to_string(r.nincr) +
                      " has no results");
        break;
    case TPushOverFill::VariableMissing:
        SetStatusLine(RequestedVariableName(r, ThreeD()) + " is not in these results");
        break;
    }
}

void TDlgPlotPush::SetStatusLine(const std::string& text) {
    // An empty text is stored but leaves the label as it is; ConvertPlot then puts the plot's own
    // line there.
    fStatusLine = text;
    if (!text.empty())
        Label10->setText(ToQString(text));
}

// Combines the request with what the window alone knows, such as selections, units and the number
// check box, and has the graph turned into the holder's curves. The labels that come back fill the
// title and the lines around the plot.
void TDlgPlotPush::ConvertPlot() {
    TPltForm* holder = Holder();
    if (!holder)
        return;
    const TPushOverPlotRequest r = GetParamData();
    TPushOverView v;
    v.ThreeD = ThreeD();
    v.SI = GroupData && GroupData->SIUnits();
    // GetNumberPush takes a 0-based case, so case 0, meaning none, must not reach it.
    v.Points = r.ncase > 0 ? GetNumberPush(r.ncase - 1) : 0;
    v.Piles = SelectedPiles();
    // The increment numbers and SelectedIncrements run parallel, one entry per row of ListBox4,
    // selected or not.
    for (const std::string& text : EntryTexts(ListBox4))
        v.Increments.push_back(std::atoi(text.c_str()));
    v.SelectedIncrements = Selected(ListBox4);
    v.ShowNumber = CheckBox5->isChecked();
    v.Units = {holder->Units1(), holder->Units2(), holder->Units3()};
    const TChartLabels labels = ConvertPushOverPlot(r, v, SpecialPlotGraph(), *holder);
    setWindowTitle(ToQString(labels.Caption));
    // A pending message takes precedence over the plot's own text.
    Label10->setText(ToQString(fStatusLine.empty() ? labels.Label10 : fStatusLine));
    Label13->setText(ToQString(labels.Label13));
    Label15->setText(ToQString(labels.Label15));
    Label16->setText(ToQString(labels.Label16));
}

void TDlgPlotPush::DrawPlot() {
    TPltForm* holder = Holder();
    if (!holder)
        return;
    // Switches the first curve of a location plot back on, in case it was hidden; the line count
    // is tested first because the plot may be empty.
    if (LocationPlot() && holder->LineCount() > 0)
        holder->Lines(0).SetActive(true);
    update();
}

// Uses the same name that the constructor gives the frame; keep the two equal.
void RegisterPushOverPlotDialog() {
    RegisterOptionDialog<TDlgPlotPush>("TDlgPlotPush");
}
