/*
 * Shows the computed results at the top of one pile, at a chosen point of the pile cap, or as a
 * cap flexibility or stiffness matrix, with an optional axial demand chart beside them. The
 * constructor builds the controls, and FormActivate then loads the pile count, the highlighted
 * pile, the units and the load factors of the current model. Changes of pile, axes, cap option or
 * coordinate lead to UpdateWindows, which resets the values, sets what is visible and hands over
 * to PileView, PointTransfer or MatrixView. The chart comes last because it plots the values kept
 * in fShown by ShowValues. Text the code writes into the coordinate fields is guarded by TBusy, so
 * that it does not start another refresh.
 */
#include "view3d/ui/PileTopResultsWindow.h"

#include "model/GrpData.h"
#include "platform/Numbers.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "results/ResultState.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "tables/ui/SpinButtons.h"
#include "view3d/AxialDemandCurve.h"
#include "view3d/CapMatrixCells.h"
#include "view3d/CapPointTransfer.h"
#include "view3d/Dlg3DView.h"
#include "view3d/SceneResults.h"
#include "view3d/ui/AxialDemandChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The left column holds every control but the chart; the window is as wide
// as it with the chart hidden (492) and reaches past the chart when shown
// (847), the chart at 491 from the left.
constexpr int kColumnWidth = 462;
constexpr int kChartWidth = 336;
constexpr int kChartHeight = 330;
// Seven columns of 62 take 434, which leaves 28 of the 462 wide column for the table's frame.
constexpr int kCellWidth = 62;
constexpr int kValueWidth = 92;

// With no model loaded this is false, so callers fall back to the three-dimensional layout.
bool IsTwoD() {
    return GroupData && GroupData->K2D3D == 2;
}

// The selection's results may be shown (a source with pile results and a
// status of 1 or 2).
bool ResultsShown() {
    // The model is tested first, so PileResultsShown is not asked when none is loaded.
    return GroupData && PileResultsShown();
}

// Points into the results the source holds, or is null without a source. Callers fetch it again
// for each refresh and do not keep it.
const TResultState* Results() {
    const ISceneResults* source = SceneResults();
    return source ? &source->Results() : nullptr;
}

// A numeric field and its label in a grid row.
TDataEdit* AddValueField(QGridLayout& grid, int row, int column, const char* name) {
    // No parent is given here: the grid must already be set on a widget, which then becomes the
    // owner of the field and its label through addWidget. The label has no text yet; ShowCaptions
    // supplies it through the field.
    auto* field = new TDataEdit;
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    // Shown values only: a field without the focus never checks its text.
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedSize(kValueWidth, field->sizeHint().height());
    auto* label = new QLabel;
    field->SetEditLabel(label);
    grid.addWidget(label, row, column);
    grid.addWidget(field, row, column + 1);
    return field;
}

} // namespace

TPileTopResults::TPileTopResults()
    : TToolWindow("PileTopResults", QStringLiteral("Pile Top Results"),
                  &T3DViewRecord::PileTopResultsExists) {
    BuildControls();
    FitAndPlace({0, 0}, QPointF(0.75, 0.75));
}

// The order is a contract: place i here matches place i in TTopFields, in the captions and in the
// values copied from CapValuesAtPoint. PlotAxialDemand also relies on it, reading place 0 (DispX)
// and place 6 (ForceX), so a reordering must be made in all of them.
std::array<TDataEdit*, 12> TPileTopResults::ValueFields() const {
    return {DispX,  DispY,  DispZ,  RotatX,  RotatY,  RotatZ,
            ForceX, ForceY, ForceZ, MomentX, MomentY, MomentZ};
}

