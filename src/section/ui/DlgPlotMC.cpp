/*
 * Runs the diagram window: five charts stacked in one place, selectors below them and curve lists
 * at the side. The results and the current choice live in fData; the handlers write axis, range
 * and section into it, let it reload and redraw the views from it. FormCreate builds the widgets
 * once, while FormActivate runs at each showing and sets up stress-strain curves, a choice of
 * sections (plotgener) or a single output file. The diagram buttons, views and curve lists share
 * their numbering, which the loops depend on. After each redraw of the diagrams the curve flags
 * are applied again, because Draw makes new series.
 */
#include "section/ui/DlgPlotMC.h"

#include "model/SectionColumns.h"
#include "platform/Messages.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/WindowPlacement.h"
#include "section/MCDiagramExport.h"
#include "section/ui/DiagramChartView.h"
#include "tables/MainTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>

namespace {

// Indexes fViews. The first three values also number the curve lists; the interaction diagram has
// no list, and loops that stop at 4 leave out the stress-strain chart.
enum TChartIndex { ciMomentCurv, ciStiffCurv, ciStiffMoment, ciAxialMoment, ciStressStrain };

QRadioButton* Radio(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Radio buttons in a panel of their own, in rows of `perRow`.
QWidget* RadioPanel(const char* name, QWidget* parent, std::initializer_list<QRadioButton*> radios,
                    int perRow = 4) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(name));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int i = 0;
    for (QRadioButton* radio : radios) {
        // Radio buttons exclude one another among the children of one parent. Without a panel of
        // their own, choosing an axis would uncheck the diagram.
        radio->setParent(panel);
        // With two in a row, the fourth button (i = 3) lands in row 1, column 1.
        grid->addWidget(radio, i / perRow, i % perRow);
        ++i;
    }
    return panel;
}

} // namespace

