#pragma once

#include "platform/Exception.h"
#include "tables/ColumnRecord.h"
#include "tables/TableEditor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TColumn;
class TData;
class TGridTable;

// An object a nested-table cell can own: a nested table, or an object the
// application makes for the cell.
class TCellObject {
public:
    virtual ~TCellObject() = default;
};

using TColCellChangeEvent = std::function<void(TColumn& Sender, int iRow)>;
using TGetRowGroupEvent = std::function<void(const TColumn& Sender, int& iCount)>;

// A column kind as a value: what the column-type registry maps to a type
// number, and the kind's virtual constructors.
struct TColumnClass {
    const char* ClassName;
    std::unique_ptr<TColumn> (*Create)(TGridTable& AOwner);
    // A column for AOwner built from its record of a "Col" definition (the
    // reader stands after the type number). Not yet part of AOwner.
    std::unique_ptr<TColumn> (*CreateFromStream)(TGridTable& AOwner, TReader& Reader);
};

// The constructors of TColumnClass for a kind T with a constructor T(TGridTable&).
template <class T> std::unique_ptr<TColumn> CreateColumn(TGridTable& AOwner) {
    return std::make_unique<T>(AOwner);
}
template <class T>
std::unique_ptr<TColumn> CreateColumnFromStream(TGridTable& AOwner, TReader& Reader);

// The TColumnClass of a kind T.
template <class T> constexpr TColumnClass ColumnKind(const char* ClassName) {
    return {ClassName, &CreateColumn<T>, &CreateColumnFromStream<T>};
}

// Shared between a column and the cell handles of one of its rows: the row
// follows inserts and deletes of other rows; Column becomes nullptr when the
// row or the column is gone.
struct TCellAnchor {
    TColumn* Column;
    int Row;
    int Uses;
};

// The cell handle of one row of one column. A handle follows its row while
// other rows are inserted or deleted. It never dangles: once its row (or its
// column) is gone it refuses every access with EListError. Handles are cheap
// to copy; copies stand for the same cell and compare equal.
class TData {
public:
    TData() = default;
    TData(const TData& other);
    TData(TData&& other) noexcept;
    TData& operator=(TData other) noexcept;
    ~TData();

    // The column of the handle; nullptr once its row is gone.
    TColumn* BaseCol() const { return fAnchor ? fAnchor->Column : nullptr; }

    int Int() const;
    void SetInt(int Value) const;
    double Float() const;
    void SetFloat(double Value) const;
    TGridTable* Data() const;
    std::string Value() const;
    void SetValue(const std::string& Value) const;

    friend bool operator==(const TData& a, const TData& b) { return a.fAnchor == b.fAnchor; }

private:
    friend class TColumn;
    explicit TData(TCellAnchor* anchor);
    // The column and row the handle stands for; raises EListError when gone.
    TColumn& Column() const;

    TCellAnchor* fAnchor = nullptr;
};

// The base of every column kind. It holds the row count, the cell handles,
// the heading lines, Visible, SameGroup and three events; the kinds keep the
// values, one per row, and replace the virtual operations they provide. The
// base keeps no reference to its table.
class TColumn {
public:
    virtual ~TColumn();
    TColumn(const TColumn&) = delete;
    TColumn& operator=(const TColumn&) = delete;

    virtual const TColumnClass& ClassType() const = 0;

    // Rows. The table passes its RowGroup as count. atRow lies in 0..Count,
    // iRow in 0..Count-1; other positions raise the list-index error.
    int Count() const { return fCount; }
    void InsertRows(TGridTable& AOwner, int atRow, int count);
    void DeleteRow(int iRow);

    // The handle of row iRow (0..Count-1, else the list-index error).
    TData GetCellData(int iRow);
    // The handle's row, -1 when it is not a handle of this column.
    int IndexOfData(const TData& handle) const;

    // Heading lines, one per heading row of the editor grid.
    std::vector<std::string>& Heading() { return fHeading; }
    const std::vector<std::string>& Heading() const { return fHeading; }
    int DisplayHeadingCount() const { return static_cast<int>(fHeading.size()); }
    virtual std::string GetDisplayHeadings(int iLine) const;

    // Cell values. The base refuses every kind with EInvalidCast "Data of
    // wrong type", except texts: empty on reading, ignored on writing.
    virtual TGridTable* GetDataValue(int iValue) const;
    virtual double GetFloatValue(int iValue) const;
    virtual void SetFloatValue(int iValue, double Value);
    virtual int GetIntValue(int iValue) const;
    virtual void SetIntValue(int iValue, int Value);
    virtual TCellObject* GetObjValue(int iValue) const;
    virtual std::string GetStringValue(int iValue) const;
    virtual void SetStringValue(int iValue, const std::string& Value);