QWidget* TPileTopResults::BuildPilePanel() {
    Panel3 = Named("Panel3", new QWidget);
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(Named("Label13", new QLabel(QStringLiteral("Pile Group:"))));
    PileNumberField = Named("EditHighlightPile", new QLineEdit(QStringLiteral("0")));
    PileNumberField->setFixedSize(48, PileNumberField->sizeHint().height());
    // The buttons only rewrite the number field; a step above zero counts as up.
    const TSpinButtons spin = NewSpinButtons(this, "SpinButtonHighlightPile", [this](int step) {
        SpinButtonHighlightPileUpDownClick(step > 0);
    });
    SpinButtonHighlightPileUp = spin.Up;
    SpinButtonHighlightPileDown = spin.Down;
    Label14 = Named("Label14", new QLabel(QStringLiteral("(0)")));
    LocalAxesRadioButton = Named("LocalAxesRadioButton", new QRadioButton(QStringLiteral("Local Axes")));
    GlobalAxesRadioButton =
        Named("GlobalAxesRadioButton", new QRadioButton(QStringLiteral("Global Axes")));
    // Checked before the signals are connected below. A refresh at this point would reach controls
    // of the later panels, which do not exist yet.
    LocalAxesRadioButton->setChecked(true);
    row->addWidget(PileNumberField);
    row->addLayout(spin.Layout);
    row->addWidget(Label14);
    row->addStretch();
    row->addWidget(LocalAxesRadioButton);
    row->addWidget(GlobalAxesRadioButton);
    // textChanged also fires when code sets the text, unlike textEdited. The spin buttons and
    // EditHighlightPile depend on that to select the pile.
    connect(PileNumberField, &QLineEdit::textChanged, this,
            &TPileTopResults::EditHighlightPileChange);
    const std::pair<QRadioButton*, int> axes[] = {{LocalAxesRadioButton, 0},
                                                  {GlobalAxesRadioButton, 1}};
    // A switch toggles both buttons, one off and one on; acting on the one turned on gives a
    // single refresh. The init-capture copies the value because a C++17 lambda cannot capture a
    // structured binding by its name alone.
    for (const auto& [button, global] : axes)
        connect(button, &QRadioButton::toggled, this, [this, global = global](bool on) {
            if (!on)
                return;
            // Stored before the refresh, since PileView reads this number and not the buttons.
            fPileTopGlobalAxes = global;
            RunReported([this] { UpdateWindows(); });
        });
    return Panel3;
}

QWidget* TPileTopResults::BuildCapPanel() {
    Panel1 = Named("Panel1", new QWidget);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    RadioButton1 = Named("RadioButton1", new QRadioButton(QStringLiteral("Due to Applied Load")));
    RadioButton2 = Named("RadioButton2", new QRadioButton(QStringLiteral("Flexibility Matrix")));
    RadioButton3 = Named("RadioButton3", new QRadioButton(QStringLiteral("Stiffness Matrix")));
    RadioButton1->setChecked(true);
    // Radio buttons exclude each other within one parent widget. These three share Panel1, so they
    // stay independent of the axes pair in Panel3 and the Values/Units pair in Panel2.
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3}) {
        row->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RunReported([this] { UpdateWindows(); });
        });
    }
    row->addStretch();
    // Stays hidden until SetVisibility finds a cap matrix in the results and the cap option
    // checked.
    Panel1->hide();
    return Panel1;
}

QWidget* TPileTopResults::BuildCoordinates() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // Pointers to the members, so that the loop can create each field and store it in its own
    // member.
    const std::pair<TDataEdit**, const char*> fields[] = {
        {&CoordX, "CoordX"}, {&CoordY, "CoordY"}, {&CoordZ, "CoordZ"}};
    const char* captions[] = {"Coord. X ", "Coord. Y", "Coord. Z"};
    for (int i = 0; i < 3; ++i) {
        auto* field = new TDataEdit;
        field->setObjectName(QString::fromLatin1(fields[i].second));
        field->setFixedSize(kValueWidth, field->sizeHint().height());
        auto* label = new QLabel;
        field->SetCaption(QString::fromLatin1(captions[i]));
        field->SetUnitsString(QStringLiteral("L2"));
        field->SetEditLabel(label);
        grid->addWidget(label, 0, i);
        grid->addWidget(field, 1, i);
        connect(field, &QLineEdit::textChanged, this, &TPileTopResults::CoordChange);
        *fields[i].first = field;
    }
    Button1 = Named("Button1", new QPushButton(QStringLiteral("At Origin")));
    // A QDialog lets Enter press an auto-default button. Turned off, so that Enter in a coordinate
    // field does not reset the point to the origin.
    Button1->setAutoDefault(false);
    grid->addWidget(Button1, 1, 3);
    grid->setColumnStretch(4, 1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    return box;
}

