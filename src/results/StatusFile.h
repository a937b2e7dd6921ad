#pragma once

#include <optional>
#include <string>
#include <vector>

// The engine's status file: how far the run came and the status of every
// load case, push-over step, combination and envelope. Statuses: 0 not
// analysed, 1 analysed with results, 2 results for part of the load, 9 not
// performed, any other value an error of the analysis.
struct TPushStepStatus {
    double Factor = 0.0;
    int Status = 0;
};

struct TCaseStatus {
    int Status = 0;
    int Print = 0;
    std::vector<TPushStepStatus> Steps; // push-over steps of a case
    int Stiffness = -1;                 // -1 when the case asks for no stiffness
};

struct TEngineStatus {
    std::string Run; // STARTED, COMPLETED, STOPPED or FAILED
    int Dimension = 0;
    std::vector<TCaseStatus> Cases;
    std::vector<TCaseStatus> Combs;
    std::optional<TCaseStatus> CaseEnvelopes;
    std::optional<TCaseStatus> CombEnvelopes;
};

// Reads the status file; nothing, with the reason in error, when it is
// missing, not a status file or cut off before its END.
std::optional<TEngineStatus> ReadStatusFile(const std::string& path, std::string& error);

// A status shows results (1, or 2 for part of the load).
inline bool HasResults(int status) {
    return status == 1 || status == 2;
}
