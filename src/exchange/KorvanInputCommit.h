#pragma once

#include "exchange/KorvanStagedInput.h"

#include <optional>
#include <string>

class TGroupData;
class TMainTables;

// What writing a staged input file into the model did.
struct TKorvanCommit {
    // The report lines of the sections and of the p-y curves, each
    // beginning with "\r".
    std::string SectionLog = "\r";
    std::string PYLog = "\r";
    bool EISetMade = false;
    bool PYSetMade = false;
};

// The first limit of the model's tables that writing the staged file would
// pass, as its refusal (to follow the file's name); none when everything fits.
std::optional<std::string> KorvanCommitRefusal(const TStagedKorvanInput& staged,
                                               const TGroupData& model, const TMainTables& tables);

// Appends a pile property and its cross sections for each sections block
// (with their user moment-curvature sets), replaces the soil layers by those
// of the last soil block and adds one set of user p-y curves when the file
// had user p-y layers; the model's counters and flags follow.
TKorvanCommit CommitKorvanInput(const TStagedKorvanInput& staged, TGroupData& model,
                                TMainTables& tables);
