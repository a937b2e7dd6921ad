#pragma once

#include <functional>

// The flexible cap a template builds over the piles: plates, beams or both on
// the grid lines of the cap, with a new or an existing plate property and
// beam section. The template dialog and the cap-plate dialog offer the same
// fields; lengths marked L1 are in inches or millimetres, the others in the
// model's L2 (feet or metres).
struct TCapTemplate {
    // True for a new model: the new plate property and beam section are the
    // first rows of their tables.
    bool NewModel = true;
    // 0: define a new plate property (beam section); k > 0: use row k.
    int PropertyPlateType = 0;
    int PropertyBeamType = 0;
    bool AddPlates = false;    // "Add Plate Elements"
    bool AddBeams = false;     // "Add Beam Elements"
    bool InternalBeams = false; // "Generate Internal Beams"
    // The new plate property: Young modulus, Poisson ratio, thickness (L2)
    // and "Consider the pile-cap as thin plate".
    double PlateYoung = 0.0;
    double PlatePoisson = 0.0;
    double PlateThickness = 0.0;
    bool ThinPlate = false;
    // The new beam section: circular of diameter Width, or rectangular Width
    // by Depth (L1).
    double BeamYoung = 0.0;
    double BeamPoisson = 0.0;
    bool CircularBeam = false;
    double BeamWidth = 0.0;
    double BeamDepth = 0.0;
    // Vertical alignments (L1): "Plate-Pile Head Alignment" and "Beam-Plate
    // Top Alignment".
    double PlateAlignment = 0.0;
    double BeamAlignment = 0.0;
};

// The cap-plate dialog's OK: a flexible cap for the current piles built from
// the dialog's fields, on the grid lines the dialog has filled, the model
// marked changed and the 3D view shown. The main window installs the command;
// until then the function does nothing and answers false.
void SetCapFromTemplateCommand(std::function<void(const TCapTemplate&)> command);
bool BuildCapFromTemplate(const TCapTemplate& cap);
