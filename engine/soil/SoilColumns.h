#pragma once

#include <array>

// The columns of the soil-model parameter tables, shared by the eighteen
// models; each model uses some of them (headed by the model's own names).
namespace SoilColumn {
constexpr int Weight = 0;        // effective unit weight
constexpr int Strength = 1;      // c, qu or the maximum stress transfer
constexpr int Friction = 2;      // friction angle, degrees
constexpr int Modulus = 3;       // p-y modulus k
constexpr int Young = 4;         // rock-mass modulus of weak rock
constexpr int Strain = 5;        // e50, or k_rm of weak rock
constexpr int Index = 6;         // RQD (%) or the J factor
constexpr int Choice = 7;        // test type or rock type (row 0 only)
constexpr int BlowCount = 8;     // SPT N60
constexpr int ConeTip = 9;       // cone tip resistance qc
constexpr int Residual = 10;     // residual strength Sr
constexpr int Poisson = 11;      // Poisson's ratio, or e50 of the hybrid model
constexpr int Gsi = 12;          // geologic strength index (row 0 only)
constexpr int Dilatometer = 13;  // or the intact modulus of massive rock
constexpr int Pressuremeter = 14; // or the rock-mass modulus of massive rock
constexpr int SideFriction = 15; // ultimate unit side friction
constexpr int TipResistance = 16; // ultimate unit tip resistance
// The columns of a table.
constexpr int TableCount = 18;
// Beyond the table: the p-y modulus under cyclic loading, which differs from
// column 3 only where it is estimated (stiff clay with free water).
constexpr int CyclicModulus = 18;
constexpr int Count = 19;
} // namespace SoilColumn

// The values of one row of a parameter table (or at one depth), in engine units.
using TSoilValues = std::array<double, SoilColumn::Count>;
