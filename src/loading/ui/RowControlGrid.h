#pragma once

#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <vector>

// A list of rows whose cells are controls: a plain text, a button, a drop-down
// list, a text field, a numeric entry field (TDataEdit) or a check box, one kind per
// column, with a heading row above. The controls lie in the cells and follow
// the list when it scrolls. The grid holds no data: its owner fills the
// controls and hears of every edit, each signal telling the row (0-based)
// and column of the control. The list dialogs of load cases and combinations
// build their rows with it.
class TRowControlGrid : public QTableWidget {
    Q_OBJECT
public:
    enum class TCellKind { Button, Choice, Text, Number, Check, Label };
    struct TColumn {
        QString Heading;
        TCellKind Kind = TCellKind::Text;
        int Width = 100;
        QStringList Items;           // of a drop-down list
        QString CheckedText;         // of a check box, by its state
        QString UncheckedText;
    };

    explicit TRowControlGrid(std::vector<TColumn> columns, QWidget* parent = nullptr);

    // Makes or removes the controls of rows at the end; the controls of the
    // rows that stay keep what they show.
    void SetRows(int count);
    int Rows() const { return rowCount(); }
    // The list is as high as that many rows and as wide as its columns.
    void SetVisibleRows(int count);
    // Shows the row, scrolling as little as needed.
    void ScrollToRow(int row);

    // The items of a column's drop-down lists, those made later too; a list
    // keeps its choice when that is still an item.
    void SetColumnItems(int column, const QStringList& items);
    // The caption of a button or plain text, the text of a text field.
    void SetText(int row, int column, const QString& text);
    // The item chosen in a list; none for an index outside the items.
    void SetChoice(int row, int column, int index);
    void SetNumber(int row, int column, double value);
    // The state of a check box, with the caption of that state.
    void SetChecked(int row, int column, bool checked);
    // The controls of a column, those made later too.
    void SetColumnEnabled(int column, bool enabled);

    QWidget* Control(int row, int column) const;

signals:
    void ButtonClicked(int row, int column);
    void ChoiceChosen(int row, int column, int index);
    // Every change the user makes to a text field.
    void TextEdited(int row, int column, const QString& text);
    // A number the user typed, once the field has accepted it.
    void NumberEntered(int row, int column, double value);
    void CheckClicked(int row, int column, bool checked);
    void HeadingClicked(int column);
    // A control of the row took the focus.
    void RowEntered(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeControl(int row, int column);
    void Connect(QWidget* control, int row, int column);
    const TColumn& Spec(int column) const { return fColumns.at(column); }
    TColumn& Spec(int column) { return fColumns.at(column); }

    std::vector<TColumn> fColumns;
    std::vector<bool> fColumnEnabled;
};
