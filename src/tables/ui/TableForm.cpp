/*
 * Shows one table in a grid window: it sizes the window around the grid, turns typed text into
 * cell values and changes the number of rows. FormShow fills the window once and hands the table
 * two callbacks, one that rebuilds the grid and one that refreshes a single cell. RebuildGrid
 * calls ArrangeControls, which calls PlaceGridControls, and fLayoutSuspended holds all three back
 * while rows are being changed. Typed text stays in the editor or the model until CommitCell
 * stores it, so moving the cursor, the row buttons and closing call it first. fData is null once
 * window and table have parted, so code that can run after that tests it.
 */
#include "tables/ui/TableForm.h"

#include "platform/Messages.h"
#include "platform/ScreenRect.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/ErrorReport.h"
#include "platform/ui/QtMessageSink.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowCaption.h"
#include "tables/Misc.h"
#include "tables/Table.h"
#include "tables/ui/GridControls.h"
#include "tables/ui/QtCanvas.h"
#include "tables/ui/TableFormLink.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TableGridModel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <exception>
#include <limits>

namespace {

// Design size of the row buttons.
constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 21;

// The design size is a minimum: if the style and font ask for 95 pixels, the button is 95 wide,
// not 81.
QPushButton* RowButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    const QSize hint = button->sizeHint();
    button->setFixedSize(std::max(kButtonWidth, hint.width()),
                         std::max(kButtonHeight, hint.height()));
    // A click does not take the focus, so an open cell editor keeps it; the click handler commits
    // the cell itself.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TTableForm::TTableForm(TGridTable& table, QWidget* parent) : QWidget(parent), fData(&table) {
    setObjectName(QStringLiteral("TableForm"));
    setWindowTitle(QStringLiteral("TableForm"));
    CreateControls();
    // This signal covers the whole application, since the window learns that the focus has left it
    // only by seeing which widget has it now.
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::FocusChanged);
}

TTableForm::~TTableForm() {
    // The children lose the focus as they go; the window no longer listens.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // ShowFormModal may still be waiting in its loop; without this its call would not return after
    // the window is gone.
    if (fModalLoop)
        fModalLoop->quit();
    // Must come before ReleaseForm below, whose result is destroyed at once and can be this same
    // link.
    if (fLink)
        fLink->ForgetWindow();
    // Destroyed with its parent while the table still holds it: the table
    // takes back its controls and hooks and forgets the window.
    if (fData)
        fData->ReleaseForm().reset();
}

void TTableForm::CreateControls() {
    fGrid = new TTableGrid(this);
    fGrid->setObjectName(QStringLiteral("Grid"));
    fBtnAdd = RowButton(this, "BtnAdd", "&Add Row");
    fBtnIns = RowButton(this, "BtnIns", "&Insert Row");
    fBtnDel = RowButton(this, "BtnDel", "&Delete Row");
    fBtnClose = RowButton(this, "BtnClose", "Close");
    // Stays hidden until SetFrame puts the window in a document area frame.
    fBtnClose->hide();
    fComments = new QLabel(this);
    fComments->setObjectName(QStringLiteral("lblComments"));
    fComments->setWordWrap(true);
    fComments->hide();
    fHelp = new QLabel(this);
    fHelp->setObjectName(QStringLiteral("imgHelp"));
    fHelp->hide();

    // The answer starts as false, so a selection handler that ends in an exception refuses the
    // move and the cursor stays.
    fGrid->SetOnSelectCell([this](int row, int col) {
        bool can = false;
        Reported([&] { can = GridSelectCell(row, col); });
        return can;
    });
    fGrid->SetOnEnter([this] { Reported([&] { GridEnter(); }); });
    // The in-grid controls are widgets of their own lying over the cells, so they have to be
    // placed again whenever either bar moves the cells.
    for (QScrollBar* bar : {fGrid->verticalScrollBar(), fGrid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!fLayoutSuspended)
                Reported([&] { PlaceGridControls(); });
        });
    connect(fBtnAdd, &QPushButton::clicked, this, [this] { Reported([&] { BtnAddClick(); }); });
    connect(fBtnIns, &QPushButton::clicked, this, [this] { Reported([&] { BtnInsClick(); }); });
    connect(fBtnDel, &QPushButton::clicked, this, [this] { Reported([&] { BtnDelClick(); }); });
    connect(fBtnClose, &QPushButton::clicked, this, [this] { CloseForm(); });
}

