#pragma once

#include "tables/Table.h"
#include "tables/TableList.h"

#include <memory>
#include <string>
#include <vector>

// Small column kinds that exercise the table and column base classes.

// Integer cells with a default.
class TTestIntColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TTestIntColumn(TGridTable&) {}
    const TColumnClass& ClassType() const override { return Class; }

    int Default = 0;

    int GetIntValue(int iValue) const override;
    void SetIntValue(int iValue, int Value) override;
    std::string GetStringValue(int iValue) const override;
    void SetStringValue(int iValue, const std::string& Value) override;
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    void DeleteValue(int iRow) override;

private:
    std::vector<int> fValues;
};

// Real cells; a units switch doubles (1 to 2) or halves (2 to 1) them and
// records the table's Units seen meanwhile.
class TTestFloatColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TTestFloatColumn(TGridTable& AOwner) : fTable(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

    std::vector<int> UnitsSeen;

    double GetFloatValue(int iValue) const override;
    void SetFloatValue(int iValue, double Value) override;
    void ChangeUnits(int Value) override;

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    void DeleteValue(int iRow) override;

private:
    TGridTable& fTable;
    std::vector<double> fValues;
};

// Text cells.
class TTestTextColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TTestTextColumn(TGridTable&) {}
    const TColumnClass& ClassType() const override { return Class; }

    std::string GetStringValue(int iValue) const override;
    void SetStringValue(int iValue, const std::string& Value) override;

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    void DeleteValue(int iRow) override;

private:
    std::vector<std::string> fValues;
};

// Choice cells (1 = first name) with in-grid controls that record how they
// are allocated; name changes go to the table that attached it.
class TTestChoiceColumn : public TTestIntColumn {
public:
    static const TColumnClass Class;
    explicit TTestChoiceColumn(TGridTable& AOwner) : TTestIntColumn(AOwner) { Default = 1; }
    const TColumnClass& ClassType() const override { return Class; }

    bool IsChoiceColumn() const override { return true; }
    int GetEnumCount() const override { return static_cast<int>(fNames.size()); }
    std::string GetEnumStr(int iValue) const override;
    void AddEnumStr(const std::string& Value) override;
    void HookTableEvents(TGridTable& Table) override { fTable = &Table; }

    bool HasControl() const override { return true; }
    void AllocateControls(TWinControl* Parent, int ATopRow, int ACount) override;
    void ReleaseControls() override { fParent = nullptr; }
    bool ControlsAllocated() const override { return fParent != nullptr; }
    // As when the control of row iRow gets the focus.
    void EnterControl(int iRow) { DoEnterControl(iRow); }

    TWinControl* fParent = nullptr;
    int AllocatedTop = -1;
    int AllocatedCount = -1;

private:
    std::vector<std::string> fNames;
    TGridTable* fTable = nullptr;
};

// One nested table per row, copied from the template of the row's choice in
// column 0.
class TTestNestedColumn : public TColumn {
public:
    static const TColumnClass Class;
    explicit TTestNestedColumn(TGridTable&) {}
    const TColumnClass& ClassType() const override { return Class; }

    TGridTableList Templates;
    int UpdateCalls = 0;

    bool IsNestedTableColumn() const override { return true; }
    void SetTemplateCount(int n) override;
    void UpdateDataValue(TGridTable& AOwner, int iRow) override;
    TGridTable* GetDataValue(int iValue) const override;
    TCellObject* GetObjValue(int iValue) const override;
    bool Changed() const override;
    void HideChildren() override;
    void ResetChildrenChanged() override;
    void ChangeUnits(int Value) override;

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    void DeleteValue(int iRow) override;

private:
    std::vector<std::unique_ptr<TGridTable>> fValues;
};

// A column whose row insertion always fails.
class TRefusingColumn : public TTestIntColumn {
public:
    static const TColumnClass Class;
    explicit TRefusingColumn(TGridTable& AOwner) : TTestIntColumn(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

protected:
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
};

// The integer values of one column, row by row.
std::vector<int> IntColumnValues(TGridTable& table, int iCol);
// A table with the given integer columns, each filled with rows
// row * 10 + column for rows 0..rows-1.
void FillIntTable(TGridTable& table, int columns, int rows);
