#pragma once

#include "tables/TableEditor.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QEventLoop;
class QLabel;
class QMdiSubWindow;
class QPushButton;
class TColumn;
class TGridTable;
class TTableFormLink;
class TTableGrid;

// The grid editor window of one table. It holds no data of its own: it shows
// the table's visible columns and rows, hands typed texts to the columns'
// text setters, places the choice lists and nested-table buttons of the rows
// in view over their cells, adds, inserts and deletes row groups, and always
// takes the size of its content. The table reaches it through its link
// (TTableFormLink); the window calls back into the table.
//
// The table's Changed flag is set by what the user does: a typed entry, a
// choice picked, a row button. Moving through cells without typing does not
// set it.
class TTableForm : public QWidget, public TWinControl {
    Q_OBJECT
public:
    explicit TTableForm(TGridTable& table, QWidget* parent = nullptr);
    ~TTableForm() override;

    // The table being edited; nullptr once the window let it go.
    TGridTable* Data() const { return fData; }
    // Heading lines of the grid.
    int HeadingRows() const { return fHeadingRows; }
    // Data columns and rows the grid is sized to show at once.
    int ColumnsVisible() const { return fColumnsVisible; }
    int RowsVisible() const { return fRowsVisible; }

    TTableGrid* Grid() const { return fGrid; }
    QPushButton* BtnAdd() const { return fBtnAdd; }
    QPushButton* BtnIns() const { return fBtnIns; }
    QPushButton* BtnDel() const { return fBtnDel; }
    // Shown in a window of the document area only.
    QPushButton* BtnClose() const { return fBtnClose; }
    QLabel* lblComments() const { return fComments; }
    QLabel* imgHelp() const { return fHelp; }

    // The window as placed: its frame in the multiple-document area, or itself.
    QWidget* Frame() const;
    void SetFrame(QMdiSubWindow* frame);
    void SetLink(TTableFormLink* link) { fLink = link; }

    // What the table asks of its window.
    void ShowForm();
    // Returns when the window is closed.
    void ShowFormModal();
    bool IsModal() const { return fModalLoop != nullptr; }
    // Closes as the user does: a refused entry keeps the window open.
    void CloseForm();
    void SetCaption(const std::string& caption);
    // The first table row in view.
    int TopRow() const;
    // An in-grid control got the focus: the grid's current cell moves to
    // the cell it covers, column first, then row.
    virtual void ColEnterControl(TColumn& column, int gridCol, int gridRow);
    void HelpPictureChanged();
    // The table is being destroyed: it will not be called again.
    void TableDestroyed();
    // The table let the window go (or is gone): it closes and frees itself.
    void Discard();

    // Reads the grid again from the table and lays the window out.
    void RebuildGrid();
    // One value changed (iCol among all columns).
    void CellChanged(int iCol, int iRow);
    void ArrangeControls();
    // Hands the text typed in the current cell to its column; a refused entry
    // is shown in an information message, stays in the cell, and gives false.
    bool CommitCell();

    std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>& items,
                                                     int dropDownCount, TGridControlEvent OnChange,
                                                     TGridControlEvent OnEnter) override;
    std::unique_ptr<TGridControl> CreateButton(TGridControlEvent OnClick) override;

    // The row buttons and the Enter key, as the user uses them.
    void BtnAddClick();
    void BtnInsClick();
    void BtnDelClick();
    void GridEnter();

protected:
    // Runs what the user asked for; an error it raises is reported, and
    // every message it shows is parented to this window. False on an error.
    bool Reported(const std::function<void()>& action);
    // The spacing unit: a twentieth of an inch.
    int GapSize() const;
    // Sets the window up from its table, when it is first shown.
    virtual void FormShow();
    // The most data rows in view at once.
    virtual int RowsLimit() const { return 10; }
    virtual int GridTop() const { return GapSize(); }
    // Places what lies between the row buttons and the comments label;
    // returns the label's top.
    virtual int ArrangeBelowRowButtons(int buttonsTop, int buttonsStep);
    // The right edge of content other than the grid and the row buttons.
    virtual int ContentRight() const { return 0; }
    // Whether the grid cursor may stand in a column of in-grid controls.
    virtual bool CursorEntersControlColumns() const { return false; }
    // Asked before the current cell moves to (row, col): commits the current
    // cell and refuses control columns.
    virtual bool GridSelectCell(int row, int col);
    virtual void AfterRebuild() {}
    // A value of the table changed.
    virtual void AfterCellChange() {}
    // Runs a change of rows and values on the user's behalf with the grid
    // rebuilt once afterwards; a change that succeeds marks the table changed
    // and lets the rows in view grow with it. What change raises passes on.
    void ChangeRowsAsUser(const std::function<void()>& change);
    // Grows the rows in view by a row group while every row is in view.
    void GrowRowsVisible();
    // The table's data row of the cursor, checked: "Grid.Row not in valid range".
    int CheckedCurrentRow() const;
    // Brings the window back to the front with the focus in the grid.
    void Reactivate();

    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void ShowHelpPicture();
    int FixedColumnWidth() const;
    void UpdateRowButtons();
    void PlaceCursorAfterRebuild(int row, int col);
    // Positions and shows the in-grid controls of the rows in view.
    void PlaceGridControls();
    void FormClose();
    void FocusChanged(QWidget* old, QWidget* now);
    // A separate window opens over the main window, offset from its top
    // left and inside its screen.
    void PlaceOverMainWindow();
    int SeparateTableWindowsShown() const;
    // The widest the window's client may be: the room of its document area
    // (unbounded for a separate or embedded window).
    int WidestClientWidth() const;
    // A window of the document area lies inside what the area shows.
    void KeepFrameInArea();
    void GridExit();
    // The next column Enter walks to from col (wrapping), skipping control columns.
    int NextEnterColumn(int col) const;

    TGridTable* fData;
    TTableFormLink* fLink = nullptr;
    QPointer<QMdiSubWindow> fFrame;
    QEventLoop* fModalLoop = nullptr;
    TTableGrid* fGrid;
    QPushButton* fBtnAdd;
    QPushButton* fBtnIns;
    QPushButton* fBtnDel;
    QPushButton* fBtnClose;
    QLabel* fComments;
    QLabel* fHelp;

    int fHeadingRows = 0;
    int fColumnsVisible = 0;
    int fRowsVisible = 0;
    bool fShown = false;
    // While set, the grid is not rebuilt and the controls are not placed.
    bool fLayoutSuspended = false;
    // Set while a message about the current cell is shown.
    bool fCommitting = false;
    // Set while an in-grid control writes what the user picked.
    bool fUserEditing = false;
    // Whether the focus was last seen inside the window.
    bool fFocusInside = false;
};
