#pragma once

#include "model/InputFileRows.h"
#include "model/InputFileSections.h"

#include <functional>
#include <span>

// The input file of versions 8 and 9 (one layout): its sections, each as a
// writer of its value lines and a reader of them, in file order. The reader
// stores the values as the file holds them, into the tables of those versions
// (NewSoilLayer, Pile3Dxyz, the segments' modulus); the upgrade to version 9
// then rescales them. The writer takes a model in that state after the
// upgrade to version 9 and writes the values back in the stored units.
namespace Version9Layout {

std::span<const TFileSection> Sections();

// Factors from the units of a model of version 9 to those the file stores:
// lengths in inches in English units, section dimensions in metres in SI units.
struct TStoredUnits {
    double Length;     // depths, coordinates, lengths: ft to in
    double UnitWeight; // lb/ft3 to lb/in3
    double Stress;     // lb/ft2 to lb/in2
    double Dimension;  // section dimensions: mm to m
    double Area;       // mm2 to m2
    double Inertia;    // mm4 to m4
};

TStoredUnits StoredUnits(const TGroupData& Model);

// The cells of the runs of one row, each real multiplied by the factor that
// FactorOf gives for its column.
TInputFileWriter::TValues ScaledCells(const TGridTable& Table, int Row, TCellRuns Runs,
                                      const std::function<double(int Col)>& FactorOf);

// Sections of their own in this layout; the others are those of the current
// file.
void WriteAnalysisParameters(TInputFileWriter& Out, TModelFile& File);
void ReadAnalysisParameters(TWordReader& In, TModelFile& File);
void WritePileCapDimensions(TInputFileWriter& Out, TModelFile& File);
void ReadPileCapDimensions(TWordReader& In, TModelFile& File);
void WriteLoadCases(TInputFileWriter& Out, TModelFile& File);
void ReadLoadCases(TWordReader& In, TModelFile& File);
void WriteLoadCombinations(TInputFileWriter& Out, TModelFile& File);
void ReadLoadCombinations(TWordReader& In, TModelFile& File);
void WriteDistributedLoadSets(TInputFileWriter& Out, TModelFile& File);
void WritePileGroupConfiguration(TInputFileWriter& Out, TModelFile& File);
void ReadPileGroupConfiguration(TWordReader& In, TModelFile& File);
void WritePileProperties(TInputFileWriter& Out, TModelFile& File);
void ReadPileProperties(TWordReader& In, TModelFile& File);
void WritePileCrossSections(TInputFileWriter& Out, TModelFile& File);
void ReadPileCrossSections(TWordReader& In, TModelFile& File);
void WriteSoilLayers(TInputFileWriter& Out, TModelFile& File);
void ReadSoilLayers(TWordReader& In, TModelFile& File);
void WritePrintPyCurves(TInputFileWriter& Out, TModelFile& File);
void WriteUserPyCurves(TInputFileWriter& Out, TModelFile& File);
void WriteUserMCCurves(TInputFileWriter& Out, TModelFile& File);
void ReadUserMCCurves(TWordReader& In, TModelFile& File);
void WriteReductionFactorsAlongDepth(TInputFileWriter& Out, TModelFile& File);
void WriteSoilMovementData(TInputFileWriter& Out, TModelFile& File);

// The soil movement of a current model is sets that the load cases apply;
// this layout holds one profile (depth, movement in Y and in Z) for every load
// case. True when the sets are what opening such a profile makes of it: one
// set a direction with the same depths, which every load case applies to
// every pile. Other movements have no place in this layout.
bool OneSoilMovementProfile(const TGroupData& Model, const TMainTables& Tables);

} // namespace Version9Layout
