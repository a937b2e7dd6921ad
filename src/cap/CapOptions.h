#pragma once

#include <string>

class TGridTable;
class TGroupData;

// The pile-cap options as the "Pile-Cap Options" dialog shows them: read
// from the model when the dialog is activated and written back when it is
// left. The dialog keeps no model data of its own.
struct TCapOptions {
    bool Embedded = false;      // "Pile-Cap Embedded"
    bool Flexible = false;      // "Flexible Pile-Cap"
    int FlexType = 0;           // 0 plates, 1 beams, 2 both
    bool Circular = false;      // "Circular Shape"
    double CapL = 0.0;          // Y direction, or the diameter
    double CapW = 0.0;          // Z direction
    double CapD = 0.0;          // thickness
    double CapEQD = 0.0;        // "Eq. Diameter"
    double CapTOP = 0.0;        // "Pile Cap Top Coord." entered by the user
    int CAPAnalysis = 0;        // 0 equivalent lateral load, 1 springs
    int CAPSoil = 0;            // soil model 0, 1 or 2
    int CAPNsprs = 0;           // "Increments"
    int CAPSetRedFact = 0;      // "Set Red. Fact. along Depth"
    double CAPK50 = 0.0;
    double CAPFult = 0.0;
    double CAPymax = 0.0;
};

// The rigid cap's material, written when the dialog leaves a rigid cap.
constexpr double RigidCapYoung = 2000000.0;
constexpr double RigidCapPoisson = 0.3;
// The bounds of "Increments".
constexpr int MinCapSprings = 1;
constexpr int MaxCapSprings = 24;

// The activation: a 2-D model gets a rigid cap (FLEXCAP 0), an embedded cap
// its analysis from KCAP (1 the lateral load, 2 the springs) and the soil
// model 0. Returns the fields; true in changed when the model was adjusted.
TCapOptions LoadCapOptions(TGroupData& Model, bool& changed);

// The message of "Close" for an embedded cap without a size, empty when the
// dimensions are accepted; field is then 0 for Y, 1 for Z, 2 for thickness.
std::string EmbeddedSizeMessage(const TCapOptions& options, bool is3D, int& field);

// What the commit did.
struct TCapCommit {
    bool Changed = false;        // a stored value differs
    bool Regenerated = false;    // the plate mesh was built again
    std::string Refusal;         // why the mesh could not be built again
};

// The commit: the fields into the model. A rigid cap drops the flexible-cap
// data (centre, counts, material); a circular cap is as wide as long. The
// plate mesh of a flexible plate cap defined by the number of elements is
// built again only when what it stands on changed here: a dimension, the
// thickness, the shape or the choice of plates. A mesh beyond the limits is
// refused with the tables kept. The working mesh is rebuilt and the model
// marked changed by the caller.
TCapCommit CommitCapOptions(TGroupData& Model, const TCapOptions& options);

// The plate mesh of the model's grid definition built again: grid lines from
// the centre and counts (with the piles merged when NMatch is 1), then the
// nodes and plates at the cap's mid-plane. A refusal keeps the tables.
std::string RegenerateCapPlates(TGroupData& Model);

// The size of a general-shape cap from the vertices of all its surfaces
// (CapSurfaces: a nested table of Y, Z, X top, X bottom per surface).
struct TCapExtent {
    double Y = 0.0;
    double Z = 0.0;
    double Thickness = 0.0;
};
TCapExtent CapSurfacesExtent(const TGridTable& surfaces);
