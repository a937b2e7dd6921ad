/*
 * Lets the user tick result graphs and hands them to the workbook exporter. FormActivate, run at
 * each showing, fills the list from the table ModelRows selects and notes in indices which table
 * row stands behind each line. Changes of ticks end in CheckGenerateBtn, either through
 * itemChanged or by a direct call after a bulk change. Button3Click goes back from ticked lines
 * through indices and GetPlotPt to the graphs, and builds the workbook in a callback. Table rows
 * and indices count from 1, list items from 0.
 */
#include "exchange/ui/ExportDlg.h"

#include "exchange/ExportGraphTable.h"
#include "exchange/GraphWorkbook.h"
#include "exchange/ui/GraphWorkbookSave.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ui/FieldlessDialogWindow.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "plots/ResultGraphs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <vector>

namespace {

const char* const kNotes[] = {"An Excel instance (if available) will open. ",
                              "Please wait until all the data has been exported to Excel.",
                              "Please note that you need to save the excel file afterwards.",
                              "Results exported will be for the current load case/combination."};

// Lines the list shows before it scrolls: the longest table fits.
constexpr int kShownLines = 17;

// Row numbers hold only for the table chosen here. Once K2D3D changes, those kept in indices may
// mean other graphs until FormActivate runs again.
std::span<const TExportGraphRow> ModelRows() {
    return ExportGraphRows(GroupData ? GroupData->K2D3D : 3);
}

// The check for a checkable line keeps the NoGraphs line from counting as ticked.
bool Ticked(const QListWidgetItem& line) {
    return (line.flags() & Qt::ItemIsUserCheckable) && line.checkState() == Qt::Checked;
}

} // namespace

