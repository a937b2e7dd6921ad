/*
 * Edits the member list of one named set directly in its set table, with no copy held in between.
 * Numbers from the view's selection and from typed text both end in StoreMembers, which cleans
 * them, enforces the table's limit and writes only when something differs. Each path that changes
 * the list also renews the set's count. The highlight is not renewed by these edits; the caller
 * asks for it with RenewHighlight.
 */
#include "cap/SetMembers.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "cap/NumberLists.h"
#include "cap/SetKinds.h"
#include "cap/ViewSelection.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/Table.h"

#include <algorithm>

namespace {

// 1-based mesh positions turned into the numbers of the mesh's array.
std::vector<int> NumbersAt(const std::vector<int>& positions, const std::vector<int>& numbers,
                           int count) {
    // The smaller of the mesh's count and the array's length is the bound, so entries beyond the
    // count are ignored and the array is not read past its end. With a count of 3 and 10 entries,
    // position 3 reads entry 2 and position 4 is skipped.
    const int held = std::min(count, static_cast<int>(numbers.size()));
    std::vector<int> result;
    result.reserve(positions.size());
    for (const int position : positions)
        if (position >= 1 && position <= held)
            result.push_back(numbers[static_cast<std::size_t>(position - 1)]);
    return result;
}

} // namespace

std::vector<int> GetNumbersFromSelected(int settype) {
    const TViewSelection* selection = ViewSelection();
    if (!selection)
        return {};
    const TCapMesh& mesh = CapModel().Mesh();
    switch (settype) {
    case 0:
        // Pile positions serve as the pile numbers themselves; the other kinds are translated
        // through the mesh.
        return selection->Selected(TViewObject::Pile);
    case 1:
        return NumbersAt(selection->Selected(TViewObject::Plate), mesh.ElemIndex, mesh.nelemns);
    case 2:
        return NumbersAt(selection->Selected(TViewObject::Node), mesh.NodeIndex, mesh.nnodes);
    case 3:
        return NumbersAt(selection->Selected(TViewObject::Beam), mesh.BeamsIndex, mesh.ntbeams);
    default:
        SetKind(settype); // raises for a type that is none
        return {};
    }
}

TSetMembers::TSetMembers(int settype, int SetNumber, std::string SetName)
    : fSetType(settype), fSetNumber(SetNumber), fSetName(std::move(SetName)) {
    // Called only for its check, so that a wrong set type raises here and not in some later call.
    SetKind(settype);
}

std::string TSetMembers::Caption() const {
    return SetKind(fSetType).SetCaption + std::to_string(fSetNumber + 1) + " ( " + fSetName +
           " ) ";
}

TGridTable& TSetMembers::CurTable() const {
    return SetTable(fSetType);
}

TGridTable& TSetMembers::Members() const {
    return *CurTable().GetDataValue(SetColumn::Members, fSetNumber);
}

int TSetMembers::getObjectsInSet() const {
    return ObjectsInSet(Members());
}

std::string TSetMembers::ObjectsLabel() const {
    return "Objects in Set: " + std::to_string(getObjectsInSet());
}

std::vector<int> TSetMembers::MemberNumbers() const {
    const TGridTable& members = Members();
    std::vector<int> numbers(static_cast<std::size_t>(members.RowCount()));
    for (int row = 0; row < members.RowCount(); ++row)
        numbers[static_cast<std::size_t>(row)] = members.GetIntValue(0, row);
    return numbers;
}

void TSetMembers::StoreCount() {
    CurTable().SetIntValue(SetColumn::Count, fSetNumber, getObjectsInSet());
}

bool TSetMembers::StoreMembers(std::vector<int> numbers, bool append) {
    TGridTable& members = Members();
    // Read before anything is written, since it serves both for appending and for the test whether
    // the set changed.
    const std::vector<int> before = MemberNumbers();
    if (append)
        numbers.insert(numbers.end(), before.begin(), before.end());
    // Sorting has to come before unique, which drops only neighbouring repeats. Appending 5, 3, 0
    // to a set of 3, 9 gives 5, 3, 0, 3, 9, then 5, 3, 3, 9 without the zero, and finally 3, 5, 9.
    std::erase_if(numbers, [](int n) { return n <= 0; });
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const int count = static_cast<int>(numbers.size());
    // Tested on the cleaned list, so repeats do not count towards the limit, and before the first
    // write, so a refusal leaves the set whole. A MaxRows of 0 means no limit here.
    if (members.MaxRows() > 0 && count > members.MaxRows()) {
        ShowWarning("A set holds at most " + std::to_string(members.MaxRows()) +
                    " objects; these are " + std::to_string(count) + ".\rPlease check!");
        return false;
    }
    // The comparison is with the list as stored: one that was out of order counts as changed and
    // is rewritten sorted, even with the same numbers.
    if (numbers == before)
        return false;
    members.SetRowCount(count);
    for (int row = 0; row < count; ++row)
        members.SetIntValue(0, row, numbers[static_cast<std::size_t>(row)]);
    StoreCount();
    MainServices().SetDataChanged(true);
    return true;
}

bool TSetMembers::AddFromSelected(bool append) {
    return StoreMembers(GetNumbersFromSelected(fSetType), append);
}

bool TSetMembers::AddFromInputList(const std::string& text, bool append) {
    if (text.empty() || !CheckNumbers(text))
        return false;
    std::vector<int> flags;
    int nmaxsel = 0;
    int ntotsel = 0;
    GetNumbersFromString(text, flags, nmaxsel, ntotsel, ListLimit);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(ntotsel));
    // flags is indexed by the number itself, so it must reach nmaxsel, and the numbers come out
    // ascending and without repeats.
    for (int n = 1; n <= nmaxsel; ++n)
        if (flags[static_cast<std::size_t>(n)] != 0)
            numbers.push_back(n);
    return StoreMembers(std::move(numbers), append);
}

void TSetMembers::ClearSet() {
    TGridTable& members = Members();
    const bool had = members.RowCount() > 0;
    members.SetRowCount(0);
    // Must follow the removal of the rows, because the count is taken from the list itself.
    StoreCount();
    if (had)
        MainServices().SetDataChanged(true);
}

// before must come from MemberNumbers, called ahead of the editor. The count is stored in any
// case, but only a difference in the numbers or their order marks the model changed.
void TSetMembers::MembersEdited(const std::vector<int>& before) {
    StoreCount();
    if (MemberNumbers() != before)
        MainServices().SetDataChanged(true);
}

void TSetMembers::HighlightCheckBoxClick(bool checked) {
    fHighlighting = checked;
    // Set numbers start at 1 while rows start at 0, so row 2 is highlighted as set 3.
    HighlightSet(fSetType, checked, fSetNumber + 1);
}

void TSetMembers::RenewHighlight() const {
    if (fHighlighting)
        HighlightSet(fSetType, true, fSetNumber + 1);
}
