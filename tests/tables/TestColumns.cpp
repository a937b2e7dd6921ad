#include "TestColumns.h"

#include "platform/Numbers.h"

const TColumnClass TTestIntColumn::Class{"TTestIntColumn", &CreateColumn<TTestIntColumn>};
const TColumnClass TTestFloatColumn::Class{"TTestFloatColumn", &CreateColumn<TTestFloatColumn>};
const TColumnClass TTestTextColumn::Class{"TTestTextColumn", &CreateColumn<TTestTextColumn>};
const TColumnClass TTestChoiceColumn::Class{"TTestChoiceColumn", &CreateColumn<TTestChoiceColumn>};
const TColumnClass TTestNestedColumn::Class{"TTestNestedColumn", &CreateColumn<TTestNestedColumn>};
const TColumnClass TRefusingColumn::Class{"TRefusingColumn", &CreateColumn<TRefusingColumn>};

// ---- TTestIntColumn ----------------------------------------------------------

int TTestIntColumn::GetIntValue(int iValue) const {
    CheckRow(iValue);
    return fValues[iValue];
}

void TTestIntColumn::SetIntValue(int iValue, int Value) {
    CheckRow(iValue);
    fValues[iValue] = Value;
    DoCellChange(iValue);
}

std::string TTestIntColumn::GetStringValue(int iValue) const {
    return std::to_string(GetIntValue(iValue));
}

void TTestIntColumn::SetStringValue(int iValue, const std::string& Value) {
    SetIntValue(iValue, TextToInt(Value));
}

std::unique_ptr<TColumn> TTestIntColumn::Clone(TGridTable& NewOwner) const {
    auto copy = TColumn::Clone(NewOwner);
    static_cast<TTestIntColumn&>(*copy).Default = Default;
    return copy;
}

void TTestIntColumn::InsertValues(TGridTable&, int atRow, int count) {
    fValues.insert(fValues.begin() + atRow, count, Default);
}

void TTestIntColumn::DeleteValue(int iRow) {
    fValues.erase(fValues.begin() + iRow);
}

// ---- TTestFloatColumn --------------------------------------------------------

double TTestFloatColumn::GetFloatValue(int iValue) const {
    CheckRow(iValue);
    return fValues[iValue];
}

void TTestFloatColumn::SetFloatValue(int iValue, double Value) {
    CheckRow(iValue);
    fValues[iValue] = Value;
    DoCellChange(iValue);
}

void TTestFloatColumn::ChangeUnits(int Value) {
    UnitsSeen.push_back(fTable.Units());
    double factor = Value == 2 ? 2.0 : 0.5;
    for (int i = 0; i < Count(); ++i)
        SetFloatValue(i, fValues[i] * factor);
}

void TTestFloatColumn::InsertValues(TGridTable&, int atRow, int count) {
    fValues.insert(fValues.begin() + atRow, count, 0.0);
}

void TTestFloatColumn::DeleteValue(int iRow) {
    fValues.erase(fValues.begin() + iRow);
}

// ---- TTestTextColumn ---------------------------------------------------------

std::string TTestTextColumn::GetStringValue(int iValue) const {
    CheckRow(iValue);
    return fValues[iValue];
}

void TTestTextColumn::SetStringValue(int iValue, const std::string& Value) {
    CheckRow(iValue);
    fValues[iValue] = Value;
    DoCellChange(iValue);
}

void TTestTextColumn::InsertValues(TGridTable&, int atRow, int count) {
    fValues.insert(fValues.begin() + atRow, count, std::string());
}

void TTestTextColumn::DeleteValue(int iRow) {
    fValues.erase(fValues.begin() + iRow);
}

// ---- TTestChoiceColumn -------------------------------------------------------

std::string TTestChoiceColumn::GetEnumStr(int iValue) const {
    return iValue >= 0 && iValue < GetEnumCount() ? fNames[iValue] : std::string();
}

void TTestChoiceColumn::AddEnumStr(const std::string& Value) {
    fNames.push_back(Value);
    if (fTable)
        fTable->ColumnNamesChange(*this);
}

void TTestChoiceColumn::AllocateControls(TWinControl* Parent, int ATopRow, int ACount) {
    fParent = Parent;
    AllocatedTop = ATopRow;
    AllocatedCount = ACount;
}

// ---- TTestNestedColumn -------------------------------------------------------

void TTestNestedColumn::SetTemplateCount(int n) {
    while (Templates.Count() < n)
        Templates.Add(-1);
    while (Templates.Count() > n)
        Templates.Delete(Templates.Count() - 1);
}

void TTestNestedColumn::UpdateDataValue(TGridTable& AOwner, int iRow) {
    ++UpdateCalls;
    int choice = 1;
    if (AOwner.ColCount() > 0 && AOwner.Columns(0).IsChoiceColumn())
        choice = AOwner.GetIntValue(0, iRow);
    TGridTable* source = Templates.Elements(choice - 1);
    fValues[iRow] = source ? TGridTable::CreateCopy(&AOwner, *source, iRow + 1) : nullptr;
}

TGridTable* TTestNestedColumn::GetDataValue(int iValue) const {
    CheckRow(iValue);
    return fValues[iValue].get();
}

TCellObject* TTestNestedColumn::GetObjValue(int iValue) const {
    return GetDataValue(iValue);
}

bool TTestNestedColumn::Changed() const {
    for (const auto& table : fValues)
        if (table && table->Changed())
            return true;
    return false;
}

void TTestNestedColumn::HideChildren() {
    for (auto& table : fValues)
        if (table)
            table->Hide();
}

void TTestNestedColumn::ResetChildrenChanged() {
    for (auto& table : fValues)
        if (table)
            table->ResetChanged();
}

void TTestNestedColumn::ChangeUnits(int Value) {
    for (auto& table : fValues)
        if (table)
            table->SetUnits(Value);
}

void TTestNestedColumn::InsertValues(TGridTable& AOwner, int atRow, int count) {
    for (int i = 0; i < count; ++i)
        fValues.insert(fValues.begin() + atRow, nullptr);
    try {
        for (int i = atRow; i < atRow + count; ++i)
            UpdateDataValue(AOwner, i);
    } catch (...) {
        fValues.erase(fValues.begin() + atRow, fValues.begin() + atRow + count);
        throw;
    }
    for (int i = atRow + count; i < static_cast<int>(fValues.size()); ++i)
        if (fValues[i])
            fValues[i]->SetID(i + 1);
}

void TTestNestedColumn::DeleteValue(int iRow) {
    fValues.erase(fValues.begin() + iRow);
    for (int i = iRow; i < static_cast<int>(fValues.size()); ++i)
        if (fValues[i])
            fValues[i]->SetID(i + 1);
}

// ---- TRefusingColumn ---------------------------------------------------------

void TRefusingColumn::InsertValues(TGridTable&, int, int) {
    throw Exception("no rows here");
}

// ---- Helpers -----------------------------------------------------------------

std::vector<int> IntColumnValues(TGridTable& table, int iCol) {
    std::vector<int> values;
    for (int row = 0; row < table.Columns(iCol).Count(); ++row)
        values.push_back(table.GetIntValue(iCol, row));
    return values;
}

void FillIntTable(TGridTable& table, int columns, int rows) {
    for (int c = 0; c < columns; ++c)
        table.AddColumn(TTestIntColumn::Class);
    table.SetRowCount(rows);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            table.SetIntValue(c, r, r * 10 + c);
}