TDlgExport::TDlgExport(TResultGraphs& graphs, QWidget* parent) : QDialog(parent), fGraphs(graphs) {
    setObjectName(QStringLiteral("DlgExport"));
    setWindowTitle(QStringLiteral("Export to Excel"));
    auto* group = new QGroupBox(QStringLiteral("Available Plots"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    CheckListBoxPlots = new QListWidget(group);
    CheckListBoxPlots->setObjectName(QStringLiteral("CheckListBoxPlots"));
    CheckListBoxPlots->setMinimumHeight(kShownLines * CheckListBoxPlots->fontMetrics().height());
    // Measures the captions of all graphs, not just the enabled ones, so the width does not depend
    // on what is listed at a showing. A widest caption of 240 pixels gives a minimum of 320.
    int widest = 0;
    for (const TGraphPlot* graph : graphs.All())
        widest = std::max(widest, CheckListBoxPlots->fontMetrics().horizontalAdvance(
                                      ToQString(graph->Caption())));
    CheckListBoxPlots->setMinimumWidth(widest + 80);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(CheckListBoxPlots);
    CheckBox1 = new QCheckBox(QStringLiteral("Add markers in plots"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    Button1 = NewDialogButton("Button1", QStringLiteral("Select All"));
    Button2 = NewDialogButton("Button2", QStringLiteral("Unselect All"));
    Button3 = NewDialogButton("Button3", QStringLiteral("Generate Excel File"));
    Button4 = NewDialogButton("Button4", QStringLiteral("Close Window"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, Button4})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
    int n = 0;
    for (const char* note : kNotes) {
        auto* label = new QLabel(QString::fromLatin1(note), this);
        label->setObjectName(QStringLiteral("Label%1").arg(++n));
        layout->addWidget(label);
    }
    connect(CheckListBoxPlots, &QListWidget::itemChanged, this, [this] { CheckGenerateBtn(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgExport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The list is filled before the window is fitted, and the window is placed last, once its size
    // is settled.
    FormActivate();
    FitToContents(*this);
    PlaceOverMainWindow(*this);
}

TGraphPlot* TDlgExport::GetPlotPt(int irow) const {
    const auto rows = ModelRows();
    // With a table of 20 rows, 1 to 20 read elements 0 to 19, while 0 and 21 give nullptr.
    if (irow < 1 || irow > int(rows.size()))
        return nullptr;
    return fGraphs.ByName(rows[std::size_t(irow - 1)].Graph);
}

const char* TDlgExport::GetMenuPt(int irow) const {
    const auto rows = ModelRows();
    if (irow < 1 || irow > int(rows.size()))
        return nullptr;
    return rows[std::size_t(irow - 1)].MenuItem;
}

void TDlgExport::FormActivate() {
    // Adding lines would otherwise emit itemChanged and refresh the button against a half-built
    // list. Only the widget's own signals are held back; the view still follows its model.
    const QSignalBlocker quiet(CheckListBoxPlots);
    CheckListBoxPlots->clear();
    indices.fill(0);
    nplotst = 0;
    const int rows = int(ModelRows().size());
    for (int row = 1; row <= rows; ++row) {
        if (!MainServices().GraphItemEnabled(GetMenuPt(row)))
            continue;
        // Slot 0 stays unused, so the 51 slots take at most 50 lines. With only rows 1 and 3
        // enabled, indices[1] is 1 and indices[2] is 3, and the second line stands for row 3.
        indices[std::size_t(++nplotst)] = row;
        auto* line = new QListWidgetItem(ToQString(GetPlotPt(row)->Caption()), CheckListBoxPlots);
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        line->setCheckState(Qt::Checked);
    }
    if (nplotst == 0) {
        // This line is in the list although nplotst stays 0, so count() and nplotst differ by one
        // here.
        auto* line = new QListWidgetItem(QString::fromLatin1(NoGraphs), CheckListBoxPlots);
        line->setFlags(Qt::NoItemFlags);
    }
    CheckGenerateBtn();
}

int TDlgExport::GetNPlots() const {
    int ticked = 0;
    for (int k = 0; k < CheckListBoxPlots->count(); ++k)
        ticked += Ticked(*CheckListBoxPlots->item(k)) ? 1 : 0;
    return ticked;
}

void TDlgExport::CheckGenerateBtn() {
    Button3->setEnabled(GetNPlots() > 0);
}

void TDlgExport::TickAll(bool ticked) {
    {
        // Blocks one button refresh per line; a single call after the loop does the work.
        const QSignalBlocker quiet(CheckListBoxPlots);
        for (int k = 0; k < CheckListBoxPlots->count(); ++k) {
            QListWidgetItem& line = *CheckListBoxPlots->item(k);
            // Passes over the NoGraphs line, which would show a check box once it was given a
            // check state.
            if (line.flags() & Qt::ItemIsUserCheckable)
                line.setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
        }
    }
    CheckGenerateBtn();
}

void TDlgExport::Button1Click() {
    TickAll(true);
}

void TDlgExport::Button2Click() {
    TickAll(false);
}

void TDlgExport::Button3Click() {
    std::vector<const IGraphData*> graphs;
    for (int k = 1; k <= nplotst; ++k)
        if (Ticked(*CheckListBoxPlots->item(k - 1)))
            graphs.push_back(GetPlotPt(indices[std::size_t(k)]));
    if (graphs.empty())
        return;
    // Cleared first, so that an export that never reaches ExportExcel does not leave the flag of
    // the previous one.
    more255 = false;
    SaveGraphWorkbook(this, [&](bool& cut) {
        TGraphWorkbook exporter(CheckBox1->isChecked());
        TWorkbook workbook = exporter.ExportExcel(graphs);
        // Sets both the flag handed to SaveGraphWorkbook and the member that stays readable after
        // the export.
        cut = more255 = exporter.more255;
        return workbook;
    });
}

void RegisterDlgExportWindow(TResultGraphs* graphs) {
    if (!graphs) {
        RegisterDialogFactory("TDlgExport", {});
        return;
    }
    // The factory keeps just the pointer, so the graphs must outlive the registration; a call with
    // nullptr puts an empty factory in its place. DialogParent is asked when the window is made,
    // not when it is registered.
    RegisterDialogFactory("TDlgExport", [graphs]() -> std::unique_ptr<IDialogWindow> {
        return std::make_unique<TFieldlessDialogWindow>(new TDlgExport(*graphs, DialogParent()),
                                                        "TDlgExport");
    });
}
