/*
 * Builds a table whose cells are live controls, one kind per column, and turns their edits into
 * signals carrying row and column. SetRows makes each new control through MakeControl, which marks
 * it with its cell, and Connect, which ties it to the matching signal. Column items and enabling
 * are remembered per column, so rows made later match those already there. The setters fill
 * controls without causing the edit signals, which come from user actions only, so an owner can
 * refill the grid from within a handler.
 */
#include "loading/ui/RowControlGrid.h"

#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Used for the row sections and again for the height in SetVisibleRows; the two must agree for
// whole rows to fit.
constexpr int kRowHeight = 25;
constexpr int kVisibleItems = 13;
// Set while the user has typed into a numeric field since it was last filled.
constexpr const char* kTyped = "rowControlTyped";
// The cell of a control.
constexpr const char* kRow = "rowControlRow";
constexpr const char* kColumn = "rowControlColumn";

} // namespace

// The base class reads columns.size() before the vector is moved into fColumns, and fColumnEnabled
// takes its size from fColumns, so fColumns must stay declared ahead of it.
TRowControlGrid::TRowControlGrid(std::vector<TColumn> columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent), fColumns(std::move(columns)),
      fColumnEnabled(fColumns.size(), true) {
    QStringList headings;
    for (const TColumn& column : fColumns)
        headings << column.Heading;
    setHorizontalHeaderLabels(headings);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, Spec(column).Width);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The user cannot resize columns, so the fixed width that SetVisibleRows computes stays right.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The controls take the focus, one after the other; the list itself not.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always shown, so its width can be counted in SetVisibleRows whether or not the rows need
    // scrolling.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TRowControlGrid::HeadingClicked);
}

void TRowControlGrid::SetRows(int count) {
    const int previous = rowCount();
    // Removing rows frees their controls.
    setRowCount(count);
    // Only the added rows get controls: going from 5 to 7 makes rows 5 and 6, and shrinking skips
    // the loop. Since rows come and go at the end only, the row number each control was given
    // stays true.
    for (int row = previous; row < count; ++row)
        for (int column = 0; column < columnCount(); ++column)
            setCellWidget(row, column, MakeControl(row, column));
}

void TRowControlGrid::SetVisibleRows(int count) {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < columnCount(); ++column)
        width += columnWidth(column);
    // For 10 rows the cells take 10 * 25 = 250 pixels, with the heading and both frame edges on
    // top.
    setFixedSize(width,
                 2 * frameWidth() + horizontalHeader()->sizeHint().height() + count * kRowHeight);
}

void TRowControlGrid::ScrollToRow(int row) {
    // A row outside the list is ignored, such as the -1 that "count - 1" gives for an empty list.
    if (row >= 0 && row < rowCount())
        scrollTo(model()->index(row, 0));
}

// Null for a cell outside the grid. The setters below pass the result through qobject_cast, which
// accepts null, so a wrong cell or a control of another kind is left alone.
QWidget* TRowControlGrid::Control(int row, int column) const {
    return cellWidget(row, column);
}

void TRowControlGrid::SetColumnItems(int column, const QStringList& items) {
    // Stored first, so that MakeControl gives the same items to rows added later.
    Spec(column).Items = items;
    for (int row = 0; row < rowCount(); ++row) {
        auto* list = qobject_cast<QComboBox*>(Control(row, column));
        if (!list)
            continue;
        // The choice is kept by position, not by text, and must be read before clear() drops it.
        // With 3 new items, position 2 stays chosen and position 3 becomes none. Setting -1 is
        // needed because adding items to an empty list selects the first.
        const int chosen = list->currentIndex();
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(chosen < items.size() ? chosen : -1);
    }
}

// A numeric field is a QLineEdit too and would take the text, but only SetNumber also clears its
// typed mark.
void TRowControlGrid::SetText(int row, int column, const QString& text) {
    QWidget* control = Control(row, column);
    if (auto* button = qobject_cast<QPushButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* field = qobject_cast<QLineEdit*>(control))
        field->setText(text);
}

