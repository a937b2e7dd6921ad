#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The editor window of a table and its in-grid controls, as the core sees
// them. The GUI implements these interfaces and installs a factory; without
// one, tables open no window and their window operations do nothing.

class TColumn;
class TGridTable;

// Measures text as the editor grid draws it.
class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual int TextWidth(const std::string& text) const = 0;
    // Pixels per inch of the screen the grid is shown on.
    virtual int PixelsPerInch() const = 0;
};

// A control shown over one grid cell: a drop-down list of a choice column or
// a button of a nested-table column. The column that made it fills it and
// owns it; the editor window places and shows it.
class TGridControl {
public:
    virtual ~TGridControl() = default;

    // The table row the control currently stands for.
    int Tag() const { return fTag; }
    void SetTag(int tag) { fTag = tag; }

    virtual void SetVisible(bool visible) = 0;
    virtual void BringToFront() = 0;
    virtual void SetBounds(int left, int top, int width, int height) = 0;
    // Buttons.
    virtual void SetCaption(const std::string& caption) = 0;
    // Drop-down lists: the entry shown, -1 for none.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;

private:
    int fTag = 0;
};

using TGridControlEvent = std::function<void(TGridControl& Sender)>;

// A window control of the GUI: the editor window that in-grid controls are
// placed on, or a control an editor window is embedded in.
class TWinControl {
public:
    virtual ~TWinControl() = default;
    // A hidden pick-only drop-down list with the given entries; OnChange runs
    // when the user picks an entry, OnEnter when the list gets the focus.
    virtual std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>& items,
                                                             int dropDownCount,
                                                             TGridControlEvent OnChange,
                                                             TGridControlEvent OnEnter) = 0;
    // A hidden button; OnClick runs when it is clicked.
    virtual std::unique_ptr<TGridControl> CreateButton(TGridControlEvent OnClick) = 0;
};

// How a new editor window is shown.
enum class TFormStyle {
    Embedded, // inside the table's FormParent, without border, at (0, 0)
    MdiChild, // a child window of the main window, normal state
    Normal,   // a separate window in normal state (modal windows)
};

// The editor window of one table. The table owns it while it exists and may
// destroy it at any time (Hide), also while its ShowModal runs: the GUI then
// closes the window and frees what it must free later.
class ITableForm {
public:
    virtual ~ITableForm() = default;

    virtual void Show() = 0;
    // Returns when the window is closed. The window must stay alive until the
    // call returns, even when it released itself from its table meanwhile.
    virtual void ShowModal() = 0;
    virtual bool IsModal() const = 0;
    // Closes the window as the user would: the current cell is committed first
    // and a refused entry keeps the window open. A window that closes calls
    // TGridTable::ReleaseForm and must stay alive until Close returns.
    virtual void Close() = 0;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // The first table row shown and the number of rows in view.
    virtual int TopRow() const = 0;
    virtual int RowsVisible() const = 0;

    // An in-grid control of the column got the focus: make the grid cell
    // (gridCol, gridRow) that shows it the current cell.
    virtual void ColEnterControl(TColumn& column, int gridCol, int gridRow) = 0;
    // The table's help picture changed: show it and arrange the window again.
    virtual void HelpPictureChanged() = 0;
    // The table is being destroyed: forget it, it will not call back.
    virtual void TableDestroyed() = 0;
};

// Makes the editor windows; installed by the GUI.
class ITableFormFactory {
public:
    virtual ~ITableFormFactory() = default;
    // FormParent is the control to embed the window in (TFormStyle::Embedded),
    // else nullptr.
    virtual std::unique_ptr<ITableForm> CreateTableForm(TGridTable& table, TFormStyle style,
                                                        TWinControl* FormParent) = 0;
};

// The factory in use, nullptr while none is installed.
ITableFormFactory* TableFormFactory();
// Installs a factory (nullptr removes it) and returns the previous one. Not owned.
ITableFormFactory* SetTableFormFactory(ITableFormFactory* factory);
