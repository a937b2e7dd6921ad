#pragma once

// Column positions of the pile layout, pile-head, pile-property and soil-layer
// tables that the run's checks and the engine read by number.

// PileGroup2D: one row of equal piles of a two-dimensional model.
namespace Layout2DCol {
constexpr int Head = 0, Count = 1, Property = 2, PyCurves = 3, AxialCurves = 4, Spring = 5,
              Spacing = 6, PMultiplier = 7, YMultiplier = 8, AxialReduction = 9, DepthReduction = 10;
} // namespace Layout2DCol

// Pile2DXY: the head of a row.
namespace Heads2DCol {
constexpr int X = 0, Y = 1, Batter = 2, Ground = 3;
} // namespace Heads2DCol

// PileGroup3D: one pile of a three-dimensional model.
namespace Layout3DCol {
constexpr int HeadZZ = 0, HeadYY = 1, Property = 2, PyCurves = 3, AxialCurves = 4,
              TorqueCurves = 5, SpringZZ = 6, SpringYY = 7, PMultiplierY = 8, YMultiplierY = 9,
              PMultiplierZ = 10, YMultiplierZ = 11, AxialReduction = 12, DepthReductionY = 13,
              DepthReductionZ = 14;
} // namespace Layout3DCol

// Pile3Dxyzt: the head and angles of a pile.
namespace Heads3DCol {
constexpr int X = 0, Y = 1, Z = 2, Alpha = 3, Beta = 4, Theta = 5, Ground = 6;
} // namespace Heads3DCol

// PileType and its nested PileSect.
namespace PropertyCol {
constexpr int Segments = 0, Increments = 1, Length = 2;
constexpr int Top = 0, Bottom = 1, Section = 2;
} // namespace PropertyCol

// Head fixity codes of the layouts.
namespace HeadCode {
constexpr int Pinned = 1, Fixed = 2, Sprung = 3;
} // namespace HeadCode

// NewerSoilLayer and the soil-model tables nested in it.
namespace SoilLayerCol {
constexpr int Type = 0, Top = 1, Bottom = 2, Parameters = 3;
constexpr int Modulus = 3; // of the nested parameter table, rows 0 (top) and 1 (bottom)
constexpr int UserCurves = 18; // the soil type of user p-y curves
} // namespace SoilLayerCol
