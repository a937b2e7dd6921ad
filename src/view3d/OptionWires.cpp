/*
 * Lends the wire flag to an option, recording in the memory whether to take it back.
 */
#include "view3d/OptionWires.h"

void SwitchWiresForOption(bool on, bool& wire, int& memory) {
    if (on) {
        memory = wire ? 0 : 1;
        wire = true;
        return;
    }
    if (memory == 1)
        wire = false;
    memory = 0;
}
