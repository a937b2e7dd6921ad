#pragma once

#include <string>
#include <vector>

class TGridTable;

// The members of one named set as the set window edits them: taken from
// the 3D view's selection or from a typed list of numbers, appended to the
// set or replacing it, cleared, or edited in the member list's own editor.
// Every change goes into the set table at once: the member list in
// ascending order without repeats and the set's count with it, so that the
// model saved at any moment holds the set as shown. A change marks the model
// changed.
class TSetMembers {
public:
    // Typed numbers are taken from 1 to ListLimit - 1.
    static constexpr int ListLimit = 100000;

    // settype as in cap/SetKinds.h; SetNumber the set's row of its table
    // (its number less 1); SetName only for the caption.
    TSetMembers(int settype, int SetNumber, std::string SetName);

    int settype() const { return fSetType; }
    int SetNumber() const { return fSetNumber; }
    // "Edit Pile Set " + set number + " ( " + name + " ) " (plate, node,
    // beam by type).
    std::string Caption() const;
    // The set table; the member list of the set (raises the list-index
    // error for a set the table no longer holds).
    TGridTable& CurTable() const;
    TGridTable& Members() const;
    // The set's objects: its member rows, none for one row holding 0.
    int getObjectsInSet() const;
    // "Objects in Set: " + getObjectsInSet.
    std::string ObjectsLabel() const;

    // "Add From Selected": the numbers of the objects of the kind selected in
    // the 3D view (pile numbers; for plates, nodes and beams the numbers that
    // the mesh gives their positions), with the current members when append
    // is set. False when the set stays as it was.
    bool AddFromSelected(bool append);
    // "Add From Input List": the numbers of the list (cap/NumberLists.h)
    // from 1 to ListLimit - 1, as AddFromSelected. A text that is empty or
    // does not begin with a number does nothing.
    bool AddFromInputList(const std::string& text, bool append);
    // "Clear Set": no members.
    void ClearSet();
    // The member numbers as the list holds them.
    std::vector<int> MemberNumbers() const;
    // After the member list's own editor: its count into the set, and the
    // model marked changed when the numbers differ from before.
    void MembersEdited(const std::vector<int>& before);

    // "Highlight current set": checked, the set is highlighted in the 3D view;
    // unchecked, the highlight is cleared.
    bool Highlighting() const { return fHighlighting; }
    // The state of the box as the opener gives it, with the set already
    // highlighted or not.
    void SetHighlighting(bool highlighting) { fHighlighting = highlighting; }
    void HighlightCheckBoxClick(bool checked);
    // The set highlighted again after its members changed, while
    // highlighting.
    void RenewHighlight() const;

private:
    // The numbers above 0, with the members when appending, ascending and
    // each once, as the new member list. A set holds at most as many members
    // as its member list's MaxRows: more are refused with a message and the
    // set is left as it was.
    bool StoreMembers(std::vector<int> numbers, bool append);
    void StoreCount();

    int fSetType;
    int fSetNumber;
    std::string fSetName;
    bool fHighlighting = false;
};

// The numbers of the objects of settype selected in the 3D view; none
// without a view. Positions that the mesh does not hold are left out.
std::vector<int> GetNumbersFromSelected(int settype);
