#pragma once

#include "view3d/CapLoadSource.h"

class TMainForm;

// The main window's gatherers of the flexible cap's loads as the 3D view
// asks for them: each rebuilds its kind into the window's CapLoads.
class TMainCapLoadSource : public ICapLoadSource {
public:
    explicit TMainCapLoadSource(TMainForm& form) : fForm(form) {}
    const TCapLoads& EquivDistLoadPlatesCaseComb() override;
    const TCapLoads& EquivDistSpringsPlatesCase() override;
    const TCapLoads& EquivSpecDispCase() override;
    const TCapLoads& EquivLoadNodesCaseComb() override;
    const TCapLoads& EquivSpringNodesCase() override;
    const TCapLoads& EquivDistLoadBeamsCaseComb() override;
    const TCapLoads& EquivDistSpringsBeamsCase() override;
    const TCapLoads& EquivConcLoadBeamsCaseComb() override;

private:
    TMainForm& fForm;
};