TPlotMCDlg::TPlotMCDlg(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

void TPlotMCDlg::FormCreate() {
    setObjectName(QStringLiteral("PlotMCDlg"));
    setWindowTitle(QStringLiteral("Plot Non-Linear Diagrams"));
    setFont(QFont(QStringLiteral("Arial"), font().pointSize()));

    auto* charts = new QWidget(this);
    auto* stack = new QGridLayout(charts);
    stack->setContentsMargins(0, 0, 0, 0);
    static const char* const names[] = {"ChartMomentCurv", "ChartStiffCurv", "ChartStiffMoment",
                                        "ChartAxialMoment", "ChartStressStrain"};
    for (int i = 0; i < 5; ++i) {
        const auto style = i == ciAxialMoment ? TDiagramChartView::TStyle::Points
                                              : TDiagramChartView::TStyle::Lines;
        fViews[std::size_t(i)] = new TDiagramChartView(style, charts);
        fViews[std::size_t(i)]->setObjectName(QString::fromLatin1(names[i]));
        fViews[std::size_t(i)]->setMinimumSize(586, 457);
        // All views lie in the same grid cell, so only their visibility decides which one is seen.
        stack->addWidget(fViews[std::size_t(i)], 0, 0);
    }

    auto* left = new QVBoxLayout();
    left->addWidget(charts, 1);
    left->addWidget(CreateSelectors());
    auto* main = new QHBoxLayout(this);
    main->setContentsMargins(8, 8, 8, 8);
    main->addLayout(left, 1);
    main->addWidget(CreateSideColumn());
    resize(718, 585);
}

QWidget* TPlotMCDlg::CreateSelectors() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    fDiagramLabel = new QLabel(QStringLiteral("Select Diagram"), box);
    MCButton = Radio("MCButton", QStringLiteral("Moment-Curvature"), box);
    BCButton = Radio("BCButton", QStringLiteral("Bend. Stiffness-Curvature"), box);
    BMButton = Radio("BMButton", QStringLiteral("Bend. Stiffness-Moment"), box);
    InterButton = Radio("InterButton", QStringLiteral("Axial Force-Moment Interaction"), box);
    Panel3 = RadioPanel("Panel3", box, {MCButton, BCButton, BMButton, InterButton}, 2);
    grid->addWidget(fDiagramLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(Panel3, 0, 1, 1, 4);

    fAxisLabel = new QLabel(QStringLiteral("Select Axis"), box);
    MzRadioBtn = Radio("MzRadioBtn", QStringLiteral("About Z axis"), box);
    MyRadioBtn = Radio("MyRadioBtn", QStringLiteral("About Y axis"), box);
    Panel4 = RadioPanel("Panel4", box, {MzRadioBtn, MyRadioBtn});
    grid->addWidget(fAxisLabel, 1, 0);
    grid->addWidget(Panel4, 1, 1);

    fRangeLabel = new QLabel(QStringLiteral("Select Range"), box);
    AllBtn = Radio("AllBtn", QStringLiteral("All"), box);
    PositiveBtn = Radio("PositiveBtn", QStringLiteral("Positive"), box);
    NegativeBtn = Radio("NegativeBtn", QStringLiteral("Negative"), box);
    // Checked before the signals are connected below, so that no handler runs while the window is
    // still being built.
    AllBtn->setChecked(true);
    Panel2 = RadioPanel("Panel2", box, {AllBtn, PositiveBtn, NegativeBtn});
    CheckBox1 = new QCheckBox(QStringLiteral("Show As Positive Values"), box);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    grid->addWidget(fRangeLabel, 1, 2);
    grid->addWidget(Panel2, 1, 3);
    grid->addWidget(CheckBox1, 2, 3);

    fSectionLabel = new QLabel(QStringLiteral("Select Section:"), box);
    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label6 = new QLabel(box);
    Label6->setObjectName(QStringLiteral("Label6"));
    grid->addWidget(fSectionLabel, 2, 0);
    auto* picker = new QHBoxLayout();
    picker->addWidget(ComboBox1);
    picker->addWidget(Label6);
    picker->addStretch(1);
    grid->addLayout(picker, 2, 1, 1, 2);
    grid->setColumnStretch(4, 1);

    // A button checked from code acts as a click does.
    auto onCheck = [this](QRadioButton* button, void (TPlotMCDlg::*handler)()) {
        // toggled is raised by the button that goes off as well as by the one that goes on; acting
        // only on checked gives one handler call for a change.
        connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                (this->*handler)();
        });
    };
    onCheck(MCButton, &TPlotMCDlg::MCButtonClick);
    onCheck(BCButton, &TPlotMCDlg::BCButtonClick);
    onCheck(BMButton, &TPlotMCDlg::BCButtonClick);
    onCheck(InterButton, &TPlotMCDlg::InterButtonClick);
    // MzRadioBtnClick reads the state of all axis and range buttons instead of relying on which
    // one was pressed, so AllBtn can share it.
    onCheck(MzRadioBtn, &TPlotMCDlg::MzRadioBtnClick);
    onCheck(AllBtn, &TPlotMCDlg::MzRadioBtnClick);
    onCheck(MyRadioBtn, &TPlotMCDlg::MyRadioBtnClick);
    onCheck(PositiveBtn, &TPlotMCDlg::MyRadioBtnClick);
    onCheck(NegativeBtn, &TPlotMCDlg::MyRadioBtnClick);
    connect(CheckBox1, &QCheckBox::toggled, this, &TPlotMCDlg::CheckBox1Click);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TPlotMCDlg::ComboBox1Change);
    return box;
}