// Qt does not support exceptions leaving a slot, so signal handlers and the table's callbacks run
// through here. The message owner lasts exactly as long as the action.
bool TTableForm::Reported(const std::function<void()>& action) {
    TMessageOwner owner(this);
    return RunReported(action);
}

// A twentieth of an inch in whole pixels: 4 at 96 dpi, 7 at 144 dpi.
int TTableForm::GapSize() const {
    return logicalDpiX() / 20;
}

// The widget to show, move, hide or close: the document area's frame if there is one, otherwise
// this window. Code that handles the window as a whole must go through it, or a framed window
// would leave its empty frame behind.
QWidget* TTableForm::Frame() const {
    if (fFrame)
        return fFrame.data();
    return const_cast<TTableForm*>(this);
}

void TTableForm::SetFrame(QMdiSubWindow* frame) {
    fFrame = frame;
    // A window of the document area has its own way out besides the frame's box.
    fBtnClose->setVisible(frame != nullptr);
}

// The limit ArrangeControls narrows a wide grid to. In a document area 1000 pixels wide with a
// 4-pixel border it is 992.
int TTableForm::WidestClientWidth() const {
    if (QMdiArea* area = fFrame ? fFrame->mdiArea() : nullptr) {
        const int border =
            fFrame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fFrame);
        return area->viewport()->width() - 2 * border;
    }
    // A separate window stays within its owner's screen; the owner's frame
    // stands in for the window's own, which is known once shown.
    const QWidget* owner = isWindow() ? parentWidget() : nullptr;
    // Without an owner there is no limit, and the grid is shown at full width.
    if (!owner)
        return std::numeric_limits<int>::max();
    owner = owner->window();
    const int decoration = owner->frameGeometry().width() - owner->width();
    return owner->screen()->availableGeometry().width() - decoration;
}

void TTableForm::KeepFrameInArea() {
    QMdiArea* area = fFrame ? fFrame->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize room = area->viewport()->size();
    const QRect frame = fFrame->geometry();
    // In a room 800 wide, a 300-wide frame at x = 600 moves to 500. A frame larger than the room
    // goes to 0, so its top left corner stays in reach; the inner max also keeps the upper bound
    // of clamp from falling below the lower one, which clamp does not allow.
    fFrame->move(std::clamp(frame.x(), 0, std::max(0, room.width() - frame.width())),
                 std::clamp(frame.y(), 0, std::max(0, room.height() - frame.height())));
}

// ---- Showing -----------------------------------------------------------------

void TTableForm::FormShow() {
    TGridTable& table = *fData;
    // Program writes: the rows the window needs do not mark the table changed.
    table.SetRowCount(std::max(table.RowCount(), table.MinRows()));
    SetCaption(table.Caption() + " " + table.GetIDText());
    fComments->setText(DisplayText(table.Comments()));
    fComments->setVisible(!table.Comments().empty());
    ShowHelpPicture();
    fColumnsVisible = table.VisibleColumnCount();
    // The number of rows in view is the window's own state: it starts here, is raised by the row
    // operations and is cut back in RebuildGrid.
    fRowsVisible = std::min(table.RowCount(), RowsLimit());
    fGrid->Model().SetControlCellsSelectable(CursorEntersControlColumns());
    fGrid->Model().SetTable(&table);
    // From here on changes in the table reach the window. RebuildGrid relies on the visible counts
    // and the model's table, so both are set before the callbacks are handed over.
    table.AttachEditor(
        this, [this] { Reported([&] { RebuildGrid(); }); },
        [this](int iCol, int iRow) { Reported([&] { CellChanged(iCol, iRow); }); });
    RebuildGrid();
}

void TTableForm::ShowForm() {
    if (!fData)
        return;
    if (!fShown) {
        // Set before FormShow, so that the filling is not started again from within it; later
        // calls only bring the window forward.
        fShown = true;
        FormShow();
        PlaceOverMainWindow();
    }
    QWidget* frame = Frame();
    frame->show();
    // Comes after show, because the area chooses a child window's place as it is shown.
    KeepFrameInArea();
    BringToFront(*frame);
}

