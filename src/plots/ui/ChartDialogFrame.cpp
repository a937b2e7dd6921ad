/*
 * Builds the common frame of the chart windows: a pile list, options and buttons on the left, a
 * plot panel with tracking labels, and the plot and units menus. Activating the window creates a
 * plot holder in Panel1, and done() deletes it, so most handlers first test fHolder. Changes in
 * the lists end in RequestPlot, RequestChanged or OneOfListChanged, while PLOT runs RunPlot on the
 * same Pending. Unit changes are written to the holder before Reconvert. Menu ticks are worked out
 * anew each time a menu opens, from the holder's state.
 */
#include "plots/ui/ChartDialogFrame.h"

#include "model/GrpData.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "plots/ChartWindowSize.h"
#include "plots/ChartWorkbookExport.h"
#include "plots/ListStep.h"
#include "plots/PileSelection.h"
#include "plots/ui/ChartControls.h"
#include "plots/ui/OptionDialogFrame.h"
#include "plots/ui/PlotLegend.h"
#include "plots/ui/PltForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColumnLeft = 8;
constexpr int kColumnWidth = 148;

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The selection of a list moved to an entry, without its handlers.
void SelectEntry(QComboBox* list, int index) {
    // QComboBox::setCurrentIndex does not emit activated, the signal the lists in this code are
    // connected to. Callers that step through a list must therefore report the change themselves.
    if (list && index >= 0 && index < list->count())
        list->setCurrentIndex(index);
}

} // namespace

TChartDialogFrame::TChartDialogFrame(const char* name, TChartWindow kind, QWidget* parent)
    : QDialog(parent), fKind(kind) {
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(11);
    setFont(arial);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    fMenuBar = new QMenuBar(this);
    outer->setMenuBar(fMenuBar);
    fClient = NamedControl("Client", new QWidget(this));
    outer->addWidget(fClient);
    // The controls come before the menus and before SetClientSize and EnableExport, which use
    // fClient and Button4.
    CreateControls();
    CreatePlotMenu(fMenuBar);
    CreateUnitsMenu(fMenuBar);
    // The writer captures this, so the destructor has to replace it with an empty one before the
    // object is gone. It is registered by window kind, not by instance.
    SetLabelPointWriter(fKind, [this](double x, double y) { WriteLabelPoint(x, y); });
    // The program's hidden start-up holder, until a showing docks its own.
    if (!PltForm) {
        PltForm = new TPltForm(this);
        PltForm->hide();
    }
    SetClientSize(800, 600);
    EnableExport();
}

TChartDialogFrame::~TChartDialogFrame() {
    SetLabelPointWriter(fKind, {});
}

