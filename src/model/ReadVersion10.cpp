#include "model/GrpData.h"
#include "platform/Messages.h"

// Not built yet: such a file is refused with the reader's own message.
void TGroupData::ReadVersion10(TWordReader&) {
    ShowInformation("Version (" + Version + ") in input file is not recognized");
}

void TGroupData::ReadVersion9(TWordReader&) {
    ShowInformation("Version (" + Version + ") in input file is not recognized");
}
