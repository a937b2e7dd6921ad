#include "model/GrpData.h"
#include "model/Version9Layout.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"

namespace Version9Layout {

namespace {

bool Always(const TModelFile&) {
    return true;
}

} // namespace

// Versions 8 and 9 have no soil-movement sets, generated curves, named sets or
// flexible-cap model; their moment-curvature sets are present only with
// KNLEI 1, and the global soil-movement profile is read. The sections named
// with "::" are those of the current file.
std::span<const TSection> Sections() {
    static const TSection sections[] = {
        {"* Analysis Parameters", Always, WriteAnalysisParameters, ReadAnalysisParameters},
        {"* Pile Cap Dimensions", Always, WritePileCapDimensions, ReadPileCapDimensions},
        {"* Load Cases", Always, WriteLoadCases, ReadLoadCases},
        {"* Load Combinations", Always, WriteLoadCombinations, ReadLoadCombinations},
        {"* Distributed Load Sets", Always, WriteDistributedLoadSets, ::ReadDistributedLoadSets},
        {"* Pile Group Configuration", Always, WritePileGroupConfiguration,
         ReadPileGroupConfiguration},
        {"* Pile Properties", Always, WritePileProperties, ReadPileProperties},
        {"* Pile Cross Sections", Always, WritePileCrossSections, ReadPileCrossSections},
        {"* Soil Layers", Always, WriteSoilLayers, ReadSoilLayers},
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
    return sections;
}

} // namespace Version9Layout

void TGroupData::ReadVersion8(TWordReader& Reader) {
    if (!CheckVersion8(Version) && !CheckVersion9(Version)) {
        ShowInformation("Version (" + Version + ") in input file is not recognized");
        return;
    }
    TModelFile file{*this, MainTables()};
    try {
        for (const Version9Layout::TSection& section : Version9Layout::Sections()) {
            if (!section.Present(file))
                continue;
            PassHeader(Reader);
            section.Read(Reader, file);
        }
        FileReadCompletely = true;
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
    }
}