void TChartDialogFrame::CreateControls() {
    Panel1 = NamedControl("Panel1", new QWidget(fClient));
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    // The margins are zero so that the holder, added in ActivateHolder, fills the whole white
    // panel.
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    // These labels get no layout; resizeEvent places them under the panel from the computed window
    // layout.
    Label4 = NamedControl("Label4", new QLabel(fClient));
    Label10 = NamedControl("Label10", new QLabel(fClient));
    Label13 = NamedControl("Label13", new QLabel(fClient));
    Label15 = NamedControl("Label15", new QLabel(fClient));
    Label16 = NamedControl("Label16", new QLabel(fClient));

    auto* column = NamedControl("ControlColumn", new QWidget(fClient));
    // The column keeps this place and size whatever the window's size; only the panel and its
    // labels follow a resize.
    column->setGeometry(kColumnLeft, 8, kColumnWidth, 580);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);

    GroupBox7 = NamedControl("GroupBox7", new QGroupBox(QStringLiteral("Select Piles"), column));
    auto* piles = new QGridLayout(GroupBox7);
    piles->addWidget(NamedControl("Label8", new QLabel(QStringLiteral("Piles:"), GroupBox7)), 0, 0);
    Edit1 = NamedControl("Edit1", new QLineEdit(GroupBox7));
    Edit1->setEnabled(false);
    piles->addWidget(Edit1, 0, 1);
    ListBox1 = NamedControl("ListBox1", new QListWidget(GroupBox7));
    ListBox1->setSelectionMode(QAbstractItemView::MultiSelection);
    piles->addWidget(ListBox1, 1, 0, 1, 2);
    Label9 = NamedControl("Label9", new QLabel(GroupBox7));
    piles->addWidget(Label9, 2, 0, 1, 2);
    Button11 = NamedControl("Button11", new QPushButton(QStringLiteral("Sel. All"), GroupBox7));
    Button14 = NamedControl("Button14", new QPushButton(QStringLiteral("Uns. All"), GroupBox7));
    piles->addWidget(Button11, 3, 0);
    piles->addWidget(Button14, 3, 1);
    columnLayout->addWidget(GroupBox7);

    // Left empty here, this layout keeps a place for further choices between the pile group and
    // the options.
    fChoices = new QVBoxLayout;
    columnLayout->addLayout(fChoices);
    columnLayout->addStretch();

    GroupBox12 = NamedControl("GroupBox12", new QGroupBox(QStringLiteral("Options"), column));
    auto* options = new QVBoxLayout(GroupBox12);
    CheckBox4 = NamedControl("CheckBox4", new QCheckBox(QStringLiteral("Show Legend"), GroupBox12));
    // Checked before the connections below are made, so no handler runs while the window is still
    // being built.
    CheckBox4->setChecked(true);
    CheckBox5 = NamedControl("CheckBox5", new QCheckBox(GroupBox12));
    CheckBox5->setChecked(true);
    options->addWidget(CheckBox4);
    options->addWidget(CheckBox5);
    columnLayout->addWidget(GroupBox12);

    Button13 = NamedControl("Button13", new QPushButton(QStringLiteral("PLOT"), column));
    // Stays disabled until EnablePlot turns it on.
    Button13->setEnabled(false);
    Button4 = NamedControl("Button4", new QPushButton(QStringLiteral("Export Excel"), column));
    CheckBox6 = NamedControl("CheckBox6", new QCheckBox(QStringLiteral("Add Markers"), column));
    CheckBox6->setChecked(true);
    Button5 = NamedControl("Button5", new QPushButton(QStringLiteral("CLOSE"), column));
    for (QWidget* w : std::initializer_list<QWidget*>{Button13, Button4, CheckBox6, Button5})
        columnLayout->addWidget(w);

    connect(Button13, &QPushButton::clicked, this, &TChartDialogFrame::Button13Click);
    connect(Button4, &QPushButton::clicked, this, &TChartDialogFrame::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TChartDialogFrame::Button5Click);
    // Set from code, a check box runs its handler when its state changes.
    connect(CheckBox4, &QCheckBox::toggled, this, &TChartDialogFrame::CheckBox4Click);
    // Shares the legend's handler, so switching the markers box also regenerates the plot. The
    // export reads the box itself when it runs.
    connect(CheckBox6, &QCheckBox::toggled, this, &TChartDialogFrame::CheckBox4Click);
    // The guard separates the user's clicks from selections made by code. Without it,
    // Button11Click and Button14Click would also run ListBox1Click and write the summary twice.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fSettingSelection)
            ListBox1Click();
    });
    connect(Button11, &QPushButton::clicked, this, &TChartDialogFrame::Button11Click);
    connect(Button14, &QPushButton::clicked, this, &TChartDialogFrame::Button14Click);
}