QWidget* TPileTopResults::BuildValueGroups() {
    auto* groups = new QWidget;
    auto* row = new QHBoxLayout(groups);
    row->setContentsMargins(0, 0, 0, 0);
    Displacements = Named("Displacements", new QGroupBox);
    auto* d = new QGridLayout(Displacements);
    d->setContentsMargins(6, 6, 6, 6);
    d->setHorizontalSpacing(4);
    DispX = AddValueField(*d, 0, 0, "DispX");
    DispY = AddValueField(*d, 1, 0, "DispY");
    DispZ = AddValueField(*d, 2, 0, "DispZ");
    RotatX = AddValueField(*d, 3, 0, "RotatX");
    RotatY = AddValueField(*d, 4, 0, "RotatY");
    RotatZ = AddValueField(*d, 5, 0, "RotatZ");
    Reactions = Named("Reactions", new QGroupBox);
    auto* r = new QGridLayout(Reactions);
    r->setContentsMargins(6, 6, 6, 6);
    r->setHorizontalSpacing(4);
    ForceX = AddValueField(*r, 0, 0, "ForceX");
    ForceY = AddValueField(*r, 1, 0, "ForceY");
    ForceZ = AddValueField(*r, 2, 0, "ForceZ");
    MomentX = AddValueField(*r, 3, 0, "MomentX");
    MomentY = AddValueField(*r, 4, 0, "MomentY");
    MomentZ = AddValueField(*r, 5, 0, "MomentZ");
    // The unit kind of the displacements does not depend on the model, so it is set once here.
    // Those of the forces and moments depend on the load unit and are set in SetFieldUnits at each
    // activation.
    for (TDataEdit* field : {DispX, DispY, DispZ})
        field->SetUnitsString(QStringLiteral("L"));
    row->addWidget(Displacements);
    row->addWidget(Reactions);
    return groups;
}

QWidget* TPileTopResults::BuildMatrixPanel() {
    Panel2 = Named("Panel2", new QWidget);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(0, 0, 0, 0);
    Label18 = Named("Label18", new QLabel);
    QFont title = Label18->font();
    title.setPixelSize(13);
    Label18->setFont(title);
    column->addWidget(Label18);
    auto* factors = new QHBoxLayout;
    factors->addWidget(Named("Label19", new QLabel(QStringLiteral("Load Factors (N):"))));
    ComboBox1 = Named("ComboBox1", new QComboBox);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    factors->addWidget(ComboBox1);
    factors->addStretch();
    column->addLayout(factors);
    StringGrid1 = Named("StringGrid1", new QTableWidget(7, 7));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No scroll bars are needed because MatrixView fixes the table's size to its full contents. If
    // that sizing changes, cells could become unreachable.
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(StringGrid1, 0, Qt::AlignLeft);
    auto* kinds = new QHBoxLayout;
    RadioButton4 = Named("RadioButton4", new QRadioButton(QStringLiteral("Values")));
    RadioButton5 = Named("RadioButton5", new QRadioButton(QStringLiteral("Units")));
    RadioButton4->setChecked(true);
    for (QRadioButton* button : {RadioButton4, RadioButton5}) {
        kinds->addWidget(button);
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RunReported([this] { UpdateWindows(); });
        });
    }
    kinds->addStretch();
    column->addLayout(kinds);
    // activated fires for a user's choice and not for changes made by code, so the clearing and
    // refilling in FormActivate causes no refresh.
    connect(ComboBox1, &QComboBox::activated, this,
            [this] { RunReported([this] { UpdateWindows(); }); });
    Panel2->hide();
    return Panel2;
}

