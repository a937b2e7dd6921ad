#pragma once

#include <QGroupBox>
#include <string>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class IGridCommands;
class TLoadGridView;

// The group box of a grid with its row commands (IGridCommands, the load
// editors' among them): the grid with its editors and the buttons "Add Row",
// "Insert Row", "Delete Row" with "Confirm Del.", and the paste and copy
// buttons of the clipboard. Its caption is the group caption
// followed by the row count while there are rows. Each button first lets the
// focused editor write its cell, then runs the command and shows the rows
// again; messages are parented to the window.
class TLoadGridBox : public QGroupBox {
    Q_OBJECT
public:
    TLoadGridBox(IGridCommands& editor, std::string groupCaption, const QString& pasteCaption,
                 const QString& copyCaption, QWidget* parent = nullptr);

    TLoadGridView* Grid() const { return fView; }

    // The columns of the editor's grid, with visibleRows rows in view.
    void ShowColumns(int visibleRows);
    // The rows with their editors, the buttons and the caption.
    void ShowRows();
    // The buttons enabled as the rows allow; the caption with the count.
    void ShowButtons();

    // Other captions of "Add Row", "Insert Row" and "Delete Row".
    void SetRowButtonCaptions(const QString& add, const QString& insert, const QString& remove);
    // A button of the window's own after the row buttons.
    void AddRowButton(QWidget* button);

    void AddButtonClick();
    void InsertButtonClick();
    void DeleteButtonClick();
    void ToClipButtonClick();
    void ClipButtonClick();

signals:
    // Rows were added, inserted, deleted or pasted.
    void RowsChanged();
    // The buttons were enabled for the rows the grid holds now.
    void ButtonsShown();

private:
    IGridCommands& fEditor;
    std::string fGroupCaption;
    TLoadGridView* fView;
    QPushButton* AddButton;
    QPushButton* InsertButton;
    QPushButton* DeleteButton;
    QCheckBox* ConfirmDelCheckBox;
    QPushButton* ClipButton;
    QPushButton* ToClipButton;
    QHBoxLayout* fRowButtons;
};