void TTableForm::ShowFormModal() {
    // A second call while the first is still waiting returns at once; fModalLoop can hold only one
    // loop.
    if (!fData || fModalLoop)
        return;
    if (!fShown) {
        fShown = true;
        FormShow();
        PlaceOverMainWindow();
    }
    QWidget* frame = Frame();
    // Qt applies a change of modality only when a window is next shown, so a visible modeless
    // window is hidden first.
    if (frame->isVisible() && frame->windowModality() != Qt::ApplicationModal)
        frame->hide();
    frame->setWindowModality(Qt::ApplicationModal);
    QPointer<TTableForm> self(this);
    QEventLoop loop;
    // Points to a local variable: FormClose, Discard and the destructor end the wait through it,
    // and it must be cleared before this function returns.
    fModalLoop = &loop;
    frame->show();
    frame->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    // The window may have been freed meanwhile.
    if (self)
        self->fModalLoop = nullptr;
}

void TTableForm::CloseForm() {
    Frame()->close();
}

void TTableForm::SetCaption(const std::string& caption) {
    setWindowTitle(ToQString(caption));
    if (fFrame)
        fFrame->setWindowTitle(ToQString(caption));
    // The window widens to show a longer caption whole.
    if (fShown)
        ArrangeControls();
}

// Counts only top-level table windows; those inside a document area are children of their frames
// and do not appear in the list.
int TTableForm::SeparateTableWindowsShown() const {
    int shown = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible() && qobject_cast<TTableForm*>(window))
            ++shown;
    return shown;
}

void TTableForm::PlaceOverMainWindow() {
    // Child windows of the document area are placed by the area.
    QWidget* frame = Frame();
    QWidget* owner = frame->parentWidget();
    if (!frame->isWindow() || !owner)
        return;
    owner = owner->window();
    auto rect = [](const QRect& r) { return TScreenRect{r.x(), r.y(), r.width(), r.height()}; };
    // The frame is known once shown: the owner's stands in for it.
    const QSize decoration = owner->frameGeometry().size() - owner->size();
    // Each separate table window opens a title bar lower than the last.
    const int offset =
        style()->pixelMetric(QStyle::PM_TitleBarHeight) * (1 + SeparateTableWindowsShown());
    // With a title bar of 24 pixels and two separate table windows already open, the offset is 3 *
    // 24 = 72, so the new window does not cover their title bars.
    const TScreenRect placed = PlaceOverOwner(
        rect(owner->frameGeometry()), frame->width() + decoration.width(),
        frame->height() + decoration.height(), offset, rect(owner->screen()->availableGeometry()));
    frame->move(placed.Left, placed.Top);
}

int TTableForm::TopRow() const {
    const int rows = fData ? fData->RowCount() : 0;
    // With 20 rows of which 8 are in view the result is 0 to 12. PlaceGridControls counts on this:
    // top plus the visible rows never runs past the last row.
    return std::clamp(fGrid->TopRow(), 0, std::max(0, rows - fRowsVisible));
}

void TTableForm::ShowHelpPicture() {
    QPixmap picture;
    if (fData && !fData->HelpPicture().Empty()) {
        const std::string& bytes = fData->HelpPicture().Data();
        // Bytes that Qt cannot decode give a null picture, which is treated like no picture: the
        // label is hidden and takes no room in the layout.
        picture = QPixmap::fromImage(QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                      static_cast<int>(bytes.size())));
    }
    fHelp->setPixmap(picture);
    fHelp->setFixedSize(picture.size());
    fHelp->setVisible(!picture.isNull());
}

void TTableForm::HelpPictureChanged() {
    ShowHelpPicture();
    ArrangeControls();
}

// ---- Letting go --------------------------------------------------------------

void TTableForm::TableDestroyed() {
    // The table is already going, so the window only drops its pointer; the destructor then does
    // not call ReleaseForm on it.
    fData = nullptr;
    fGrid->Model().SetTable(nullptr);
}

