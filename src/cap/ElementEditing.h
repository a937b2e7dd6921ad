#pragma once

#include "cap/ViewSelection.h"

#include <string>
#include <vector>

// The working copy of the node, plate and beam dialogs ("New Node", "New
// Plate", "New Beam"), which add a cap object, edit one, or edit every
// object of the kind selected in the 3D view. The kinds differ in their
// fields, checks and writes (NodeEditing.h, PlateEditing.h, BeamEditing.h);
// modes, change tracking, marks, saving and closing are the same and live
// here. The windows show the fields and forward the user's actions.
//
// Objects are reached by their 0-based row in the object's table (the
// mesh's position); numbers are what column 0 of the row holds. The 3D
// view's selection lists hold 1-based rows.
class TElementEditing {
public:
    enum TMode { AddMode = 0, SelectedMode = 1, OneMode = 2 };

    // What differs between the kinds besides the virtual steps.
    struct TKind {
        // Captions by mode: add, all selected, one object.
        std::string Captions[3];
        // The save button in add mode ("Save and Add New Node").
        std::string AddSaveCaption;
        // One-object mode without a chosen object.
        std::string MissingMessage;
        // The kind's table holds its largest number of rows.
        std::string FullMessage;
        // The kind as the view shows it (its show switch), its highlight
        // index and its selection list and count.
        TViewObject Object;
        int TViewSelection::*Highlight;
        std::vector<int> TViewSelection::*Selected;
        int TViewSelection::*SelectedCount;
        // The number of fields (the kind's change flags, in their order).
        int Fields;
    };

    explicit TElementEditing(const TKind& kind);
    virtual ~TElementEditing() = default;
    TElementEditing(const TElementEditing&) = delete;
    TElementEditing& operator=(const TElementEditing&) = delete;

    // ---- The opener's fields ----
    // Add mode: the 1-based row the next new object gets; one-object mode:
    // the 0-based row shown (nodenumber of the node dialog).
    int elemnumber = 0;
    // The number shown in the number box (nodeindex).
    int elemindex = 0;
    // 0 add, 1 edit all selected objects, 2 edit one.
    int kodeinsert = 0;

    // ---- The working copy, one entry per field in the order of the kind's
    // change flags ----
    // The entries being worked on; node numbers and list numbers as typed.
    std::vector<double> Values;
    // The values the entries are compared with (xb, n1b, f6b ...).
    std::vector<double> Loaded;
    // The entry differs from its loaded value (vchx, vch1 ...).
    std::vector<bool> Changed;
    // All-selected mode: the selected objects differ in the field (k1 ...).
    std::vector<int> Marks;
    // Something is to be saved: a changed flag or firstentry.
    bool valueschanged = false;
    // Add mode and nothing added yet.
    bool firstentry = false;
    // The number box as the user sees it.
    std::string NumberText;
    // One-object mode: the chosen row of the list, -1 none.
    int ListItem = -1;

    // ---- What the window shows ----
    std::string Caption() const;
    std::string SaveCaption() const;
    bool SaveVisible() const { return kodeinsert != SelectedMode; }
    bool SaveEnabled() const { return valueschanged; }
    bool NumberBoxVisible() const { return kodeinsert != OneMode; }
    bool NumberBoxEditable() const { return kodeinsert == AddMode; }
    bool ListVisible() const { return kodeinsert == OneMode; }
    // The numbers of all objects of the kind, in row order (one-object list).
    std::vector<int> ListNumbers() const;
    // The field is painted silver (its mark is 1).
    bool Silver(int field) const { return Marks[field] == 1; }

    // ---- The window's events ----
    // Every time the window becomes active.
    void Activate();
    // The field's entry changed.
    void SetValue(int field, double value);
    // One-object mode: a list item or the spin buttons (no wrapping).
    void ChooseItem(int item);
    void SpinUp() { ChooseItem(ListItem + 1); }
    void SpinDown() { ChooseItem(ListItem - 1); }
    // Saving (AddorChangeDataNode, AddorChangeDataElem): true when there
    // was nothing to save or it was saved; a refusal shows its message and
    // changes nothing.
    bool Save();
    // "OK": saving; true when the window is to close.
    bool OKButtonClick();
    // The save button ("Save and Add New ...", "Save and Continue").
    bool AddNewPileClick();
    // The window closes, by any button or its close box.
    void Close();
    // A pick in the 3D view of an object of the kind at the row: in
    // all-selected mode its number goes into the number box and the result
    // is true: the window is to take the focus.
    bool Picked(int row);
    // "Get Selected" beside a node field: the number of the node picked
    // last in the 3D view (selectedFEMNode), when one was picked.
    bool GetSelectedClick(int field);

    // The kind's count of objects in the mesh.
    virtual int Rows() const = 0;
    // The number of the object at the row.
    virtual int NumberOf(int row) const = 0;

protected:
    // The field values of the object at the row.
    virtual std::vector<double> Read(int row) const = 0;
    // All-selected mode shows the averages (nodes), else the last object's
    // values.
    virtual bool ShowsAverages() const { return false; }
    // The checks before a write, "" when they pass.
    virtual std::string CheckAdd(int number) const = 0;
    virtual std::string CheckOne(int row) const = 0;
    virtual std::string CheckSelected(const std::vector<int>& rows) const = 0;
    // The writes; false when the cap model refused.
    virtual bool WriteAdd(int number) = 0;
    virtual bool WriteOne(int row, int number) = 0;
    virtual bool WriteSelected(const std::vector<int>& rows) = 0;
    // Steps of the kinds beyond the pattern.
    virtual void Activated() {}
    virtual void Entered(int /*field*/) {}
    virtual void Closed() {}

    // The 0-based rows selected in the 3D view, in the list's order.
    std::vector<int> SelectedRows() const;
    // The number entered in a node field (rounded to the nearest integer).
    int NodeEntry(int field) const;
    static void Redraw();

private:
    void ActivateAdd();
    void ActivateOne();
    void ActivateSelected();
    void LoadRow(int row);
    void ShowSwitchOn();
    void Track();
    void Saved();
    bool Refused(const std::string& message) const;

    TKind fKind;
    // The show switch as it was before the window switched it on.
    bool fShowBack = false;
    bool fShowSaved = false;
};