void TChartDialogFrame::CreatePlotMenu(QMenuBar* bar) {
    PlotMenu = NamedControl("PlotMenu", bar->addMenu(QStringLiteral("&Plot")));
    // The ticks are set when the menu is about to open. That starts no command, because QAction
    // emits triggered on a user's choice but not on setChecked.
    connect(PlotMenu, &QMenu::aboutToShow, this, &TChartDialogFrame::PlotMenuClick);
    QAction* legend = AddItem(PlotMenu, "PlotLegend", QStringLiteral("Show &Legend"));
    legend->setCheckable(true);
    connect(legend, &QAction::triggered, this, &TChartDialogFrame::PlotLegendClick);
    fMarkersMenu = NamedControl("PlotMarkers", PlotMenu->addMenu(QStringLiteral("Show &Markers")));
    connect(fMarkersMenu, &QMenu::aboutToShow, this, &TChartDialogFrame::PlotMarkersClick);
    for (const TMarkerItem& item : MarkerItems()) {
        QAction* mark = AddItem(fMarkersMenu, item.Item, QString::fromLatin1(item.Caption));
        mark->setCheckable(true);
        // Copied because the lambda outlives the loop, and with it the reference to the item.
        const int spacing = item.Spacing;
        connect(mark, &QAction::triggered, this, [this, spacing] { Mark0Click(spacing); });
        if (spacing == 0)
            fMarkersMenu->addSeparator();
    }
    connect(AddItem(PlotMenu, "PlotPrint", QStringLiteral("&Print...")), &QAction::triggered,
            this, &TChartDialogFrame::PlotPrintClick);
    PlotMenu->addSeparator();
    // Kept in the menu, never shown.
    QAction* page = AddItem(PlotMenu, "PlotPage", QStringLiteral("P&age Setup"));
    connect(page, &QAction::triggered, this, [this] {
        if (fHolder)
            fHolder->PlotPageClick();
    });
    // The last two items are created right in this list. Hidden actions remain children of the
    // menu and can still be found by name.
    for (QAction* hidden : {page, AddItem(PlotMenu, "GraphTitle", QStringLiteral("&Graph Title")),
                            AddItem(PlotMenu, "EditLegend", QStringLiteral("&Edit Legend"))})
        hidden->setVisible(false);
}

QMenu* TChartDialogFrame::CreateUnitMenu(const char* name, const QString& caption,
                                         std::span<const TChartUnit> units, const char* suffix,
                                         void (TChartDialogFrame::*handler)(int)) {
    QMenu* menu = NamedControl(name, Units1->addMenu(caption));
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The length units fill two menus, and MenuItem searches by object name, so the suffix
        // keeps the names apart: the same item ends in 1 for depth and in 3 for length.
        const QByteArray itemName = QByteArray(units[i].Item) + suffix;
        QAction* item = AddItem(menu, itemName.constData(), QString::fromLatin1(units[i].Caption));
        item->setCheckable(true);
        // The position in the table is both the index stored in the holder and the position in the
        // menu that CheckIndexItem ticks.
        const int index = static_cast<int>(i);
        connect(item, &QAction::triggered, this, [this, handler, index] { (this->*handler)(index); });
    }
    return menu;
}

void TChartDialogFrame::CreateUnitsMenu(QMenuBar* bar) {
    // Must be set before the calls to CreateUnitMenu, which hang their submenus on it.
    Units1 = NamedControl("Units1", bar->addMenu(QStringLiteral("&Units")));
    connect(Units1, &QMenu::aboutToShow, this, &TChartDialogFrame::Units1Click);
    fDepthMenu = CreateUnitMenu("DepthVerticalAxis", QStringLiteral("&Depth (Vertical Axis)"),
                                LengthUnits(), "1", &TChartDialogFrame::Inchesin1Click);
    fForceMenu = CreateUnitMenu("ForceHorizontalAxis", QStringLiteral("&Force (Horizontal Axis)"),
                                ForceUnits(), "", &TChartDialogFrame::Pounds1Click);
    fLengthMenu = CreateUnitMenu("LengthHorizontalAxis", QStringLiteral("&Length (Horizontal Axis)"),
                                 LengthUnits(), "3", &TChartDialogFrame::Inchesin3Click);
    connect(fDepthMenu, &QMenu::aboutToShow, this, &TChartDialogFrame::DepthVerticalAxisClick);
    connect(fForceMenu, &QMenu::aboutToShow, this, &TChartDialogFrame::ForceHorizontalAxisClick);
    connect(fLengthMenu, &QMenu::aboutToShow, this, &TChartDialogFrame::LengthHorizontalAxisClick);
    Units1->addSeparator();
    QAction* defaults = AddItem(Units1, "DefaultUnits1", QStringLiteral("Defaul&t Units"));
    defaults->setCheckable(true);
    connect(defaults, &QAction::triggered, this, &TChartDialogFrame::DefaultUnits1Click);
}

QAction* TChartDialogFrame::MenuItem(const char* name) const {
    // Searches the submenus as well. An unknown name gives null, and the callers use the result
    // without a test, so the names they pass must match those given in CreatePlotMenu and
    // CreateUnitsMenu.
    return fMenuBar->findChild<QAction*>(QString::fromLatin1(name));
}

// ---- size, activation and closing ----