void TRowControlGrid::SetChoice(int row, int column, int index) {
    if (auto* list = qobject_cast<QComboBox*>(Control(row, column)))
        list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

void TRowControlGrid::SetNumber(int row, int column, double value) {
    if (auto* field = qobject_cast<TDataEdit*>(Control(row, column))) {
        field->SetNumber(value);
        // Without this, a number typed earlier but not yet accepted would make the field report
        // the value just shown as the user's entry.
        field->setProperty(kTyped, false);
    }
}

void TRowControlGrid::SetChecked(int row, int column, bool checked) {
    if (auto* box = qobject_cast<QCheckBox*>(Control(row, column))) {
        box->setChecked(checked);
        // The caption is set here as well as in Connect, because setChecked does not emit the
        // clicked signal handled there.
        box->setText(checked ? Spec(column).CheckedText : Spec(column).UncheckedText);
    }
}

void TRowControlGrid::SetColumnEnabled(int column, bool enabled) {
    // Kept for controls made later; at() throws for a column that does not exist.
    fColumnEnabled.at(column) = enabled;
    for (int row = 0; row < rowCount(); ++row)
        Control(row, column)->setEnabled(enabled);
}

// Every kind needs a case in the switch, since the control is used after it without a null check.
// The control is made without a parent; setCellWidget in SetRows hands it to the table.
QWidget* TRowControlGrid::MakeControl(int row, int column) {
    QWidget* control = nullptr;
    switch (Spec(column).Kind) {
    case TCellKind::Button: {
        // Enter in a field of the list presses no button.
        auto* button = new QPushButton;
        button->setAutoDefault(false);
        control = button;
        break;
    }
    case TCellKind::Choice: {
        auto* list = new QComboBox;
        list->addItems(Spec(column).Items);
        list->setMaxVisibleItems(kVisibleItems);
        control = list;
        break;
    }
    case TCellKind::Text:
        control = new QLineEdit;
        break;
    case TCellKind::Number:
        control = new TDataEdit;
        break;
    case TCellKind::Check:
        control = new QCheckBox;
        break;
    case TCellKind::Label:
        control = new QLabel;
        break;
    }
    control->setEnabled(fColumnEnabled.at(column));
    control->setProperty(kRow, row);
    control->setProperty(kColumn, column);
    control->installEventFilter(this);
    Connect(control, row, column);
    return control;
}

// The order of the casts matters: TDataEdit is also a QLineEdit, so it must be tested first, or
// numeric fields would emit TextEdited and never NumberEntered. Labels match no branch and report
// nothing.
void TRowControlGrid::Connect(QWidget* control, int row, int column) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        connect(button, &QPushButton::clicked, this,
                [this, row, column] { emit ButtonClicked(row, column); });
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        // activated is emitted for a choice by the user, not for setCurrentIndex, so SetChoice and
        // SetColumnItems raise no ChoiceChosen.
        connect(list, &QComboBox::activated, this,
                [this, row, column](int index) { emit ChoiceChosen(row, column, index); });
    } else if (auto* number = qobject_cast<TDataEdit*>(control)) {
        connect(number, &QLineEdit::textEdited, number,
                [number] { number->setProperty(kTyped, true); });
        connect(number, &TDataEdit::EntryAccepted, this, [this, number, row, column] {
            // A value only shown is not read back: the field shows fewer
            // digits than the value may have.
            if (!number->property(kTyped).toBool())
                return;
            // Cleared before the signal, so accepting the field again without typing reports
            // nothing and the receiver may call SetNumber on it.
            number->setProperty(kTyped, false);
            emit NumberEntered(row, column, number->Number());
        });
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        connect(field, &QLineEdit::textEdited, this,
                [this, row, column](const QString& text) { emit TextEdited(row, column, text); });
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        connect(box, &QCheckBox::clicked, this, [this, box, row, column](bool checked) {
            box->setText(checked ? Spec(column).CheckedText : Spec(column).UncheckedText);
            emit CheckClicked(row, column, checked);
        });
    }
}

bool TRowControlGrid::eventFilter(QObject* watched, QEvent* event) {
    // isValid tells a marked control from other watched objects; testing the number would not do,
    // as row 0 is a real row. The event is passed on, so the control still gets its focus.
    if (event->type() == QEvent::FocusIn && watched->property(kRow).isValid())
        emit RowEntered(watched->property(kRow).toInt(), watched->property(kColumn).toInt());
    return QTableWidget::eventFilter(watched, event);
}
