#include "app/SelectionResults.h"

#include "app/ModelQueries.h"
#include "model/GrpData.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

TResultExpectation ModelResultExpectation() {
    TResultExpectation e;
    if (!GroupData)
        return e;
    e.Units = GroupData->SIUnits() ? 2 : 1;
    e.Ndof = GetNdof();
    e.Piles = GetNumberPile();
    for (int i = 1; i <= e.Piles; ++i)
        e.Increments.push_back(GetPileNincr(i));
    e.Kips = GroupData->UseKipsLoad();
    return e;
}

bool ReadSelectionResults(TResultsFileReader& reader, const std::string& AllPFile,
                          const TResultBlock& block, TResultState& state, bool ReportErrors) {
    state.Clear();
    const TResultExpectation expect = ModelResultExpectation();
    TResultData data;
    std::string error;
    if (!reader.Read(AllPFile, expect, block, data, error)) {
        if (ReportErrors)
            ShowError("The results cannot be read: " + error + ".");
        return false;
    }
    if (!data.HasResponse)
        return false;
    state.Assign(data, expect.Ndof);
    TMainTables& t = MainTables();
    StoreHeadTables(data.Response.Heads, expect.Ndof,
                    {*t.PileDispl, *t.PileForces, *t.PileDispGlobal, *t.PIleForcesGlobal});
    return true;
}
