#pragma once

#include "PileConditions.h"

#include <functional>

// The layering correction (Georgiadis) of the layers below the first one, for
// one pile: for a layer whose top lies H below the surface, the equivalent
// depth h solves the integral of the layer's own ultimate resistance over
// 0..h (its soil imagined up to the surface) = the integral of the actual
// ultimate resistance over 0..H, found by bisection on the integral. The
// layers are taken from the top down, so a corrected layer above counts
// with its own equivalent depths. Only models whose ultimate resistance
// grows with depth are corrected; with the option that skips it, neither
// is a layer below one of the same model. The pile is taken as vertical,
// under static loading.
//
// widthAt gives the pile's width at the top of a layer (by its index).
// Returns the corrections by layer index; a refusal is added where the
// resistance above a layer has no limit or the equation has no root.
std::vector<TLayerCorrection> LayeringCorrections(const TSoilProfile& soil, double surface,
                                                  const std::function<double(int)>& widthAt,
                                                  TSoilRefusals& refusals);
