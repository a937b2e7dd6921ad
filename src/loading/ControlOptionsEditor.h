#pragma once

#include "loading/ControlOptions.h"

#include <array>
#include <string>

class ILoadingWindow;
class TGridTable;

// What the Control Options dialog edits, set by its opener (its public
// fields): a load case (loadcase >= 1), else a combination (loadcomb), or
// the program defaults (defvalues, which overrides both).
struct TControlOptionsMode {
    int loadcase = 0;
    int loadcomb = 0;
    std::string casename;
    std::string combname;
    bool defvalues = false;
};

// How an option is entered.
enum class TOptionEntry { Integer, Number, Check };

// One option of the dialog: its control and label, how it is entered with
// its limits and first value, whether it is a length (units "L") and its
// mark box. Integer limits are those of the table columns, so that no
// stored value is changed by showing it.
struct TControlOptionField {
    const char* Control;
    const char* Label;
    TOptionEntry Entry;
    double MinVal;
    double MaxVal;
    double Initial;
    bool Length;
    const char* MarkBox;
};
// In the order of ControlOptions().
const std::array<TControlOptionField, ControlOption::Count>& ControlOptionFields();

// The working copy of the Control Options dialog: the value of every option
// and a mark per option saying whether it is made a program default or
// copied into every case and combination. Check boxes hold 1 or 0.
class TControlOptionsEditor {
public:
    TControlOptionsEditor(TGridTable& LoadCases, TGridTable& LoadComb, ILoadingWindow& Window,
                          const TControlOptionsMode& Mode = {});

    TControlOptionsMode& Mode() { return fMode; }
    const TControlOptionsMode& Mode() const { return fMode; }
    bool DefaultsMode() const { return fMode.defvalues; }

    // Reads the options of what is edited, the lengths in the model's units
    // (SIUnits); the marks stay as they are (all set at first).
    void Activate(bool SIUnits);
    // Stores every option where it was read from: the case's or the
    // combination's row (integers truncated, check boxes 1 or 0), or the
    // program defaults (a length tolerance into both of its defaults). The
    // model is marked changed when a row then stores something else.
    void Commit();

    std::string Caption() const;
    // "Default:" and the option's program default ("Default: yes" / "no" for
    // check boxes); empty in the defaults mode, where there are no tips.
    std::string ToolTip(int option) const;
    // "Number of Processors (nmax," + processors + ")".
    static std::string ProcessorsLabel(unsigned processors);

    double Value(int option) const { return fValues.at(static_cast<size_t>(option)); }
    void SetValue(int option, double value) { fValues.at(static_cast<size_t>(option)) = value; }
    bool Checked(int option) const { return Value(option) == 1.0; }
    // The cap deflection and rotation tolerances apply with the absolute criteria.
    bool CapTolerancesEnabled() const { return Checked(ControlOption::ConType); }

    bool Mark(int option) const { return fMarks.at(static_cast<size_t>(option)); }
    void SetMark(int option, bool value) { fMarks.at(static_cast<size_t>(option)) = value; }
    void CheckAll(bool value) { fMarks.fill(value); }

    // "Set Marked Values As Default Values" (case and combination modes):
    // commits, then the marked options become program defaults; confirmed
    // with a message.
    void SetMarkedAsDefaults();
    // "Copy Marked Values for All Load Cases and Combinations": the marks
    // are kept for the copy, the marked options become program defaults and
    // are written into every row of both tables; confirmed with a message.
    // Marks the model changed.
    void CopyMarkedToAll();

private:
    TGridTable* Target(int& row, bool& combination) const;
    void StoreMarkedDefaults();

    TGridTable& fLoadCases;
    TGridTable& fLoadComb;
    ILoadingWindow& fWindow;
    TControlOptionsMode fMode;
    bool fSIUnits = false;
    std::array<double, ControlOption::Count> fValues{};
    std::array<bool, ControlOption::Count> fMarks{};
};
