#pragma once

// What the 3D view's option and result windows need of the main window: the
// equivalent loads of the current load case or combination, which the view
// draws, the memories of the temporary wire drawing (OptionWires.h), which
// the main window's own display commands share, and which piles' results
// hold global displacements. The main window installs itself; with
// no window (tests, tools) a null implementation keeps the memories and has
// no loads to gather.
class IViewOptionServices {
public:
    virtual ~IViewOptionServices() = default;
    // The equivalent load at the origin into the model's FV1 to FV6.
    virtual void EquivConcLoadCaseComb() = 0;
    // The per-pile table of distributed loads the view draws.
    virtual void EquivDistLoadCaseComb2() = 0;
    virtual int& tempkodewirepile() = 0;
    virtual int& tempkodewirebeam() = 0;
    // The results read for the pile (index) hold its displacements in the
    // global axes.
    virtual bool GetShowAxialDisp(int ipile) const = 0;
};

class TNullViewOptionServices : public IViewOptionServices {
public:
    void EquivConcLoadCaseComb() override {}
    void EquivDistLoadCaseComb2() override {}
    int& tempkodewirepile() override { return fPile; }
    int& tempkodewirebeam() override { return fBeam; }
    bool GetShowAxialDisp(int) const override { return false; }

private:
    int fPile = 0;
    int fBeam = 0;
};

// The services in use: the null ones while none is installed.
IViewOptionServices& ViewOptionServices();
// Installs the services (nullptr: the null ones) and gives the previous ones,
// nullptr for the null ones. Not owned.
IViewOptionServices* SetViewOptionServices(IViewOptionServices* services);
