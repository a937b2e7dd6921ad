/*
 * Reads the body of a version 8 or 9 file by handing an ordered list of sections to
 * ReadInputSections. An entry joins a heading and a condition on the model with a writer and a
 * reader. ReadVersion8 checks the version tag first, then runs the list against the current model
 * and the main tables.
 */
#include "model/GrpData.h"
#include "model/Version9Layout.h"
#include "model/VersionTags.h"

namespace Version9Layout {

// Versions 8 and 9 have no soil-movement sets, generated curves, named sets or
// flexible-cap model; their moment-curvature sets are present only with
// KNLEI 1, and the global soil-movement profile is read. The sections named
// with "::" are those of the current file.
std::span<const TFileSection> Sections() {
    // The conditions take the file as an argument and look at its model when they are called, so
    // they see switches such as KPYOP as they stand then, not as they stood when this list was
    // built.
    static const TFileSection sections[] = {
        {"* Analysis Parameters", AlwaysPresent, WriteAnalysisParameters, ReadAnalysisParameters},
        {"* Pile Cap Dimensions", AlwaysPresent, WritePileCapDimensions, ReadPileCapDimensions},
        {"* Load Cases", AlwaysPresent, WriteLoadCases, ReadLoadCases},
        {"* Load Combinations", AlwaysPresent, WriteLoadCombinations, ReadLoadCombinations},
        {"* Distributed Load Sets", AlwaysPresent, WriteDistributedLoadSets,
         ::ReadDistributedLoadSets},
        {"* Pile Group Configuration", AlwaysPresent, WritePileGroupConfiguration,
         ReadPileGroupConfiguration},
        {"* Pile Properties", AlwaysPresent, WritePileProperties, ReadPileProperties},
        {"* Pile Cross Sections", AlwaysPresent, WritePileCrossSections, ReadPileCrossSections},
        {"* Soil Layers", AlwaysPresent, WriteSoilLayers, ReadSoilLayers},
        {"* Print py curves", [](const TModelFile& f) { return f.Model.KPYOP == 1; },
         WritePrintPyCurves, ::ReadPrintPyCurves},
        {"* User defined py curves", [](const TModelFile& f) { return f.Model.KLP == 1; },
         WriteUserPyCurves, ::ReadUserPyCurves},
        {"* User defined LD curves", [](const TModelFile& f) { return f.Model.KAX == 1; },
         ::WriteUserLDCurves, ::ReadUserLDCurves},
        {"* User defined TR curves", [](const TModelFile& f) { return f.Model.KTM == 1; },
         ::WriteUserTRCurves, ::ReadUserTRCurves},
        {"* User defined MC curves", [](const TModelFile& f) { return f.Model.KNLEI == 1; },
         WriteUserMCCurves, ReadUserMCCurves},
        {"* Reduction Factor for Lateral Loads along Depth",
         [](const TModelFile& f) { return f.Model.IFAD == 1; }, WriteReductionFactorsAlongDepth,
         ::ReadReductionFactorsAlongDepth},
        {"* Soil Movement Data", [](const TModelFile& f) { return f.Model.MSOIL == 1; },
         WriteSoilMovementData, ::ReadSoilMovementData},
        {"* Information for Soil Response",
         [](const TModelFile& f) { return f.Model.KodeSoilR == 1; }, ::WriteSoilResponseInformation,
         ::ReadSoilResponseInformation},
    };
    // The span only points at the array; being static, the array outlives the call.
    return sections;
}

} // namespace Version9Layout

void TGroupData::ReadVersion8(TWordReader& Reader) {
    // Both tags pass because ReadVersion9 forwards its reader here with Version unchanged.
    if (!CheckVersion8(Version) && !CheckVersion9(Version)) {
        ShowVersionNotRecognized(Version);
        return;
    }
    TModelFile file{*this, MainTables()};
    // A failed read leaves the flag at its earlier value, whereas ReadVersion10 and ReadVersion11
    // assign the result either way.
    if (ReadInputSections(Reader, file, Version9Layout::Sections()))
        FileReadCompletely = true;
}
