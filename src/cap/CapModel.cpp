/*
 * Carries out edits of cap nodes, plates and beams on the tables and keeps the derived mesh in
 * step. Each kind of object is described by a small record, so one set of row helpers serves all
 * three. An operation writes its row, updates the model's count where needed and ends in
 * Changed(), which rebuilds the mesh or postpones that while a deferral is open. The open model is
 * reached through GroupData, and without one the edits return false. Callers get the model in use
 * from CapModel(), which falls back to a built-in one.
 */
#include "cap/CapModel.h"

#include "cap/CapMesh.h"
#include "cap/CapMeshBuild.h"
#include "cap/CapMeshGeneration.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/SectionCount.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <vector>

namespace {

// One kind of cap object: its table, its count and flag in the model, and
// the columns of the values its operations take, integers first (in the
// order of their flags), then reals.
struct TCapKind {
    // A function rather than a stored reference, so the table is looked up at each use and not
    // while these constants are initialised.
    TGridTable& (*Table)(TMainTables&);
    int TGroupData::*Count;
    bool TGroupData::*Entered;
    std::vector<int> IntColumns;
    std::vector<int> FloatColumns;
};

const TCapKind kNodes{[](TMainTables& t) -> TGridTable& { return *t.NodeCoordinates; }, &TGroupData::NNODESC,
                      &TGroupData::KodeNnodes, {}, {1, 2, 3}};
// The integer columns follow the argument order n1 to n5: the corners go to columns 2 to 5 and n5,
// the section, to column 1.
const TCapKind kPlates{[](TMainTables& t) -> TGridTable& { return *t.PlateConnect; }, &TGroupData::NPLATES,
                       &TGroupData::KodeNplate, {2, 3, 4, 5, 1}, {6, 7, 8}};
// n3 is the section in column 1; f4 to f9 are the end zones, the three offsets and the rotation.
const TCapKind kBeams{[](TMainTables& t) -> TGridTable& { return *t.BeamConnect; }, &TGroupData::NBEAMS,
                      &TGroupData::KodeNbeams, {2, 3, 1}, {4, 5, 6, 7, 8, 9}};

TGridTable& TableOf(const TCapKind& kind) {
    return kind.Table(MainTables());
}

// The values of one row, with the flags that say which to write (all when
// there are none).
struct TRowValues {
    std::vector<int> Ints;
    std::vector<double> Floats;
    // A view of the caller's flags, not a copy; they must outlive the call.
    std::span<const bool> Kodes = {};
};

void WriteValues(const TCapKind& kind, int row, const TRowValues& values) {
    TGridTable& table = TableOf(kind);
    int flag = 0;
    // One flag counter runs on through integers and reals. For a beam, flags 0 to 2 belong to n1
    // to n3, so flag 3 decides about f4 in column 4. A non-empty set needs one flag per value.
    auto write = [&]() { return values.Kodes.empty() || values.Kodes[flag++]; };
    auto column = kind.IntColumns.begin();
    for (int value : values.Ints) {
        if (write())
            table.SetIntValue(*column, row, value);
        // Advances for skipped values too, otherwise later values would land in the wrong column.
        ++column;
    }
    column = kind.FloatColumns.begin();
    for (double value : values.Floats) {
        if (write())
            table.SetFloatValue(*column, row, value);
        ++column;
    }
}

// GroupData is tested first, so without a model the table is not touched.
bool RowInTable(const TCapKind& kind, int row) {
    return GroupData && row >= 0 && row < TableOf(kind).RowCount();
}

// The row a new object takes: the placeholder row while nothing has been
// entered, else a new last row; -1 when the table is full.
int NewRow(const TCapKind& kind) {
    if (!GroupData)
        return -1;
    TGridTable& table = TableOf(kind);
    // Reusing row 0 keeps the placeholder from staying behind as an extra object. Its old cells do
    // not matter, because AddRow writes the number and all values.
    if (!(*GroupData.*kind.Entered)) {
        table.SetRowCount(1);
        return 0;
    }
    const int row = table.RowCount();
    // MaxRows of 0 or less sets no limit. A table with 5 rows gives row 5 and grows to 6.
    if (table.MaxRows() > 0 && row >= table.MaxRows())
        return -1;
    table.SetRowCount(row + 1);
    return row;
}

// Setting the flag makes the next NewRow append instead of taking row 0 again.
void Count(const TCapKind& kind) {
    *GroupData.*kind.Count = TableOf(kind).RowCount();
    *GroupData.*kind.Entered = true;
}

// Writes the number and the values into a new row, or into an existing row
// with a new number.
bool AddRow(const TCapKind& kind, int number, const TRowValues& values) {
    // A full table or no model ends here, before a cell or count has changed.
    const int row = NewRow(kind);
    if (row < 0)
        return false;
    TableOf(kind).SetIntValue(0, row, number);
    WriteValues(kind, row, values);
    Count(kind);
    return true;
}

// A null number keeps the one in the row. With counts the model's count and flag are refreshed as
// well, which turns an edited placeholder row into an entered object; plates and beams ask for
// this, nodes do not.
bool EditRow(const TCapKind& kind, int row, const int* number, const TRowValues& values,
             bool counts) {
    if (!RowInTable(kind, row))
        return false;
    if (number)
        TableOf(kind).SetIntValue(0, row, *number);
    WriteValues(kind, row, values);
    if (counts)
        Count(kind);
    return true;
}

// Created on first use, so it is ready even when called during static initialisation of another
// object.
TCapMesh& DefaultMesh() {
    static TCapMesh mesh;
    return mesh;
}

TCapModel& DefaultModel() {
    static TCapModel model(DefaultMesh());
    return model;
}

// Null stands for the built-in model.
std::atomic<ICapModel*> currentModel{nullptr};

// The mesh keeps its own count of the sections a beam may use, whichever cap
// model is installed.
[[maybe_unused]] const bool kMeshFollowsSectionCount =
    (FollowSectionCount([](int n) { CapModel().Mesh().nsectpr = n; }), true);

// The open deferred rebuilds, and whether an edit skipped its rebuild.
int deferredRebuilds = 0;
// Set by Changed() while a deferral is open and cleared when the outermost one ends.
bool rebuildPending = false;

} // namespace

