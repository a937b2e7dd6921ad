/*
 * Runs the editor on one of the two moment-curvature tables, then stores that table's row count
 * and rebuilds the other table, so that both forms hold the same sets afterwards.
 */
#include "app/NonlinearEISets.h"

#include "app/KipsDisplay.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

void EditNonlinearEISets(const std::function<void(TGridTable&)>& Show) {
    if (!GroupData)
        return;
    const bool twoSided = GroupData->KSYMEI != 0;
    TMainTables& t = MainTables();
    TGridTable& sets = twoSided ? *t.NonLinearEI4 : *t.NonLinearEI1;
    EditWithKipsDisplay(twoSided ? TKipsTable::NonlinearEI4 : TKipsTable::NonlinearEI1,
                        [&] { Show(sets); });
    GroupData->NEISETS = sets.RowCount();
    if (twoSided)
        GroupData->ConvertNLE4E1();
    else
        GroupData->ConvertNLE1E4();
}
