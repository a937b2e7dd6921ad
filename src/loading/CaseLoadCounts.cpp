#include "loading/CaseLoadCounts.h"

#include "model/MainServices.h"
#include "tables/RowDefaults.h"
#include "tables/Table.h"

int MatchCaseCount(TGridTable& LoadCases, int casenumber, int CountColumn, int TableColumn) {
    if (casenumber < 1 || casenumber > LoadCases.RowCount())
        return 0;
    const int row = casenumber - 1;
    const TGridTable* loads = LoadCases.GetDataValue(TableColumn, row);
    int count = loads ? loads->RowCount() : 0;
    if (count == 1 && RowHoldsDefaults(*loads, 0))
        count = 0;
    if (LoadCases.GetIntValue(CountColumn, row) != count) {
        LoadCases.SetIntValue(CountColumn, row, count);
        MainServices().SetDataChanged(true);
    }
    return count;
}
