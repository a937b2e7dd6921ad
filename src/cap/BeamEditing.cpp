/*
 * Supplies the beam side of the element editor: reading a table row into nine values, checking
 * numbers and connectivity, and writing through CapModel(). Adding, editing one beam and editing a
 * selection each have their own check and write method, and the connectivity rule is shared
 * through CheckConnect. While a beam is being added, its two end nodes are also copied into the
 * view selection so that the 3D view can draw it.
 */
#include "cap/BeamEditing.h"

#include "cap/CapLookups.h"
#include "cap/CapMesh.h"
#include "cap/CapMeshQueries.h"
#include "cap/CapModel.h"
#include "cap/ElementChecks.h"
#include "platform/Numbers.h"

#include <algorithm>

namespace {

const TElementEditing::TKind kBeamKind{
    {"Adding a new beam", "Editing Selected Beam(s)", "Editing an Existing Beam"},
    "Save and Add New Beam",
    "Beam Number does not exists \r Please Check! ",
    "No more beams can be added: the beam table is full",
    TViewObject::Beam,
    &TViewSelection::i_highlightFEMBeam,
    &TViewSelection::selectedFEMbeams,
    &TViewSelection::numberselectedFEMBeams,
    9};

std::string ConnectTaken(int number) {
    return "Connectivity already exist in beam: " + IntToText(number) + "\r Please Check! ";
}

bool NodeExists(int number) {
    return FindNode(number) >= 0;
}

} // namespace

TBeamEditing::TBeamEditing() : TElementEditing(kBeamKind) {}

int TBeamEditing::Rows() const {
    return CapModel().Mesh().ntbeams;
}

int TBeamEditing::NumberOf(int row) const {
    return GetBeamIndex(row);
}

int TBeamEditing::Sections() const {
    return CapModel().Mesh().nsectpr;
}

// The order of the returned list is the field order that the write methods rely on: 0 and 1 are
// the nodes, 2 the section, and v[3] to v[8] the end zones, offsets and rotation. Changing one
// side means changing the other.
std::vector<double> TBeamEditing::Read(int row) const {
    const TCapMesh& mesh = CapModel().Mesh();
    int n1 = 0, n2 = 0, section = 0;
    double e1 = 0.0, e2 = 0.0, x = 0.0, y = 0.0, z = 0.0, angle = 0.0;
    GetBeamConnect(mesh, row, n1, n2);
    GetBeamSection(mesh, row, section);
    GetBeamEndZones(mesh, row, e1, e2);
    GetBeamOffsets(mesh, row, x, y, z);
    GetBeamRotation(mesh, row, angle);
    return {double(n1), double(n2), double(section), e1, e2, x, y, z, angle};
}

// Checks the nodes first, then looks for another beam joining them. exceptRow is the row being
// edited, so that saving row 4 with its nodes unchanged does not report row 4 as its own
// duplicate; a new beam has no row and passes -1.
std::string TBeamEditing::CheckConnect(int exceptRow) const {
    const int n1 = NodeEntry(Node1);
    const int n2 = NodeEntry(Node2);
    if (std::string message = CheckConnectNodes({n1, n2}, NodeExists); !message.empty())
        return message;
    const int other = FindBeamConnect(n1, n2, exceptRow);
    // The search gives a row, but the message must name the beam by its number.
    return other >= 0 ? ConnectTaken(GetBeamIndex(other)) : std::string();
}

std::string TBeamEditing::CheckAdd(int number) const {
    if (FindBeam(CapModel().Mesh(), number) >= 0)
        return "Beam Number already exists \r Please Check! ";
    return CheckConnect(-1);
}

std::string TBeamEditing::CheckOne(int row) const {
    return CheckConnect(row);
}

std::string TBeamEditing::CheckSelected(const std::vector<int>& rows) const {
    const std::vector<bool> kodes{Changed[Node1], Changed[Node2]};
    // With neither node changed the connectivity of the selected beams stays as it is, so a new
    // section or offset alone needs no check.
    if (!kodes[0] && !kodes[1])
        return {};
    return CheckConnectedRows(false, rows, kodes, {NodeEntry(Node1), NodeEntry(Node2)},
                              ConnectTaken);
}

bool TBeamEditing::WriteAdd(int number) {
    const std::vector<double>& v = Values;
    return CapModel().AddBeamElem(number, NodeEntry(Node1), NodeEntry(Node2), NodeEntry(Section),
                                  v[3], v[4], v[5], v[6], v[7], v[8]);
}

bool TBeamEditing::WriteOne(int row, int number) {
    const std::vector<double>& v = Values;
    return CapModel().EditBeamElem(row, number, NodeEntry(Node1), NodeEntry(Node2),
                                   NodeEntry(Section), v[3], v[4], v[5], v[6], v[7], v[8]);
}

bool TBeamEditing::WriteSelected(const std::vector<int>& rows) {
    // The marks tell the model which of the values to apply to the selected rows. The copy has no
    // bounds check, so Changed must not be longer than TBeamKodes.
    TBeamKodes k{};
    std::copy(Changed.begin(), Changed.end(), k.begin());
    const std::vector<double>& v = Values;
    return CapModel().EditBeamsElemKodes(rows, k, NodeEntry(Node1), NodeEntry(Node2),
                                         NodeEntry(Section), v[3], v[4], v[5], v[6], v[7], v[8]);
}

// A new beam starts with the cross section last used in the window.
void TBeamEditing::Activated() {
    // Sections count from 1, so an entry of 0 becomes 1 while an earlier choice of 3 is kept.
    if (Values[Section] < 1.0)
        Values[Section] = 1.0;
    if (kodeinsert == AddMode)
        ShowAdded();
}

void TBeamEditing::Entered(int field) {
    // Only fields 0 and 1 decide which nodes are joined; the other fields leave the drawn beam as
    // it is.
    if (kodeinsert == AddMode && field <= Node2)
        ShowAdded();
}

void TBeamEditing::ShowAdded() const {
    TViewSelection* selection = ViewSelection();
    if (!selection)
        return;
    // The flag and both nodes are set before Redraw, so that the view does not draw with the nodes
    // of an earlier entry.
    selection->addingbeams = true;
    selection->addedbeamnode1 = NodeEntry(Node1);
    selection->addedbeamnode2 = NodeEntry(Node2);
    selection->View().SetShows(TViewObject::Beam, false, true);
    Redraw();
}

void TBeamEditing::Closed() {
    // Ends what ShowAdded began; the flag would otherwise outlive the window.
    if (TViewSelection* selection = ViewSelection())
        selection->addingbeams = false;
}