QWidget* TPlotMCDlg::CreateSideColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(124);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    Panel1 = new QWidget(column);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* curves = new QVBoxLayout(Panel1);
    curves->setContentsMargins(0, 0, 0, 0);
    curves->addWidget(new QLabel(QStringLiteral("Show Curves"), Panel1));
    static const char* const names[] = {"LbLines", "LbLinesBC", "lbLInesBM"};
    for (int i = 0; i < 3; ++i) {
        auto* list = new QListWidget(Panel1);
        list->setObjectName(QString::fromLatin1(names[i]));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        curves->addWidget(list, 1);
        fLists[std::size_t(i)] = list;
        // i is captured by value, so each list toggles curves of its own diagram.
        connect(list, &QListWidget::itemDoubleClicked, this, [this, i] { ToggleCurrentCurve(i); });
    }
    Button4 = Button("Button4", QStringLiteral("On/Off Sel."), Panel1);
    Button2 = Button("Button2", QStringLiteral("Show All"), Panel1);
    Button3 = Button("Button3", QStringLiteral("Hide All"), Panel1);
    for (QPushButton* button : {Button4, Button2, Button3})
        curves->addWidget(button);
    layout->addWidget(Panel1, 1);

    Button6 = Button("Button6", QStringLiteral("Open MC Text"), column);
    layout->addWidget(Button6);
    fExportGroup = new QGroupBox(QStringLiteral("Export Excel"), column);
    auto* exports = new QVBoxLayout(fExportGroup);
    Button5 = Button("Button5", QStringLiteral("Current Chart"), fExportGroup);
    Button7 = Button("Button7", QStringLiteral("All Charts"), fExportGroup);
    exports->addWidget(Button5);
    exports->addWidget(Button7);
    layout->addWidget(fExportGroup);
    Button1 = Button("Button1", QStringLiteral("Close Window"), column);
    layout->addWidget(Button1);

    connect(Button1, &QPushButton::clicked, this, &TPlotMCDlg::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TPlotMCDlg::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TPlotMCDlg::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TPlotMCDlg::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TPlotMCDlg::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TPlotMCDlg::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TPlotMCDlg::Button7Click);
    return column;
}

// The contents are set up before the base class handles the event, so each showing starts from the
// current state of fData.
void TPlotMCDlg::showEvent(QShowEvent* event) {
    FormActivate();
    PlaceOverMainWindow(*this);
    QDialog::showEvent(event);
}

// ---- Loading -------------------------------------------------------------------

void TPlotMCDlg::FormActivate() {
    // Everything that depends on the mode is hidden first, so that nothing from an earlier showing
    // in another mode stays visible; each branch below shows only what it needs.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Button6, ComboBox1, Label6, Panel1, Panel2, Panel3, Panel4, CheckBox1, fDiagramLabel,
             fAxisLabel, fSectionLabel, fRangeLabel, Button7})
        w->hide();
    for (TDiagramChartView* view : fViews)
        view->hide();
    for (QListWidget* list : fLists)
        list->hide();
    // MCDiagramExport gives a callable that may be empty; without one the buttons for the export
    // stay disabled.
    const bool exporter = bool(MCDiagramExport());
    Button5->setEnabled(exporter);
    Button7->setEnabled(exporter);

    // This mode uses a single chart without selectors or curve lists, so it ends here and leaves
    // the rest hidden.
    if (fData.plotStressStrain) {
        fViews[ciStressStrain]->show();
        AssignStressStrain();
        setWindowTitle(QStringLiteral("Plot Stress Strain Curves"));
        return;
    }
    Button7->show();
    setWindowTitle(QStringLiteral("Plot EI Diagrams"));
    // The text button goes with the single output file, the section picker with plotgener; the two
    // are not shown together.
    Button6->setVisible(!fData.plotgener);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Label6, fSectionLabel})
        w->setVisible(fData.plotgener);
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel2, Panel3, Panel4, CheckBox1,
                                                      fDiagramLabel, fAxisLabel, fRangeLabel})
        w->show();
    // All four are shown for now. When ShowSelectors runs, it leaves only the chosen one, or none
    // when there are no results.
    for (int i = 0; i < 4; ++i)
        fViews[std::size_t(i)]->show();
    for (QListWidget* list : fLists)
        list->show();
    // MCButtonClick makes the same test; without it there, choosing a diagram would bring the
    // range selectors back.
    if (TMCDiagrams::ModelKSYMEI() == 0)
        for (QWidget* w : std::initializer_list<QWidget*>{Panel2, fRangeLabel, CheckBox1})
            w->hide();
    fData.plotinter = true;
    fData.kaxis = 0;
    fData.krange = 0;
    {
        // The range shown starts at "All", as krange does.
        const QSignalBlocker blocker(AllBtn);
        // Unblocked, a change back to "All" would run MzRadioBtnClick and load data before the
        // section or output file has been set up.
        AllBtn->setChecked(true);
    }
    fData.ShowAsPositive = CheckBox1->isChecked();

    if (fData.plotgener) {
        const TGridTable& sections = *MainTables().Sections;
        {
            // Clearing, filling and selecting can each change the current index and so run
            // ComboBox1Change. They are kept silent, and the first section is loaded once below.
            const QSignalBlocker blocker(ComboBox1);
            ComboBox1->clear();
            // Sections count from 1 in the text and in isection, table rows from 0: section 1 is
            // row 0.
            for (int j = 1; j <= sections.RowCount(); ++j)
                ComboBox1->addItem(QStringLiteral("Section %1,").arg(j) +
                                   ToQString(sections.GetStringValue(SectionColumn::Name, j - 1)));
            if (ComboBox1->count() > 0)
                ComboBox1->setCurrentIndex(0);
        }
        if (ComboBox1->count() > 0) {
            fData.isection = 1;
            Label6->setText(QStringLiteral("(1/%1)").arg(ComboBox1->count()));
            // Comes before AssignSection because ShowSelectors may change kaxis to the axis that
            // has results.
            CheckSection();
            AssignSection(fData.kaxis, fData.krange);
        } else {
            fData.isection = 0;
            AssignSection(fData.kaxis, fData.krange); // nothing to show
        }
    } else {
        // The files have to be generated before CheckOutputFile reads them.
        fData.GenerateFiles();
        CheckOutputFile();
    }
    fData.ResetCurveLists();
    // The item texts contain the names of the series, so the lists are filled after the charts
    // have been drawn.
    FillCurveLists();
    ShowCurvePanel();
}

