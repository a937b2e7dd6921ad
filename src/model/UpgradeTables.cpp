/*
 * Rewrites table cells in place through column and row numbers, and translates printing codes
 * between the two schemes.
 */
#include "model/UpgradeTables.h"

#include <string>

void ScaleColumn(TGridTable& Table, int Col, double Factor) {
    for (int row = 0; row < Table.RowCount(); ++row)
        Table.SetFloatValue(Col, row, Table.GetFloatValue(Col, row) * Factor);
}

void ScaleColumns(TGridTable& Table, std::initializer_list<int> Cols, double Factor) {
    for (int col : Cols)
        ScaleColumn(Table, col, Factor);
}

void CopyCurve(const TGridTable& Source, int XCol, int YCol, TGridTable& Curve) {
    // Sizing Curve first gives every write below an existing row; an empty Source leaves Curve
    // empty.
    Curve.SetRowCount(Source.RowCount());
    for (int row = 0; row < Source.RowCount(); ++row) {
        Curve.SetFloatValue(0, row, Source.GetFloatValue(XCol, row));
        Curve.SetFloatValue(1, row, Source.GetFloatValue(YCol, row));
    }
}

int CurrentPrintingCode(int OldCode) {
    if (OldCode == 0)
        return 1;
    if (OldCode == 1)
        return 11;
    return 111;
}

int OldPrintingCode(int Code) {
    // Only the highest digit decides, so a code that skips a place prints more than asked: 100
    // gives 2, which includes the pile heads, while 11 gives 1 and 1 gives 0.
    if (Code >= 100)
        return 2;
    if (Code >= 10)
        return 1;
    return 0;
}

void SetPileLoadRow(TGridTable& Rows, int Row, const TPileLoadRow& Values) {
    Rows.SetIntValue(0, Row, Values.LoadCase);
    Rows.SetIntValue(1, Row, 0);
    Rows.SetStringValue(2, Row, std::to_string(Values.FirstPile));
    Rows.SetIntValue(3, Row, Values.LastPile);
    Rows.SetIntValue(4, Row, Values.Increment);
    Rows.SetIntValue(5, Row, Values.SetY);
    Rows.SetFloatValue(6, Row, 1.0);
    Rows.SetIntValue(7, Row, Values.SetZ);
    Rows.SetFloatValue(8, Row, 1.0);
}
