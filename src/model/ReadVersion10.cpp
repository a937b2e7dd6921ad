#include "model/GrpData.h"
#include "model/InputFileSections.h"
#include "model/VersionTags.h"

// A version-10 file is read like one of version 11, less what version 11
// added; the model is left in the shape of version 10 for the upgrades.
void TGroupData::ReadVersion10(TWordReader& Reader) {
    if (!CheckVersion10(Version)) {
        ShowVersionNotRecognized(Version);
        return;
    }
    TModelFile file{*this, MainTables(), 10};
    FileReadCompletely = ReadInputSections(Reader, file);
}

// A version-9 body is laid out as one of version 8.
void TGroupData::ReadVersion9(TWordReader& Reader) {
    ReadVersion8(Reader);
}