void TPlotMCDlg::ShowSelectors(bool interaction) {
    const bool results = fData.HasResults();
    for (QRadioButton* button : {MCButton, BCButton, BMButton})
        button->setEnabled(results);
    // Without results each selector is off; with results an axis is offered only when its own flag
    // is 1.
    InterButton->setEnabled(results && interaction);
    MzRadioBtn->setEnabled(results && fData.mzkodes == 1);
    MyRadioBtn->setEnabled(results && fData.mykodes == 1);
    Button6->setEnabled(results);
    // Returns before any button is checked, so that no handler tries to load results that do not
    // exist.
    if (!results) {
        for (int i = 0; i < 4; ++i)
            fViews[std::size_t(i)]->hide();
        for (QListWidget* list : fLists)
            list->hide();
        return;
    }
    // Z has precedence when both axes have results; Y is chosen only when Z has none.
    if (fData.mzkodes == 1)
        MzRadioBtn->setChecked(true);
    else
        MyRadioBtn->setChecked(true);
    // A button already checked runs no handler: the axis shown is its axis.
    fData.kaxis = MyRadioBtn->isChecked() ? 1 : 0;
    // Checking the button runs the handler only if it was not checked already, hence the direct
    // call. A second run just sets the same visibility again.
    MCButton->setChecked(true);
    MCButtonClick();
}

void TPlotMCDlg::CheckSection() {
    ShowSelectors(fData.SectionHasInteraction());
}

void TPlotMCDlg::CheckOutputFile() {
    fData.CheckOutputFile();
    // For a single output file the interaction diagram is offered whenever there are results; for
    // a section fData decides.
    ShowSelectors(true);
    DrawDiagrams();
}

void TPlotMCDlg::AssignSection(int kodeaxis, int koderange) {
    fData.AssignSection(kodeaxis, koderange);
    DrawDiagrams();
}

void TPlotMCDlg::AssignStressStrain() {
    fData.AssignStressStrain();
    // DrawDiagrams covers only the other four charts, so this one is drawn here.
    fViews[ciStressStrain]->Draw(fData.ChartStressStrain);
}

void TPlotMCDlg::DrawDiagrams() {
    // The order must match TChartIndex, since the position here selects the view.
    const TDiagramChart* charts[] = {&fData.ChartMomentCurv, &fData.ChartStiffCurv,
                                     &fData.ChartStiffMoment, &fData.ChartAxialMoment};
    for (int i = 0; i < 4; ++i)
        fViews[std::size_t(i)]->Draw(*charts[i]);
    // The series just drawn are all visible; this hides again those whose flag is off.
    for (int list = 0; list < 3; ++list)
        ApplyCurveList(list);
}