// The returned box must stay the chart's direct parent: ShowAxialDemandWindows shows and hides
// chart and message together through parentWidget().
QWidget* TPileTopResults::BuildChart() {
    auto* box = new QWidget;
    box->setFixedWidth(kChartWidth);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* chart = Named("ChartAxialDemand", new TAxialDemandChart);
    chart->setFixedSize(kChartWidth, kChartHeight);
    ChartAxialDemand = chart;
    LineSeries32 = chart->Curve();
    Series1 = chart->Point();
    column->addWidget(chart);
    LabelAxialDemand = Named("LabelAxialDemand", new QLabel);
    column->addWidget(LabelAxialDemand);
    column->addStretch();
    box->hide();
    return box;
}

void TPileTopResults::BuildControls() {
    auto* layout = new QHBoxLayout(this);
    // The margins and spacing give the widths named at the top: 10 + 462 + 20 = 492 with the chart
    // hidden, and 10 + 462 + 19 + 336 + 20 = 847 with it shown. A hidden widget takes no spacing
    // in the layout.
    layout->setContentsMargins(10, 10, 20, 10);
    layout->setSpacing(19);
    auto* left = Named("LeftColumn", new QWidget);
    left->setFixedWidth(kColumnWidth);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    CapResultsCheckBox = Named("CapResultsCheckBox", new QCheckBox(QStringLiteral("Cap Results")));
    CapResultsCheckBox->setToolTip(QStringLiteral("Show Pile Cap Results"));
    column->addWidget(CapResultsCheckBox);
    column->addWidget(BuildPilePanel());
    column->addWidget(BuildCapPanel());
    column->addWidget(BuildCoordinates());
    column->addWidget(BuildValueGroups());
    column->addWidget(BuildMatrixPanel());
    LabelResults = Named("LabelResults", new QLabel);
    column->addWidget(LabelResults);
    auto* bottom = new QHBoxLayout;
    CheckBoxAxialDemand =
        Named("CheckBoxAxialDemand", new QCheckBox(QStringLiteral("Show Axial Demand")));
    CheckBoxAxialDemand->hide();
    Button3 = Named("Button3", new QPushButton(QStringLiteral("Close")));
    Button3->setAutoDefault(false);
    bottom->addWidget(CheckBoxAxialDemand);
    bottom->addStretch();
    bottom->addWidget(Button3);
    column->addLayout(bottom);
    column->addStretch();
    layout->addWidget(left, 0, Qt::AlignTop);
    layout->addWidget(BuildChart(), 0, Qt::AlignTop);

    // Connected once every panel is built, because a refresh touches controls from all of them.
    connect(CapResultsCheckBox, &QCheckBox::toggled, this,
            [this] { RunReported([this] { UpdateWindows(); }); });
    connect(CheckBoxAxialDemand, &QCheckBox::toggled, this,
            [this] { RunReported([this] { ShowAxialDemandWindows(); }); });
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Activation and the pile number ---------------------------------------------

void TPileTopResults::FormActivate() {
    TDlg3DView* view = View();
    if (!view)
        return;
    // The count is read before the number field is set below, whose change handler checks the
    // number against it.
    fPileTopCount = view->GetNumberPile();
    // Zero-based, with -1 for no pile. The field shows one more, so 0 stands for none and index 2
    // reads as 3.
    fPileTopIndex = view->Selection.i_highlightpile;
    PileNumberField->setText(QString::number(fPileTopIndex + 1));
    fPileTopGlobalAxes = 0;
    // If the global axes were on, this fires the toggled handler and refreshes at once; otherwise
    // the refresh at the end of this method shows the local values.
    LocalAxesRadioButton->setChecked(true);
    Label14->setText(QStringLiteral("(%1)").arg(fPileTopCount));
    SetFieldUnits();
    view->ShowPushOverResults = false;
    ComboBox1->clear();
    if (const TResultState* r = Results())
        for (const std::string& item : LoadFactorItems(*r))
            ComboBox1->addItem(ToQString(item));
    // An empty list gets index -1, which MatrixView passes on as its load factor choice.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    // Rigid-cap results do not exist for a flexible cap.
    const bool rigid = GroupData && GroupData->FLEXCAP == 0;
    // Unchecked as well as disabled, since UpdateWindows looks at the check mark alone to choose
    // between cap and pile.
    if (!rigid)
        CapResultsCheckBox->setChecked(false);
    CapResultsCheckBox->setEnabled(rigid);
    // The first call decides whether the check box is offered and the second reads that to show
    // the chart, so their order matters.
    ShowAxialDemandWindow();
    ShowAxialDemandWindows();
    UpdateWindows();
}

// The moment unit is built from the force unit: with kips the strings are "F1" and "F1-L",
// otherwise "F" and "F-L". Without a model the fields get "F" and unit system 1.
void TPileTopResults::SetFieldUnits() {
    const bool si = GroupData && GroupData->SIUnits();
    const bool kips = GroupData && GroupData->UseKipsLoad();
    const QString force = kips ? QStringLiteral("F1") : QStringLiteral("F");
    for (TDataEdit* field : {ForceX, ForceY, ForceZ})
        field->SetUnitsString(force);
    for (TDataEdit* field : {MomentX, MomentY, MomentZ})
        field->SetUnitsString(force + QStringLiteral("-L"));
    for (TDataEdit* field : ValueFields())
        field->SetUnits(si ? 2 : 1);
    for (TDataEdit* field : {CoordX, CoordY, CoordZ})
        field->SetUnits(si ? 2 : 1);
}

// Takes the same path as typing: the text change selects the pile and refreshes. Setting the text
// already shown emits no signal and so does nothing.
void TPileTopResults::EditHighlightPile(const QString& text) {
    PileNumberField->setText(text);
}

// With 10 piles, "3" selects index 2 and "0" gives -1, no pile. "11" or an empty text leaves the
// former pile selected, yet the window is still refreshed.
void TPileTopResults::EditHighlightPileChange(const QString& text) {
    if (Busy())
        return;
    TBusyCursor busy;
    RunReported([&] {
        if (!text.isEmpty()) {
            const int n = TextToInt(FromQString(text));
            if (n >= 0 && n <= fPileTopCount) {
                fPileTopIndex = n - 1;
                if (TDlg3DView* view = View()) {
                    // The selection is stored before the redraw so that the view draws the new
                    // highlight.
                    view->Selection.i_highlightpile = n - 1;
                    view->RedrawComplete();
                }
            }
        }
        UpdateWindows();
    });
}

void TPileTopResults::SpinButtonHighlightPileUpDownClick(bool UpClick) {
    RunReported([&] {
        int n = TextToInt(FromQString(PileNumberField->text()));
        // Held between 0 (no pile) and the pile count. With 10 piles, up at 10 gives 10 again; the
        // text does not change, so no refresh follows.
        n = UpClick ? std::min(n + 1, fPileTopCount) : std::max(n - 1, 0);
        PileNumberField->setText(QString::number(n));
    });
}

// Ignores changes made under TBusy by ShowCoordinate. Without that test a refresh that fills the
// coordinates would call itself again from here. Text that CheckLastChar turns down causes no
// refresh either.
void TPileTopResults::CoordChange(const QString& text) {
    if (Busy() || !CheckLastChar(FromQString(text)))
        return;
    RunReported([this] { UpdateWindows(); });
}

// Each field whose text changes refreshes the window by itself: from 5, 0 and 2 there are two
// refreshes, as the field already at "0" emits no signal.
void TPileTopResults::Button1Click() {
    for (TDataEdit* field : {CoordX, CoordY, CoordZ})
        field->setText(QStringLiteral("0"));
}

// ---- The refresh ---------------------------------------------------------------

void TPileTopResults::UpdateWindows() {
    const bool shown = ResultsShown();
    // Starts with twelve empty values, which clear the fields. With results they become zeros
    // instead, and those stay on show if the chosen view supplies nothing, as when no pile is
    // selected.
    TTopFields values;
    if (shown)
        values.fill(0.0);
    ShowValues(values);
    SetVisibility(shown);
    if (CapResultsCheckBox->isChecked()) {
        setWindowTitle(QStringLiteral("Pile Cap Results"));
        if (RadioButton1->isChecked())
            PointTransfer(shown);
        else
            MatrixView(shown);
    } else {
        PileView(shown);
    }
    LabelResults->setText(shown ? QString() : ToQString(NoSceneResultsText()));
    LabelResults->setVisible(!shown);
    // Run after the values are set, because the chart's marked point is taken from them.
    ShowAxialDemandWindow();
    ShowAxialDemandWindows();
}

void TPileTopResults::SetVisibility(bool shown) {
    const bool cap = CapResultsCheckBox->isChecked();
    const TResultState* r = shown ? Results() : nullptr;
    // Without results both flags are false, which hides the cap options panel and its two matrix
    // buttons. With results each matrix button appears only if its own matrix was read.
    const bool flexibility = r && CapMatrixRead(*r, TCapMatrixKind::Flexibility);
    const bool stiffness = r && CapMatrixRead(*r, TCapMatrixKind::Stiffness);
    Panel1->setVisible(cap && (flexibility || stiffness));
    Panel3->setVisible(!cap);
    const bool matrix = cap && !RadioButton1->isChecked();
    Panel2->setVisible(matrix);
    RadioButton2->setVisible(flexibility);
    RadioButton3->setVisible(stiffness);
    Button1->setVisible(!matrix);
    Displacements->setVisible(!matrix);
    Reactions->setVisible(!matrix);
}

void TPileTopResults::ShowValues(const TTopFields& values) {
    // Kept as numbers so that the chart need not read them back from the fields' text.
    fShown = values;
    TBusy busy(*this);
    const std::array<TDataEdit*, 12> fields = ValueFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (values[i])
            fields[i]->SetNumber(*values[i]);
        else
            fields[i]->clear();
    }
}

