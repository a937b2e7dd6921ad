#pragma once

#include "tables/Table.h"
#include "tables/TableList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The nested-object events of a nested-table column (rows 0-based). The
// table it is attached to relays them to its own events with the column's
// position added.
using TButtonClickEvent = std::function<void(const TColumn& Sender, int ARow, TCellObject* AData)>;
using TGetButtonCaptionEvent =
    std::function<void(const TColumn& Sender, int iRow, TCellObject* AData, std::string& ACaption)>;
using TGetChangedEvent =
    std::function<void(const TColumn& Sender, int iRow, TCellObject* AData, bool& AChanged)>;
using THideEvent = std::function<void(const TColumn& Sender, int iRow, TCellObject* AData)>;
using TInitRowEvent = std::function<void(const TColumn& Sender, int ARow, int AEnumType,
                                         std::unique_ptr<TCellObject>& AData)>;
using TResetChangedEvent = std::function<void(const TColumn& Sender, int iRow, TCellObject* AData)>;
using TSetRowEvent = std::function<void(const TColumn& Sender, TCellObject* AData, int ARow)>;
using TSetUnitsEvent =
    std::function<void(const TColumn& Sender, int iRow, TCellObject* AData, int AValue)>;

// The nested-table column: each cell owns one object, as a rule a copy of the
// template of the row's choice in column 0 (entry k - 1 of Templates for
// choice k; entry 0 when column 0 is no choice column), else what OnInitRow
// makes, else nothing. A choice without a template entry, or whose entry
// refers to no table, has no template. A nested table carries its row number
// (1-based) as ID. While the editor window is open every visible row shows a
// button captioned "row: caption" that opens the nested table.
class TTableColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TTableColumn(TGridTable& AOwner);
    ~TTableColumn() override;
    const TColumnClass& ClassType() const override { return Class; }

    // One entry per choice of column 0, kept so by the table.
    TGridTableList& Templates() { return *fTemplates; }
    const TGridTableList& Templates() const { return *fTemplates; }
    // The Identifier of the table entry index refers to, -1 for none.
    int TemplateIdentifier(int index) const;
    // The template of a 1-based choice, nullptr when it has none.
    TGridTable* TemplateOf(int choice) const;

    // The cell object as a table: nullptr for an empty cell, EInvalidCast for
    // an object of another kind.
    TGridTable* GetDataValue(int iValue) const override;
    TCellObject* GetObjValue(int iValue) const override;
    bool Changed() const override;
    void HideChildren() override;
    void ResetChildrenChanged() override;
    // Nested tables switch their own units; other cells (empty ones included)
    // go to OnSetUnits.
    void ChangeUnits(int Value) override;
    int GetMinWidth(const ICanvas& Canvas) const override;
    // Template entries are copied as the registry positions they resolve to now.
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

    // The buttons. AllocateControls refuses, in this order, another parent
    // while buttons exist, no parent, ATopRow outside the rows ("ATopRow %d")
    // and a count below 1 or past the last row ("ACount %d").
    bool HasControl() const override { return true; }
    void AllocateControls(TWinControl* Parent, int ATopRow, int ACount) override;
    void ReleaseControls() override;
    bool ControlsAllocated() const override { return fControlsParent != nullptr; }
    TGridControl& GetControl(int iControl) const override;
    int ControlCount() const { return static_cast<int>(fControls.size()); }
    // "%d: %s" with the 1-based row and the nested table's caption, or the
    // text OnGetButtonCaption gives for another cell.
    std::string GetButtonCaption(int iRow) const;

    bool IsNestedTableColumn() const override { return true; }
    void SetTemplateCount(int n) override;
    // (Re)creates the cell object of row iRow from the row's choice; the
    // previous object is freed. When making the new object fails the cell is
    // left empty (it never keeps the object of another choice) and the error
    // passes on.
    void UpdateDataValue(TGridTable& AOwner, int iRow) override;
    void HookTableEvents(TGridTable& Table) override;

    void SetOnButtonClick(TButtonClickEvent event) { fOnButtonClick = std::move(event); }
    void SetOnGetButtonCaption(TGetButtonCaptionEvent event) {
        fOnGetButtonCaption = std::move(event);
    }
    void SetOnGetChanged(TGetChangedEvent event) { fOnGetChanged = std::move(event); }
    void SetOnHide(THideEvent event) { fOnHide = std::move(event); }
    void SetOnInitRow(TInitRowEvent event) { fOnInitRow = std::move(event); }
    void SetOnResetChanged(TResetChangedEvent event) { fOnResetChanged = std::move(event); }
    void SetOnSetRow(TSetRowEvent event) { fOnSetRow = std::move(event); }
    void SetOnSetUnits(TSetUnitsEvent event) { fOnSetUnits = std::move(event); }

protected:
    // For a family of tables with a registry of its own: Templates is a list of
    // that registry, where the templates are found.
    TTableColumn(TGridTable& AOwner, std::unique_ptr<TGridTableList> Templates);

    // Identifiers of the templates; an older-form record is resolved against
    // the table as read so far.
    TColumnKindPart KindPart() const override;
    void SetKindPart(const TColumnKindPart& Part) override;

    // Makes the nested table of row iRow from Template; Previous is the row's
    // present object (or nullptr), freed once the new one is in place.
    virtual std::unique_ptr<TGridTable> CreateNestedTable(TGridTable& AOwner,
                                                          const TGridTable& Template, int iRow,
                                                          TCellObject* Previous);
    // The button of row iRow was clicked: opens the nested table (modally when
    // the owning table's window is modal) or fires OnButtonClick.
    virtual void ButtonClick(int iRow);
    // True when AllocateControls takes a count of 0 or below as "no buttons".
    virtual bool AcceptsNoControls() const { return false; }

    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    void DeleteValue(int iRow) override;

private:
    // The object of row iRow, counted in the values (which during an insertion
    // run ahead of the rows).
    TCellObject* Cell(int iRow) const;
    // Gives rows from fromRow on their row numbers again.
    void Renumber(int fromRow);
    // The buttons that show row iRow take its caption again.
    void RefreshCaptions(int iRow);

    TGridTable& fGridTable;
    std::unique_ptr<TGridTableList> fTemplates;
    std::vector<std::unique_ptr<TCellObject>> fValues;
    std::vector<std::unique_ptr<TGridControl>> fControls;
    TWinControl* fControlsParent = nullptr;

    TButtonClickEvent fOnButtonClick;
    TGetButtonCaptionEvent fOnGetButtonCaption;
    TGetChangedEvent fOnGetChanged;
    THideEvent fOnHide;
    TInitRowEvent fOnInitRow;
    TResetChangedEvent fOnResetChanged;
    TSetRowEvent fOnSetRow;
    TSetUnitsEvent fOnSetUnits;
};
