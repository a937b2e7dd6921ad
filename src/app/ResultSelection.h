#pragma once

#include <optional>

class TGridTable;

// The result selection that the toolbar's selection buttons make: which load
// case, combination or envelope their step asks the main window to make
// current, and whether the current selection is a solved push-over case.

// The arguments of TMainForm::SelectLoadCombCases: 1 a load case, else a
// combination; its 1-based number (in envelope mode the envelope, 1 minimum
// or 2 maximum); its analysis status; 1 in envelope mode; the push-over code
// and step.
struct TLoadCaseCombRequest {
    int combcase = 1;
    int loadcase = 1;
    int status = 0;
    int envelopes = 0;
    int pushkode = 0;
    int pushstep = 0;
    bool operator==(const TLoadCaseCombRequest&) const = default;
};

// The step of the selection buttons, after they changed CurrentCaseComb or
// CurrentLoadCaseComb: an envelope (the last one when the number is larger)
// with status 0, or the case or combination of that number, brought within
// the cases or combinations that the table holds, with the status its row
// stores. Nothing when there is no case or combination to select.
std::optional<TLoadCaseCombRequest> LoadCaseCombRequest(bool envelopes, int CurrentCaseComb,
                                                        int CurrentLoadCaseComb, int NLCASES,
                                                        int NLCOMBS, const TGridTable& LoadCases,
                                                        const TGridTable& LoadComb);

// A model exists and the current selection is a load case of LoadCases that
// was solved (status 1, or 2 for part of the load) with a push-over analysis.
bool CurrentCaseIncr(bool modelExists, int CurrentCaseComb, int CurrentLoadCaseComb,
                     const TGridTable& LoadCases);

// The analysis status that the row of the current load case (CurrentCaseComb
// 1) or combination stores; 0 for a row the table does not hold.
int StoredSelectionStatus(int CurrentCaseComb, int CurrentLoadCaseComb, const TGridTable& LoadCases,
                          const TGridTable& LoadComb);
