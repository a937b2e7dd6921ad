#include "model/GrpData.h"
#include "model/OlderInputFile.h"
#include "model/VersionTags.h"
#include "platform/Messages.h"

// The first two releases of version 7 stored the multipliers of a 3-D pile
// in Y only.
void TGroupData::ReadVersion7(TWordReader& Reader) {
    if (!CheckVersion7(Version)) {
        ShowInformation("Version (" + Version + ") in input file is not recognized");
        return;
    }
    const bool multipliersInZ = Version != "TORVI7.0.1" && Version != "TORVI7.0.2";
    ReadOlderInputFile(Reader, *this,
                       {.Version = 7,
                        .ShortLayout = false,
                        .NonlinearEI = true,
                        .EISetOf2DSection = true,
                        .RockQuality = true,
                        .ZMultipliers = multipliersInZ});
}
