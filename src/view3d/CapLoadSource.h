#pragma once

struct TCapLoads;

// What the 3D view asks of the main window for the loads of a flexible cap:
// each operation rebuilds one kind of load, spring or specified displacement
// of the current load case or combination and gives the loads it keeps
// (loading/CapLoads.h), read in place.
class ICapLoadSource {
public:
    virtual ~ICapLoadSource() = default;
    virtual const TCapLoads& EquivDistLoadPlatesCaseComb() = 0;
    virtual const TCapLoads& EquivDistSpringsPlatesCase() = 0;
    virtual const TCapLoads& EquivSpecDispCase() = 0;
    virtual const TCapLoads& EquivLoadNodesCaseComb() = 0;
    virtual const TCapLoads& EquivSpringNodesCase() = 0;
    virtual const TCapLoads& EquivDistLoadBeamsCaseComb() = 0;
    virtual const TCapLoads& EquivDistSpringsBeamsCase() = 0;
    virtual const TCapLoads& EquivConcLoadBeamsCaseComb() = 0;
};

// The source the main window registered; nullptr while there is none (the
// cap's loads are then not drawn).
ICapLoadSource* CapLoadSource();
// Registers the source (nullptr: none); gives the one it replaces.
ICapLoadSource* SetCapLoadSource(ICapLoadSource* source);