    // True when a nested object of the column reports a change.
    virtual bool Changed() const { return false; }
    virtual void HideChildren() {}
    virtual void ResetChildrenChanged() {}
    // Converts the stored values to the units system Value; the table's Units
    // still holds the old system meanwhile.
    virtual void ChangeUnits(int Value);
    // Widest heading line with two blanks appended, 0 without lines.
    virtual int GetMinWidth(const ICanvas& Canvas) const;
    // A new column of the same kind for NewOwner with the heading lines and
    // Visible; no rows, SameGroup False, no events. Kinds add their settings.
    virtual std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const;

    // The column's record of a "Col" definition: the common part and the part
    // of its kind.
    TColumnRecord Definition() const;
    // Writes the record after its type number.
    virtual void WriteDefinition(TWriter& Writer) const;
    // Reads the record after its type number into the column, which keeps its
    // defaults for what the record leaves out (CreateFromStream).
    void ReadDefinition(TReader& Reader);

    // In-grid controls of the editor window (choice and nested-table kinds).
    virtual bool HasControl() const { return false; }
    virtual void AllocateControls(TWinControl* Parent, int ATopRow, int ACount);
    virtual void ReleaseControls() {}
    // Raise EAbstractError unless the kind has controls.
    virtual bool ControlsAllocated() const;
    virtual TGridControl& GetControl(int iControl) const;

    // The row-group size: 1, or what OnGetRowGroup answers.
    int RowGroup() const;

    bool SameGroup() const { return fSameGroup; }
    void SetSameGroup(bool value) { fSameGroup = value; }
    bool Visible() const { return fVisible; }
    void SetVisible(bool value) { fVisible = value; }

    const TColCellChangeEvent& OnCellChange() const { return fOnCellChange; }
    void SetOnCellChange(TColCellChangeEvent event) { fOnCellChange = std::move(event); }
    const TGetRowGroupEvent& OnGetRowGroup() const { return fOnGetRowGroup; }
    void SetOnGetRowGroup(TGetRowGroupEvent event) { fOnGetRowGroup = std::move(event); }
    void SetOnEnterControl(TColCellChangeEvent event) { fOnEnterControl = std::move(event); }

    // Kinds call it after they stored a value in a row.
    void DoCellChange(int iRow);

    // Choice names; a choice column replaces them, on other kinds the count is
    // 0, a name is empty and changes do nothing. Names are indexed from 0.
    virtual int GetEnumCount() const { return 0; }
    virtual std::string GetEnumStr(int iValue) const;
    virtual void SetEnumStr(int iValue, const std::string& Value);
    virtual void AddEnumStr(const std::string& Value);
    virtual void DelEnumStr(int iValue);
    virtual void ClearEnumStr() {}

    // What the table asks of the choice and nested-table kinds.
    virtual bool IsChoiceColumn() const { return false; }
    virtual bool IsNestedTableColumn() const { return false; }
    // A nested-table column makes its template list n entries long.
    virtual void SetTemplateCount(int n);
    // A nested-table column (re)creates the cell object of row iRow.
    virtual void UpdateDataValue(TGridTable& AOwner, int iRow);
    // Called by the table that attaches the column, after it hooked the base
    // events: a kind hooks its own events (choice names, nested objects) to the
    // table's relays.
    virtual void HookTableEvents(TGridTable& Table);

protected:
    TColumn() = default;

    // The kind inserts count values at atRow (a valid position), or raises and
    // leaves its values unchanged; the base then adds the handles.
    virtual void InsertValues(TGridTable& AOwner, int atRow, int count) = 0;
    // The kind removes the value of row iRow (a valid row).
    virtual void DeleteValue(int iRow) = 0;

    // The kind's part of the column's record, and taking one that was read.
    // Raise EAbstractError unless the kind is one of the stored kinds.
    virtual TColumnKindPart KindPart() const;
    virtual void SetKindPart(const TColumnKindPart& Part);

    // Raises the list-index error unless 0 <= iRow < Count.
    void CheckRow(int iRow) const;
    // Kinds call it when an in-grid control of row iRow got the focus.
    void DoEnterControl(int iRow);
    // EInvalidCast "Data of wrong type".
    [[noreturn]] static void RaiseWrongType();

private:
    friend class TData;
    // The last handle of the anchor's row is gone.
    void AnchorUnused();

    int fCount = 0;
    // Anchors of the rows that have (or lately had) handles, by row. Unused
    // ones are swept out once they are the majority, so that releasing many
    // handles costs no more than making them.
    std::vector<TCellAnchor*> fAnchors;
    int fUnusedAnchors = 0;
    std::vector<std::string> fHeading;
    bool fSameGroup = false;
    bool fVisible = true;
    TColCellChangeEvent fOnCellChange;
    TColCellChangeEvent fOnEnterControl;
    TGetRowGroupEvent fOnGetRowGroup;
};

template <class T>
std::unique_ptr<TColumn> CreateColumnFromStream(TGridTable& AOwner, TReader& Reader) {
    std::unique_ptr<TColumn> column = std::make_unique<T>(AOwner);
    column->ReadDefinition(Reader);
    return column;
}
