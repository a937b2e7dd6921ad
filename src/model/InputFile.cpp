#include "model/GrpData.h"
#include "model/InputFileRows.h"
#include "model/InputFileSections.h"
#include "model/MainServices.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"

namespace {

// Version 10 wrote the user's moment-curvature sets only when it had some: the
// analysis parameters have then given NonLinearEI1 rows.
bool UserMCCurvesPresent(const TModelFile& File) {
    return File.FormatVersion >= 11 || File.Tables.NonLinearEI1->RowCount() > 0;
}

std::span<const TFileSection> Sections() {
    static const TFileSection sections[] = {
        {"* Analysis Parameters", AlwaysPresent, WriteAnalysisParameters, ReadAnalysisParameters},
        {"* Pile Cap Dimensions", AlwaysPresent, WritePileCapDimensions, ReadPileCapDimensions},
        {"* Load Cases", AlwaysPresent, WriteLoadCases, ReadLoadCases},
        {"* Load Combinations", AlwaysPresent, WriteLoadCombinations, ReadLoadCombinations},
        {"* Distributed Load Sets", AlwaysPresent, WriteDistributedLoadSets,
         ReadDistributedLoadSets},
        {"* Soil Movement Sets", [](const TModelFile& f) { return f.FormatVersion >= 11; },
         WriteSoilMovementSets, ReadSoilMovementSets},
        {"* Pile Group Configuration", AlwaysPresent, WritePileGroupConfiguration,
         ReadPileGroupConfiguration},
        {"* Pile Properties", AlwaysPresent, WritePileProperties, ReadPileProperties},
        {"* Pile Cross Sections", AlwaysPresent, WritePileCrossSections, ReadPileCrossSections},
        {"* Soil Layers", AlwaysPresent, WriteSoilLayers, ReadSoilLayers},
        {"* Print py curves", [](const TModelFile& f) { return f.Model.KPYOP == 1; },
         WritePrintPyCurves, ReadPrintPyCurves},
        {"* User defined py curves", [](const TModelFile& f) { return f.Model.KLP == 1; },
         WriteUserPyCurves, ReadUserPyCurves},
        {"* Generated LD curves", AlwaysPresent, WriteGeneratedLDCurves, ReadGeneratedLDCurves},
        {"* Generated TR curves", [](const TModelFile& f) { return f.Model.K2D3D == 3; },
         WriteGeneratedTRCurves, ReadGeneratedTRCurves},
        {"* User defined LD curves", [](const TModelFile& f) { return f.Model.KAX == 1; },
         WriteUserLDCurves, ReadUserLDCurves},
        {"* User defined TR curves", [](const TModelFile& f) { return f.Model.KTM == 1; },
         WriteUserTRCurves, ReadUserTRCurves},
        {"* User defined MC curves", UserMCCurvesPresent, WriteUserMCCurves, ReadUserMCCurves},
        {"* Internally Generated MC curves",
         [](const TModelFile& f) { return f.Model.NSECTPR > 0; }, WriteGeneratedMCCurves,
         ReadGeneratedMCCurves},
        {kElastoPlasticHeader,
         [](const TModelFile& f) { return f.FormatVersion >= 11 && f.Model.NSECTPR > 0; },
         WriteGeneratedEPCurves, ReadGeneratedEPCurves},
        {"* Reduction Factor for Lateral Loads along Depth",
         [](const TModelFile& f) { return f.Model.IFAD == 1; }, WriteReductionFactorsAlongDepth,
         ReadReductionFactorsAlongDepth},
        {"* Soil Movement Data", [](const TModelFile& f) { return f.Model.MSOIL == 1; },
         WriteSoilMovementData, ReadSoilMovementData},
        {"* Information for Soil Response",
         [](const TModelFile& f) { return f.Model.KodeSoilR == 1; }, WriteSoilResponseInformation,
         ReadSoilResponseInformation},
        // Files before version 12 end with the soil response.
        {"* Sets Data", [](const TModelFile& f) { return f.FormatVersion >= 12; },
         WriteSetsAndFlexCap, ReadSetsAndFlexCap},
    };
    return sections;
}

// The elasto-plastic curves were added within version 12: older files of the
// version go on with the next section, which the reader tells by its header.
bool ElastoPlasticSectionFollows(TWordReader& In) {
    FinishLine(In);
    return !In.Eof() && In.PeekLine().find("Elasto-Plastic") != std::string::npos;
}

// Writes the section's header and values. A value that is not a finite
// number cannot be written: the save is refused with the section named.
void WriteSection(const TFileSection& Section, TInputFileWriter& Out, TModelFile& File) {
    Out.T(Section.Header);
    try {
        Section.Write(Out, File);
    } catch (const EConvertError&) {
        throw EConvertError("The model cannot be saved: a value in \"" +
                            std::string(Section.Header + 2) +
                            "\" is not a finite number.\rPlease correct it and save again.");
    }
}

} // namespace

const char* const kElastoPlasticHeader = "* Internally Generated Elasto-Plastic curves";

void TGroupData::WriteFile(TInputFileWriter& Out) {
    TModelFile file{*this, MainTables()};
    Version = GetProgramVersionUpdateUpper();
    Out.T(Title);
    Out.T(Version);
    for (const TFileSection& section : Sections())
        if (section.Present(file))
            WriteSection(section, Out, file);
    Out.T("* End of file");
}

// The file is replaced only after every line has been made, so any error on
// the way (a name that is not one word, a value that is not finite, a file
// that cannot be written) leaves the previous file and the changed flag as
// they were.
void TGroupData::Save() {
    TInputFileWriter out(FileName);
    WriteFile(out);
    out.Commit();
    MainServices().SetDataChanged(false);
}

std::string TGroupData::FileBytes() {
    TInputFileWriter out(FileName);
    WriteFile(out);
    return out.Bytes();
}

bool ReadInputSections(TWordReader& In, TModelFile& File, std::span<const TFileSection> Sections) {
    try {
        for (const TFileSection& section : Sections) {
            if (!section.Present(File))
                continue;
            if (section.Header == kElastoPlasticHeader && !ElastoPlasticSectionFollows(In))
                continue;
            PassHeader(In);
            section.Read(In, File);
        }
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
        return false;
    }
    return true;
}

bool ReadInputSections(TWordReader& In, TModelFile& File) {
    return ReadInputSections(In, File, Sections());
}

void ShowVersionNotRecognized(const std::string& Tag) {
    ShowInformation("Version (" + Tag + ") in input file is not recognized");
}

void TGroupData::ReadVersion12(TWordReader& Reader) {
    TModelFile file{*this, MainTables()};
    for (TGridTable* sets : {file.Tables.PIleSets2, file.Tables.NOdeSets2, file.Tables.ElemSets2,
                             file.Tables.BeamSets2}) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
    if (!CheckVersion11(Version) && !CheckVersion12(Version)) {
        ShowVersionNotRecognized(Version);
        return;
    }
    // The last section marks the file as read completely.
    ReadInputSections(Reader, file);
}