// The leading :: selects the free function; the plain name would call this method again.
void TCapModel::AutoFEM() {
    if (GroupData)
        ::AutoFEM(fMesh, *GroupData);
}

void TCapModel::InitFEM(const TGroupData& Model) {
    ::InitFEM(fMesh, Model);
}

void TCapModel::ResetFEM() {
    ::ResetFEM(fMesh);
}

// Does not go through Changed(): after success the caller rebuilds the mesh and marks the data
// changed.
bool TCapModel::GenerFEM(int shapetype, int platekode, int beamkode, int intbeam,
                         int platemater, int beammater, double xcoord, double thickness,
                         double offsetplate, double offsetbeam) {
    return GroupData && ::GenerFEM(*GroupData, shapetype, platekode, beamkode, intbeam,
                                   platemater, beammater, xcoord, thickness, offsetplate,
                                   offsetbeam);
}

void TCapModel::Changed() {
    if (deferredRebuilds > 0)
        rebuildPending = true;
    else
        AutoFEM();
    // The data counts as changed at once, even when the rebuild is still to come.
    MainServices().SetDataChanged(true);
}

// Here node is the number of the new node, not a row.
bool TCapModel::AddNodeCoords(int node, double xx, double yy, double zz) {
    if (!AddRow(kNodes, node, {{}, {xx, yy, zz}}))
        return false;
    Changed();
    return true;
}

// Here node is the 0-based row and index the number to store in it. The plate and beam versions
// use elem and index the same way.
bool TCapModel::EditNodeCoords(int node, int index, double xx, double yy, double zz) {
    if (!EditRow(kNodes, node, &index, {{}, {xx, yy, zz}}, false))
        return false;
    Changed();
    return true;
}

// Writes just the coordinates whose flag in k is set; the number stays.
bool TCapModel::EditNodeCoordsKodes(int node, const TNodeKodes& k, double xx, double yy,
                                    double zz) {
    if (!EditRow(kNodes, node, nullptr, {{}, {xx, yy, zz}, k}, false))
        return false;
    Changed();
    return true;
}

bool TCapModel::AddPlateElem(int elem, int n1, int n2, int n3, int n4, int n5, double f6,
                             double f7, double f8) {
    if (!AddRow(kPlates, elem, {{n1, n2, n3, n4, n5}, {f6, f7, f8}}))
        return false;
    Changed();
    return true;
}

bool TCapModel::EditPlateElem(int elem, int index, int n1, int n2, int n3, int n4, int n5,
                              double f6, double f7, double f8) {
    if (!EditRow(kPlates, elem, &index, {{n1, n2, n3, n4, n5}, {f6, f7, f8}}, true))
        return false;
    Changed();
    return true;
}

