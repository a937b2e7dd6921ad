/*
 * Copies single cells or a range of columns between two tables whose columns must be of the same
 * kinds, as the accessor is chosen by the class of the source column alone. A column that is
 * neither float nor string is copied as an integer.
 */
#include "tables/CellCopy.h"

#include "tables/FloatColumn.h"
#include "tables/StringColumn.h"
#include "tables/Table.h"

void CopyCellValue(TGridTable& Destination, int DestinationRow, const TGridTable& Source,
                   int SourceRow, int Col) {
    const TColumn& kind = Source.Columns(Col);
    if (dynamic_cast<const TFloatColumn*>(&kind))
        Destination.SetFloatValue(Col, DestinationRow, Source.GetFloatValue(Col, SourceRow));
    else if (dynamic_cast<const TStringColumn*>(&kind))
        Destination.SetStringValue(Col, DestinationRow, Source.GetStringValue(Col, SourceRow));
    else
        Destination.SetIntValue(Col, DestinationRow, Source.GetIntValue(Col, SourceRow));
}

void CopyTableColumns(TGridTable& Destination, const TGridTable& Source, int FirstCol,
                      int LastCol) {
    if (&Destination == &Source)
        return;
    // The rows must exist before cells are written. LastCol is included in the range.
    Destination.SetRowCount(Source.RowCount());
    for (int row = 0; row < Source.RowCount(); ++row)
        for (int col = FirstCol; col <= LastCol; ++col)
            CopyCellValue(Destination, row, Source, row, col);
}
