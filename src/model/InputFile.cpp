#include "model/GrpData.h"
#include "model/InputFileSections.h"
#include "model/MainServices.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"

#include <functional>
#include <span>

namespace {

// One section of the current input file: its header line, the condition under
// which it is present (evaluated on the model as it stands when the section is
// due, for the writer and the reader alike, and on the format version of a
// file being read) and its value lines.
struct TSection {
    const char* Header;
    bool (*Present)(const TModelFile& File);
    void (*Write)(TInputFileWriter& Out, TModelFile& File);
    void (*Read)(TWordReader& In, TModelFile& File);
};

bool Always(const TModelFile&) {
    return true;
}

// Version 10 wrote the user's moment-curvature sets only when it had some: the
// analysis parameters have then given NonLinearEI1 rows.
bool UserMCCurvesPresent(const TModelFile& File) {
    return File.FormatVersion >= 11 || File.Tables.NonLinearEI1->RowCount() > 0;
}

std::span<const TSection> Sections() {
    static const TSection sections[] = {
        {"* Analysis Parameters", Always, WriteAnalysisParameters, ReadAnalysisParameters},
        {"* Pile Cap Dimensions", Always, WritePileCapDimensions, ReadPileCapDimensions},
        {"* Load Cases", Always, WriteLoadCases, ReadLoadCases},
        {"* Load Combinations", Always, WriteLoadCombinations, ReadLoadCombinations},
        {"* Distributed Load Sets", Always, WriteDistributedLoadSets, ReadDistributedLoadSets},
        {"* Soil Movement Sets", [](const TModelFile& f) { return f.FormatVersion >= 11; },
         WriteSoilMovementSets, ReadSoilMovementSets},
        {"* Pile Group Configuration", Always, WritePileGroupConfiguration,
         ReadPileGroupConfiguration},
        {"* Pile Properties", Always, WritePileProperties, ReadPileProperties},
        {"* Pile Cross Sections", Always, WritePileCrossSections, ReadPileCrossSections},
        {"* Soil Layers", Always, WriteSoilLayers, ReadSoilLayers},
        {"* Print py curves", [](const TModelFile& f) { return f.Model.KPYOP == 1; },
         WritePrintPyCurves, ReadPrintPyCurves},
        {"* User defined py curves", [](const TModelFile& f) { return f.Model.KLP == 1; },
         WriteUserPyCurves, ReadUserPyCurves},
        {"* Generated LD curves", Always, WriteGeneratedLDCurves, ReadGeneratedLDCurves},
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

// Finishes the line that holds the last value read, unless a whole-line read
// has already finished it, and passes the next section's header line.
void PassSectionHeader(TWordReader& In) {
    if (!In.AtStartOfLine())
        In.ReadLine();
    In.ReadLine();
}

// The elasto-plastic curves were added within version 12: older files of the
// version go on with the next section, which the reader tells by its header.
bool ElastoPlasticSectionFollows(TWordReader& In) {
    if (!In.AtStartOfLine())
        In.ReadLine();
    return !In.Eof() && In.PeekLine().find("Elasto-Plastic") != std::string::npos;
}

// Writes the section's header and values. A value that is not a finite
// number cannot be written: the save is refused with the section named.
void WriteSection(const TSection& Section, TInputFileWriter& Out, TModelFile& File) {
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

// The file is replaced only after every line has been made, so any error on
// the way (a name that is not one word, a value that is not finite, a file
// that cannot be written) leaves the previous file and the changed flag as
// they were.
void TGroupData::Save() {
    TModelFile file{*this, MainTables()};
    TInputFileWriter out(FileName);
    Version = GetProgramVersionUpdateUpper();
    out.T(Title);
    out.T(Version);
    for (const TSection& section : Sections())
        if (section.Present(file))
            WriteSection(section, out, file);
    out.T("* End of file");
    out.Commit();
    MainServices().SetDataChanged(false);
}

bool ReadInputSections(TWordReader& In, TModelFile& File) {
    try {
        for (const TSection& section : Sections()) {
            if (!section.Present(File))
                continue;
            if (section.Header == kElastoPlasticHeader && !ElastoPlasticSectionFollows(In))
                continue;
            PassSectionHeader(In);
            section.Read(In, File);
        }
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
        return false;
    }
    return true;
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
