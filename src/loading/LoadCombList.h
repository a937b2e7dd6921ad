#pragma once

#include "loading/EnvelopeOptions.h"
#include "loading/LoadFactorFiles.h"

#include <string>
#include <vector>

class ILoadingWindow;
class TGridTable;
class TGroupData;

// One combination as the list shows it: LoadComb columns 11 and 22.
struct TLoadCombRow {
    std::string Name;
    int RunAnalysis = 0; // 0 analysed ("yes"), 1 skipped ("no")
};

// The working copy of the Load Combinations dialog: the names and run flags
// of the combinations and the envelope choices of the combinations. Adding,
// inserting and deleting change LoadComb at once (whole rows move with their
// combinations); names and run flags reach the table when the list is
// committed. Combinations are numbered from 1; combination m is row m - 1 of
// LoadComb.
class TLoadCombList {
public:
    // The list's own limit; LoadComb itself holds more, which files may fill.
    static constexpr int MaxListed = 100;

    TLoadCombList(TGridTable& LoadCases, TGridTable& LoadComb, TGroupData& Model, ILoadingWindow& Window);

    // Rebuilds the list and the envelope choices from the model; the first
    // combination is the focused one.
    void Activate();
    // Commits names, run flags, the count and the envelope codes; the model is
    // marked changed when that changes what it stores.
    void AssignLoadCombs();

    int CombCount() const { return static_cast<int>(fRows.size()); }
    const TLoadCombRow& Row(int m) const { return fRows.at(m - 1); }
    // "Load Combinations Definition (n)".
    std::string GroupCaption() const;
    // "Load Comb. m", the label of a row.
    static std::string RowLabel(int m);

    // The combination Insert and Delete act on; 0 with none.
    int FocusRow() const { return fFocusRow; }
    void SetFocusRow(int m);
    // The combination last opened or whose run flag was toggled.
    int CombNumber() const { return fCombNumber; }
    void SetCombNumber(int m) { fCombNumber = m; }

    // The name edit makes m the focused combination; the run flag records it
    // as CombNumber.
    void SetName(int m, const std::string& name);
    void SetRun(int m, bool run);
    // The "Run" heading: every combination analysed, then at the next press
    // every one skipped, and so on.
    void RunAll();

    bool CanAdd() const;
    bool CanInsert() const;
    bool CanDelete() const;

    // A new combination at the end ("Load Comb n"); it becomes the focused one.
    void Add();
    // A new combination at the focused place ("Load Comb 2i" at 2), with the
    // values of a new combination; those from there on move down one number
    // with all their data.
    void Insert();
    // Deletes the focused combination, after asking when confirm is set;
    // false when nothing was deleted.
    bool Delete(bool confirm);

    // Writes the committed combinations into a load-factor file; false, with
    // the error shown, when it cannot be written. Combinations whose factors
    // an LRFD file cannot hold as they are are named in a message.
    bool WriteFactorFile(TLoadFactorFileKind kind, const std::string& path,
                         const std::string& comment);
    // Every combination is replaced by those the file makes, which start from
    // the table's defaults. The whole file is read and checked first: when it
    // cannot be read, holds a bad number or makes too many combinations, the
    // error is shown and nothing changes (false).
    bool ReadFactorFile(TLoadFactorFileKind kind, const std::string& path);

    TEnvelopeOptions& Envelope() { return fEnvelope; }
    const TEnvelopeOptions& Envelope() const { return fEnvelope; }

private:
    void FitTable();
    void WriteRows();
    void InitRow(int row);
    void ReadRows();
    void ListChanged();
    // The combinations took new numbers: results read belong to the old ones.
    void Renumbered();

    TGridTable& fLoadCases;
    TGridTable& fLoadComb;
    TGroupData& fModel;
    ILoadingWindow& fWindow;
    std::vector<TLoadCombRow> fRows;
    TEnvelopeOptions fEnvelope;
    int fFocusRow = 0;
    int fCombNumber = 0;
    bool fAllClick = true;
};
