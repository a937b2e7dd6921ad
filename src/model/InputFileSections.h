#pragma once

#include "model/GrpData.h"
#include "model/InputFileWriter.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <span>

// The sections of the current input file, each as a writer of its value lines
// (the header is written by the caller) and a reader of them (the caller has
// passed the header). The order, the headers and the conditions under which a
// section is present are kept in one list in InputFile.cpp.

// The header of the section that older files of version 12 do not have.
extern const char* const kElastoPlasticHeader;

// The model and its tables as one file holds them. The readers of the older
// formats (versions 10 and 11) are the current section readers told the
// version of the file: each difference of an older format is a condition on
// FormatVersion at its place. The writer always writes the current format.
inline constexpr int kCurrentFormatVersion = 12;

struct TModelFile {
    TGroupData& Model;
    TMainTables& Tables;
    int FormatVersion = kCurrentFormatVersion;
};

// One section of an input file: its header line, the condition under which it
// is present (evaluated on the model as it stands when the section is due, for
// the writer and the reader alike, and on the format version of a file being
// read) and its value lines.
struct TFileSection {
    const char* Header;
    bool (*Present)(const TModelFile& File);
    void (*Write)(TInputFileWriter& Out, TModelFile& File);
    void (*Read)(TWordReader& In, TModelFile& File);
};

inline bool AlwaysPresent(const TModelFile&) {
    return true;
}

// Reads the sections that are present, from the first header on (the reader
// stands on line 2 after the version tag). A word-reader error is shown and
// ends the reading, keeping what was read. True when every section was read.
bool ReadInputSections(TWordReader& In, TModelFile& File, std::span<const TFileSection> Sections);
// The same for the sections of the current file that a file of File's format
// version holds.
bool ReadInputSections(TWordReader& In, TModelFile& File);

// The message of a reader that does not accept the version tag.
void ShowVersionNotRecognized(const std::string& Tag);

void WriteAnalysisParameters(TInputFileWriter& Out, TModelFile& File);
void ReadAnalysisParameters(TWordReader& In, TModelFile& File);
void WritePileCapDimensions(TInputFileWriter& Out, TModelFile& File);
void ReadPileCapDimensions(TWordReader& In, TModelFile& File);
void WriteLoadCases(TInputFileWriter& Out, TModelFile& File);
void ReadLoadCases(TWordReader& In, TModelFile& File);
void WriteLoadCombinations(TInputFileWriter& Out, TModelFile& File);
void ReadLoadCombinations(TWordReader& In, TModelFile& File);
void WriteDistributedLoadSets(TInputFileWriter& Out, TModelFile& File);
void ReadDistributedLoadSets(TWordReader& In, TModelFile& File);
void WriteSoilMovementSets(TInputFileWriter& Out, TModelFile& File);
void ReadSoilMovementSets(TWordReader& In, TModelFile& File);
void WritePileGroupConfiguration(TInputFileWriter& Out, TModelFile& File);
void ReadPileGroupConfiguration(TWordReader& In, TModelFile& File);
void WritePileProperties(TInputFileWriter& Out, TModelFile& File);
void ReadPileProperties(TWordReader& In, TModelFile& File);
void WritePileCrossSections(TInputFileWriter& Out, TModelFile& File);
void ReadPileCrossSections(TWordReader& In, TModelFile& File);
void WriteSoilLayers(TInputFileWriter& Out, TModelFile& File);
void ReadSoilLayers(TWordReader& In, TModelFile& File);
void WritePrintPyCurves(TInputFileWriter& Out, TModelFile& File);
void ReadPrintPyCurves(TWordReader& In, TModelFile& File);
void WriteUserPyCurves(TInputFileWriter& Out, TModelFile& File);
void ReadUserPyCurves(TWordReader& In, TModelFile& File);
void WriteGeneratedLDCurves(TInputFileWriter& Out, TModelFile& File);
void ReadGeneratedLDCurves(TWordReader& In, TModelFile& File);
void WriteGeneratedTRCurves(TInputFileWriter& Out, TModelFile& File);
void ReadGeneratedTRCurves(TWordReader& In, TModelFile& File);
void WriteUserLDCurves(TInputFileWriter& Out, TModelFile& File);
void ReadUserLDCurves(TWordReader& In, TModelFile& File);
void WriteUserTRCurves(TInputFileWriter& Out, TModelFile& File);
void ReadUserTRCurves(TWordReader& In, TModelFile& File);
void WriteUserMCCurves(TInputFileWriter& Out, TModelFile& File);
void ReadUserMCCurves(TWordReader& In, TModelFile& File);
void WriteGeneratedMCCurves(TInputFileWriter& Out, TModelFile& File);
void ReadGeneratedMCCurves(TWordReader& In, TModelFile& File);
void WriteGeneratedEPCurves(TInputFileWriter& Out, TModelFile& File);
void ReadGeneratedEPCurves(TWordReader& In, TModelFile& File);
void WriteReductionFactorsAlongDepth(TInputFileWriter& Out, TModelFile& File);
void ReadReductionFactorsAlongDepth(TWordReader& In, TModelFile& File);
void WriteSoilMovementData(TInputFileWriter& Out, TModelFile& File);
void ReadSoilMovementData(TWordReader& In, TModelFile& File);
void WriteSoilResponseInformation(TInputFileWriter& Out, TModelFile& File);
void ReadSoilResponseInformation(TWordReader& In, TModelFile& File);
// "* Sets Data" and every section after it: the named sets of piles, nodes,
// plates and beams and the flexible-cap model, with the optional rigid sets at
// the end. The reader also resets and rebuilds the flexible-cap model.
void WriteSetsAndFlexCap(TInputFileWriter& Out, TModelFile& File);
void ReadSetsAndFlexCap(TWordReader& In, TModelFile& File);