// The flags in k follow the argument order, n1 to n5 and then f6 to f8.
bool TCapModel::EditPlateElemKodes(int elem, const TPlateKodes& k, int n1, int n2, int n3,
                                   int n4, int n5, double f6, double f7, double f8) {
    if (!EditRow(kPlates, elem, nullptr, {{n1, n2, n3, n4, n5}, {f6, f7, f8}, k}, true))
        return false;
    Changed();
    return true;
}

bool TCapModel::AddBeamElem(int elem, int n1, int n2, int n3, double f4, double f5, double f6,
                            double f7, double f8, double f9) {
    if (!AddRow(kBeams, elem, {{n1, n2, n3}, {f4, f5, f6, f7, f8, f9}}))
        return false;
    Changed();
    return true;
}

bool TCapModel::EditBeamElem(int elem, int index, int n1, int n2, int n3, double f4, double f5,
                             double f6, double f7, double f8, double f9) {
    if (!EditRow(kBeams, elem, &index, {{n1, n2, n3}, {f4, f5, f6, f7, f8, f9}}, true))
        return false;
    Changed();
    return true;
}

bool TCapModel::EditBeamElemKodes(int elem, const TBeamKodes& k, int n1, int n2, int n3,
                                  double f4, double f5, double f6, double f7, double f8,
                                  double f9) {
    if (!EditRow(kBeams, elem, nullptr, {{n1, n2, n3}, {f4, f5, f6, f7, f8, f9}, k},
                 true))
        return false;
    Changed();
    return true;
}

// ---- Many rows at once ----

namespace {

// True for an empty list, which then counts as a successful edit that writes nothing.
bool RowsInTable(const TCapKind& kind, const std::vector<int>& rows) {
    return std::all_of(rows.begin(), rows.end(), [&](int row) { return RowInTable(kind, row); });
}

bool EditRows(const TCapKind& kind, const std::vector<int>& rows, const TRowValues& values,
              bool counts) {
    // All rows are checked before the first is written, so one bad row leaves the whole selection
    // as it was.
    if (!RowsInTable(kind, rows))
        return false;
    for (int row : rows)
        EditRow(kind, row, nullptr, values, counts);
    return true;
}

} // namespace

bool TCapModel::EditNodesCoordsKodes(const std::vector<int>& nodes, const TNodeKodes& k,
                                     double xx, double yy, double zz) {
    if (!EditRows(kNodes, nodes, {{}, {xx, yy, zz}, k}, false))
        return false;
    // Called once after the batch, so editing 100 nodes costs one rebuild rather than 100.
    Changed();
    return true;
}

bool TCapModel::EditPlatesElemKodes(const std::vector<int>& elems, const TPlateKodes& k, int n1,
                                    int n2, int n3, int n4, int n5, double f6, double f7,
                                    double f8) {
    if (!EditRows(kPlates, elems, {{n1, n2, n3, n4, n5}, {f6, f7, f8}, k}, true))
        return false;
    Changed();
    return true;
}

bool TCapModel::EditBeamsElemKodes(const std::vector<int>& elems, const TBeamKodes& k, int n1,
                                   int n2, int n3, double f4, double f5, double f6, double f7,
                                   double f8, double f9) {
    if (!EditRows(kBeams, elems, {{n1, n2, n3}, {f4, f5, f6, f7, f8, f9}, k}, true))
        return false;
    Changed();
    return true;
}

ICapModel& CapModel() {
    // Loaded once, so the test and the use see the same pointer even if another model is installed
    // in between.
    ICapModel* model = currentModel.load();
    return model ? *model : DefaultModel();
}

// Returns the model installed before, null for the built-in one, so a caller can put it back
// later. Nothing here deletes a model; the installed one must stay alive while it is in use.
ICapModel* SetCapModel(ICapModel* model) {
    return currentModel.exchange(model);
}

// Deferrals nest: each one open adds 1, and edits skip their rebuild while the sum is above 0.
TDeferredCapRebuild::TDeferredCapRebuild() {
    ++deferredRebuilds;
}

TDeferredCapRebuild::~TDeferredCapRebuild() {
    // With two nested deferrals the inner one brings the count from 2 to 1 and returns; the outer
    // one reaches 0 and rebuilds, provided an edit asked for it.
    if (--deferredRebuilds > 0 || !rebuildPending)
        return;
    // Cleared first, so a later deferral without edits does not rebuild again.
    rebuildPending = false;
    CapModel().AutoFEM();
}
