#pragma once

#include <string>
#include <vector>

class TGridTable;
class TGroupData;

// What the Select Load Case or Combination dialog needs of the main window:
// its current result selection and the one operation that makes a load case,
// combination or envelope current (TMainForm::SelectLoadCombCases).
class IResultSelectionWindow {
public:
    virtual ~IResultSelectionWindow() = default;

    // The model whose cases and combinations are listed; nullptr for none.
    virtual const TGroupData* Model() const = 0;

    // 1 load cases, 2 combinations.
    virtual int CurrentCaseComb() const = 0;
    virtual void SetCurrentCaseComb(int value) = 0;
    // The number of the current case or combination, or of the envelope.
    virtual int CurrentLoadCaseComb() const = 0;
    // Results exist for some case or combination.
    virtual bool SomeResults() const = 0;
    virtual void SelectLoadCombCases(int combcase, int loadcase, int status, int envelopes,
                                     int pushkode, int pushstep) = 0;
};

// The text of an analysis status (column 1 of LoadCases and LoadComb).
std::string AnalysisStatusText(int status);

// The working copy of the Select Load Case or Combination dialog: which kind
// is listed (1 load cases, 2 combinations), whether the envelopes of that
// kind are listed instead, the list of entries "k/n" and the name and status
// of the chosen one. Choosing an entry makes it the main window's current
// selection. A kind without entries lists none and selects nothing.
class TSelectLoadCaseEditor {
public:
    TSelectLoadCaseEditor(const TGridTable& LoadCases, const TGridTable& LoadComb,
                          IResultSelectionWindow& Window);

    // The showing and every activation: the kind from the main window, the
    // radios and "Envelopes" enabled by the model; a kind whose radio was not
    // selected before is chosen as by its radio, which selects its current
    // entry.
    void Activate();

    // ---- The user's choices ----
    // The radios "Load Cases" and "Load Combinations".
    void ChooseCases();
    void ChooseCombs();
    // "Envelopes" checked or unchecked.
    void SetEnvelopesChecked(bool checked);
    // The list's entry (0-based) chosen.
    void ChooseItem(int index);
    // The spin buttons: the previous or next entry when there is one; the
    // entry is selected also when the list did not move.
    void StepItem(int delta);

    // ---- What the dialog shows ----
    int Kind() const { return fKind; }
    // The radio selected: 0 none yet, else the kind.
    int Radio() const { return fRadio; }
    bool CasesEnabled() const;
    bool CombsEnabled() const;
    bool EnvelopesEnabled() const { return fEnvelopesEnabled; }
    bool EnvelopesChecked() const { return fEnvelopesChecked; }
    // "Envelopes" is enabled and checked.
    bool EnvelopeMode() const { return fEnvelopesEnabled && fEnvelopesChecked; }
    const std::string& NumberLabel() const { return fNumberLabel; }
    const std::string& NameLabel() const { return fNameLabel; }
    const std::vector<std::string>& Items() const { return fItems; }
    int ItemIndex() const { return fItemIndex; }
    const std::string& Name() const { return fName; }
    const std::string& StatusText() const { return fStatus; }

private:
    void ChooseKind(int kind);
    bool EnvelopesAllowed(int kind) const;
    int Cases() const;
    int Combs() const;
    void UpdateLabels();
    void UpdateComboBox(int n);
    void UpdateFields();

    const TGridTable& fLoadCases;
    const TGridTable& fLoadComb;
    IResultSelectionWindow& fWindow;
    int fKind = 1;
    int fRadio = 0;
    bool fEnvelopesEnabled = false;
    bool fEnvelopesChecked = false;
    std::string fNumberLabel;
    std::string fNameLabel;
    std::vector<std::string> fItems;
    int fItemIndex = -1;
    std::string fName;
    std::string fStatus;
};