QSize TChartDialogFrame::LeastClientSize() const {
    const QScreen* at = screen();
    if (!at)
        return QSize(800, 600);
    const QRect available = at->availableGeometry();
    // The width and height that the window's border and title bar add. It is zero as long as the
    // window has no frame yet, as in the constructor.
    const QSize frame = frameGeometry().size() - geometry().size();
    const TPlotPoint least =
        ChartLeastSize(available.width() - frame.width(),
                       available.height() - frame.height() - fMenuBar->sizeHint().height());
    return QSize(least.X, least.Y);
}

// Works on the area below the menu bar, while resize() sets the whole dialog. A client height of
// 600 with a menu bar of 22 needs a dialog 622 high.
void TChartDialogFrame::SetClientSize(int width, int height) {
    const QSize least = LeastClientSize();
    // Set before the resize, since the layout passes this minimum on to the dialog.
    fClient->setMinimumSize(least);
    const TPlotPoint size = ChartWindowSize(width, height, {least.width(), least.height()});
    resize(size.X, size.Y + fMenuBar->sizeHint().height());
}

void TChartDialogFrame::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // fClient already has its new size, because Qt lets the dialog's layout handle the resize
    // before this method runs.
    const TChartWindowLayout layout = ChartWindowLayout(fClient->width(), fClient->height());
    const TPlotRect& p = layout.Panel;
    Panel1->setGeometry(p.Left, p.Top, p.Width(), p.Height());
    // Integer division: a panel 501 wide gives two halves of 250 and leaves the last column free.
    const int half = p.Width() / 2;
    Label4->setGeometry(p.Left, layout.TrackingTop, p.Width(), 16);
    Label10->setGeometry(p.Left, layout.MinimumTop, half, 16);
    Label15->setGeometry(p.Left + half, layout.MinimumTop, half, 16);
    Label13->setGeometry(p.Left, layout.MaximumTop, half, 16);
    Label16->setGeometry(p.Left + half, layout.MaximumTop, half, 16);
}

void TChartDialogFrame::showEvent(QShowEvent* event) {
    // Done again at each showing because the least size depends on the screen and the frame, which
    // may differ from those at construction. It comes before PlaceOverMainWindow, so that the
    // placing works with the final size.
    SetClientSize(fClient->width(), fClient->height());
    PlaceOverMainWindow(*this);
    QDialog::showEvent(event);
}

bool TChartDialogFrame::event(QEvent* event) {
    // The base class goes first, so Qt has finished its own part of the activation before the
    // holder is created or changed.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return handled;
}

void TChartDialogFrame::FormActivate() {
    ActivateHolder();
}

// Runs on each activation, not just the first. The holder is created once for a showing, but the
// export button, the view flags, the default units and the marker spacing are set every time.
void TChartDialogFrame::ActivateHolder() {
    EnableExport();
    if (!fHolder) {
        fHolder = new TPltForm(Panel1);
        Panel1->layout()->addWidget(fHolder);
        fHolder->show();
        // Points the global at the docked holder, in place of the hidden one that the constructor
        // may have made.
        PltForm = fHolder;
    }
    fHolder->ViewPush = fKind == TChartWindow::PushOver;
    fHolder->ViewSpc = fKind == TChartWindow::Special;
    ApplyUnits(ModelDefaultUnits());
    // Without group data there are no piles. A K2D3D of 2 takes the count from NPILESG, any other
    // value from NPILEST.
    const int npiles = !GroupData ? 0 : (GroupData->K2D3D == 2 ? GroupData->NPILESG : GroupData->NPILEST);
    // The new spacing is worked out from the present one and the number of piles.
    fHolder->SetMarkers(MarkersForPiles(fHolder->Markers(), npiles));
}

// accept(), reject() and closing the visible window all pass through here in Qt, so this one
// override covers each way of ending the dialog. FormClose goes first, while the dialog is still
// on screen.
void TChartDialogFrame::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TChartDialogFrame::FormClose() {
    // The holder belongs to the showing that ends.
    delete fHolder;
}

// ---- "PLOT", export, close ----

void TChartDialogFrame::Button13Click() {
    // Qt keeps override cursors on a stack, so this call needs exactly one restore after the plot
    // has run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RunReported([this] { RunPlot(Pending, *this); });
    QApplication::restoreOverrideCursor();
}

