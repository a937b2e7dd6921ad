/*
 * Simulates, without any real window, the GUI that a table talks to. The factory, while alive,
 * makes a fake form for each request; a shown form attaches itself to its table and writes what is
 * asked of it as text into the factory's log. Controls and forms count themselves in and out of
 * counters they only refer to, which lets a test spot a leak or an early release.
 */
#include "FakeEditor.h"

#include <gtest/gtest.h>

// ---- TFakeControl ------------------------------------------------------------

TFakeControl::TFakeControl(std::vector<std::string> items, int dropDownCount,
                           TGridControlEvent onAction, TGridControlEvent onEnter, int& alive)
    : Items(std::move(items)), DropDownCount(dropDownCount), fOnAction(std::move(onAction)),
      fOnEnter(std::move(onEnter)), fAlive(alive) {
    // The counter belongs to whoever made the control, so the maker must outlive it.
    ++fAlive;
}

TFakeControl::~TFakeControl() {
    --fAlive;
}

void TFakeControl::Pick(int index) {
    fItemIndex = index;
    // The index is set first because the handler may read ItemIndex; SetItemIndex alone calls no
    // handler.
    fOnAction(*this);
}

// ---- TFakeParent -------------------------------------------------------------

std::unique_ptr<TGridControl> TFakeParent::CreateDropDownList(const std::vector<std::string>& items,
                                                              int dropDownCount,
                                                              TGridControlEvent OnChange,
                                                              TGridControlEvent OnEnter) {
    ++Made;
    return std::make_unique<TFakeControl>(items, dropDownCount, std::move(OnChange),
                                          std::move(OnEnter), Alive);
}

std::unique_ptr<TGridControl> TFakeParent::CreateButton(TGridControlEvent OnClick) {
    ++Made;
    return std::make_unique<TFakeControl>(std::vector<std::string>(), 0, std::move(OnClick),
                                          nullptr, Alive);
}

TFakeControl& FakeControl(const TColumn& column, int iControl) {
    // The cast is unchecked: it holds only for columns whose controls a TFakeParent made.
    return static_cast<TFakeControl&>(column.GetControl(iControl));
}

// ---- TFakeForm ---------------------------------------------------------------

TFakeForm::TFakeForm(TGridTable& table, TFormStyle style, TWinControl* parent, TFormLog& log)
    : Table(&table), Style(style), Parent(parent), FirstRow(2), Rows(5), fLog(log) {
    ++fLog.Alive;
}

TFakeForm::~TFakeForm() {
    // The table releases the controls before it lets its window go.
    EXPECT_EQ(Alive, 0);
    --fLog.Alive;
}

void TFakeForm::Show() {
    fLog.Calls.push_back("Show");
    Hook();
}

void TFakeForm::ShowModal() {
    fLog.Calls.push_back("ShowModal");
    fModal = true;
    // Attached before the simulated close, so the table has its editor when Close asks for the
    // release.
    Hook();
    // The user closes the window: it releases itself from its table.
    if (CloseOnModal)
        Close();
}

void TFakeForm::Close() {
    fLog.Calls.push_back("Close");
    if (RefuseClose)
        return;
    // Taking ownership here and giving it up below keeps the form alive while its own method still
    // runs.
    std::unique_ptr<ITableForm> self = Table->ReleaseForm();
    self.release(); // freed by the test, as a GUI would free it later
    Released = true;
}

void TFakeForm::ColEnterControl(TColumn&, int gridCol, int gridRow) {
    fLog.Calls.push_back("Enter " + std::to_string(gridCol) + "," + std::to_string(gridRow));
}

void TFakeForm::TableDestroyed() {
    fLog.Calls.push_back("TableDestroyed");
    Table = nullptr;
}

void TFakeForm::Hook() {
    Table->AttachEditor(
        this, [this] { fLog.Calls.push_back("Major"); },
        [this](int col, int row) {
            fLog.Calls.push_back("Cell " + std::to_string(col) + "," + std::to_string(row));
        });
}

// ---- TFakeFactory ------------------------------------------------------------

TFakeFactory::TFakeFactory(int firstRow, int rows) : fFirstRow(firstRow), fRows(rows) {
    // The replaced factory is put back on destruction, so nested factories must end in reverse
    // order of creation.
    fPrevious = SetTableFormFactory(this);
}

TFakeFactory::~TFakeFactory() {
    SetTableFormFactory(fPrevious);
}

std::unique_ptr<ITableForm> TFakeFactory::CreateTableForm(TGridTable& table, TFormStyle style,
                                                          TWinControl* FormParent) {
    auto form = std::make_unique<TFakeForm>(table, style, FormParent, Log);
    form->FirstRow = fFirstRow;
    form->Rows = fRows;
    form->CloseOnModal = CloseOnModal;
    // Not an owner: it dangles once the form is destroyed.
    Last = form.get();
    ++Created;
    return form;
}
