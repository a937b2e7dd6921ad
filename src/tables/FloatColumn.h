#pragma once

#include "tables/ValueColumn.h"

#include <memory>
#include <optional>
#include <string>

// The real column: a default for new rows, a units string that labels the
// heading and rescales the values on a units switch, and the depth pairs of
// layer tables. A real column with TopDepth is the top of a pair whose bottom
// is the real column right after it; the pair keeps the bottom of row r - 1
// equal to the top of row r through writes, inserted and deleted rows.
class TFloatColumn : public TValueColumn<double> {
public:
    static const TColumnClass Class;
    explicit TFloatColumn(TGridTable& AOwner) : fGridTable(AOwner) {}
    const TColumnClass& ClassType() const override { return Class; }

    double Default() const { return fDefault; }
    void SetDefault(double value) { fDefault = value; }
    bool TopDepth() const { return fTopDepth; }
    void SetTopDepth(bool value) { fTopDepth = value; }
    const std::string& UnitsString() const { return fUnitsString; }
    // Typed entries (the table's window open) must lie above minimum, or at
    // it when inclusive; a value that can only be wrong is refused where it
    // is typed. A file's values are taken as they stand.
    void SetEntryMinimum(double minimum, bool inclusive);
    void SetUnitsString(const std::string& value) { fUnitsString = value; }

    double GetFloatValue(int iValue) const override { return ValueAt(iValue); }
    // Also sets the linked cell of a depth pair (without passing it on), each
    // changed cell with its event, the linked one first.
    void SetFloatValue(int iValue, double Value) override;
    // 8 significant digits with the user's decimal separator.
    std::string GetStringValue(int iValue) const override;
    // The text is evaluated. While the table's window is open, an entry
    // below the entry minimum, or one that puts the bottom of a depth pair's
    // row above its top, is refused (EAssignError) and nothing changes.
    void SetStringValue(int iValue, const std::string& Value) override;
    // The last heading line carries the units label: "Depth (ft)  ".
    std::string GetDisplayHeadings(int iLine) const override;

    // Rescales every value from the table's Units to Value, each with its event.
    void ChangeUnits(int Value) override;
    int GetMinWidth(const ICanvas& Canvas) const override;
    std::unique_ptr<TColumn> Clone(TGridTable& NewOwner) const override;

protected:
    TColumnKindPart KindPart() const override;
    void SetKindPart(const TColumnKindPart& Part) override;
    // The units vocabulary of the family; the chart tables know fewer tokens.
    virtual double UnitsFactorOf(int fromUnits, int toUnits) const;
    virtual std::string UnitsLabelOf(int units) const;

    double NewValue() const override { return fDefault; }
    // New rows of a depth pair continue the layers around them.
    void InsertValues(TGridTable& AOwner, int atRow, int count) override;
    // Deleting a layer lets the layer below start where the one above ends.
    void DeleteValue(int iRow) override;

private:
    // The column's position in the table, -1 when it is not (yet) in it.
    int IndexIn(const TGridTable& table) const;
    // The real column offset places away in the table, nullptr when there is none.
    TFloatColumn* Neighbour(const TGridTable& table, int offset) const;
    // The real columns just before and after this one, kept while the
    // table's columns stay as they are.
    struct TNeighbours {
        const TGridTable* Table = nullptr;
        unsigned Version = 0;
        TFloatColumn* Before = nullptr;
        TFloatColumn* After = nullptr;
    };
    const TNeighbours& Neighbours(const TGridTable& table) const;
    // The bottom column of this column's depth pair, nullptr when it is none.
    TFloatColumn* BottomColumn(const TGridTable& table) const;
    // The top column of the pair this column is the bottom of, nullptr when none.
    TFloatColumn* TopColumn(const TGridTable& table) const;
    // Stores a value of a pair's other column directly and reports it.
    void StoreLinked(int iRow, double Value);
    // The checks of a typed entry x; each raises EAssignError with the
    // message the user sees.
    void CheckEntryMinimum(double x) const;
    void CheckDepthOrder(int iRow, double x) const;

    TGridTable& fGridTable;
    // Where the column stood when last looked for.
    mutable int fIndexHint = -1;
    mutable TNeighbours fNeighbours;
    double fDefault = 0.0;
    bool fTopDepth = false;
    std::string fUnitsString;
    std::optional<double> fEntryMinimum;
    bool fEntryInclusive = false;
};