void TChartDialogFrame::Button4Click() {
    if (fHolder)
        RunReported([this] {
            // The object name given to the constructor serves here as an argument of the export,
            // so changing it changes more than the lookup of the widget.
            RunChartExport(Pending, *this, FromQString(objectName()), *fHolder,
                           CheckBox6->isChecked());
        });
}

void TChartDialogFrame::Button5Click() {
    close();
}

void TChartDialogFrame::EnablePlot(bool enabled) {
    Button13->setEnabled(enabled);
}

// Brings the holder in line with the window's choices without redrawing: the X axis goes on top
// except in a location plot, and the legend follows CheckBox4.
void TChartDialogFrame::PrepareHolder() {
    if (!fHolder)
        return;
    fHolder->SetXOnTop(!LocationPlot());
    fHolder->SetShowLegend(CheckBox4->isChecked());
}

void TChartDialogFrame::RegenerateHolder() {
    if (fHolder)
        fHolder->FormRegenerate();
}

// ---- "&Plot" menu and the legend switch ----

void TChartDialogFrame::PlotMenuClick() {
    // Without a holder the item shows no tick.
    MenuItem("PlotLegend")->setChecked(fHolder && fHolder->ShowLegend());
}

void TChartDialogFrame::EnableExport() {
    // Tests whether an export is registered at all. If none is, the button is disabled and its
    // tooltip gives the reason.
    const bool exporter = static_cast<bool>(ChartWorkbookExport());
    Button4->setEnabled(exporter);
    Button4->setToolTip(exporter ? QString() : QString::fromLatin1(kNoChartExport));
}

void TChartDialogFrame::PlotLegendClick() {
    if (!fHolder)
        return;
    // Starts from the holder's state, not from the tick that the click has just flipped on the
    // action.
    fHolder->SetShowLegend(!fHolder->ShowLegend());
    fHolder->Legend()->setVisible(fHolder->ShowLegend());
    // If this changes the box, its toggled signal runs CheckBox4Click, which sets the same value
    // again and regenerates the plot. It ends there, as that handler does not touch the box.
    CheckBox4->setChecked(fHolder->ShowLegend());
}

void TChartDialogFrame::PlotMarkersClick() {
    for (const TMarkerItem& item : MarkerItems())
        MenuItem(item.Item)->setChecked(fHolder && fHolder->Markers() == item.Spacing);
}

void TChartDialogFrame::Mark0Click(int spacing) {
    if (!fHolder)
        return;
    fHolder->SetMarkers(spacing);
    // Schedules a repaint and no more; unlike the legend switch, a new marker spacing does not
    // call FormRegenerate.
    fHolder->update();
}

void TChartDialogFrame::PlotPrintClick() {
    if (fHolder)
        fHolder->PlotPrintClick();
}

void TChartDialogFrame::CheckBox4Click() {
    if (!fHolder)
        return;
    fHolder->SetShowLegend(CheckBox4->isChecked());
    fHolder->FormRegenerate();
}

// ---- "&Units" menu ----

TChartUnits TChartDialogFrame::HolderUnits() const {
    if (!fHolder)
        return {-1, -1, -1};
    return {fHolder->Units1(), fHolder->Units2(), fHolder->Units3()};
}

TChartUnits TChartDialogFrame::ModelDefaultUnits() const {
    // Without group data the answer is the same as for a model not in SI units.
    return DefaultChartUnits(GroupData && GroupData->SIUnits());
}

// Stores the three indices but converts nothing. A caller that wants the plot to follow must call
// Reconvert afterwards, as DefaultUnits1Click does.
void TChartDialogFrame::ApplyUnits(const TChartUnits& units) {
    if (!fHolder)
        return;
    fHolder->SetUnits1(units.Units1);
    fHolder->SetUnits2(units.Units2);
    fHolder->SetUnits3(units.Units3);
}

void TChartDialogFrame::CheckIndexItem(QMenu* menu, int index) {
    // Counts every action of the menu, separators included. The unit menus must therefore hold
    // their units alone, in table order, for the tick to fall on the right item.
    const QList<QAction*> items = menu->actions();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setChecked(i == index);
}