// TBusy lasts to the end of this method and keeps CoordChange from answering the new text. An
// empty value clears the field.
void TPileTopResults::ShowCoordinate(TDataEdit& field, std::optional<double> value) {
    TBusy busy(*this);
    if (value)
        field.SetNumber(*value);
    else
        field.clear();
}

void TPileTopResults::ShowCaptions(TTopResultsView view) {
    const TTopCaptions captions = TopCaptions(view);
    const std::array<TDataEdit*, 12> fields = ValueFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetCaption(ToQString(captions.Fields[i]));
    Displacements->setTitle(ToQString(captions.Displacements));
    Reactions->setTitle(ToQString(captions.Reactions));
}

void TPileTopResults::EnablePileChoice(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             PileNumberField, SpinButtonHighlightPileUp, SpinButtonHighlightPileDown,
             LocalAxesRadioButton, GlobalAxesRadioButton})
        control->setEnabled(enabled);
}

// Gives the entered point, or nothing at the first field whose text is not a number; the fields
// after it are then not read.
std::optional<std::array<double, 3>> TPileTopResults::CapPoint() {
    std::array<double, 3> point{};
    const TDataEdit* fields[] = {CoordX, CoordY, CoordZ};
    for (std::size_t i = 0; i < 3; ++i) {
        try {
            point[i] = fields[i]->Number();
            fReportedCoordinates[i].clear();
        } catch (...) {
            // A refresh can come from any control, so the same bad text may be met many times.
            // Remembering it gives one report per text; a good number clears the memory, and the
            // same mistake later is reported again.
            if (fReportedCoordinates[i] != fields[i]->text()) {
                fReportedCoordinates[i] = fields[i]->text();
                ReportCurrentException();
            }
            return std::nullopt;
        }
        if (GroupData)
            point[i] = GroupData->AdjustDepth(point[i]);
    }
    return point;
}

