/*
 * Gives the cells of a nonlinear section's record, and of the bar and strand rows nested in it,
 * fixed zero-based positions under a name. The two namespaces work as levels: a constant of NLCol
 * finds a cell in the record, and where that cell holds a coordinate table, the constants of
 * BarCol find the values in its rows. The numbers must match the column order of the stored
 * tables, so a changed value would make code address a different cell without any compile error.
 */
#pragma once

#include "model/SectionColumns.h"

// Columns of the NLSections record (row 0 of the table nested in Sections
// column 45), named as the record's headings.
namespace NLCol {
inline constexpr int isection = 0;
inline constexpr int Width = 1;
inline constexpr int Height = 2;
inline constexpr int Diameter = 3;
inline constexpr int VoidDiameter = 4;
inline constexpr int CornerChamfer = 5;
inline constexpr int WebThick = 6;
inline constexpr int FlangeThick = 7;
inline constexpr int DiameterCasing = 8;
inline constexpr int ThicknessCasing = 9;
inline constexpr int DiameterSteel = 10;
inline constexpr int ThicknessSteel = 11;
inline constexpr int fcConc = 12;
inline constexpr int EsCasing = 13;
inline constexpr int fyCasing = 14;
inline constexpr int EsSteel = 15;
inline constexpr int fySteel = 16;
inline constexpr int isteel = 17;
inline constexpr int ihsection = 18;
inline constexpr int AISCiType = 19;
inline constexpr int AISCiName = 20;
inline constexpr int AISCName = 21;
inline constexpr int kodereinf = 22;
inline constexpr int kodereinflayout = 23;
inline constexpr int nreinfX = 24;
inline constexpr int nreinfY = 25;
inline constexpr int nreinf = 26;
inline constexpr int areareinf = 27;
inline constexpr int diamreinf = 28;
inline constexpr int coverreinf = 29;
inline constexpr int Esreinf = 30;
inline constexpr int fyreinf = 31;
inline constexpr int kodeconfined = 32;
inline constexpr int kodespiral = 33;
inline constexpr int kodelegs = 34;
inline constexpr int kodereinftrans = 35;
inline constexpr int nreinftrans = 36;
inline constexpr int nreinftransX = 37;
inline constexpr int nreinftransY = 38;
inline constexpr int Areareinftrans = 39;
inline constexpr int Diamreinftrans = 40;
inline constexpr int Spacereinftrans = 41;
inline constexpr int fyftrans = 42;
// The numbering is not continuous: 43, 54 and 73 have no name here. Closing a gap, for example by
// making this 43, would move the constant off its column.
inline constexpr int kodestrandtype = 44;
inline constexpr int kodestrand = 45;
inline constexpr int kodestrandlayout = 46;
inline constexpr int nstrandside = 47;
inline constexpr int nstrand = 48;
inline constexpr int areastrand = 49;
inline constexpr int diamstrand = 50;
inline constexpr int coverstrand = 51;
inline constexpr int fustrand = 52;
inline constexpr int initforce = 53;
inline constexpr int nthrust = 55;
inline constexpr int kodeforces = 56;
inline constexpr int kodezerovalue = 57;
inline constexpr int minforce = 58;
inline constexpr int maxforce = 59;
inline constexpr int Thrusts = 60; // nested Thrust table
inline constexpr int mzkode = 61;
inline constexpr int mykode = 62;
inline constexpr int IndexZZ = 63;
inline constexpr int IndexYY = 64;
inline constexpr int AISCRound = 65;
inline constexpr int FillCore = 66;
inline constexpr int Smooth = 67;
inline constexpr int StrainHardening = 68;
inline constexpr int esh = 69;
inline constexpr int esu = 70;
inline constexpr int fufy = 71;
inline constexpr int rotate = 72;
// This cell and the next hold whole tables, not numbers. Both tables share the BarCol layout, so
// one set of positions serves bars and strands.
inline constexpr int CoordsReinf = 74;  // nested BarAreaCoords table of the bars
inline constexpr int CoordsStrand = 75; // the same for the strands
inline constexpr int PressForce = 76;
inline constexpr int FractionOfLosses = 77;
inline constexpr int EsStrand = 78;
inline constexpr int EquivElastoplastic = 79;
} // namespace NLCol

// Columns of the BarAreaCoords rows of the bars and strands.
namespace BarCol {
inline constexpr int Bar = 0;
inline constexpr int Area = 1;
// The axis letters shift between table and engine. Copying by matching letters would put the
// engine's x into its y, so go by the meaning given on these two lines.
inline constexpr int YCoord = 2; // x of the engine
inline constexpr int ZCoord = 3; // y of the engine
inline constexpr int Diam = 4;
} // namespace BarCol
