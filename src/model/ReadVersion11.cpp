#include "model/GrpData.h"
#include "model/InputFileSections.h"
#include "model/VersionTags.h"

// A version-11 file is the current format up to the soil response, less what
// version 12 added; the section readers tell the differences by the format
// version. The model is left in the shape of version 11 for the upgrade.
void TGroupData::ReadVersion11(TWordReader& Reader) {
    if (!CheckVersion11(Version)) {
        ShowVersionNotRecognized(Version);
        return;
    }
    TModelFile file{*this, MainTables(), 11};
    FileReadCompletely = ReadInputSections(Reader, file);
}
