#include "tables/ui/TableGrid.h"

#include "tables/ui/TableGridModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

// Lets the current cell move only when the grid's OnSelectCell agrees.
class TGatedSelectionModel : public QItemSelectionModel {
public:
    TGatedSelectionModel(QAbstractItemModel* model, QObject* parent)
        : QItemSelectionModel(model, parent) {}

    std::function<bool(const QModelIndex&)> Gate;
    bool Bypass = false;

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (!Bypass && index.isValid() && index != currentIndex() && Gate && !Gate(index))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }
};

// The cell editor: a line edit over the current cell. It keeps what the user
// typed (a refused entry stays in the cell), and walks the grid with Enter,
// Tab and the arrow keys.
class TCellDelegate : public QStyledItemDelegate {
public:
    explicit TCellDelegate(TTableGrid& grid) : QStyledItemDelegate(&grid), fGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        if (line->isModified())
            return; // never overwrite what the user is typing
        line->setText(index.data(Qt::EditRole).toString());
        line->setModified(fGrid.Model().HasTypedText(index.row(), index.column()));
        line->selectAll();
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* line = static_cast<QLineEdit*>(editor);
        if (line->isModified())
            model->setData(index, line->text(), Qt::EditRole);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* line = qobject_cast<QLineEdit*>(object);
            if (line && HandleKey(*line, static_cast<QKeyEvent&>(*event)))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    bool HandleKey(QLineEdit& line, const QKeyEvent& event) {
        const bool atStart = !line.hasSelectedText() && line.cursorPosition() == 0;
        const bool atEnd = !line.hasSelectedText() && line.cursorPosition() == line.text().size();
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            fGrid.EnterPressed();
            return true;
        case Qt::Key_Escape:
            Revert(line);
            return true;
        case Qt::Key_Up:
            fGrid.MoveCursorBy(QAbstractItemView::MoveUp);
            return true;
        case Qt::Key_Down:
            fGrid.MoveCursorBy(QAbstractItemView::MoveDown);
            return true;
        case Qt::Key_PageUp:
            fGrid.MoveCursorBy(QAbstractItemView::MovePageUp);
            return true;
        case Qt::Key_PageDown:
            fGrid.MoveCursorBy(QAbstractItemView::MovePageDown);
            return true;
        case Qt::Key_Tab:
            fGrid.MoveCursorBy(QAbstractItemView::MoveNext);
            return true;
        case Qt::Key_Backtab:
            fGrid.MoveCursorBy(QAbstractItemView::MovePrevious);
            return true;
        case Qt::Key_Left:
            if (!atStart)
                return false;
            fGrid.MoveCursorBy(QAbstractItemView::MoveLeft);
            return true;
        case Qt::Key_Right:
            if (!atEnd)
                return false;
            fGrid.MoveCursorBy(QAbstractItemView::MoveRight);
            return true;
        default:
            return false;
        }
    }

    // Escape gives the cell back the table's value.
    void Revert(QLineEdit& line) {
        TTableGridModel& model = fGrid.Model();
        model.ClearTypedText();
        line.setText(model.ValueText(fGrid.CurrentRow(), fGrid.CurrentCol()));
        line.setModified(false);
        line.selectAll();
    }

    TTableGrid& fGrid;
};

// ---- TTableGrid --------------------------------------------------------------

TTableGrid::TTableGrid(QWidget* parent) : QTableView(parent), fModel(new TTableGridModel(this)) {
    setModel(fModel);
    fSelection = new TGatedSelectionModel(fModel, this);
    QItemSelectionModel* previous = selectionModel();
    setSelectionModel(fSelection);
    delete previous;
    fSelection->Gate = [this](const QModelIndex& target) {
        return !fOnSelectCell || fOnSelectCell(target.row(), target.column());
    };
    setItemDelegate(new TCellDelegate(*this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setHighlightSections(false);
    setCornerButtonEnabled(false);
    if (auto* corner = findChild<QAbstractButton*>())
        corner->installEventFilter(this);
}

int TTableGrid::CurrentRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

int TTableGrid::CurrentCol() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

bool TTableGrid::SelectCell(int row, int col) {
    const QModelIndex target = fModel->index(row, col);
    if (!target.isValid())
        return false;
    if (target == currentIndex())
        return true;
    fSelection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    return currentIndex() == target;
}

void TTableGrid::PlaceCursor(int row, int col) {
    const QModelIndex target = fModel->index(row, col);
    fSelection->Bypass = true;
    fSelection->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    fSelection->Bypass = false;
}

QLineEdit* TTableGrid::CellEditor() const {
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

int TTableGrid::TopRow() const {
    const int rows = fModel->rowCount();
    if (rows == 0)
        return 0;
    return std::clamp(verticalScrollBar()->value(), 0, rows - 1);
}

void TTableGrid::SetTopRow(int row) {
    updateGeometries();
    verticalScrollBar()->setValue(row);
}

void TTableGrid::SetTopLeftText(const QString& text) {
    fTopLeft = text;
    if (auto* corner = findChild<QAbstractButton*>())
        corner->update();
}

void TTableGrid::MoveCursorBy(CursorAction action) {
    const QModelIndex target = moveCursor(action, Qt::NoModifier);
    if (target.isValid() && target != currentIndex())
        SelectCell(target.row(), target.column());
}

void TTableGrid::EnterPressed() {
    if (fOnEnter)
        fOnEnter();
}

bool TTableGrid::IsGridFocus(const QWidget* widget) const {
    return widget && (widget == this || widget == CellEditor());
}

void TTableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const QWidget* focus = QApplication::focusWidget();
    const bool hadFocus =
        focus && (focus == this || (previous.isValid() && focus == indexWidget(previous)));
    if (previous.isValid() && isPersistentEditorOpen(previous))
        closePersistentEditor(previous);
    QTableView::currentChanged(current, previous);
    if (current.isValid() && (fModel->flags(current) & Qt::ItemIsEditable)) {
        openPersistentEditor(current);
        if (hadFocus)
            if (QWidget* editor = indexWidget(current))
                editor->setFocus();
    } else if (hadFocus) {
        setFocus();
    }
}

void TTableGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    if (target.isValid() && target != currentIndex() &&
        (fModel->flags(target) & Qt::ItemIsEnabled) && !SelectCell(target.row(), target.column())) {
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void TTableGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EnterPressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TTableGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (QLineEdit* editor = CellEditor())
        editor->setFocus();
}

bool TTableGrid::eventFilter(QObject* watched, QEvent* event) {
    // The corner button shows the top-left text like a heading cell.
    auto* corner = qobject_cast<QAbstractButton*>(watched);
    if (corner && event->type() == QEvent::Paint) {
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(this); // the corner itself is disabled
        option.rect = corner->rect();
        option.text = fTopLeft;
        option.textAlignment = Qt::AlignLeft | Qt::AlignTop;
        option.position = QStyleOptionHeader::OnlyOneSection;
        option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
        style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}
