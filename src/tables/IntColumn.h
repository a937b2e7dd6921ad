#pragma once

#include "tables/ValueColumn.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>

// The integer column: a default for new rows and the range the editor window
// accepts.
class TIntColumn : public TValueColumn<int> {
public:
    static const TColumnClass Class;
    explicit TIntColumn(TGridTable& AOwner) : fGridTable(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

    int Default() const { return fDefault; }
    void SetDefault(int value) { fDefault = value; }
    int Minimum() const { return fMinimum; }
    void SetMinimum(int value) { fMinimum = value; }
    int Maximum() const { return fMaximum; }
    void SetMaximum(int value) { fMaximum = value; }
    // An index into another table accepts, while the window is open, no more
    // than the rows that table holds now: largest gives that count (kept
    // within Minimum..Maximum). Copies of the column ask the same.
    void SetEntryMaximum(std::function<int()> largest) { fEntryMaximum = std::move(largest); }

    int GetIntValue(int iValue) const override { return ValueAt(iValue); }
    void SetIntValue(int iValue, int Value) override;
    std::string GetStringValue(int iValue) const override;
    // The text is evaluated. While the table's editor window is open the
    // result must be whole (within 1e-10) and within Minimum..Maximum, else
    // EAssignError "Entry must be an integer." or "Entry must be between %d
    // and %d." (the entry maximum in place of Maximum where it is set);
    // without a window it is only rounded. Rounding takes halves to
    // the even neighbour; a result outside the 32-bit range raises ERangeError.
    void SetStringValue(int iValue, const std::string& Value) override;

    int GetMinWidth(const ICanvas& Canvas) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

protected:
    TColumnKindPart KindPart() const override;
    void SetKindPart(const TColumnKindPart& Part) override;
    int NewValue() const override { return fDefault; }

private:
    TGridTable& fGridTable;
    int fDefault = 0;
    int fMinimum = INT_MIN;
    int fMaximum = INT_MAX;
    std::function<int()> fEntryMaximum;
};
