/*
 * Runs the dialog that previews a soil file and copies its layers into the current model. Browsing
 * leads from Button3Click to ReadingPYJSON, which empties the preview, parses the file and, on
 * success, hands the result to ShowFile. The parsed file stays in fFile, and Button5Click copies
 * from there rather than from the grid texts. ClearPreview is the shared reset, used at
 * construction, before each reading and by btnCloseClick. The adapter at the end lets other code
 * read four values of the dialog by name.
 */
#include "exchange/ui/ReadSondrex.h"

#include "exchange/SondrexSoilCopy.h"
#include "exchange/ui/SoilFileDialog.h"
#include "exchange/ui/SondrexJson.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowPlacement.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Least widths in pixels; NewPreviewGrid widens a column whose headings need more.
constexpr int kColumnWidths[SondrexPreviewColumns] = {48, 150, 80, 80, 80, 80, 80};
constexpr int kRowHeight = 24;
// Layer rows the grid shows before it scrolls.
constexpr int kShownRows = 12;

const char* const kVersionLabel = "File Format Version :";
// A prefix: ClearPreview appends "0" and ShowFile the layer count.
const char* const kCountLabel = "Number of Layers    : ";

QLabel* NewLabel(const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text));
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The grid's own headers are hidden because headings and units are written as ordinary cells in
// the first rows. These rows therefore count in row numbers and scroll with the layers.
QTableWidget* NewPreviewGrid() {
    auto* grid = new QTableWidget(SondrexPreviewMinRows, SondrexPreviewColumns);
    grid->setObjectName(QStringLiteral("StringGrid1"));
    grid->horizontalHeader()->setVisible(false);
    grid->verticalHeader()->setVisible(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Each column as wide as its headings need, at least its usual width.
    const QFontMetrics metrics(grid->font());
    // Sums the frame on both sides and the final column widths, so the minimum width set below
    // follows any widening.
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < SondrexPreviewColumns; ++c) {
        int needed = kColumnWidths[c];
        // The widest heading decides, with 12 pixels to spare: a text 90 pixels wide in an 80
        // pixel column gives 102.
        for (const TSondrexPreviewRow& heading : SondrexPreviewHeadings())
            needed = std::max(needed, metrics.horizontalAdvance(ToQString(heading[c])) + 12);
        grid->setColumnWidth(c, needed);
        width += needed;
    }
    // Room for the vertical scroll bar is reserved, so its appearance does not take width from the
    // columns.
    grid->setMinimumWidth(width + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    grid->setMinimumHeight(kRowHeight * (SondrexPreviewFixedRows + kShownRows) +
                           2 * grid->frameWidth());
    return grid;
}

} // namespace

// The widgets are created without a parent and get the dialog as parent through the layout
// installed near the end.
TSondrexRead::TSondrexRead(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SondrexRead"));
    setWindowTitle(QStringLiteral("Import Soil Layers from an Sondrex Soil FIle"));
    Edit5 = new QLineEdit;
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setReadOnly(true);
    Edit5->setMinimumWidth(320);
    QPushButton* browse = NewDialogButton("Button3", QStringLiteral("Browse and Open File"));
    connect(browse, &QPushButton::clicked, this, &TSondrexRead::Button3Click);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(NewLabel("Label11", "Sondrex Soil File:"));
    fileRow->addWidget(Edit5, 1);
    fileRow->addWidget(browse);

    Label1 = NewLabel("Label1", kVersionLabel);
    Label2 = NewLabel("Label2", "Number of Layers    : 0");
    // The unit texts are kept, not shown: the grid's unit row shows them.
    Label3 = NewLabel("Label3", "Units of Depth: ");
    Label4 = NewLabel("Label4", "Units of Su   : ");
    Label5 = NewLabel("Label5", "Units of Gamma: ");
    Label9 = NewLabel("Label9", "Units of Phi: ");
    // An explicitly hidden widget stays hidden when its parent is shown, so showing the dialog
    // does not reveal these labels.
    for (QLabel* hidden : {Label3, Label4, Label5, Label9})
        hidden->setVisible(false);

    StringGrid1 = NewPreviewGrid();

    auto* groundLabel = NewLabel("Label13", "");
    GroundSurfaceElevationDataEdit = new TDataEdit;
    GroundSurfaceElevationDataEdit->setObjectName(QStringLiteral("GroundSurfaceElevationDataEdit"));
    GroundSurfaceElevationDataEdit->SetCaption(QStringLiteral("Depth of Ground Surface"));
    GroundSurfaceElevationDataEdit->SetUnitsString(QStringLiteral("L2"));
    GroundSurfaceElevationDataEdit->SetEditLabel(groundLabel);
    GroundSurfaceElevationDataEdit->setFixedWidth(90);
    GroundSurfaceElevationDataEdit->SetNumber(0);
    auto* groundRow = new QHBoxLayout;
    groundRow->addWidget(groundLabel);
    groundRow->addWidget(GroundSurfaceElevationDataEdit);
    groundRow->addStretch();

    Button5 = NewDialogButton("Button5", QStringLiteral("Copy Soil Layer Data to Current Model"));
    connect(Button5, &QPushButton::clicked, this, &TSondrexRead::Button5Click);
    Label12 = NewLabel("Label12", "Note: Current Soil Layer Definition Will be Overwritten");
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(Button5);
    copyRow->addWidget(Label12);
    copyRow->addStretch();
    QPushButton* close = NewDialogButton("btnClose", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &TSondrexRead::btnCloseClick);
    copyRow->addWidget(close);

    // Building the layout on the dialog makes the dialog the owner of the widgets placed in it,
    // including those in the nested rows.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    for (QLabel* hidden : {Label3, Label4, Label5, Label9})
        layout->addWidget(hidden);
    layout->addWidget(NewLabel("Label10", "SOIL LAYER DATA PREVIEW"));
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(groundRow);
    layout->addLayout(copyRow);
    // Must come after the labels, grid and copy button exist, since it writes to them. It leaves
    // copying disabled until a file with layers is read.
    ClearPreview();
}

