#include "results/ModelResultExpectation.h"

#include "model/GrpData.h"
#include "model/PileCounts.h"
#include "model/PileHeads.h"

#include <algorithm>

TResultExpectation ModelResultExpectation() {
    TResultExpectation e;
    if (!GroupData)
        return e;
    e.Units = GroupData->SIUnits() ? 2 : 1;
    e.Ndof = GetNdof();
    // The piles of the model's count that both pile tables hold, as the
    // engine reads them.
    e.Piles = std::min(GetNpiles(), GetNumberPile());
    for (int i = 1; i <= e.Piles; ++i)
        e.Increments.push_back(GetPileNincr(i));
    e.Kips = GroupData->UseKipsLoad();
    return e;
}
