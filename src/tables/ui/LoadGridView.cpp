/*
 * Lays a live editor widget over the cells of a TLoadGrid and carries values both ways. ShowRows
 * brings cell texts into the widgets through ShowRowEditors, CreateEditor and LoadEditor. Entries
 * return through CommitEditor, which runs on focus changes and from CommitFocusedEditor, while
 * lists and check boxes write from their own signal handlers. The grid and the editors' properties
 * count rows from 1 but the Qt table from 0, so each crossing shifts the row by one. ShowColumns
 * has to run before ShowRows, because it sets the column count that the editors are placed in.
 */
#include "tables/ui/LoadGridView.h"

#include "platform/Numbers.h"
#include "platform/ui/QtText.h"
#include "tables/EntryValue.h"
#include "tables/Evaluate.h"
#include "tables/LoadGrid.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room beside the columns for the vertical scroll bar and the frame, and
// below the rows for the frame.
constexpr int kWidthMargin = 30;
constexpr int kHeightMargin = 11;

// Rows beyond the view that keep their editors, so that a small scroll makes
// none.
constexpr int kRowsAroundView = 2;

// These two properties tie a widget to its cell. The column property also marks a widget as an
// editor for eventFilter and CommitFocusedEditor.
constexpr const char* kColProperty = "GridCol";
constexpr const char* kRowProperty = "GridRow";

// Cell texts are written and parsed with this one separator; EntryText, SameShownNumber and
// LoadEditor have to agree on it, or a stored number would not read back.
char Decimal() {
    return UserNumberFormat().DecimalSeparator;
}

// The value a numeric field's entry gives its cell; false while the entry
// does not evaluate, or is no whole number for a field of integers.
bool EntryText(const TDataEdit& field, std::string& text) {
    double value = 0;
    try {
        value = field.Number();
    } catch (const EAssignError&) {
        return false;
    }
    // An infinite or NaN result counts as no value; a real field would otherwise write it into the
    // cell as text.
    if (!std::isfinite(value))
        return false;
    if (!field.IntegerOnly()) {
        // Seventeen significant digits are what a double needs to read back unchanged.
        text = FloatToTextGeneral(value, 17, Decimal());
        return true;
    }
    // An entry of 3.0 passes and is stored as 3, while 2.5 or 3000000000 gives no value and the
    // cell keeps its text. The range test also has to come before the conversion to an integer.
    if (value != std::trunc(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    text = IntToText(static_cast<long long>(value));
    return true;
}

// The cell and the entry are the same number as far as the field shows it;
// a field that is only entered and left then keeps the cell's full precision.
bool SameShownNumber(const std::string& cell, const std::string& entry, bool integerOnly) {
    if (integerOnly)
        return cell == entry;
    double stored = 0;
    double typed = 0;
    // A cell that does not parse as a number does not count as equal, so a valid entry replaces
    // it.
    return TryTextToFloat(cell, stored, Decimal()) && TryTextToFloat(entry, typed, Decimal()) &&
           ShownEntryValue(stored) == ShownEntryValue(typed);
}

} // namespace

TLoadGridView::TLoadGridView(TLoadGrid& grid, QWidget* parent) : QTableWidget(parent), fGrid(grid) {
    setObjectName(QStringLiteral("LatLoadGrid"));
    // The table's built-in editing stays off because the widgets over the cells do the editing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setFixedHeight(RowHeight);
    horizontalHeader()->setHighlightSections(false);
    // Only the user's choice of a cell moves the focus row, not the current
    // cell kept within the rows while they are shown again.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Qt reports row -1 when no cell is current, for instance once the rows are gone.
        if (row >= 0 && !fShowingRows)
            UseRow(row + 1);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Rows scrolled into view get their editors here. Passing false leaves the existing ones
        // unloaded, so an unfinished entry survives the scroll.
        if (fInViewOnly)
            ShowEditorsInView(false);
    });
}

