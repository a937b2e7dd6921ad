// The nested-table column of the chart tables.
#include "tables/ColumnTypesChart.h"

#include <algorithm>

namespace {

bool IsRealColumn(const TColumn& column) {
    return dynamic_cast<const TFloatColumn*>(&column) != nullptr;
}

// Old's real and choice values go to the same cells of made wherever old and
// the template made was copied from hold the same of these kinds.
void CarryOverValues(const TGridTable& old, const TGridTable& Template, TGridTable& made) {
    const int columns = std::min(old.ColCount(), Template.ColCount());
    for (int r = 0; r < old.RowCount(); ++r) {
        for (int k = 0; k < columns; ++k) {
            // Cell-change handlers may have changed the new table meanwhile.
            if (!old.CellExists(k, r) || !made.CellExists(k, r))
                continue;
            const TColumn& from = old.Columns(k);
            const TColumn& kind = Template.Columns(k);
            if (IsRealColumn(from) && IsRealColumn(kind))
                made.GetData(k, r).SetFloat(from.GetFloatValue(r));
            else if (from.IsChoiceColumn() && kind.IsChoiceColumn())
                made.GetData(k, r).SetInt(from.GetIntValue(r));
        }
    }
}

} // namespace

TTableColumnChart::TTableColumnChart(TGridTable& AOwner)
    : TTableColumn(AOwner, std::make_unique<TGridTableListChart>()) {}

TGridTableListChart& TTableColumnChart::Templates() {
    // The list made by the constructor.
    return static_cast<TGridTableListChart&>(TTableColumn::Templates());
}

const TGridTableListChart& TTableColumnChart::Templates() const {
    return static_cast<const TGridTableListChart&>(TTableColumn::Templates());
}

std::unique_ptr<TGridTable> TTableColumnChart::CreateNestedTable(TGridTable& AOwner,
                                                                 const TGridTable& Template,
                                                                 int iRow, TCellObject* Previous) {
    std::unique_ptr<TGridTable> made =
        TTableColumn::CreateNestedTable(AOwner, Template, iRow, Previous);
    if (const auto* old = dynamic_cast<const TGridTable*>(Previous))
        CarryOverValues(*old, Template, *made);
    return made;
}

void TTableColumnChart::ButtonClick(int iRow) {
    TTableColumn::ButtonClick(iRow);
    // A modal nested window has been closed by now; its row may be gone.
    if (iRow >= 0 && iRow < Count())
        DoEnterControl(iRow);
}
