#pragma once

#include "platform/Exception.h"
#include "tables/Column.h"
#include "tables/ColumnTypeRegistry.h"
#include "tables/Picture.h"
#include "tables/TableEditor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGridTable;

using TChangeEvent = std::function<void()>;
using TCellChangeEvent = std::function<void(int iCol, int iRow)>;
using TNotifyEvent = std::function<void(TGridTable& Sender)>;

// The nested-object events of the nested-table columns as the table relays
// them: Sender is the table, ACol the column's position among all columns.
using TTableButtonClickEvent =
    std::function<void(TGridTable& Sender, int ACol, int ARow, TCellObject* AData)>;
using TTableGetButtonCaptionEvent = std::function<void(TGridTable& Sender, int ACol, int ARow,
                                                       TCellObject* AData, std::string& ACaption)>;
using TTableGetChangedEvent =
    std::function<void(TGridTable& Sender, int ACol, int ARow, TCellObject* AData, bool& AChanged)>;
using TTableHideEvent =
    std::function<void(TGridTable& Sender, int ACol, int ARow, TCellObject* AData)>;
using TTableInitRowEvent = std::function<void(TGridTable& Sender, int ACol, int ARow, int AEnumType,
                                              std::unique_ptr<TCellObject>& AData)>;
using TTableResetChangedEvent =
    std::function<void(TGridTable& Sender, int ACol, int ARow, TCellObject* AData)>;
using TTableSetRowEvent =
    std::function<void(TGridTable& Sender, int ACol, TCellObject* AData, int ARow)>;
using TTableSetUnitsEvent =
    std::function<void(TGridTable& Sender, int ACol, int ARow, TCellObject* AData, int AValue)>;

// Every live table of one family in creation order, and the counter from
// which new tables draw their identifiers. Positions move when an earlier
// table is destroyed; identifiers do not.
class TTableRegistry {
public:
    int Count() const { return static_cast<int>(fTables.size()); }
    // The table at that position, nullptr outside 0..Count-1.
    TGridTable* RegisteredTable(int index) const;
    // The table's position, -1 when it is not registered (or none).
    int IndexOfTable(const TGridTable* table) const;
    // The position of the first table in registry order with that identifier;
    // -1 for a negative identifier or when no table holds it.
    int IndexOfIdentifier(int identifier) const;

private:
    friend class TGridTable;
    int DrawIdentifier();
    void Add(TGridTable* table);
    void Remove(TGridTable* table);

    std::vector<TGridTable*> fTables;
    int fCounter = 0;
};

// The registry of the plain tables; its counter starts at 0.
TTableRegistry& TableRegistry();
TGridTable* RegisteredTable(int index);
int IndexOfTable(const TGridTable* table);
int IndexOfIdentifier(int identifier);

// One table of the model: an ordered list of typed columns that hold the
// same rows, with row limits, a row-group size, a units system, the texts and
// picture of its editor window and an identifier by which other tables refer
// to it. The table owns its columns, and each column its values, handles and
// nested tables. Positions outside the columns or rows raise the list-index
// error and change nothing.
class TGridTable : public TCellObject {
public:
    // A nested table passes its owning table, which gives it its units system.
    explicit TGridTable(TGridTable* AOwner = nullptr);
    // A new table of Source's family with the definition of Source, MinRows rows
    // of default values and ID AID; no cell value, RowGroup, events or
    // identifier is copied. A failure frees the half-built copy.
    static std::unique_ptr<TGridTable> CreateCopy(TGridTable* AOwner, const TGridTable& Source,
                                                  int AID);
    ~TGridTable() override;
    TGridTable(const TGridTable&) = delete;
    TGridTable& operator=(const TGridTable&) = delete;

    // The owning table, nullptr for a top-level table (or once the owner is gone).
    TGridTable* Owner() const { return fOwner; }

    // Properties of the form resource.
    const std::string& Caption() const { return fCaption; }
    void SetCaption(const std::string& value) { fCaption = value; }
    const std::string& Comments() const { return fComments; }
    void SetComments(const std::string& value) { fComments = value; }
    const std::string& TopLeft() const { return fTopLeft; }
    void SetTopLeft(const std::string& value) { fTopLeft = value; }
    bool HardwiredButton() const { return fHardwiredButton; }
    void SetHardwiredButton(bool value) { fHardwiredButton = value; }
    int Identifier() const { return fIdentifier; }
    // Negative values are ignored; any table holding value takes this table's
    // previous identifier, so no two tables end up with the written value.
    void SetIdentifier(int value);
    int MaxRows() const { return fMaxRows; }
    void SetMaxRows(int value) { fMaxRows = value; }
    int MinRows() const { return fMinRows; }
    // Below 1: 1 while loading, otherwise "Value must be greater than 0".
    void SetMinRows(int value);
    int RowGroup() const { return fRowGroup; }
    void SetRowGroup(int value);
    const TPicture& HelpPicture() const { return fHelpPicture; }
    void SetHelpPicture(const TPicture& value);
    TWinControl* FormParent() const { return fFormParent; }
    void SetFormParent(TWinControl* value) { fFormParent = value; }

