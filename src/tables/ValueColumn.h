#pragma once

#include "tables/Column.h"

#include <vector>

// The base of the kinds that keep one plain value per row (choice, integer,
// real and text columns). The values sit in one contiguous list beside the
// base's row count, so a table of a quarter million rows costs little more
// than its values.
template <class V> class TValueColumn : public TColumn {
protected:
    TValueColumn() = default;

    // The value a new row takes.
    virtual V NewValue() const = 0;

    const V& ValueAt(int iRow) const {
        CheckRow(iRow);
        return fValues[iRow];
    }

    // Runs store(row) for every row a write to iRow covers: iRow, or with
    // SameGroup every row of its row group. Each row for which store returns
    // true is followed by its cell-change event. A handler that removes rows
    // meanwhile ends the write; nothing is stored past the last row.
    template <class Store> void WriteRows(int iRow, Store store) {
        CheckRow(iRow);
        int first = iRow;
        int end = iRow + 1;
        if (SameGroup()) {
            const int group = RowGroup();
            first = iRow / group * group;
            end = first + group;
        }
        for (int row = first; row < end && row < Count(); ++row)
            if (store(row))
                DoCellChange(row);
    }

    void InsertValues(TGridTable&, int atRow, int count) override {
        fValues.insert(fValues.begin() + atRow, count, NewValue());
    }
    void DeleteValue(int iRow) override { fValues.erase(fValues.begin() + iRow); }

    std::vector<V> fValues;
};
