/*
 * Describes the node, plate and beam windows as tables of fields and passes each table, with its
 * editing object, to the shared TElementDialog. What the classes here add is the view callback
 * that reports a pick of their kind. RegisterElementDialogs makes the windows available by name,
 * along with the names of the row and number fields used for each.
 */
#include "cap/ui/NewElementDialogs.h"

#include "cap/ViewSelection.h"

namespace {

const TElementForm kNodeForm{"dlgNewNode",
                             "New Node",
                             "Node Number:",
                             {{"ReferX", "X", "Node Coordinates", "L2"},
                              {"ReferY", "Y", "Node Coordinates", "L2"},
                              {"ReferZ", "Z", "Node Coordinates", "L2"}}};

// Values left out at the end of a row take their defaults, so a later flag can be set only by
// writing those before it: the ComboBox3 row needs its false to reach the true that follows.
const TElementForm kPlateForm{
    "dlgNewPlate",
    "New Plate",
    "Plate Number:",
    {{"Refer1", "Node 1", "Plate Connectivity", "", true},
     {"Refer2", "Node 2", "Plate Connectivity", "", true},
     {"Refer3", "Node 3", "Plate Connectivity", "", true},
     {"Refer4", "Node 4", "Plate Connectivity", "", true},
     {"ComboBox3", "Plate Properties:", "Plate Properties", "", false, true},
     {"OffsetX", "Offset X", "Plate Offsets", "L2"},
     {"OffsetY", "Offset Y", "Plate Offsets", "L2"},
     {"OffsetZ", "Offset Z", "Plate Offsets", "L2"}},
    true};

const TElementForm kBeamForm{"dlgNewBeam",
                             "New Beam",
                             "Beam Number:",
                             {{"Refer1", "Node 1", "Beam Connectivity", "", true},
                              {"Refer2", "Node 2", "Beam Connectivity", "", true},
                              {"ComboBox3", "Cross Sections:", "Cross Sections", "", false, true},
                              {"EndZone1", "at Node 1", "Beam End Zones", "L2"},
                              {"EndZone2", "at Node 2", "Beam End Zones", "L2"},
                              {"OffsetX", "Offset X", "Beam Offsets", "L2"},
                              {"OffsetY", "Offset Y", "Beam Offsets", "L2"},
                              {"OffsetZ", "Offset Z", "Beam Offsets", "L2"},
                              {"AngleRot", "Angle", "Section Rotation", "deg"}},
                             true,
                             true};

// Returns the address of the callback inside the view's selection object, not a copy, so a caller
// can assign through it. It is null when there is no selection object and is valid only as long as
// that object lives.
std::function<void(int)>* ViewCallback(std::function<void(int)> TViewSelection::*member) {
    TViewSelection* selection = ViewSelection();
    return selection ? &(selection->*member) : nullptr;
}

template <class TDialog>
void Register(const char* name, const char* rowField, const char* numberField) {
    // The factory keeps the two bare pointers, so the names must outlive it, as string literals
    // do.
    RegisterDialogFactory(name, [rowField, numberField] {
        return std::make_unique<TElementDialogWindow>(new TDialog(DialogParent()), rowField,
                                                      numberField);
    });
}

} // namespace

// Base classes are constructed before members, so TElementDialog gets fNode before its constructor
// has run and must not use its contents until later. The plate and beam windows follow the same
// order.
TdlgNewNode::TdlgNewNode(QWidget* parent) : TElementDialog(fNode, kNodeForm, parent) {}

std::function<void(int)>* TdlgNewNode::PickCallback() const {
    return ViewCallback(&TViewSelection::FEMNodePicked);
}

TdlgNewPlate::TdlgNewPlate(QWidget* parent) : TElementDialog(fPlate, kPlateForm, parent) {}

std::function<void(int)>* TdlgNewPlate::PickCallback() const {
    return ViewCallback(&TViewSelection::FEMElemPicked);
}

TdlgNewBeam::TdlgNewBeam(QWidget* parent) : TElementDialog(fBeam, kBeamForm, parent) {}

std::function<void(int)>* TdlgNewBeam::PickCallback() const {
    return ViewCallback(&TViewSelection::FEMBeamPicked);
}

void RegisterElementDialogs() {
    Register<TdlgNewNode>("TdlgNewNode", "nodenumber", "nodeindex");
    // Plates and beams share the same row and number field names; the dialog name tells them
    // apart.
    Register<TdlgNewPlate>("TdlgNewPlate", "elemnumber", "elemindex");
    Register<TdlgNewBeam>("TdlgNewBeam", "elemnumber", "elemindex");
}
