#pragma once

#include <string>
#include <vector>

class TGridTable;

// The vertical alignments of the plate elements definition: where the plate
// axis lies against the pile heads, and where the beam axis lies against the
// plate axis (against the pile heads when the cap has no plates). Offsets are
// in inches or millimetres (L1) and positive downwards.
enum class TCapAlignment { Middle, Top, Bottom, Other };

struct TCapOffsetInput {
    bool Plates = false;
    bool Beams = false;
    bool SIUnits = false;
    // The plate thickness in feet or metres (L2): the typed one, or that of
    // the chosen existing plate property.
    double Thickness = 0.0;
    // The beam's half height comes from the depth, from the width for a
    // circular section (L1): typed, or those of the chosen existing section.
    double BeamDepth = 0.0;
    double BeamWidth = 0.0;
    bool CircularBeam = false;
    TCapAlignment PlatePile = TCapAlignment::Middle;
    TCapAlignment PlateBeam = TCapAlignment::Middle;
    // What "Other" keeps.
    double TypedPlatePile = 0.0;
    double TypedPlateBeam = 0.0;
};

struct TCapOffsets {
    double PlatePile = 0.0;
    double PlateBeam = 0.0;
};

// One rule for every edit: with w the half thickness and h the half beam
// height, the plate-pile offset is 0, w or -w; with plates the plate-beam
// offset is 0, h - w or -w - h, without plates 0, h or -h. Offsets of the
// elements the cap does not get keep their typed values.
TCapOffsets CapAlignmentOffsets(const TCapOffsetInput& input);

// The existing properties the plate dialog offers: plate properties 1 to
// count, and the cross sections that are no elasto-plastic section.
std::vector<int> ExistingPlateProperties(int count);
std::vector<int> ElasticBeamSections(const TGridTable& sections);
// The thickness of a plate property and the height of a cross section (the
// depth for a shape above 1, else the diameter); 0 for a row the table lacks.
double PlatePropertyThickness(const TGridTable& plates, int property);
double SectionHeight(const TGridTable& sections, int section);