// Runs FormActivate on each show event, not just the first, because the dialog may be shown again
// with an earlier preview.
void TSondrexRead::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TSondrexRead::FormActivate() {
    // Set again at each showing, since the model or its unit system may have changed meanwhile.
    // Without a model the non-SI choice, 1, applies.
    GroundSurfaceElevationDataEdit->SetUnits(GroupData && GroupData->SIUnits() ? 2 : 1);
    if (StringGrid1->rowCount() < SondrexPreviewMinRows)
        SetGridRows(SondrexPreviewMinRows);
    FitToContents(*this);
    PlaceOverMainWindow(*this);
}

// Gives each cell of the resized grid an item, which SetRow relies on. Surviving cells keep their
// old text, so callers must rewrite the rows afterwards.
void TSondrexRead::SetGridRows(int rows) {
    StringGrid1->setRowCount(rows);
    const QBrush fixed = palette().button();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < SondrexPreviewColumns; ++c) {
            // Rows added by setRowCount have no items, and item() returns null for them. The grid
            // takes ownership of the new item.
            if (!StringGrid1->item(r, c))
                StringGrid1->setItem(r, c, new QTableWidgetItem);
            if (r < SondrexPreviewFixedRows)
                StringGrid1->item(r, c)->setBackground(fixed);
        }
}

// The row must lie within the count last given to SetGridRows; the items are used without a null
// check.
void TSondrexRead::SetRow(int row, const TSondrexPreviewRow& texts) {
    for (int c = 0; c < SondrexPreviewColumns; ++c)
        StringGrid1->item(row, c)->setText(ToQString(texts[c]));
}

void TSondrexRead::EnableCopy(bool enabled) {
    Button5->setEnabled(enabled);
    Label12->setEnabled(enabled);
}

// The headings, and empty unit and layer rows.
void TSondrexRead::ClearPreview() {
    // The file, the count and the unit words are reset together so that they agree with the empty
    // grid. Without fFile, Button5Click does nothing.
    fFile.reset();
    nlay = 0;
    sd.clear();
    su.clear();
    sg.clear();
    Label1->setText(QString::fromLatin1(kVersionLabel));
    Label2->setText(QString::fromLatin1(kCountLabel) + QStringLiteral("0"));
    SetGridRows(SondrexPreviewMinRows);
    // Rows 0 and 1 carry the headings; row 2 is the unit row, which ShowFile fills.
    for (int r = 0; r < 2; ++r)
        SetRow(r, SondrexPreviewHeadings()[static_cast<std::size_t>(r)]);
    for (int r = 2; r < SondrexPreviewMinRows; ++r)
        SetRow(r, {});
    EnableCopy(false);
}

void TSondrexRead::SetUnitLabels(const TSondrexSoilFile& file) {
    Label3->setText(QStringLiteral("Units of Depth: ") + ToQString(file.DepthUnit));
    Label5->setText(QStringLiteral("Units of Gamma: ") + ToQString(file.UnitWeightUnit));
    Label4->setText(QStringLiteral("Units of Su   : ") + ToQString(file.StrengthUnit));
    Label9->setText(QStringLiteral("Units of Phi  : ") + ToQString(file.FrictionAngleUnit));
}

