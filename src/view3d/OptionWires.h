#pragma once

// The wire drawing that an option drawing along the piles (or the cap beams)
// switches on while it is shown: `wire` is the view's kodewirepile or
// kodewirebeam, `memory` the main window's tempkodewirepile or
// tempkodewirebeam, 1 while an option of the kind switched the wires on.
// Call it after the option's field was written. Turning an option off gives
// the solid drawing back only when the wires were switched on by an option;
// one memory serves every option of its kind, so a second option that found
// the wires on already keeps them on when either goes off.
void SwitchWiresForOption(bool on, bool& wire, int& memory);