    // True while the table is read from a form resource.
    bool Loading() const { return fLoading; }
    void SetLoading(bool value) { fLoading = value; }

    // Row number within the owning table (1-based), 0 for a top-level table.
    int ID() const { return fID; }
    void SetID(int value);
    // The IDs of the owning tables and this one, each after a blank.
    std::string GetIDText() const;

    // The own flag or any column's report; cell writes never set it.
    bool Changed() const;
    void SetChanged(bool value);
    void ResetChanged();

    int Units() const { return fUnits; }
    // Converts every column's values to units system value (1 English, 2 SI, 3 generic).
    void SetUnits(int value);

    // Columns.
    int ColCount() const { return static_cast<int>(fColumns.size()); }
    TColumn& Columns(int Index) const;
    void AddColumn(const TColumnClass& ColumnClass);
    void InsertColumn(int iColumn, const TColumnClass& ColumnClass);
    void DeleteColumn(int iColumn);
    // A new column of NewClass with the old one's headings, Visible and
    // SameGroup, and default values.
    void ReplaceColumn(int iColumn, const TColumnClass& NewClass);
    int IndexOf(const TColumn* Column) const;
    // Changes whenever a column is added, inserted, deleted or replaced, so
    // that a column may keep what it found out about its neighbours.
    unsigned ColumnsVersion() const { return fColumnsVersion; }
    int VisibleColumnCount() const;
    // Outside 0..VisibleColumnCount-1: EListError "Index out of bounds".
    TColumn& VisibleColumn(int n) const;
    int VisibleIndexOf(const TColumn* Column) const;
    // The most display heading lines among the visible columns.
    int HeadingRows() const;

    // Rows. No operation checks MinRows or MaxRows.
    int RowCount() const { return fRowCount; }
    void SetRowCount(int value);
    void AddRowGroup();
    // Inserts a row group before the group that holds iRow (0..RowCount).
    void InsertRowGroup(int iRow);
    // Deletes the row group that holds index.
    void DeleteRowGroup(int index);
    bool CellExists(int iCol, int iRow) const;

    // Cells.
    TData GetData(int ACol, int ARow) { return Columns(ACol).GetCellData(ARow); }
    TData Data(int ACol, int ARow) { return GetData(ACol, ARow); }
    double GetFloatValue(int iCol, int iRow) const;
    void SetFloatValue(int iCol, int iRow, double Value);
    int GetIntValue(int iCol, int iRow) const;
    void SetIntValue(int iCol, int iRow, int Value);
    std::string GetStringValue(int iCol, int iRow) const;
    void SetStringValue(int iCol, int iRow, const std::string& Value);
    TGridTable* GetDataValue(int iCol, int iRow) const;

    // The editor window. Without an installed factory no window opens.
    void Show();
    void ShowModal();
    // Discards the window (controls and hooks released first) and hides the
    // windows of the nested tables.
    void Hide();
    // Rebuilds an open window: Hide, then Show.
    void Update();
    // Closes an open window as the user would.
    void Updater();
    bool FormVisible() const { return fForm != nullptr; }
    bool IsModal() const;
    int FormHeight() const;
    int FormWidth() const;
    ITableForm* Form() const { return fForm.get(); }
    TWinControl* ColControlParent() const { return fColControlParent; }
    // Called by the window when it is shown and when it closes.
    void AttachEditor(TWinControl* ControlParent, TChangeEvent MajorChange,
                      TCellChangeEvent CellChange);
    void DetachEditor();
    // The window's own closing: releases the controls and hooks, forgets the
    // window and gives it to the caller to dispose of.
    std::unique_ptr<ITableForm> ReleaseForm();

    // Events.
    const TChangeEvent& OnMajorChange() const { return fOnMajorChange; }
    void SetOnMajorChange(TChangeEvent event) { fOnMajorChange = std::move(event); }
    const TCellChangeEvent& OnCellChange() const { return fOnCellChange; }
    void SetOnCellChange(TCellChangeEvent event) { fOnCellChange = std::move(event); }
    const TNotifyEvent& OnResize() const { return fOnResize; }
    void SetOnResize(TNotifyEvent event) { fOnResize = std::move(event); }
    void SetOnButtonClick(TTableButtonClickEvent event) { fOnButtonClick = std::move(event); }
    void SetOnGetButtonCaption(TTableGetButtonCaptionEvent event) {
        fOnGetButtonCaption = std::move(event);
    }
    void SetOnGetChanged(TTableGetChangedEvent event) { fOnGetChanged = std::move(event); }
    void SetOnHide(TTableHideEvent event) { fOnHide = std::move(event); }
    void SetOnInitRow(TTableInitRowEvent event) { fOnInitRow = std::move(event); }
    void SetOnResetChanged(TTableResetChangedEvent event) { fOnResetChanged = std::move(event); }
    void SetOnSetRow(TTableSetRowEvent event) { fOnSetRow = std::move(event); }
    void SetOnSetUnits(TTableSetUnitsEvent event) { fOnSetUnits = std::move(event); }