void TPileTopResults::PointTransfer(bool shown) {
    // The point is the user's: a field left empty stands for the origin.
    for (TDataEdit* field : {CoordX, CoordY, CoordZ})
        if (field->text().isEmpty())
            ShowCoordinate(*field, 0.0);
    const TResultState* r = shown ? Results() : nullptr;
    if (r) {
        if (const std::optional<std::array<double, 3>> point = CapPoint()) {
            // Plain numbers are copied into optional ones, so all twelve fields get a value.
            const TTopValues v = CapValuesAtPoint(*r, *point);
            TTopFields values;
            std::copy(v.begin(), v.end(), values.begin());
            ShowValues(values);
        } else {
            // An unreadable point blanks the fields; otherwise the zeros from UpdateWindows would
            // look like results.
            ShowValues({});
        }
    }
    EnablePileChoice(false);
    ShowCaptions(TTopResultsView::Cap);
    for (TDataEdit* field : {CoordX, CoordY, CoordZ})
        field->setEnabled(true);
    if (IsTwoD()) {
        CoordZ->setEnabled(false);
        ShowCoordinate(*CoordZ, 0.0);
    }
    Button1->show();
}

void TPileTopResults::MatrixView(bool shown) {
    // The point is overwritten with the origin, so a point entered under "Due to Applied Load" is
    // gone when the user returns to that option.
    for (TDataEdit* field : {CoordX, CoordY, CoordZ}) {
        field->setEnabled(false);
        ShowCoordinate(*field, 0.0);
    }
    const bool stiffness = RadioButton3->isChecked();
    Label18->setText(stiffness ? QStringLiteral("Stiffness Matrix")
                               : QStringLiteral("Flexibility Matrix"));
    TCapMatrixChoice choice;
    choice.Kind = stiffness ? TCapMatrixKind::Stiffness : TCapMatrixKind::Flexibility;
    choice.Factor = ComboBox1->currentIndex();
    choice.Units = RadioButton5->isChecked();
    choice.TwoD = IsTwoD();
    choice.SI = GroupData && GroupData->SIUnits();
    choice.Kips = GroupData && GroupData->UseKipsLoad();
    // Stands in when there are no results, so the table is still laid out from whatever cells
    // CapMatrixCells gives for an empty state.
    const TResultState empty;
    const TResultState* r = shown ? Results() : nullptr;
    const std::vector<std::vector<std::string>> cells = CapMatrixCells(r ? *r : empty, choice);
    // The table is square: this one number sets both rows and columns, so each row of cells must
    // hold at least n entries.
    const int n = static_cast<int>(cells.size());
    StringGrid1->setRowCount(n);
    StringGrid1->setColumnCount(n);
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            StringGrid1->setItem(
                row, col,
                new QTableWidgetItem(ToQString(cells[static_cast<std::size_t>(row)]
                                                    [static_cast<std::size_t>(col)])));
    for (int col = 0; col < n; ++col)
        StringGrid1->setColumnWidth(col, kCellWidth);
    // The frame adds its width on both sides. Seven columns need 7 * 62 = 434 plus this amount to
    // show without being cut off.
    const int frame = 2 * StringGrid1->frameWidth();
    StringGrid1->setFixedSize(n * kCellWidth + frame,
                              n * StringGrid1->verticalHeader()->defaultSectionSize() + frame);
}

