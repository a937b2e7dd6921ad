/*
 * Forwards each request of the 3D view to the method of the same name on the main window, then
 * returns the window's CapLoads. The call must come first, as the result is delivered through that
 * member.
 */
#include "app/ui/MainCapLoadSource.h"

#include "app/ui/MainForm.h"

// Every method here returns a reference to the same CapLoads object, so a caller that needs values
// to survive the next request has to copy them.
const TCapLoads& TMainCapLoadSource::EquivDistLoadPlatesCaseComb() {
    fForm.EquivDistLoadPlatesCaseComb();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivDistSpringsPlatesCase() {
    fForm.EquivDistSpringsPlatesCase();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivSpecDispCase() {
    fForm.EquivSpecDispCase();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivLoadNodesCaseComb() {
    fForm.EquivLoadNodesCaseComb();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivSpringNodesCase() {
    fForm.EquivSpringNodesCase();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivDistLoadBeamsCaseComb() {
    fForm.EquivDistLoadBeamsCaseComb();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivDistSpringsBeamsCase() {
    fForm.EquivDistSpringsBeamsCase();
    return fForm.CapLoads;
}

const TCapLoads& TMainCapLoadSource::EquivConcLoadBeamsCaseComb() {
    fForm.EquivConcLoadBeamsCaseComb();
    return fForm.CapLoads;
}