void TLoadGridView::ShowColumns(int visibleRows) {
    QStringList headings;
    int width = kWidthMargin;
    // Two columns of 80 and 120 pixels make the view 230 wide: 30 + 80 + 120.
    for (const TLoadGridColumn& column : fGrid.Columns()) {
        headings << ToQString(column.Heading);
        width += column.Width;
    }
    // Other columns need other editors; the same ones keep theirs (and the
    // focus in them).
    if (headings != fHeadings) {
        // Removing the rows takes the old columns' editors with them. The flag keeps the resulting
        // change of current cell from moving the grid's focus row. New editors come with the next
        // ShowRows.
        const QScopedValueRollback<bool> showing(fShowingRows, true);
        setRowCount(0);
        setColumnCount(fGrid.ColCount());
        setHorizontalHeaderLabels(headings);
        fHeadings = headings;
    }
    int headingLines = 1;
    for (const QString& heading : headings)
        headingLines = std::max(headingLines, int(heading.count(QLatin1Char('\n'))) + 1);
    horizontalHeader()->setFixedHeight(RowHeight * headingLines);
    for (int col = 0; col < fGrid.ColCount(); ++col) {
        const int columnWidth = fGrid.Column(col).Width;
        setColumnHidden(col, columnWidth <= 0);
        if (columnWidth > 0)
            setColumnWidth(col, columnWidth);
    }
    // With a two-line heading and 10 visible rows the height is 25 * 12 + 11 = 311 pixels.
    setFixedSize(width, RowHeight * (visibleRows + headingLines) + kHeightMargin);
}

void TLoadGridView::ShowRows() {
    const QScopedValueRollback<bool> showing(fShowingRows, true);
    // Shrinking drops the editors of the rows cut off at the end; the remaining editors are reused
    // and loaded again.
    setRowCount(fGrid.Rows());
    if (fInViewOnly) {
        ShowEditorsInView(true);
        return;
    }
    for (int row = 1; row <= fGrid.Rows(); ++row)
        ShowRowEditors(row, true);
}

void TLoadGridView::ShowRowEditors(int row, bool load) {
    for (int col = 0; col < fGrid.ColCount(); ++col) {
        if (fGrid.Column(col).Width <= 0)
            continue; // not shown: no editor
        // Row numbers are plain table items rather than widgets, so they take no input and have no
        // entry to commit. Their text is refreshed even when load is not set.
        if (fGrid.Column(col).Editor == TCellEditor::RowNumber) {
            QTableWidgetItem* number = item(row - 1, col);
            if (!number) {
                number = new QTableWidgetItem;
                number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                setItem(row - 1, col, number);
            }
            number->setText(ToQString(fGrid.Cell(col, row)));
            continue;
        }
        QWidget* editor = cellWidget(row - 1, col);
        const bool made = !editor;
        if (made) {
            editor = CreateEditor(col, row);
            // The view takes ownership and makes the editor a child of its viewport, which
            // CommitFocusedEditor relies on.
            setCellWidget(row - 1, col, editor);
        }
        // A new editor is loaded in any case, as it would otherwise show up empty; an existing one
        // keeps what is being typed unless load is set.
        if (made || load)
            LoadEditor(editor, col, row);
    }
}

void TLoadGridView::ShowEditorsInView(bool load) {
    // When ShowRows calls this the flag is already set, and the rollback then puts back true
    // instead of clearing it too early.
    const QScopedValueRollback<bool> showing(fShowingRows, true);
    const int rows = fGrid.Rows();
    int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    // rowAt gives rows from 0, or -1 where no row lies. Rows 10 to 19 in view out of 100 become
    // first = 9 and last = 22, counted from 1 with two spare rows on each side. An empty grid
    // gives first = 1 and last = 0, so the loop at the end makes nothing.
    first = std::max(first < 0 ? 0 : first - kRowsAroundView, 0) + 1;
    last = std::min(last < 0 ? rows - 1 : last + kRowsAroundView, rows - 1) + 1;
    const QWidget* focus = QApplication::focusWidget();
    for (auto it = fEditorRows.begin(); it != fEditorRows.end();) {
        const int row = *it;
        // The row of the focused editor stays even when scrolled out, so that scrolling does not
        // take the focus away from the user. Rows beyond the grid's end are dropped from the set
        // without looking for widgets, as their editors went with the rows.
        bool keep = row >= first && row <= last && row <= rows;
        for (int col = 0; !keep && row <= rows && col < fGrid.ColCount(); ++col)
            if (QWidget* editor = cellWidget(row - 1, col); editor && editor == focus)
                keep = true;
        if (keep) {
            // The loop below loads the rows in range, so just the focused row kept outside the
            // range needs loading here.
            if (load && (row < first || row > last))
                ShowRowEditors(row, true);
            ++it;
            continue;
        }
        for (int col = 0; row <= rows && col < fGrid.ColCount(); ++col)
            if (QWidget* editor = cellWidget(row - 1, col)) {
                // Qt deletes a removed cell widget only later, so it is hidden at once to keep it
                // from showing until then.
                editor->hide();
                removeCellWidget(row - 1, col);
            }
        it = fEditorRows.erase(it);
    }
    for (int row = first; row <= last; ++row) {
        ShowRowEditors(row, load);
        fEditorRows.insert(row);
    }
}

