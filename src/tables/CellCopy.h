#pragma once

class TGridTable;

// Copies one cell that holds a value (not a nested table) by its column's
// kind in Source: reals as reals, texts as texts, integers and choices as
// integers. Cells that do not exist raise the list-index error.
void CopyCellValue(TGridTable& Destination, int DestinationRow, const TGridTable& Source,
                   int SourceRow, int Col);

// Destination takes Source's row count, then columns FirstCol to LastCol of
// every row are copied by kind; Destination's other columns keep their values
// (new rows their defaults).
void CopyTableColumns(TGridTable& Destination, const TGridTable& Source, int FirstCol, int LastCol);
