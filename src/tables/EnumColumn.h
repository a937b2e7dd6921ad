#pragma once

#include "tables/ValueColumn.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using TColumnNotifyEvent = std::function<void(TColumn& Sender)>;

// The choice column: each cell holds a 1-based choice number into the list of
// choice names (1 = the first name). Numbers outside the list may be stored;
// the editor window shows them as no entry. While the editor window is open
// every visible row shows a pick-only drop-down list over its cell.
class TEnumColumn : public TValueColumn<int> {
public:
    static const TColumnClass Class;
    explicit TEnumColumn(TGridTable& AOwner);
    const TColumnClass& ClassType() const override { return Class; }

    // The choice names; every change fires OnNamesChange. Cell values are not
    // adjusted when names come or go.
    const std::vector<std::string>& Names() const { return fNames; }
    void SetNames(const std::vector<std::string>& names);
    int GetEnumCount() const override { return static_cast<int>(fNames.size()); }
    // Empty text past the last name; a negative index raises the list-index error.
    std::string GetEnumStr(int iValue) const override;
    void SetEnumStr(int iValue, const std::string& Value) override;
    void AddEnumStr(const std::string& Value) override;
    // Nothing past the last name.
    void DelEnumStr(int iValue) override;
    void ClearEnumStr() override;

    const TColumnNotifyEvent& OnNamesChange() const { return fOnNamesChange; }
    void SetOnNamesChange(TColumnNotifyEvent event) { fOnNamesChange = std::move(event); }

    int GetIntValue(int iValue) const override { return ValueAt(iValue); }
    // A row that already holds Value is left alone, without an event.
    void SetIntValue(int iValue, int Value) override;
    std::string GetStringValue(int iValue) const override;
    // The text is evaluated and must give a whole number in the 32-bit range,
    // else EAssignError "Value must be an integer."; it is not compared with
    // the number of names.
    void SetStringValue(int iValue, const std::string& Value) override;

    int GetMinWidth(const ICanvas& Canvas) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

    // The drop-down lists. Their handlers may raise (a refused write, a list
    // whose row is gone); the GUI reports the error.
    bool HasControl() const override { return true; }
    void AllocateControls(TWinControl* Parent, int ATopRow, int ACount) override;
    void ReleaseControls() override;
    bool ControlsAllocated() const override { return fControlsParent != nullptr; }
    TGridControl& GetControl(int iControl) const override;
    int ControlCount() const { return static_cast<int>(fControls.size()); }

    bool IsChoiceColumn() const override { return true; }
    void HookTableEvents(TGridTable& Table) override;

protected:
    TColumnKindPart KindPart() const override;
    void SetKindPart(const TColumnKindPart& Part) override;
    int NewValue() const override { return 1; }

private:
    void NamesChanged();
    // The list entry that shows row iRow: its choice - 1, or -1 for none.
    int EntryOf(int iRow) const;
    void ListChanged(TGridControl& Sender);

    std::vector<std::string> fNames;
    TColumnNotifyEvent fOnNamesChange;
    std::vector<std::unique_ptr<TGridControl>> fControls;
    TWinControl* fControlsParent = nullptr;
};