void TLoadGridView::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // A taller view uncovers rows without moving the scroll bar, so the scroll handler alone would
    // leave them without editors.
    if (fInViewOnly)
        ShowEditorsInView(false);
}

void TLoadGridView::ScrollToLastRow() {
    scrollToBottom();
}

QWidget* TLoadGridView::Editor(int col, int row) const {
    return cellWidget(row - 1, col);
}

// In row 3, column 5, a numeric field with two numeric columns to its left gets 2 * 100 + 2 = 202,
// a check box gets 205 and a list gets 2.
int TLoadGridView::Tag(int col, int row) const {
    const TCellEditor kind = fGrid.Column(col).Editor;
    if (kind == TCellEditor::Choice || kind == TCellEditor::Text || kind == TCellEditor::RowButton)
        return row - 1;
    if (kind == TCellEditor::Integer || kind == TCellEditor::Real) {
        int k = 0;
        for (int c = 0; c < col; ++c)
            if (fGrid.Column(c).Editor == TCellEditor::Integer ||
                fGrid.Column(c).Editor == TCellEditor::Real)
                ++k;
        return (row - 1) * 100 + k;
    }
    return (row - 1) * 100 + col;
}

// Must not be called for a RowNumber column, which has no widget to make; ShowRowEditors deals
// with those before it gets here.
QWidget* TLoadGridView::CreateEditor(int col, int row) {
    const TLoadGridColumn& column = fGrid.Column(col);
    QWidget* editor = nullptr;
    switch (column.Editor) {
    case TCellEditor::Choice: {
        auto* list = new QComboBox;
        for (const std::string& item : column.Items)
            list->addItem(ToQString(item));
        list->setMaxVisibleItems(static_cast<int>(column.Items.size()));
        list->setFrame(false); // the cell's lines frame it; the items need the room
        // activated comes from the user's choice and not from setCurrentIndex, so LoadEditor
        // writes nothing back. The cell stores the item's index from 0 as text.
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            const TCellPos pos = CellOf(list);
            fGrid.SetCell(pos.Col, pos.Row, std::to_string(index));
            emit CellEdited(pos.Col, pos.Row);
            UseRow(pos.Row);
        });
        editor = list;
        break;
    }
    case TCellEditor::Text:
        editor = new QLineEdit;
        static_cast<QLineEdit*>(editor)->setFrame(false);
        break;
    case TCellEditor::Integer:
    case TCellEditor::Real: {
        auto* field = new TDataEdit;
        field->SetIntegerOnly(column.Editor == TCellEditor::Integer);
        field->setFrame(false);
        editor = field;
        break;
    }
    case TCellEditor::Check: {
        auto* box = new QCheckBox;
        // clicked is not emitted by setChecked, so loading a box does not count as an edit. The
        // texts 1 and 0 are what LoadEditor reads.
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) {
            const TCellPos pos = CellOf(box);
            fGrid.SetCell(pos.Col, pos.Row, checked ? "1" : "0");
            emit CellEdited(pos.Col, pos.Row);
            UseRow(pos.Row);
        });
        editor = box;
        break;
    }
    case TCellEditor::Button:
    case TCellEditor::RowButton: {
        auto* button = new QPushButton;
        // In a dialog a push button is an auto-default by default, and Enter could then press it.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, button] {
            const TCellPos pos = CellOf(button);
            // The row becomes the focus row before the signal goes out, so a handler already finds
            // it set in the grid.
            UseRow(pos.Row);
            emit ButtonClicked(pos.Col, pos.Row);
        });
        editor = button;
        break;
    }
    case TCellEditor::RowNumber:
        break;
    }
    editor->setProperty(kColProperty, col);
    editor->setProperty(kRowProperty, row);
    editor->setProperty("Tag", Tag(col, row));
    // From here on eventFilter sees the editor's focus changes; it finds the cell through the
    // properties set above.
    editor->installEventFilter(this);
    return editor;
}

