// The table's side of its editor window, and the relays of the nested-object
// events.
#include "tables/Table.h"

ITableForm* TGridTable::MakeForm(TFormStyle Style) {
    // An existing window is reused as it is, so Style counts only when one is created, and a form
    // parent overrides it even then.
    if (!fForm) {
        ITableFormFactory* factory = TableFormFactory();
        if (!factory)
            return nullptr;
        fForm = factory->CreateTableForm(*this, fFormParent ? TFormStyle::Embedded : Style,
                                         fFormParent);
    }
    return fForm.get();
}

void TGridTable::Show() {
    if (VisibleColumnCount() < 1)
        return;
    if (ITableForm* form = MakeForm(TFormStyle::MdiChild))
        form->Show();
}

void TGridTable::ShowModal() {
    if (VisibleColumnCount() < 1)
        return;
    // The window may release itself from the table before the call returns.
    if (ITableForm* form = MakeForm(TFormStyle::Normal))
        form->ShowModal();
}

void TGridTable::Hide() {
    // ReleaseForm has already emptied fForm when reset destroys the window, so a call back into
    // the table from there finds no window.
    if (fForm)
        ReleaseForm().reset();
    // Runs even when this table has no window of its own, since windows of nested tables may still
    // be open.
    for (auto& column : fColumns)
        column->HideChildren();
}

void TGridTable::Update() {
    if (!fForm)
        return;
    // The window is destroyed and made anew, not repainted. If no column is visible any more, Show
    // returns early and the table stays without a window.
    Hide();
    Show();
}

void TGridTable::Updater() {
    // Unlike Hide, this goes through the window's own closing, so a refused entry can keep it
    // open. fForm may be empty once Close returns.
    if (fForm)
        fForm->Close();
}

bool TGridTable::IsModal() const {
    return fForm && fForm->IsModal();
}

int TGridTable::FormHeight() const {
    return fForm ? fForm->Height() : 0;
}

int TGridTable::FormWidth() const {
    return fForm ? fForm->Width() : 0;
}

void TGridTable::AttachEditor(TWinControl* ControlParent, TChangeEvent MajorChange,
                              TCellChangeEvent CellChange) {
    // Parent and handlers are stored even without a window. While CreateTableForm is still running
    // fForm is empty, so a call from there stops after this step.
    fColControlParent = ControlParent;
    fOnMajorChange = std::move(MajorChange);
    fOnCellChange = std::move(CellChange);
    if (!fForm)
        return;
    // The columns get their controls only for the rows in view, which the window alone knows.
    int topRow = fForm->TopRow();
    int rows = fForm->RowsVisible();
    for (auto& column : fColumns)
        if (column->HasControl())
            column->AllocateControls(ControlParent, topRow, rows);
}

void TGridTable::DetachEditor() {
    // The controls go first, while the parent they were placed on is still set.
    for (auto& column : fColumns)
        if (column->HasControl())
            column->ReleaseControls();
    fColControlParent = nullptr;
}

std::unique_ptr<ITableForm> TGridTable::ReleaseForm() {
    // Controls and handlers are dropped before ownership moves to the caller. The window lives on
    // until the caller lets go of the result, but the table no longer notifies it.
    DetachEditor();
    fOnCellChange = nullptr;
    fOnMajorChange = nullptr;
    return std::move(fForm);
}

void TGridTable::ColumnEnterControl(TColumn& column, int row) {
    // Table positions become grid positions: with a visible index of 2, row 0 and two heading
    // rows, the cell is column 3, row 2.
    if (fForm)
        fForm->ColEnterControl(column, VisibleIndexOf(&column) + 1, row + HeadingRows());
}

// ---- Relays ------------------------------------------------------------------

void TGridTable::RelayButtonClick(const TColumn& column, int ARow, TCellObject* AData) {
    // As in the other relays, the handler gets the column's index among all columns, hidden ones
    // included, and without a handler nothing happens.
    if (fOnButtonClick)
        fOnButtonClick(*this, IndexOf(&column), ARow, AData);
}

void TGridTable::RelayGetButtonCaption(const TColumn& column, int iRow, TCellObject* AData,
                                       std::string& ACaption) {
    // The handler writes into the caller's string; without one the caption passed in stays as it
    // was.
    if (fOnGetButtonCaption)
        fOnGetButtonCaption(*this, IndexOf(&column), iRow, AData, ACaption);
}

void TGridTable::RelayGetChanged(const TColumn& column, int iRow, TCellObject* AData,
                                 bool& AChanged) {
    if (fOnGetChanged)
        fOnGetChanged(*this, IndexOf(&column), iRow, AData, AChanged);
}

void TGridTable::RelayHide(const TColumn& column, int iRow, TCellObject* AData) {
    if (fOnHide)
        fOnHide(*this, IndexOf(&column), iRow, AData);
}

void TGridTable::RelayInitRow(const TColumn& column, int ARow, int AEnumType,
                              std::unique_ptr<TCellObject>& AData) {
    // AData is the caller's own pointer, so the handler can put a new object into it or replace
    // the one there.
    if (fOnInitRow)
        fOnInitRow(*this, IndexOf(&column), ARow, AEnumType, AData);
}

void TGridTable::RelayResetChanged(const TColumn& column, int iRow, TCellObject* AData) {
    if (fOnResetChanged)
        fOnResetChanged(*this, IndexOf(&column), iRow, AData);
}

void TGridTable::RelaySetRow(const TColumn& column, TCellObject* AData, int ARow) {
    if (fOnSetRow)
        fOnSetRow(*this, IndexOf(&column), AData, ARow);
}

void TGridTable::RelaySetUnits(const TColumn& column, int iRow, TCellObject* AData, int AValue) {
    if (fOnSetUnits)
        fOnSetUnits(*this, IndexOf(&column), iRow, AData, AValue);
}
