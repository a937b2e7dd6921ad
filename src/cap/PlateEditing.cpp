/*
 * Supplies the plate side of element editing: reading a plate from the cap mesh, checking the
 * typed nodes and writing through the cap model. The inherited Values and Changed hold what was
 * typed, both indexed by the field numbers of TField. Checks answer with a message, empty when
 * there is no objection, and writes pass on the model's own success flag. In add mode the typed
 * nodes are also copied to the view selection, and Closed ends that.
 */
#include "cap/PlateEditing.h"

#include "cap/CapLookups.h"
#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "cap/ElementChecks.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

const TElementEditing::TKind kPlateKind{
    {"Adding a new plate", "Editing Selected Plate(s)", "Editing an Existing Plate"},
    "Save and Add New Plate",
    "Element Number does not exists \r Please Check! ",
    "No more plates can be added: the plate table is full",
    TViewObject::Plate,
    &TViewSelection::i_highlightFEMelem,
    &TViewSelection::selectedFEMelemns,
    &TViewSelection::numberselectedFEMElemns,
    8};

std::string ConnectTaken(int number) {
    return "Connectivity already exist in element: " + IntToText(number) + "\r Please Check! ";
}

bool NodeExists(int number) {
    return FindNode(number) >= 0;
}

} // namespace

TPlateEditing::TPlateEditing() : TElementEditing(kPlateKind) {}

int TPlateEditing::Rows() const {
    return CapModel().Mesh().nelemns;
}

int TPlateEditing::NumberOf(int row) const {
    return GetElemIndex(row);
}

int TPlateEditing::Sections() const {
    return std::max(1, CapModel().Mesh().nmater);
}

std::vector<double> TPlateEditing::Read(int row) const {
    const TCapMesh& mesh = CapModel().Mesh();
    int n1 = 0, n2 = 0, n3 = 0, n4 = 0, mater = 0;
    double x = 0.0, y = 0.0, z = 0.0;
    GetElemnConnect(mesh, row, n1, n2, n3, n4);
    GetElemnMater(mesh, row, mater);
    GetElemnOffsets(mesh, row, x, y, z);
    // The order must stay that of TField, because the values are later picked by field number:
    // nodes at 0 to 3, property set at 4, offsets at 5 to 7.
    return {double(n1), double(n2), double(n3), double(n4), double(mater), x, y, z};
}

std::vector<int> TPlateEditing::Nodes() const {
    return {NodeEntry(0), NodeEntry(1), NodeEntry(2), NodeEntry(3)};
}

// exceptRow is the row under edit, so that a plate is not reported as a duplicate of itself.
// CheckAdd passes -1, as a new plate has no row yet.
std::string TPlateEditing::CheckConnect(int exceptRow) const {
    const std::vector<int> n = Nodes();
    if (std::string message = CheckConnectNodes(n, NodeExists); !message.empty())
        return message;
    const int other = FindElemConnect(n[0], n[1], n[2], n[3], exceptRow);
    return other >= 0 ? ConnectTaken(GetElemIndex(other)) : std::string();
}

std::string TPlateEditing::CheckAdd(int number) const {
    if (FindElem(CapModel().Mesh(), number) >= 0)
        return "Element Number already exists \r Please Check! ";
    return CheckConnect(-1);
}

std::string TPlateEditing::CheckOne(int row) const {
    return CheckConnect(row);
}

std::string TPlateEditing::CheckSelected(const std::vector<int>& rows) const {
    // Only the first four marks belong to nodes. With none of them set the selected plates keep
    // their connectivity, and a change of property set or offsets alone passes without a node
    // check.
    const std::vector<bool> kodes(Changed.begin(), Changed.begin() + 4);
    if (std::none_of(kodes.begin(), kodes.end(), [](bool k) { return k; }))
        return {};
    return CheckConnectedRows(true, rows, kodes, Nodes(), ConnectTaken);
}

bool TPlateEditing::WriteAdd(int number) {
    const std::vector<int> n = Nodes();
    return CapModel().AddPlateElem(number, n[0], n[1], n[2], n[3], NodeEntry(Section), Values[5],
                                   Values[6], Values[7]);
}

bool TPlateEditing::WriteOne(int row, int number) {
    const std::vector<int> n = Nodes();
    return CapModel().EditPlateElem(row, number, n[0], n[1], n[2], n[3], NodeEntry(Section),
                                    Values[5], Values[6], Values[7]);
}

bool TPlateEditing::WriteSelected(const std::vector<int>& rows) {
    TPlateKodes k{};
    // The copy is bounded by Changed alone, so TPlateKodes needs room for every mark.
    std::copy(Changed.begin(), Changed.end(), k.begin());
    const std::vector<int> n = Nodes();
    return CapModel().EditPlatesElemKodes(rows, k, n[0], n[1], n[2], n[3], NodeEntry(Section),
                                          Values[5], Values[6], Values[7]);
}

void TPlateEditing::Activated() {
    if (kodeinsert != AddMode)
        return;
    // Sections offers at least one property set, so 1 is always a valid start.
    Values[Section] = 1.0;
    if (TViewSelection* selection = ViewSelection())
        selection->addingelemns = true;
}

void TPlateEditing::Entered(int field) {
    // The nodes have the lowest field numbers, so one comparison singles them out; entering a
    // property set or an offset does not redraw the view.
    if (kodeinsert == AddMode && field <= Node4)
        ShowAdded();
}

void TPlateEditing::ShowAdded() const {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    const std::vector<int> n = Nodes();
    selection->addingelemns = true;
    selection->addedelemnode1 = n[0];
    selection->addedelemnode2 = n[1];
    selection->addedelemnode3 = n[2];
    selection->addedelemnode4 = n[3];
    // Turns on the display of plates, not of their numbers, before the redraw.
    selection->View().SetShows(TViewObject::Plate, false, true);
    Redraw();
}

// Clears the flag in every mode, so it cannot stay set once the window is gone.
void TPlateEditing::Closed() {
    if (TViewSelection* selection = ViewSelection())
        selection->addingelemns = false;
}