void TPileTopResults::PileView(bool shown) {
    setWindowTitle(QStringLiteral("Pile Top Results"));
    EnablePileChoice(true);
    const bool global = fPileTopGlobalAxes == 1;
    ShowCaptions(global ? TTopResultsView::GlobalAxes : TTopResultsView::LocalAxes);
    for (TDataEdit* field : {CoordX, CoordY, CoordZ})
        field->setEnabled(false);
    Button1->hide();
    const bool twoD = IsTwoD();
    const int r = fPileTopIndex;
    if (!shown) {
        for (TDataEdit* field : {CoordX, CoordY, CoordZ})
            ShowCoordinate(*field, std::nullopt);
        return;
    }
    // With no pile chosen the index is -1, and the zeros already put in the value fields remain.
    if (r < 0 || r >= fPileTopCount)
        return;
    const std::optional<std::array<double, 3>> head = PileHeadCoordinates(MainTables(), r, twoD);
    TDataEdit* fields[] = {CoordX, CoordY, CoordZ};
    // If no head coordinates are found, all three fields are cleared.
    for (std::size_t i = 0; i < 3; ++i)
        ShowCoordinate(*fields[i], head ? std::optional<double>((*head)[i]) : std::nullopt);
    ShowValues(PileHeadValues(MainTables(), r, global, twoD));
}

