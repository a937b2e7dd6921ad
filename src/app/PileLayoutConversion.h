#pragma once

#include "platform/Exception.h"

// The pile layout converted between its two forms, for the switch of the
// analysis mode: the 2-D form (PileGroup2D with Pile2DXY: sub-groups of
// identical piles in a plane) and the 3-D form (PileGroup3D with Pile3Dxyzt:
// one row per pile). Each replaces the rows of the other form and leaves its
// own source unchanged and sets the model's pile count of the form it
// fills; nothing happens without a model or without piles.

// A layout the other form cannot hold.
class ELayoutConversionError : public Exception {
public:
    using Exception::Exception;
};

// The piles of each sub-group are laid along Z centred on the sub-group's
// head, at its spacing (without one at twice the largest diameter of its
// pile's sections); the sections of the sub-groups' piles get their torsion
// properties from the bending ones. More piles than the 3-D layout holds
// raise ELayoutConversionError before anything changes.
void Convert2Dto3D();

// Piles whose head Y lies within the model's tolerance TOLFD of the first
// pile of a sub-group join it; the sub-group takes that pile's properties,
// the number of its piles and their mean spacing along Z.
void Convert3Dto2D();