// Expects the headings already in rows 0 and 1, as ClearPreview leaves them, and writes from row 2
// down. The file is copied into fFile, so the argument need not outlive the call.
void TSondrexRead::ShowFile(const TSondrexSoilFile& file) {
    fFile = file;
    nlay = static_cast<int>(file.Layers.size());
    sd = file.DepthUnit;
    su = file.StrengthUnit;
    sg = file.UnitWeightUnit;
    Label1->setText(QStringLiteral("File Format Version : ") + ToQString(file.FormatVersion));
    Label2->setText(QString::fromLatin1(kCountLabel) + QString::number(nlay));
    SetUnitLabels(file);
    const std::vector<TSondrexPreviewRow> rows = SondrexLayerRows(file);
    // The grid grows for long files but does not fall below the minimum; surplus rows are blanked
    // in the loop below.
    SetGridRows(std::max(SondrexPreviewFixedRows + static_cast<int>(rows.size()),
                         SondrexPreviewMinRows));
    SetRow(2, SondrexUnitRow(file));
    for (int r = SondrexPreviewFixedRows; r < StringGrid1->rowCount(); ++r) {
        // Turns a grid row into an index of a layer row. With five layer rows, the sixth row after
        // the fixed ones gives k = 5, which is past the end, so it is blanked.
        const auto k = static_cast<std::size_t>(r - SondrexPreviewFixedRows);
        SetRow(r, k < rows.size() ? rows[k] : TSondrexPreviewRow{});
    }
    // A file without layers still shows its version and units but offers nothing to copy.
    EnableCopy(nlay > 0);
}

void TSondrexRead::Button3Click() {
    const QString name = AskSoilFile(this, Edit5->text());
    // Cancelling leaves the earlier preview and its copy button as they were.
    if (name.isEmpty())
        return;
    // Copying stays off unless ShowFile turns it on again, so a failed reading leaves it disabled.
    EnableCopy(false);
    Edit5->setText(name);
    ReadingPYJSON(name);
}

void TSondrexRead::ReadingPYJSON(const QString& filename) {
    const TMessageOwner owner(this);
    // Emptying comes first, so that both failure returns below leave no data of the previous file
    // behind.
    ClearPreview();
    QFile file(filename);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowError("Cannot open file \"" + FromQString(filename) + "\": " +
                  FromQString(file.errorString()) + "\rPlease check and try again");
        return;
    }
    const TSondrexReading reading = ParseSondrexJson(SoilFileText(file.readAll()));
    if (!reading.File) {
        // Matches the exact text ParseSondrexJson returns for input that is no JSON object;
        // changing it in one place alone would turn this information into an error message.
        if (reading.Error == "Invalid JSON data")
            ShowInformation(reading.Error);
        else
            ShowError(reading.Error);
        return;
    }
    ShowFile(*reading.File);
}

// Leaves fFile in place after copying, so the same layers can be copied again with another ground
// surface depth.
void TSondrexRead::Button5Click() {
    if (!fFile || !GroupData)
        return;
    const TMessageOwner owner(this);
    // The field may refuse its content; the copy then stops before its number is read.
    if (!GroundSurfaceElevationDataEdit->CloseQuery())
        return;
    // An empty result means the copy was made; any other text is the reason for refusal, shown as
    // a warning.
    const std::string refusal = CopySondrexLayers(*fFile, GroundSurfaceElevationDataEdit->Number(),
                                                  *GroupData, *MainTables().NewerSoilLayer);
    if (!refusal.empty()) {
        ShowWarning(refusal);
        return;
    }
    ShowInformation(Copied);
}

// Only this button empties the dialog. Escape goes through QDialog's reject instead, so the
// preview survives it.
void TSondrexRead::btnCloseClick() {
    ClearPreview();
    Edit5->clear();
    accept();
}

// ---- The window of the command ----

namespace {

// Gives access to the dialog's values by name, for reading only: SetField throws whatever the
// name.
class TSondrexReadWindow : public TQtDialogWindow {
public:
    explicit TSondrexReadWindow(TSondrexRead* dialog) : TQtDialogWindow(dialog), fRead(dialog) {}

    void SetField(const std::string& name, const TDialogValue&) override {
        throw EAssertionFailed("TSondrexRead has no field " + name + " to set");
    }
    TDialogValue Field(const std::string& name) const override {
        // The pointer turns null once the dialog is destroyed, so this check must come before any
        // field is read.
        if (!fRead)
            throw EAssertionFailed("The TSondrexRead window no longer exists");
        if (name == "nlay")
            return fRead->nlay;
        if (name == "sd")
            return fRead->sd;
        if (name == "su")
            return fRead->su;
        if (name == "sg")
            return fRead->sg;
        throw EAssertionFailed("TSondrexRead has no field " + name);
    }

private:
    // Watches the dialog without owning it.
    QPointer<TSondrexRead> fRead;
};

} // namespace

void RegisterSondrexReadWindow() {
    // The factory body runs when a window is requested, not at registration, so DialogParent is
    // asked at that moment.
    RegisterDialogFactory("TSondrexRead", []() -> std::unique_ptr<IDialogWindow> {
        return std::make_unique<TSondrexReadWindow>(new TSondrexRead(DialogParent()));
    });
}