void TPlotMCDlg::UpdateLegend() {
    // Used after a change of section, where the curves are new ones: the flags start afresh
    // instead of being kept as for a change of axis or range.
    fData.ResetCurveLists();
    FillCurveLists();
    for (int list = 0; list < 3; ++list)
        ApplyCurveList(list);
    ShowCurvePanel();
}

// ---- Curve lists ---------------------------------------------------------------

TMCCurveList& TPlotMCDlg::CurveList(int list) {
    // Same order as fLists and the first three views. list must be 0 to 2, so callers turn away
    // the -1 of ShownList first.
    TMCCurveList* lists[] = {&fData.kodelines, &fData.kodelinesBC, &fData.kodelinesBM};
    return *lists[list];
}

int TPlotMCDlg::ShownList() const {
    // The interaction diagram gives -1 because it has no curve list. Moment-curvature is the
    // fallback, so 0 also results when no button is checked.
    if (BCButton->isChecked())
        return 1;
    if (BMButton->isChecked())
        return 2;
    if (InterButton->isChecked())
        return -1;
    return 0;
}

void TPlotMCDlg::FillCurveLists() {
    for (int list = 0; list < 3; ++list) {
        QListWidget& widget = *fLists[std::size_t(list)];
        widget.clear();
        const TMCCurveList& flags = CurveList(list);
        // The items are added blank and named afterwards, so that the text is put together in
        // SetLineName alone.
        for (int i = 0; i < flags.Count(); ++i)
            widget.addItem(QString());
        for (int i = 0; i < flags.Count(); ++i)
            SetLineName(list, i);
    }
}

void TPlotMCDlg::SetLineName(int list, int i) {
    // Both lookups give null for a number out of range. Without an item nothing happens; without a
    // series the text is only the part that comes from the flag list.
    QListWidgetItem* item = fLists[std::size_t(list)]->item(i);
    const QLineSeries* series = fViews[std::size_t(list)]->Series(i);
    if (item)
        item->setText(ToQString(CurveList(list).ItemText(i, "")) +
                      (series ? series->name() : QString()));
}

void TPlotMCDlg::ToggleCurve(int list, int i) {
    CurveList(list).Toggle(i);
}

void TPlotMCDlg::ApplyCurveList(int list) {
    const TMCCurveList& flags = CurveList(list);
    TDiagramChartView& view = *fViews[std::size_t(list)];
    // A series beyond the end of the flags stays visible: with 3 flags and 5 series, series 3 and
    // 4 are shown. The count is tested first so that IsShown is not asked about them.
    for (int i = 0; i < view.SeriesCount(); ++i)
        view.SetSeriesShown(i, i >= flags.Count() || flags.IsShown(i));
}

void TPlotMCDlg::ToggleCurrentCurve(int list) {
    // The row is -1 when the list has no current item.
    const int i = fLists[std::size_t(list)]->currentRow();
    if (i < 0)
        return;
    // The flag changes first; the item text and the chart are then both brought in line with it.
    ToggleCurve(list, i);
    SetLineName(list, i);
    ApplyCurveList(list);
}

void TPlotMCDlg::SetAllCurves(bool shown) {
    const int list = ShownList();
    // The interaction diagram has no curves to switch.
    if (list < 0)
        return;
    CurveList(list).SetAll(shown);
    for (int i = 0; i < CurveList(list).Count(); ++i)
        SetLineName(list, i);
    ApplyCurveList(list);
}

void TPlotMCDlg::Button2Click() {
    SetAllCurves(true);
}

void TPlotMCDlg::Button3Click() {
    SetAllCurves(false);
}

void TPlotMCDlg::Button4Click() {
    const int list = ShownList();
    if (list < 0)
        return;
    QListWidget& widget = *fLists[std::size_t(list)];
    // The lists allow a single selection, so at most one curve is toggled; with none selected the
    // flags stay as they are.
    for (int i = 0; i < widget.count(); ++i)
        if (widget.item(i)->isSelected()) {
            ToggleCurve(list, i);
            SetLineName(list, i);
        }
    ApplyCurveList(list);
}