void TLoadGridView::LoadEditor(QWidget* editor, int col, int row) {
    editor->setEnabled(!fEditorEnabled || fEditorEnabled(col, row));
    const std::string& cell = fGrid.Cell(col, row);
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        int index = -1;
        // A text that is no number, or an index outside the list, leaves the list with no item
        // chosen.
        if (!TryTextToInt(cell, index) || index < 0 || index >= list->count())
            index = -1;
        list->setCurrentIndex(index);
    } else if (auto* field = qobject_cast<TDataEdit*>(editor)) {
        double value = 0;
        // A cell that holds no number is shown as it stands, so the user can see what is in it.
        if (TryTextToFloat(cell, value, Decimal()))
            field->SetNumber(value);
        else
            field->setText(ToQString(cell));
    } else if (auto* text = qobject_cast<QLineEdit*>(editor)) {
        text->setText(ToQString(cell));
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        box->setChecked(cell == "1");
    } else if (auto* button = qobject_cast<QPushButton*>(editor)) {
        const TLoadGridColumn& column = fGrid.Column(col);
        // A row button's first item is the prefix of its caption: the item "Set " with the cell
        // "3" shows "Set 3".
        const bool numbered = column.Editor == TCellEditor::RowButton && !column.Items.empty();
        button->setText(ToQString(numbered ? column.Items.front() + cell : cell));
    }
}

// A widget without the properties yields row 0, which CommitEditor turns away.
TLoadGridView::TCellPos TLoadGridView::CellOf(const QWidget* editor) {
    return {editor->property(kColProperty).toInt(), editor->property(kRowProperty).toInt()};
}

void TLoadGridView::CommitEditor(QWidget* editor) {
    const TCellPos pos = CellOf(editor);
    // A focus event can still reach an editor whose row has just left the grid, and its entry must
    // not go to a cell that does not exist.
    if (pos.Row < 1 || pos.Row > fGrid.Rows())
        return;
    const std::string& cell = fGrid.Cell(pos.Col, pos.Row);
    std::string text;
    if (auto* field = qobject_cast<TDataEdit*>(editor)) {
        if (!EntryText(*field, text) || SameShownNumber(cell, text, field->IntegerOnly()))
            return;
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = FromQString(line->text());
        if (text == cell)
            return;
    } else {
        return; // lists and check boxes write when they change
    }
    fGrid.SetCell(pos.Col, pos.Row, text);
    emit CellEdited(pos.Col, pos.Row);
}

// Needed before a command reads the grid while the focus has not moved, since a focus change is
// what normally commits. The walk goes up from the focused widget because the focus may lie in a
// child of the editor.
void TLoadGridView::CommitFocusedEditor() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == this)
            return;
        // The parent test picks editors of this grid; one in another grid carries the same
        // property.
        if (w->property(kColProperty).isValid() && w->parentWidget() == viewport()) {
            CommitEditor(w);
            return;
        }
    }
}

bool TLoadGridView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && editor->property(kColProperty).isValid()) {
            // Runs for any focus reason, also when another window becomes active, so the cell is
            // up to date by then.
            CommitEditor(editor);
            const TCellPos pos = CellOf(editor);
            // Moving by Tab can reach an editor outside the view, so its cell is scrolled in.
            if (event->type() == QEvent::FocusIn)
                scrollTo(model()->index(pos.Row - 1, pos.Col));
            // The focus coming back with the window, or going to a drop-down
            // list or menu, neither enters nor leaves the editor.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                UseRow(pos.Row);
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void TLoadGridView::UseRow(int row) {
    fGrid.SetFocusRow(row);
    // The row is read back from the grid, so listeners get the one the grid holds, not merely the
    // one asked for.
    emit FocusRowChanged(fGrid.FocusRow());
}
