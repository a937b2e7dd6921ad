#pragma once

class TGridTable;

// The cells of the pile segments and cross sections that the 3D view reads.
// A section number counts from 1; a number the Sections table does not hold
// (0, below, or beyond its rows) reads 0. Float dimensions come in drawing
// units (AdjustDim), segment depths through AdjustDepth.
namespace SectionCells {

// PileSect: the segments of a pile property, from the pile head down.
constexpr int kSegmentTop = 0;
constexpr int kSegmentBottom = 1;
constexpr int kSegmentSection = 2;
// Sections: the shape code, the diameter, "Tapered", "Linear or Nonlinear"
// and the nested nonlinear record; a tapered section keeps its bottom-end
// value of a column this many columns further on.
constexpr int kType = 1;
constexpr int kDiameter = 3;
constexpr int kTapered = 20;
constexpr int kBottomEndOffset = 18;
constexpr int kNonlinear = 44;
constexpr int kNonlinearRecord = 45;

// Sections has section number n.
bool Holds(int n);
// A float column of section n in drawing units; 0 when there is none.
double Float(int column, int n);
// An integer column of section n; 0 when there is none.
int Int(int column, int n);
// The column at the bottom end of section n: column + 18 when tapered.
double BottomEnd(int column, int n);
// The first row of section n's nonlinear record; nullptr when there is none.
const TGridTable* NonlinearRecord(int n);
// The segments of a pile property row; nullptr for a row PileType lacks.
const TGridTable* Segments(int property);

} // namespace SectionCells
