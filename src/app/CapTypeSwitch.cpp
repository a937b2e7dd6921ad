/*
 * Changes the cap type in the model, asking first if flexible cap data exists.
 */
#include "app/CapTypeSwitch.h"

#include "model/GrpData.h"
#include "platform/Messages.h"

bool SetCapType(TGroupData& model, int flexcap) {
    if (model.FLEXCAP == flexcap)
        return false;
    const bool capData = model.NNODESC > 0 || model.NPLATES > 0 || model.NPLATEPR > 0;
    // Asked before FLEXCAP is written, so any answer but Yes leaves the model unchanged.
    if (model.FLEXCAP > 0 && capData &&
        AskUser("Current model has some flexible cap data.\rAll the flexible cap definitions "
                "will be lost.\r\rDo you want to continue?",
                TMessageButtons::YesNo) != TMessageAnswer::Yes)
        return false;
    model.FLEXCAP = flexcap;
    return true;
}