void TPlotMCDlg::ShowCurvePanel() {
    const bool interaction = InterButton->isChecked();
    // Choosing among curves makes sense only from two on, so with one thrust the panel is hidden.
    Panel1->setVisible(!fData.plotStressStrain && !interaction && fData.nthrustoutput >= 2 &&
                       fData.plotinter);
}

// ---- Events --------------------------------------------------------------------

void TPlotMCDlg::Button1Click() {
    close();
}

void TPlotMCDlg::MCButtonClick() {
    // Same order as the views. The lists are matched with the first three buttons only.
    const QRadioButton* buttons[] = {MCButton, BCButton, BMButton, InterButton};
    const bool results = fData.HasResults();
    for (int i = 0; i < 4; ++i)
        fViews[std::size_t(i)]->setVisible(results && buttons[i]->isChecked());
    for (int i = 0; i < 3; ++i)
        fLists[std::size_t(i)]->setVisible(results && buttons[i]->isChecked());
    fData.ShownDiagram = InterButton->isChecked() ? mdInteraction
                         : BMButton->isChecked()  ? mdStiffnessMoment
                         : BCButton->isChecked()  ? mdStiffnessCurvature
                                                  : mdMomentCurvature;
    ShowCurvePanel();
    // The range does not apply to the interaction diagram, so its selectors disappear there and
    // return with the other diagrams.
    const bool range = !InterButton->isChecked() && TMCDiagrams::ModelKSYMEI() != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Panel2, fRangeLabel, CheckBox1})
        w->setVisible(range);
}

void TPlotMCDlg::MzRadioBtnClick() {
    // Takes the whole choice from the buttons: kaxis is 0 for Z and 1 for Y, krange is 0 for all,
    // 1 for positive and 2 for negative.
    fData.kaxis = MyRadioBtn->isChecked() ? 1 : 0;
    fData.krange = PositiveBtn->isChecked() ? 1 : NegativeBtn->isChecked() ? 2 : 0;
    fData.ShowAsPositive = CheckBox1->isChecked();
    if (fData.plotgener)
        fData.AssignSection(fData.kaxis, fData.krange);
    else
        fData.ReadOutputFile(fData.kaxis, fData.krange);
    // Each curve keeps its state, unless the reload gave another number of
    // curves (a thrust that failed about one axis only).
    const bool sameCurves = fData.kodelines.Count() == fData.nthrustoutputs;
    // The counts are compared before this call because it works on the same lists, and it precedes
    // DrawDiagrams because that applies the flags.
    fData.KeepCurveLists();
    DrawDiagrams();
    // With the same number of curves only the texts are rewritten, which keeps the selected row;
    // refilling the lists would lose it.
    if (sameCurves)
        for (int list = 0; list < 3; ++list)
            for (int i = 0; i < CurveList(list).Count(); ++i)
                SetLineName(list, i);
    else
        FillCurveLists();
    ShowCurvePanel();
}

void TPlotMCDlg::ComboBox1Change(int index) {
    // The combo box reports -1 when it has no current item.
    if (index < 0)
        return;
    // Index 2 of 5 sections becomes isection 3 and the label (3/5).
    fData.isection = index + 1;
    Label6->setText(QStringLiteral("(%1/%2)").arg(fData.isection).arg(ComboBox1->count()));
    // The order matters: CheckSection settles the axis, AssignSection loads and draws with it, and
    // UpdateLegend then takes the names from the new series.
    CheckSection();
    AssignSection(fData.kaxis, fData.krange);
    UpdateLegend();
}

void TPlotMCDlg::Button6Click() {
    if (!OpenInTextEditor(ToQString(fData.MCTextFileName()), this))
        ShowInformation(TextEditorFailure(ToQString(fData.MCTextFileName())));
}

void TPlotMCDlg::ExportExcel(int kode) {
    const TMCDiagramExport& exporter = MCDiagramExport();
    // An empty callable must not be called, so the export ends here without one.
    if (!exporter)
        return;
    exporter(fData, kode);
    // The charts are drawn anew from what fData holds after the export.
    DrawDiagrams();
    // The stress-strain chart is not among those DrawDiagrams handles and needs its own redraw.
    if (fData.plotStressStrain)
        fViews[ciStressStrain]->Draw(fData.ChartStressStrain);
}
