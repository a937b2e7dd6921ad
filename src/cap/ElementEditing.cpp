/*
 * Carries one editing session of a cap object from loading to writing, with the reads, checks and
 * writes of each kind left to virtual methods. In the edit modes Activate fills Values and takes a
 * copy in Loaded as the baseline; SetValue compares entries with that baseline, and the resulting
 * valueschanged decides whether Save does anything. Save checks, writes and then calls Saved, so a
 * refusal leaves the change flags standing for another try. Close puts back the show switch that
 * activation turned on, so an opening needs its Close.
 */
#include "cap/ElementEditing.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "cap/ViewSelection.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

TElementEditing::TElementEditing(const TKind& kind)
    : Values(kind.Fields, 0.0), Loaded(kind.Fields, 0.0), Changed(kind.Fields, false),
      Marks(kind.Fields, 0), fKind(kind) {}

std::string TElementEditing::Caption() const {
    return fKind.Captions[std::clamp(kodeinsert, 0, 2)];
}

std::string TElementEditing::SaveCaption() const {
    return kodeinsert == AddMode ? fKind.AddSaveCaption : "Save and Continue";
}

std::vector<int> TElementEditing::ListNumbers() const {
    std::vector<int> numbers(Rows());
    for (int row = 0; row < Rows(); ++row)
        numbers[row] = NumberOf(row);
    return numbers;
}

// ---- Activation ----

void TElementEditing::Activate() {
    // ActivateSelected only sets marks and never clears them, so those of an earlier activation
    // have to go first.
    std::fill(Marks.begin(), Marks.end(), 0);
    switch (kodeinsert) {
    case AddMode:
        ActivateAdd();
        break;
    case SelectedMode:
        ActivateSelected();
        break;
    default:
        ActivateOne();
        break;
    }
    Activated();
    Redraw();
}

void TElementEditing::ActivateAdd() {
    // Starts as changed so that default entries nobody touched can be saved; firstentry makes
    // Track keep it true until the first save.
    valueschanged = true;
    firstentry = true;
    NumberText = IntToText(elemindex);
    ShowSwitchOn();
}

void TElementEditing::ActivateOne() {
    firstentry = false;
    LoadRow(elemnumber);
    ShowSwitchOn();
}

// A row outside the table keeps the old Values but sets ListItem to -1, which takes the highlight
// away and makes a later save in one-object mode end in MissingMessage.
void TElementEditing::LoadRow(int row) {
    const bool exists = row >= 0 && row < Rows();
    ListItem = exists ? row : -1;
    if (exists) {
        Values = Read(row);
        elemindex = NumberOf(row);
    }
    Loaded = Values;
    std::fill(Changed.begin(), Changed.end(), false);
    valueschanged = false;
    if (TViewSelection* selection = ViewSelection())
        selection->*fKind.Highlight = ListItem;
}

void TElementEditing::ActivateSelected() {
    firstentry = false;
    const std::vector<int> rows = SelectedRows();
    if (!rows.empty()) {
        std::vector<double> sum(Values.size(), 0.0);
        std::vector<double> previous = Read(rows.front());
        for (int row : rows) {
            const std::vector<double> values = Read(row);
            for (size_t f = 0; f < values.size(); ++f) {
                // Comparing neighbours is enough, since a mark stays once set: 5, 5, 7 sets it at
                // the third row, 5, 7, 5 at the second.
                if (values[f] != previous[f])
                    Marks[f] = 1;
                sum[f] += values[f];
            }
            previous = values;
        }
        if (ShowsAverages())
            for (double& v : sum)
                v /= static_cast<double>(rows.size());
        Values = ShowsAverages() ? sum : previous;
        NumberText = IntToText(NumberOf(rows.front()));
        if (rows.size() > 1)
            NumberText += " ... " + IntToText(NumberOf(rows.back()));
    }
    // The baseline is what is shown, not what each object holds: with averages, X of 0 and 6 shows
    // 3, and entering 3 again is no change.
    Loaded = Values;
    std::fill(Changed.begin(), Changed.end(), false);
    valueschanged = false;
}

// The switch is remembered once per opening: a second activation finds it
// switched on already.
void TElementEditing::ShowSwitchOn() {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    ISelectionView& view = selection->View();
    if (!fShowSaved) {
        fShowBack = view.Shows(fKind.Object, false);
        fShowSaved = true;
    }
    view.SetShows(fKind.Object, false, true);
}