    // The column kinds of the table's family, by the type numbers of "Col".
    virtual const TColumnTypeRegistry& ColumnKinds() const;
    // The "Col" definition. The reader appends the columns one by one, so the
    // columns read before an error stay and no half-built column is left; it
    // raises the texts of ReadColumnDefinition (ColumnRecord.h).
    void ReadCol(TReader& Reader);
    void WriteCol(TWriter& Writer) const;
    // Reads the value of one property of the table's form object ("Col"
    // included); False for a name the table does not publish.
    virtual bool ReadProperty(const std::string& Name, TReader& Reader);

    // For the definition reader and the column kinds.
    // Hooks the column's events, fills it up to RowCount and gives it its
    // controls while the window is open.
    void AttachColumn(TColumn& column);
    // Attaches the column and appends it (the definition reader's step).
    void AppendColumn(std::unique_ptr<TColumn> column);
    // Keeps one template entry per choice of column 0 in every nested-table column.
    void UpdateTemplateCount();
    void DoMajorChange();
    void ColumnCellChange(TColumn& column, int row);
    void ColumnEnterControl(TColumn& column, int row);
    void ColumnNamesChange(TColumn& column);
    // Relays of the nested-table columns' events to the table's events.
    void RelayButtonClick(const TColumn& column, int ARow, TCellObject* AData);
    void RelayGetButtonCaption(const TColumn& column, int iRow, TCellObject* AData,
                               std::string& ACaption);
    void RelayGetChanged(const TColumn& column, int iRow, TCellObject* AData, bool& AChanged);
    void RelayHide(const TColumn& column, int iRow, TCellObject* AData);
    void RelayInitRow(const TColumn& column, int ARow, int AEnumType,
                      std::unique_ptr<TCellObject>& AData);
    void RelayResetChanged(const TColumn& column, int iRow, TCellObject* AData);
    void RelaySetRow(const TColumn& column, TCellObject* AData, int ARow);
    void RelaySetUnits(const TColumn& column, int iRow, TCellObject* AData, int AValue);

protected:
    // For a family of tables with a registry of its own.
    TGridTable(TGridTable* AOwner, TTableRegistry& Registry);

    // A copy of this table in its own family (CreateCopy).
    virtual std::unique_ptr<TGridTable> CopyOf(TGridTable* AOwner, int AID) const;
    // The steps of a copy that every family shares: texts, picture, limits,
    // cloned columns, ID and MinRows rows; DoMajorChange is the caller's.
    void CopyDefinitionFrom(const TGridTable& Source, int AID);

    // The settings a chart table keeps after its columns in "Col"; a plain
    // table keeps none.
    virtual std::optional<TChartTrailer> ColTrailer() const { return std::nullopt; }
    virtual void SetColTrailer(const TChartTrailer&) {}

private:
    // Inserts count rows into every column at the position positionOf gives;
    // when a column refuses, the others lose their new rows again.
    void InsertInColumns(const std::function<int(const TColumn&)>& positionOf, int count);
    void CheckColumnIndex(int iColumn) const;
    // Appends whole row groups to the column until it holds at least count rows.
    void GrowColumn(TColumn& column, int count);
    // The editor window, made in the given style (embedded when the table has
    // a form parent) when there is none; null when none can be made.
    ITableForm* MakeForm(TFormStyle Style);

    TTableRegistry& fRegistry;
    TGridTable* fOwner;
    std::vector<TGridTable*> fOwned;

    int fID = 0;
    std::string fCaption;
    bool fChanged = false;
    std::string fComments;
    bool fHardwiredButton = false;
    int fIdentifier = 0;
    int fMinRows = 1;
    int fMaxRows = 0;
    int fRowCount = 0;
    int fRowGroup = 1;
    std::string fTopLeft;
    int fUnits = 1;
    bool fLoading = false;
    TWinControl* fFormParent = nullptr;
    TWinControl* fColControlParent = nullptr;
    TPicture fHelpPicture;
    std::vector<std::unique_ptr<TColumn>> fColumns;
    unsigned fColumnsVersion = 1;
    std::unique_ptr<ITableForm> fForm;

    TChangeEvent fOnMajorChange;
    TCellChangeEvent fOnCellChange;
    TNotifyEvent fOnResize;
    TTableButtonClickEvent fOnButtonClick;
    TTableGetButtonCaptionEvent fOnGetButtonCaption;
    TTableGetChangedEvent fOnGetChanged;
    TTableHideEvent fOnHide;
    TTableInitRowEvent fOnInitRow;
    TTableResetChangedEvent fOnResetChanged;
    TTableSetRowEvent fOnSetRow;
    TTableSetUnitsEvent fOnSetUnits;
};
