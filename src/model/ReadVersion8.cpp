#include "model/GrpData.h"
#include "platform/Messages.h"

// Not built yet: such a file is refused with the reader's own message.
void TGroupData::ReadVersion8(TWordReader&) {
    ShowInformation("Version (" + Version + ") in input file is not recognized");
}
