#pragma once

#include "loading/EnvelopeOptions.h"

#include <string>
#include <vector>

class ILoadingWindow;
class TGridTable;
class TGroupData;

// One load case as the list shows it: LoadCases columns 12, 11, 24 and 29.
struct TLoadCaseRow {
    int LoadType = 0;
    std::string Name;
    double ScaleFactor = 1.0;
    int RunAnalysis = 0; // 0 analysed ("yes"), 1 skipped ("no")
};

// The 13 load types, in the order of their numbers.
const std::vector<std::string>& LoadTypeNames();

// The working copy of the Loading Definition dialog: the list of load cases
// with the four values it edits, and the envelope choices of the load cases.
// Adding, inserting and deleting change the tables at once (whole rows move
// with their cases, and the combinations follow the new numbers); the edited
// values reach the tables when the list is committed. Cases are numbered from
// 1; case k is row k - 1 of LoadCases.
class TLoadCaseList {
public:
    TLoadCaseList(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model,
                  ILoadingWindow& Window);

    // Rebuilds the list and the envelope choices from the model. The focused
    // case is kept (within the list), the first one at the first activation.
    void Activate();
    // Commits the list and the envelope choices; the model is marked changed
    // when that changes what it stores.
    void AssignLoadCases();

    int CaseCount() const { return static_cast<int>(fRows.size()); }
    const TLoadCaseRow& Row(int k) const { return fRows.at(k - 1); }
    std::string GroupCaption() const;

    // The case Insert and Delete act on: the one whose row was used last; 0
    // with no case.
    int FocusRow() const { return fFocusRow; }
    void SetFocusRow(int k);

    // Edits of case k; they also make k the focused case, except the run flag.
    void SetLoadType(int k, int type);
    void SetName(int k, const std::string& name);
    void SetScaleFactor(int k, double value);
    void SetRun(int k, bool run);
    // The "Run" heading: every case analysed, then at the next press every
    // case skipped, and so on.
    void RunAll();

    bool CanAdd() const;
    bool CanInsert() const;
    bool CanDelete() const;
    // Combinations can be defined: there is a case without specified
    // displacements.
    bool CombinationsAllowed() const;

    // A new case at the end; it becomes the focused case.
    void Add();
    // A new case at the focused place ("Load Case 3i" at 3); the cases from
    // there on move down one number.
    void Insert();
    // Deletes the focused case, after asking when confirm is set; false when
    // nothing was deleted.
    bool Delete(bool confirm);

    TEnvelopeOptions& Envelope() { return fEnvelope; }
    const TEnvelopeOptions& Envelope() const { return fEnvelope; }

private:
    // The table holds exactly the listed cases.
    void FitTable();
    void WriteRows();
    // After a case changed its number.
    void CasesRenumbered(bool kodedelete, int nlcase);
    void AdjustLoadCombs(bool kodedelete, int nlcase);
    void MarkChanged();
    void ListChanged();

    TGridTable& fLoadCases;
    TGridTable& fLoadComb;
    TGroupData& fModel;
    ILoadingWindow& fWindow;
    std::vector<TLoadCaseRow> fRows;
    TEnvelopeOptions fEnvelope;
    int fFocusRow = 0;
    bool fAllClick = true;
};
