#pragma once

#include "tables/Table.h"
#include "tables/TableEditor.h"

#include <memory>
#include <string>
#include <vector>

// Stand-ins for the GUI side of the editor window: in-grid controls, the
// window control they are placed on, and the window itself.

// A drop-down list or a button that records what its column does with it and
// can be used as the user would.
class TFakeControl : public TGridControl {
public:
    // onAction is a list's change handler or a button's click handler.
    TFakeControl(std::vector<std::string> items, int dropDownCount, TGridControlEvent onAction,
                 TGridControlEvent onEnter, int& alive);
    ~TFakeControl() override;

    void SetVisible(bool visible) override { Visible = visible; }
    void BringToFront() override { ++Fronts; }
    void SetBounds(int, int, int, int) override {}
    void SetCaption(const std::string& caption) override { Caption = caption; }
    int ItemIndex() const override { return fItemIndex; }
    void SetItemIndex(int index) override { fItemIndex = index; }

    // The user picks an entry of the list, focuses it, or clicks the button.
    void Pick(int index);
    void Enter() { fOnEnter(*this); }
    void Click() { fOnAction(*this); }

    const std::vector<std::string> Items;
    const int DropDownCount;
    bool Visible = false;
    int Fronts = 0;
    std::string Caption;

private:
    TGridControlEvent fOnAction;
    TGridControlEvent fOnEnter;
    int fItemIndex = -1;
    int& fAlive;
};

// A window control that makes fake controls and keeps count of them.
class TFakeParent : public TWinControl {
public:
    std::unique_ptr<TGridControl> CreateDropDownList(const std::vector<std::string>& items,
                                                     int dropDownCount, TGridControlEvent OnChange,
                                                     TGridControlEvent OnEnter) override;
    std::unique_ptr<TGridControl> CreateButton(TGridControlEvent OnClick) override;

    int Made = 0;
    int Alive = 0;
};

// The controls a column holds, as fakes.
TFakeControl& FakeControl(const TColumn& column, int iControl);

struct TFormLog {
    std::vector<std::string> Calls;
    int Alive = 0;
};

// An editor window that records what the table asks of it and, like the real
// one, hooks itself into the table when shown.
class TFakeForm : public ITableForm, public TFakeParent {
public:
    TFakeForm(TGridTable& table, TFormStyle style, TWinControl* parent, TFormLog& log);
    ~TFakeForm() override;

    void Show() override;
    void ShowModal() override;
    bool IsModal() const override { return fModal; }
    void Close() override;
    int Width() const override { return 300; }
    int Height() const override { return 200; }
    void SetCaption(const std::string& caption) override { Caption = caption; }
    int TopRow() const override { return FirstRow; }
    int RowsVisible() const override { return Rows; }
    void ColEnterControl(TColumn&, int gridCol, int gridRow) override;
    void HelpPictureChanged() override { fLog.Calls.push_back("Picture"); }
    void TableDestroyed() override;

    TGridTable* Table;
    TFormStyle Style;
    TWinControl* Parent;
    std::string Caption;
    int FirstRow;
    int Rows;
    bool CloseOnModal = false;
    bool RefuseClose = false;
    bool Released = false;

private:
    void Hook();

    TFormLog& fLog;
    bool fModal = false;
};

// Installs itself as the window factory while alive. New windows show rows
// FirstRow to FirstRow + Rows - 1.
class TFakeFactory : public ITableFormFactory {
public:
    TFakeFactory(int firstRow = 2, int rows = 5);
    ~TFakeFactory() override;

    std::unique_ptr<ITableForm> CreateTableForm(TGridTable& table, TFormStyle style,
                                                TWinControl* FormParent) override;

    TFormLog Log;
    TFakeForm* Last = nullptr;
    int Created = 0;
    bool CloseOnModal = false;

private:
    ITableFormFactory* fPrevious;
    int fFirstRow;
    int fRows;
};