// Pieces of the sections above that the older layouts share.

// After the analysis line of a file of version 8 or later: the solution
// controls that such files no longer carry take their fixed values, and the
// tables show the columns that the options call for.
void FinishAnalysisParameters(TModelFile& File);

// The type of a cross section (column 1 of Sections); one that is no section
// type is invalid data.
void ReadSectionType(TWordReader& In, TGridTable& Sections, int Row);

// The cap surfaces of a general cap shape (KCAPGEN 1).
void ReadCapSurfaces(TWordReader& In, TGridTable& Surfaces);
// The line of the cap's soil: the analysis, the soil model, the number of
// springs, k50, the ultimate resistance and ymax.
void WriteCapSoil(TInputFileWriter& Out, const TGroupData& Model);
void ReadCapSoil(TWordReader& In, TGroupData& Model);
// The flexible-cap values that a file with a rigid cap does not carry. Files
// before version 12 leave the mesh divisions at 0 and the mesh options as they
// are.
void ResetFlexibleCap(TGroupData& Model, int Version);
// Files before version 12 stored the flexible cap's centre, mesh divisions and
// material with the cap.
void ReadFlexibleCapBeforeVersion12(TWordReader& In, TGroupData& Model);

// The model's fields on the first line of the load cases' and of the
// combinations' sections, and the column of EnvelopesPrintTable that holds
// the envelope's switches.
struct TEnvelope {
    int& Count;
    int& Kode;
    int& Print;
    int& PrintInc;
    int EnvelopeCol;
};
TEnvelope CasesEnvelope(TGroupData& Model);
// An option of a load case whose value the writer writes as the count of its
// factors when it is not above 0 (foundation stiffness, column 13; push-over,
// column 35): a negative one, which would make the file unreadable, is
// invalid data.
void ReadFactorOption(TWordReader& In, TGridTable& Cases, int Col, int Row);
TEnvelope CombsEnvelope(TGroupData& Model);

// The cells of a pile of PileGroup2D or PileGroup3D that the options switch
// off hold their neutral values: factors 1, set numbers 0.
void ResetSwitchedOff2D(const TGroupData& Model, TGridTable& Piles, int Row);
void ResetSwitchedOff3D(const TGroupData& Model, TGridTable& Piles, int Row);

// Sets of user curves as the sections of the load-settlement and
// torque-rotation curves and of the p-y curves hold them, leaving the line of
// the last value unfinished.
void ReadUserCurveSets(TWordReader& In, TGridTable& Sets);
void ReadUserPyCurveSets(TWordReader& In, TGridTable& Sets);
// One set of the user's moment-curvature curves: its number and its axial
// loads, each with its curve.
void WriteUserMomentCurvatureSet(TInputFileWriter& Out, int Number, const TGridTable& Loads);
void ReadUserMomentCurvatureSet(TWordReader& In, TGridTable& Loads);