void TChartDialogFrame::Units1Click() {
    const bool location = LocationPlot();
    // A location plot offers no depth units, and its force and length titles drop the mention of
    // an axis. Hiding the menu's action hides the whole submenu.
    fDepthMenu->menuAction()->setVisible(!location);
    fForceMenu->setTitle(location ? QStringLiteral("&Force") : QStringLiteral("&Force (Horizontal Axis)"));
    fLengthMenu->setTitle(location ? QStringLiteral("&Length")
                                   : QStringLiteral("&Length (Horizontal Axis)"));
    // Ticked when the holder's units equal the model's defaults, however they were chosen.
    MenuItem("DefaultUnits1")->setChecked(HolderUnits() == ModelDefaultUnits());
}

void TChartDialogFrame::DepthVerticalAxisClick() {
    CheckIndexItem(fDepthMenu, HolderUnits().Units1);
}

void TChartDialogFrame::ForceHorizontalAxisClick() {
    CheckIndexItem(fForceMenu, HolderUnits().Units2);
}

void TChartDialogFrame::LengthHorizontalAxisClick() {
    CheckIndexItem(fLengthMenu, HolderUnits().Units3);
}

// Despite its name this serves all the depth units: index is the position of the chosen item.
// Units1 belongs to depth, Units2 to force and Units3 to length. The index is stored first so that
// Reconvert finds the new unit.
void TChartDialogFrame::Inchesin1Click(int index) {
    if (!fHolder)
        return;
    fHolder->SetUnits1(index);
    Reconvert(*this);
}

void TChartDialogFrame::Pounds1Click(int index) {
    if (!fHolder)
        return;
    fHolder->SetUnits2(index);
    Reconvert(*this);
}

void TChartDialogFrame::Inchesin3Click(int index) {
    if (!fHolder)
        return;
    fHolder->SetUnits3(index);
    Reconvert(*this);
}

// Choosing the item sets the defaults whether or not it was ticked; the tick is put right when the
// menu opens again.
void TChartDialogFrame::DefaultUnits1Click() {
    if (!fHolder)
        return;
    ApplyUnits(ModelDefaultUnits());
    Reconvert(*this);
}

// ---- tracking line ----

void TChartDialogFrame::WriteLabelPoint(double x, double y) {
    Label4->setText(ToQString(TrackingText(x, y)));
}

// ---- pile list ----

void TChartDialogFrame::SetPileEntries(const QStringList& entries) {
    // Clearing a list with selected rows reports a change of selection, which must not count as a
    // choice by the user. No plot is requested here.
    fSettingSelection = true;
    ListBox1->clear();
    ListBox1->addItems(entries);
    fSettingSelection = false;
}

// Entry i answers for row i, so the result is as long as the list, and empty for an empty list.
std::vector<bool> TChartDialogFrame::SelectedPiles() const {
    std::vector<bool> selected;
    for (int i = 0; i < ListBox1->count(); ++i)
        selected.push_back(ListBox1->item(i)->isSelected());
    return selected;
}

// Counts from the list itself, so the selection must be final before this is called. The summary
// comes from the caller because selecting all or none has its own text.
void TChartDialogFrame::ShowSelection(const QString& summary) {
    Edit1->setText(summary);
    Label9->setText(ToQString(SelectionCount(SelectedPiles())));
    RequestPlot(Pending, *this);
}

void TChartDialogFrame::ListBox1Click() {
    ShowSelection(ToQString(SelectionSummary(SelectedPiles())));
    if (VariousPilesPlot())
        OneOfListChanged();
}

void TChartDialogFrame::Button11Click() {
    fSettingSelection = true;
    // With the guard set, ShowSelection runs once, with AllSelectedSummary instead of the
    // SelectionSummary text that ListBox1Click would write.
    ListBox1->selectAll();
    fSettingSelection = false;
    ShowSelection(ToQString(AllSelectedSummary(ListBox1->count())));
}

void TChartDialogFrame::Button14Click() {
    fSettingSelection = true;
    ListBox1->clearSelection();
    fSettingSelection = false;
    ShowSelection(QString());
}

void TChartDialogFrame::VariableListChanged() {
    if (LocationPlot())
        RequestChanged();
    else
        OneOfListChanged();
}

// ---- steppers ----

