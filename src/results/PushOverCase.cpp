/*
 * Reads the block of one load case, moves its push-over arrays into the record and refuses a case
 * in which no point has results. Factors, Status and Steps run parallel, one entry per point.
 */
#include "results/PushOverCase.h"

#include "platform/Messages.h"

#include <algorithm>
#include <utility>

bool TPushOverCase::HasResults(int point) const {
    // Both lengths are checked because Steps and Status are separate vectors that a caller can
    // fill unequally.
    if (point < 0 || point >= static_cast<int>(Steps.size()) ||
        point >= static_cast<int>(Status.size()))
        return false;
    const TResponseData& r = Steps[point];
    return (Status[point] == 1 || Status[point] == 2) && (r.HasHeads || r.HasAlong);
}

bool TPushOverCase::AnyResults() const {
    for (int point = 0; point < static_cast<int>(Steps.size()); ++point)
        if (HasResults(point))
            return true;
    return false;
}

bool ReadPushOverCase(TResultsFileReader& reader, const std::string& AllPFile,
                      TResultExpectation expect, int ncase, TPushOverCase& record,
                      std::string& error, bool ReportErrors) {
    record.Clear();
    // The plots convert from pounds themselves.
    expect.Kips = false;
    TResultData data;
    bool read = reader.Read(AllPFile, expect, {1, ncase, false}, data, error);
    if (read) {
        record.Case = ncase;
        record.Ndof = expect.Ndof;
        record.Factors = std::move(data.PushFactors);
        record.Status = std::move(data.PushStatus);
        record.Steps = std::move(data.PushSteps);
        // A case without push-over steps reads well but leaves the arrays empty, so it becomes a
        // failure only here, after the move.
        if (!record.AnyResults()) {
            error = "load case " + std::to_string(ncase) + " has no push-over point with results";
            record.Clear();
            read = false;
        }
    }
    if (!read && ReportErrors)
        ShowError("An error occured in reading data for special plot.");
    return read;
}