std::vector<int> TElementEditing::SelectedRows() const {
    std::vector<int> rows;
    const TViewSelection* selection = ViewSelection();
    if (!selection)
        return rows;
    const std::vector<int>& list = selection->*fKind.Selected;
    // The count may not run past the list. With the list 3, 0, 9, a count of 3 and 5 objects, only
    // row 2 results: 0 and 9 name no row and are skipped.
    const int count = std::min(selection->*fKind.SelectedCount, static_cast<int>(list.size()));
    rows.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const int row = list[i] - 1;
        if (row >= 0 && row < Rows())
            rows.push_back(row);
    }
    return rows;
}

// ---- Change tracking ----

void TElementEditing::SetValue(int field, double value) {
    Values[field] = value;
    // Compared with the loaded value, not the previous entry: loaded 5, entering 8 sets the flag
    // and entering 5 again clears it.
    Changed[field] = value != Loaded[field];
    Track();
    // Comes last so that the kind's step finds the flags up to date.
    Entered(field);
}

void TElementEditing::Track() {
    valueschanged =
        firstentry || std::any_of(Changed.begin(), Changed.end(), [](bool c) { return c; });
}

void TElementEditing::ChooseItem(int item) {
    // This is what stops the spin buttons at both ends of the list; with no item chosen (-1),
    // SpinUp goes to row 0.
    if (item < 0 || item >= Rows())
        return;
    // A later Activate loads elemnumber again, so it must follow the choice or the window would
    // jump back to the row it opened with.
    elemnumber = item;
    LoadRow(item);
    Redraw();
}

int TElementEditing::NodeEntry(int field) const {
    // Clamped before rounding so that the result fits an int. Halves round away from zero: 2.5
    // gives 3, -2.5 gives -3.
    const double v = std::clamp(Values[field], double(INT_MIN), double(INT_MAX));
    return static_cast<int>(std::lround(v));
}

// ---- Saving ----

bool TElementEditing::Refused(const std::string& message) const {
    ShowError(message);
    return false;
}

bool TElementEditing::Save() {
    if (!valueschanged)
        return true;
    if (kodeinsert == AddMode) {
        int number = 0;
        try {
            number = TextToInt(NumberText);
        } catch (const EConvertError& e) {
            return Refused(e.what());
        }
        // Taken from the box because AddNewPileClick counts on from it: after 12 is saved the box
        // offers 13.
        elemindex = number;
        if (std::string message = CheckAdd(number); !message.empty())
            return Refused(message);
        if (!WriteAdd(number))
            return Refused(fKind.FullMessage);
    } else if (kodeinsert == OneMode) {
        if (ListItem < 0 || ListItem >= Rows())
            return Refused(fKind.MissingMessage);
        if (std::string message = CheckOne(ListItem); !message.empty())
            return Refused(message);
        if (!WriteOne(ListItem, NumberOf(ListItem)))
            return Refused(fKind.MissingMessage);
    } else {
        const std::vector<int> rows = SelectedRows();
        if (std::string message = CheckSelected(rows); !message.empty())
            return Refused(message);
        if (!rows.empty() && !WriteSelected(rows))
            return Refused(fKind.MissingMessage);
    }
    Saved();
    return true;
}

void TElementEditing::Saved() {
    firstentry = false;
    Loaded = Values;
    std::fill(Changed.begin(), Changed.end(), false);
    valueschanged = false;
}

bool TElementEditing::OKButtonClick() {
    return Save();
}

bool TElementEditing::AddNewPileClick() {
    const bool saved = Save();
    if (saved && kodeinsert == AddMode) {
        ++elemnumber;
        ++elemindex;
        NumberText = IntToText(elemindex);
    }
    Redraw();
    return saved;
}

void TElementEditing::Close() {
    Closed();
    if (TViewSelection* selection = ViewSelection()) {
        // All-selected mode never touched the switch, so there is nothing to put back.
        if (kodeinsert != SelectedMode && fShowSaved)
            selection->View().SetShows(fKind.Object, false, fShowBack);
        selection->*fKind.Highlight = -1;
    }
    // Lets the next opening remember the switch afresh.
    fShowSaved = false;
    Redraw();
}

bool TElementEditing::Picked(int row) {
    if (kodeinsert != SelectedMode || row < 0 || row >= Rows())
        return false;
    NumberText = IntToText(NumberOf(row));
    return true;
}

bool TElementEditing::GetSelectedClick(int field) {
    const TViewSelection* selection = ViewSelection();
    if (!selection)
        return false;
    // The pick is 1-based, so 0 becomes row -1 and is refused like a row past the last node.
    const int row = selection->selectedFEMNode - 1;
    if (row < 0 || row >= CapModel().Mesh().nnodes)
        return false;
    SetValue(field, GetNodeIndex(row));
    return true;
}

void TElementEditing::Redraw() {
    if (TViewSelection* selection = ViewSelection())
        selection->View().RedrawComplete();
}
