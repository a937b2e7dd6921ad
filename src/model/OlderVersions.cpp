#include "model/GrpData.h"
#include "platform/Messages.h"

// The readers of the versions before 12 are not built yet: such a file is
// refused with the readers' own message (the model stays as opening reset it).

namespace {

void RefuseVersion(const TGroupData& Model) {
    ShowInformation("Version (" + Model.Version + ") in input file is not recognized");
}

} // namespace

void TGroupData::ReadVersion11(TWordReader&) {
    RefuseVersion(*this);
}

void TGroupData::ReadVersion10(TWordReader&) {
    RefuseVersion(*this);
}

void TGroupData::ReadVersion9(TWordReader&) {
    RefuseVersion(*this);
}

void TGroupData::ReadVersion8(TWordReader&) {
    RefuseVersion(*this);
}

void TGroupData::ReadVersion7(TWordReader&) {
    RefuseVersion(*this);
}

void TGroupData::ReadPreviousVersion7(TWordReader&, bool) {
    RefuseVersion(*this);
}
