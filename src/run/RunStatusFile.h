#pragma once

#include <string>
#include <vector>

class TMainTables;

// The status file ("s") the engine writes (format in engine/README.md): how
// far the run got and the status of every load case and combination (0 not
// analysed, 1 analysed with results, 9 not performed; the notes say why).
struct TRunStatus {
    std::string Run; // STARTED, COMPLETED, STOPPED or FAILED
    std::vector<int> Cases;
    std::vector<int> Combinations;

    bool Completed() const { return Run == "COMPLETED"; }
    // Cases and combinations with status 1, and with status 9.
    int Analysed() const;
    int NotPerformed() const;
    // Cases and combinations with status 2: part of the load solved.
    int SolvedInPart() const;
};

// False when the file is missing or not a status file, and, with the reason
// naming the line in error, when a count is beyond the rows its table may
// have; status is then untouched. A case line of a number outside the counts
// is passed over.
bool ReadRunStatus(const std::string& path, TRunStatus& status, std::string& error);

// The status column (1) of every LoadCases and LoadComb row: the file's
// status where it has one, else 0.
void ApplyRunStatus(TMainTables& tables, const TRunStatus& status);
// Every status column back to 0 (before a run, and when it left no file).
void ClearRunStatus(TMainTables& tables);

// The cases and combinations not performed (status 9), named for the user:
// "load case 2, load case 5, combination 1"; empty when there are none.
std::string NotPerformedNames(const TRunStatus& status);

// The cases and combinations solved in part (status 2), named for the user
// with the load fraction the run notes give them: "load case 2 to the load
// fraction 0.75, combination 1"; empty when there are none.
std::string SolvedInPartNames(const TRunStatus& status, const std::string& notes);

// The text of a status for the user.
std::string RunStatusText(int status);