// ---- The axial demand ------------------------------------------------------------

void TPileTopResults::ShowAxialDemandWindow() {
    CheckBoxAxialDemand->hide();
    const bool cap = CapResultsCheckBox->isChecked() && CapResultsCheckBox->isEnabled();
    if (!cap && fPileTopIndex >= 0 && LocalAxesRadioButton->isChecked())
        CheckBoxAxialDemand->show();
}

void TPileTopResults::ShowAxialDemandWindows() {
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // window is not yet on screen, and the chart would then be missed.
    const bool chart = !CheckBoxAxialDemand->isHidden() && CheckBoxAxialDemand->isChecked();
    ChartAxialDemand->parentWidget()->setVisible(chart);
    if (chart)
        PlotAxialDemand();
    // Runs in both cases, so the window also shrinks back when the chart goes.
    Refit();
}

void TPileTopResults::PlotAxialDemand() {
    if (!GroupData)
        return;
    const auto [bottom, left] = AxialDemandTitles(*GroupData);
    ChartAxialDemand->SetTitles(ToQString(bottom), ToQString(left));
    const TResultState empty;
    const TResultState* r = Results();
    const TAxialDemandCurve curve =
        AxialDemandCurve(*GroupData, MainTables(), r ? *r : empty, fPileTopIndex);
    QList<QPointF> points;
    for (const auto& [x, y] : curve.Points)
        points.append(QPointF(x, y));
    // The message gets the pile number as the user sees it, one more than the index.
    LabelAxialDemand->setText(curve.Exists ? QString()
                                           : ToQString(NoAxialDemandText(fPileTopIndex + 1)));
    // The pile's axial force and axial displacement as shown.
    QList<QPointF> point;
    // Force runs along x and displacement along y, as the titles are set bottom then left. If
    // either is empty the curve is shown without a marked point.
    if (fShown[6] && fShown[0])
        point.append(QPointF(*fShown[6], *fShown[0]));
    ChartAxialDemand->Show(points, point);
}

void TPileTopResults::Refit() {
    // Taken before the fit, to tell growth from shrinking. Opening the chart widens 492 to 847 and
    // may push the window out of reach, so it is moved back; closing it leaves the position alone.
    const QSize before = size();
    FitToContents(*this);
    // Grown by the chart or the matrix: kept in reach; otherwise it stays
    // where the user put it.
    if (width() > before.width() || height() > before.height())
        KeepInsideMainWindow(*this);
}