QGroupBox* TChartDialogFrame::VariableGroup(const char* name, const char* caption,
                                            const TVariableTwins& twins, QComboBox*& combo2D,
                                            QComboBox*& combo3D, const char* stepper,
                                            bool upIsNext, bool wide) {
    auto* group = NamedControl(name, new QGroupBox(QString::fromLatin1(caption), this));
    auto* row = new QGridLayout(group);
    row->setContentsMargins(4, 2, 4, 2);
    combo2D = NamedControl(twins.Name2D, new QComboBox(group));
    combo3D = NamedControl(twins.Name3D, new QComboBox(group));
    combo2D->addItems(ListTexts(twins.List2D));
    combo3D->addItems(ListTexts(twins.List3D));
    for (QComboBox* combo : {combo2D, combo3D}) {
        combo->setMaxVisibleItems(25);
        // Narrower than its longest entries; the drop-down shows them whole.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
        // Measured after the entries were added, since the hint is that of the widest one.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 8);
        // Both combo boxes share one cell, so they are meant to be shown one at a time.
        row->addWidget(combo, 0, 0, 1, wide ? 2 : 1);
        // Fires for the user's choice alone. A step by the arrows goes through RequestChanged
        // below instead of VariableListChanged.
        connect(combo, &QComboBox::activated, this, [this] { VariableListChanged(); });
    }
    // Plain copies of the pointers, which the lambda can keep after this call has returned.
    QComboBox* twin2D = combo2D;
    QComboBox* twin3D = combo3D;
    QWidget* spin = MakeStepper(
        [twin2D, twin3D] { return GroupData && GroupData->K2D3D == 3 ? twin3D : twin2D; },
        upIsNext, [this] { RequestChanged(); });
    spin->setObjectName(QString::fromLatin1(stepper));
    // In the wide form the list spans both columns, and the arrows go below it at the right.
    if (wide)
        row->addWidget(spin, 1, 1, Qt::AlignRight);
    else
        row->addWidget(spin, 0, 1);
    row->setColumnStretch(0, 1);
    return group;
}

QWidget* TChartDialogFrame::MakeStepper(const std::function<QComboBox*()>& list, bool upIsNext,
                                        const std::function<void()>& changed) {
    auto* stepper = new QWidget(this);
    auto* arrows = new QVBoxLayout(stepper);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // Captures by reference, which holds because it is used within this call alone. The inner
    // lambda lives on with the button and so copies list, changed and delta.
    const auto arrow = [&](Qt::ArrowType type, const char* name, int delta) {
        auto* button = NamedControl(name, new QToolButton(stepper));
        button->setArrowType(type);
        button->setFixedSize(16, 10);
        arrows->addWidget(button);
        connect(button, &QToolButton::clicked, this, [list, changed, delta] {
            QComboBox* combo = list();
            if (combo)
                SelectEntry(combo, SteppedIndex(combo->currentIndex(), combo->count(), delta));
            // Runs even without a list or when the position stays the same, so the callback must
            // cope with no real change.
            changed();
        });
    };
    // With upIsNext the up arrow adds 1 and the down arrow subtracts 1; otherwise the signs swap.
    // The names Up and Down repeat in every stepper, so a search by name has to start from one
    // stepper.
    arrow(Qt::UpArrow, "Up", upIsNext ? 1 : -1);
    arrow(Qt::DownArrow, "Down", upIsNext ? -1 : 1);
    return stepper;
}

QPushButton* TChartDialogFrame::MakeFirstButton(const std::function<QComboBox*()>& list,
                                                const std::function<void()>& changed) {
    auto* button = new QPushButton(QStringLiteral("1"), this);
    connect(button, &QPushButton::clicked, this, [list, changed] {
        // SelectEntry accepts a missing list, and an empty one has no entry 0, so in both cases
        // nothing moves, yet changed still runs.
        SelectEntry(list(), 0);
        changed();
    });
    return button;
}

QPushButton* TChartDialogFrame::MakeLastButton(const std::function<QComboBox*()>& list,
                                               const std::function<void()>& changed) {
    auto* button = new QPushButton(QStringLiteral("n"), this);
    connect(button, &QPushButton::clicked, this, [list, changed] {
        // The list is tested here because its count is needed before SelectEntry can check it. An
        // empty list gives -1, which SelectEntry ignores.
        if (QComboBox* combo = list())
            SelectEntry(combo, combo->count() - 1);
        changed();
    });
    return button;
}