// Takes the window away without asking for a commit and without calling the table. Clearing fData
// and fLink first keeps the later destructor from using either.
void TTableForm::Discard() {
    fData = nullptr;
    fLink = nullptr;
    fGrid->Model().SetTable(nullptr);
    if (fModalLoop)
        fModalLoop->quit();
    QWidget* frame = Frame();
    frame->hide();
    // Deferred, because the call may come from inside one of the window's own handlers, which must
    // be able to finish.
    frame->deleteLater();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // Text the column refuses keeps the window open with the cell as typed.
    if (fData && !CommitCell()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TTableForm::FormClose() {
    if (fModalLoop)
        fModalLoop->quit();
    if (!fData)
        return;
    TGridTable& table = *fData;
    if (fLink)
        fLink->ForgetWindow();
    fLink = nullptr;
    // The table takes back its controls and hooks and gives up the link; the
    // link may be the caller of this close, so it goes later.
    std::unique_ptr<ITableForm> link = table.ReleaseForm();
    // Ownership passes from the unique_ptr to the event loop, which deletes the link after the
    // current calls have returned. A link of another type is destroyed when this function ends.
    if (auto* formLink = dynamic_cast<TTableFormLink*>(link.get())) {
        link.release();
        formLink->deleteLater();
    }
    // With fData cleared, the destructor does not release the table a second time.
    fData = nullptr;
    fGrid->Model().SetTable(nullptr);
}

// ---- Grid --------------------------------------------------------------------

int TTableForm::FixedColumnWidth() const {
    TQtCanvas canvas(*fGrid);
    const int topLeft = canvas.TextWidth(fData->TopLeft() + "  ");
    // Wide enough for the largest row-group number as well.
    const int numbers = fGrid->verticalHeader()->sizeHint().width();
    // The third of an inch, 32 pixels at 96 dpi, is the minimum when the corner text and the row
    // numbers are both short.
    return std::max({topLeft, canvas.PixelsPerInch() / 3, numbers});
}

void TTableForm::RebuildGrid() {
    if (!fData || fLayoutSuspended)
        return;
    TGridTable& table = *fData;
    // The visible counts only shrink here: with 10 rows in view and 6 left in the table, 6 are
    // shown. Whoever adds rows raises fRowsVisible before this call.
    fColumnsVisible = std::min(fColumnsVisible, table.VisibleColumnCount());
    fRowsVisible = std::min(fRowsVisible, table.RowCount());
    // Cursor, scroll position and focus are read before the model is rebuilt, as they are put back
    // from these values afterwards.
    const int row = fGrid->CurrentRow();
    const int col = fGrid->CurrentCol();
    const int top = fGrid->TopRow();
    const bool gridFocus = fGrid->IsGridFocus(QApplication::focusWidget());

    TTableGridModel& model = fGrid->Model();
    model.Rebuild();
    fHeadingRows = model.HeadingRows();
    fGrid->horizontalHeader()->setVisible(fHeadingRows > 0);
    TQtCanvas canvas(*fGrid);
    // A column is as wide as it asks, and wide enough for its heading cells
    // with the units labels.
    for (int c = 0; c < model.columnCount(); ++c)
        fGrid->setColumnWidth(c, std::max(model.VisibleColumn(c)->GetMinWidth(canvas),
                                          fGrid->horizontalHeader()->sectionSizeHint(c)));
    fGrid->verticalHeader()->setFixedWidth(FixedColumnWidth());
    fGrid->SetTopLeftText(ToQString(table.TopLeft()));
    PlaceCursorAfterRebuild(row, col);
    // The cell editor was made anew: the focus stays in the grid.
    if (gridFocus)
        fGrid->setFocus();
    // With 12 rows and 5 in view the top row can be at most 7, so that the last page is full after
    // rows were deleted.
    fGrid->SetTopRow(std::clamp(top, 0, std::max(0, table.RowCount() - fRowsVisible)));
    // Comes before ArrangeControls, which leaves out the line of row buttons when they are hidden.
    UpdateRowButtons();
    ArrangeControls();
    AfterRebuild();
}

void TTableForm::PlaceCursorAfterRebuild(int row, int col) {
    const TTableGridModel& model = fGrid->Model();
    const int rows = model.rowCount();
    const int cols = model.columnCount();
    if (rows == 0 || cols == 0)
        return;
    if (row < 0 || col < 0) {
        // A new grid starts in the first cell that takes text.
        row = 0;
        col = 0;
        while (col < cols && model.IsControlColumn(col) && !CursorEntersControlColumns())
            ++col;
        // Every column holds controls, so the cursor goes to the first one all the same.
        if (col == cols)
            col = 0;
    }
    // A cursor in row 9 of a table cut to 6 rows lands in row 5, the last one.
    fGrid->PlaceCursor(std::min(row, rows - 1), std::min(col, cols - 1));
}

void TTableForm::UpdateRowButtons() {
    const TGridTable& table = *fData;
    // Equal limits mean a fixed number of rows, and all three buttons go. With limits 2 and 5,
    // adding and inserting stop at 5 rows and deleting stops at 2.
    const bool visible = table.MinRows() != table.MaxRows();
    fBtnAdd->setVisible(visible);
    fBtnIns->setVisible(visible);
    fBtnDel->setVisible(visible);
    const bool canAdd = table.RowCount() != table.MaxRows();
    fBtnAdd->setEnabled(canAdd);
    fBtnIns->setEnabled(canAdd);
    fBtnDel->setEnabled(table.MinRows() < table.RowCount());
}

// fUserEditing is set only while a drop-down list's change handler runs, so a value written by the
// program refreshes its cell without marking the table changed.
void TTableForm::CellChanged(int iCol, int iRow) {
    if (!fData)
        return;
    // A value the user picked in an in-grid control is an edit of the table.
    if (fUserEditing)
        fData->SetChanged(true);
    fGrid->Model().CellChanged(iCol, iRow);
    AfterCellChange();
}

// ---- Layout ------------------------------------------------------------------

int TTableForm::ArrangeBelowRowButtons(int buttonsTop, int buttonsStep) {
    // Returns where the comments start. A derived window can put its own controls here and return
    // a lower position; the step is 0 without row buttons, so what follows moves up.
    return buttonsTop + buttonsStep;
}

void TTableForm::ArrangeControls() {
    if (!fData || fLayoutSuspended)
        return;
    const int gap = GapSize();
    const int rows = fData->RowCount();
    const int columns = fGrid->Model().columnCount();

    const bool vertical = fRowsVisible < rows;
    fGrid->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int leftPart = 2 * fGrid->frameWidth() + fGrid->verticalHeader()->width();
    int gridWidth = leftPart;
    for (int c = 0; c < std::min(fColumnsVisible, columns); ++c)
        gridWidth += fGrid->columnWidth(c);
    if (vertical)
        gridWidth += scrollBar;
    // A grid wider than the room it opens in is narrowed to it and scrolls.
    const int room = WidestClientWidth() - 2 * gap;
    // Heading column, first column and scroll bar: in a room no wider than this, narrowing would
    // leave nothing useful to scroll.
    const int narrowest = leftPart + (columns > 0 ? fGrid->columnWidth(0) : 0) + scrollBar;
    // A grid of 900 pixels in a room of 600 becomes 600 wide and gets a horizontal bar. If the
    // room were below the narrowest width, the grid would keep its 900.
    const bool narrowed = gridWidth > room && room > narrowest;
    if (narrowed)
        gridWidth = room;
    else
        fGrid->horizontalScrollBar()->setValue(0);
    fGrid->setHorizontalScrollBarPolicy(narrowed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    int gridHeight =
        2 * fGrid->frameWidth() + fRowsVisible * fGrid->verticalHeader()->defaultSectionSize();
    if (fGrid->horizontalHeader()->isVisibleTo(fGrid))
        gridHeight += fGrid->horizontalHeader()->sizeHint().height();
    // The horizontal bar lies inside the grid, so without this extra height it would cover part of
    // the last visible row.
    if (narrowed)
        gridHeight += scrollBar;
    fGrid->setGeometry(gap, GridTop(), gridWidth, gridHeight);

    // QRect's bottom() and right() name the last pixel inside the rectangle, hence the + 1 here
    // and below.
    const int buttonsTop = fGrid->geometry().bottom() + 1 + gap;
    // isVisibleTo tells whether the button would show along with the window; isVisible would be
    // false here during the first layout, before the window is on screen.
    const bool rowButtons = fBtnAdd->isVisibleTo(this);
    const int buttonsStep = rowButtons ? gap + fBtnAdd->height() : 0;
    fBtnAdd->move(gap, buttonsTop);
    fBtnIns->move(fBtnAdd->geometry().right() + 1 + gap, buttonsTop);
    fBtnDel->move(fBtnIns->geometry().right() + 1 + gap, buttonsTop);
    // Close ends the row buttons' line; without them it takes a line of its
    // own at the bottom, so that the comments still move up.
    const bool closeAtBottom = fBtnClose->isVisibleTo(this) && !rowButtons;
    if (!closeAtBottom)
        fBtnClose->move(fBtnDel->geometry().right() + 1 + 2 * gap, buttonsTop);

    const int labelTop = ArrangeBelowRowButtons(buttonsTop, buttonsStep);
    const int lastButton = fBtnClose->isVisibleTo(this) && !closeAtBottom
                               ? fBtnClose->geometry().right() + 1
                               : fBtnDel->geometry().right() + 1;
    // Settled before the comments are placed, because their wrapped height depends on the width
    // they get.
    const int right = std::max({fGrid->geometry().right() + 1, lastButton, ContentRight()});
    int labelStep = 0;
    if (fComments->isVisibleTo(this)) {
        const int width = right - gap;
        fComments->setGeometry(gap, labelTop, width, fComments->heightForWidth(width));
        labelStep = gap + fComments->height();
    }
    const int pictureTop = labelTop + labelStep;
    fHelp->move(gap, pictureTop);
    const int pictureStep =
        fHelp->isVisibleTo(this) && fHelp->height() > 0 ? gap + fHelp->height() : 0;
    int bottom = pictureTop + pictureStep;
    if (closeAtBottom) {
        fBtnClose->move(gap, bottom);
        bottom += fBtnClose->height() + gap;
    }
    const int clientWidth = std::max(
        std::max(right, fHelp->isVisibleTo(this) ? fHelp->geometry().right() + 1 : 0) + gap,
        CaptionClientWidth(*Frame(), windowTitle()));
    setFixedSize(clientWidth, bottom);
    if (fFrame)
        fFrame->adjustSize();

    // Last, since the controls take their positions from the cells of the grid laid out above. The
    // table's resize handler then sees the finished window.
    PlaceGridControls();
    if (fData->OnResize())
        fData->OnResize()(*fData);
}

void TTableForm::PlaceGridControls() {
    if (!fData || fLayoutSuspended)
        return;
    TGridTable& table = *fData;
    const TTableGridModel& model = fGrid->Model();
    const int rows = std::min(fRowsVisible, table.RowCount());
    if (rows <= 0)
        return;
    const int top = TopRow();
    for (int c = 0; c < model.columnCount(); ++c) {
        TColumn* column = model.VisibleColumn(c);
        if (!column->HasControl())
            continue;
        // The column is given this window, which offers CreateDropDownList and CreateButton, and
        // ends up with one control per visible row rather than per table row.
        column->AllocateControls(this, top, rows);
        for (int j = 0; j < rows; ++j) {
            TGridControl& control = column->GetControl(j);
            // Control j serves row top + j: scrolled to row 4, control 0 lies over row 4 and
            // control 1 over row 5.
            const QRect cell = fGrid->visualRect(model.index(top + j, c));
            control.SetBounds(cell.left(), cell.top(), cell.width(), cell.height());
            control.SetVisible(cell.isValid());
        }
    }
}

std::unique_ptr<TGridControl> TTableForm::CreateDropDownList(const std::vector<std::string>& items,
                                                             int dropDownCount,
                                                             TGridControlEvent OnChange,
                                                             TGridControlEvent OnEnter) {
    // Wraps the change handler so that CellChanged, when called from inside it, knows the user
    // made the edit. The rollback restores the flag even if the handler throws.
    auto picked = [this, OnChange = std::move(OnChange)](TGridControl& list) {
        QScopedValueRollback<bool> editing(fUserEditing, true);
        OnChange(list);
    };
    return TQtGridControl::CreateDropDownList(*fGrid->viewport(), items, dropDownCount,
                                              std::move(picked), std::move(OnEnter));
}

std::unique_ptr<TGridControl> TTableForm::CreateButton(TGridControlEvent OnClick) {
    return TQtGridControl::CreateButton(*fGrid->viewport(), std::move(OnClick));
}

// ---- Editing -----------------------------------------------------------------

bool TTableForm::CommitCell() {
    // True means the caller may go on, because the text was stored or there was nothing to store;
    // false means the cell must keep the cursor.
    if (!fData)
        return true;
    // The message box of a refusal moves the focus; that must not commit again.
    if (fCommitting)
        return false;
    TTableGridModel& model = fGrid->Model();
    const int row = fGrid->CurrentRow();
    const int col = fGrid->CurrentCol();
    TColumn* column = model.VisibleColumn(col);
    if (!column || row < 0 || row >= fData->RowCount() || column->HasControl())
        return true;
    QLineEdit* editor = fGrid->CellEditor();
    // Typed text can be in two places: in the open editor, or in the model, where a refused text
    // is kept. Cells without either are not written back, so merely visiting a cell changes
    // nothing.
    const bool typed = (editor && editor->isModified()) || model.HasTypedText(row, col);
    if (!typed)
        return true;
    const QString text = editor ? editor->text() : model.TypedText();
    fData->SetChanged(true);
    try {
        column->SetStringValue(row, FromQString(text));
    } catch (const Exception& error) {
        // Both steps come before the message box: the flag stops the focus change it causes from
        // committing again, and the stored text keeps what the user typed for correction.
        QScopedValueRollback<bool> committing(fCommitting, true);
        model.SetTypedText(row, col, text);
        TMessageOwner owner(this);
        ShowInformation(error.Message());
        return false;
    }
    model.ClearTypedText();
    // Otherwise the next call would take the same text for a new edit and store it again.
    if (editor)
        editor->setModified(false);
    return true;
}

bool TTableForm::GridSelectCell(int /*row*/, int col) {
    if (!fData)
        return true;
    if (!CommitCell())
        return false;
    const TTableGridModel& model = fGrid->Model();
    // A move within a control column the cursor already stands in is let through, which a table
    // made only of such columns needs.
    if (!CursorEntersControlColumns() && model.IsControlColumn(col) && col != fGrid->CurrentCol())
        return false;
    fGrid->Model().RefreshValues();
    return true;
}

int TTableForm::NextEnterColumn(int col) const {
    const TTableGridModel& model = fGrid->Model();
    const int cols = model.columnCount();
    // With 3 columns, the cursor in column 2 and controls in column 0, step 1 gives 0, which is
    // skipped, and step 2 gives 1. The last step comes back to the starting column; with no
    // columns the loop does not run, so there is no division by zero.
    for (int step = 1; step <= cols; ++step) {
        const int next = (col + step) % cols;
        if (CursorEntersControlColumns() || !model.IsControlColumn(next))
            return next;
    }
    return col;
}

void TTableForm::GridEnter() {
    const int row = fGrid->CurrentRow();
    const int col = fGrid->CurrentCol();
    if (!fData || row < 0 || col < 0)
        return;
    // Enter goes down the column and from the last row to the top of the next column that takes
    // the cursor.
    if (row < fGrid->Model().rowCount() - 1)
        fGrid->SelectCell(row + 1, col);
    else
        fGrid->SelectCell(0, NextEnterColumn(col));
}

void TTableForm::ColEnterControl(TColumn&, int gridCol, int gridRow) {
    if (!fData || !CommitCell())
        return;
    // The incoming numbers count the heading column and heading rows. With 2 heading rows, grid
    // column 3 and grid row 5 mean column 2 and row 3 here.
    const int col = gridCol - 1;
    const int row = gridRow - fHeadingRows;
    if (fGrid->CurrentRow() < 0) {
        fGrid->PlaceCursor(row, col);
        return;
    }
    fGrid->SelectCell(fGrid->CurrentRow(), col);
    // Uses the column the cursor is really in, so if the move to the new column was refused, the
    // row still changes.
    fGrid->SelectCell(row, fGrid->CurrentCol());
}

// ---- Row buttons -------------------------------------------------------------

void TTableForm::GrowRowsVisible() {
    // Must run before the rows are added, as it compares with the old count. With 6 of 6 rows in
    // view, a group of 2 and a limit of 10, 8 are shown; a table that already scrolls keeps its
    // height.
    if (fRowsVisible == fData->RowCount())
        fRowsVisible = std::min(fRowsVisible + fData->RowGroup(), RowsLimit());
}

int TTableForm::CheckedCurrentRow() const {
    const int row = fGrid->CurrentRow();
    // Stops an insert or delete when the grid has no current row, before anything has been
    // changed.
    Require<Exception>(row >= 0 && row < fData->RowCount(), "Grid.Row not in valid range");
    return row;
}

void TTableForm::BtnAddClick() {
    if (!fData || !CommitCell())
        return;
    TGridTable& table = *fData;
    std::exception_ptr error;
    {
        // One rebuild once the rows are in, also after an error.
        QScopedValueRollback<bool> suspended(fLayoutSuspended, true);
        GrowRowsVisible();
        try {
            table.AddRowGroup();
        } catch (...) {
            // Held back until the grid has been rebuilt, so that the window matches the table,
            // including rows added before the failure, when the error is reported.
            error = std::current_exception();
        }
        table.SetChanged(true);
    }
    // Has to stand outside the block above: while fLayoutSuspended is set, RebuildGrid returns
    // without doing anything.
    RebuildGrid();
    if (error)
        std::rethrow_exception(error);
    // Scrolls to the new rows at the end: with 12 rows and 5 in view, row 7 becomes the top one.
    if (fGrid->TopRow() + fRowsVisible < table.RowCount())
        fGrid->SetTopRow(table.RowCount() - fRowsVisible);
}

void TTableForm::ChangeRowsAsUser(const std::function<void()>& change) {
    TGridTable& table = *fData;
    // Read before the change, which may alter the row count by any amount. If all 4 rows were in
    // view and 30 come in with a limit of 15, 15 are shown; a grid that was already scrolling
    // keeps its height.
    const bool allInView = fRowsVisible == table.RowCount();
    std::exception_ptr error;
    {
        QScopedValueRollback<bool> suspended(fLayoutSuspended, true);
        try {
            change();
            table.SetChanged(true);
            if (allInView)
                fRowsVisible = std::min(table.RowCount(), RowsLimit());
        } catch (...) {
            error = std::current_exception();
        }
    }
    RebuildGrid();
    if (error)
        std::rethrow_exception(error);
}

void TTableForm::BtnInsClick() {
    if (!fData || !CommitCell())
        return;
    const int row = CheckedCurrentRow();
    fData->SetChanged(true);
    // Raised before the insertion, so that a rebuild the table asks for through its callback
    // already uses the new number of rows.
    GrowRowsVisible();
    fData->InsertRowGroup(row);
}

void TTableForm::BtnDelClick() {
    if (!fData || !CommitCell())
        return;
    const int row = CheckedCurrentRow();
    fData->SetChanged(true);
    // The number of rows in view needs no care here, since RebuildGrid cuts it to what is left.
    fData->DeleteRowGroup(row);
}

// ---- Focus -------------------------------------------------------------------

void TTableForm::FocusChanged(QWidget*, QWidget* now) {
    // A modeless window commits the current cell when the focus leaves it
    // (passing through no focus at all between two windows); its own buttons
    // commit for themselves, and a modal window commits only by cell
    // selection and closing.
    if (!now)
        return;
    const bool inside = Frame() == now || Frame()->isAncestorOf(now);
    const bool leaving = fFocusInside && !inside;
    // Updated before the tests below can return, so the next focus change is compared with the
    // true state even in a modal window or during a refusal message.
    fFocusInside = inside;
    if (!leaving || !fData || IsModal() || fCommitting)
        return;
    // Queued, so that the focus change is complete before a commit can open a message box. With
    // this window as context, Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { Reported([&] { GridExit(); }); }, Qt::QueuedConnection);
}

void TTableForm::GridExit() {
    // A refused text brings the user back to the cell, although the focus had already gone to
    // another window.
    if (fData && !CommitCell())
        Reactivate();
}

void TTableForm::Reactivate() {
    QWidget* frame = Frame();
    // A child window has to be made the active one in its area as well; the focus is set last,
    // once the window is in front.
    if (fFrame && fFrame->mdiArea())
        fFrame->mdiArea()->setActiveSubWindow(fFrame);
    frame->raise();
    frame->activateWindow();
    fGrid->setFocus();
}
