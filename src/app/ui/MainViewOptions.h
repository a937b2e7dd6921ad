#pragma once

#include "view3d/ViewOptionServices.h"

class TMainForm;

// The main window's equivalent loads, wire memories and result queries as
// the 3D view's option and result windows use them.
class TMainViewOptions : public IViewOptionServices {
public:
    explicit TMainViewOptions(TMainForm& form) : fForm(form) {}
    void EquivConcLoadCaseComb() override;
    void EquivDistLoadCaseComb2() override;
    int& tempkodewirepile() override;
    int& tempkodewirebeam() override;
    bool GetShowAxialDisp(int ipile) const override;

private:
    TMainForm& fForm;
};
