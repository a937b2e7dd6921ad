#pragma once

class TGroupData;

// Replaces the flexible cap's nodes, plates and beams (NodeCoordinates,
// PlateConnect and BeamConnect of MainTables()) by a regular mesh in the
// plane X = xcoord, from the grid-line tables GridCoordinatesY and
// GridCoordinatesZ, and sets the model's counts, data-entered flags, CapL,
// CapW and CapD (:= thickness). Numbers run from 1 in the order of
// generation; cells not named take their defaults.
//
// shapetype 2: a circular layout. GridCoordinatesY holds the centre's Y and Z
// in rows 0 and 1 and the ring radii, innermost first, from row 3;
// GridCoordinatesZ the angles (radians) of the radial lines. Node 1 is the
// centre; a fan of plates round it, ring plates between the rings, spokes,
// ring beams and radial beams between the rings.
// Any other shapetype: a rectangular grid of the Y lines by the Z lines (Z
// varying fastest), plates between the lines and beams along them: along
// every line with intbeam 1, along the boundary lines (Internal 0) with
// intbeam 0, else only along the last Z line. Boundary beams without plates
// drop the nodes no beam uses and number the others again.
//
// platekode 1 makes plates and beamkode 1 beams, with section platemater or
// beammater and offset X offsetplate or offsetbeam; otherwise that table is
// left with only its placeholder row and its count and flag cleared.
//
// False, with the tables and the model unchanged, for a layout the grid
// tables do not describe (fewer than two lines in a direction; no ring, or
// an odd number of angles, or none) or that needs more rows than a table
// may hold. The working mesh is not rebuilt: the caller runs AutoFEM and
// marks the model changed.
bool GenerFEM(TGroupData& Model, int shapetype, int platekode, int beamkode, int intbeam,
              int platemater, int beammater, double xcoord, double thickness, double offsetplate,
              double offsetbeam);
