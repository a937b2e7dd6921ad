#pragma once

#include "exchange/SondrexSoilFile.h"

#include <string>

class TGridTable;
class TGroupData;

// The copy of a soil file's layers into the model's soil layers
// (NewerSoilLayer), which it replaces: per layer the soil type of its
// criterion, the top and bottom depth converted and measured from the ground
// surface at groundDepth (model units), and in the layer's two property rows
// (top, bottom) the converted unit weight and, by soil kind, cohesion and
// friction angle (degrees, not converted). Every other property starts from
// the soil type's defaults, so nothing of the layer it replaces stays. The
// model is marked changed and its soil layers as defined, so that they are
// saved.
//
// More layers than the table holds are refused: the text of the refusal is
// returned and nothing changes. An empty text when the layers were copied.
std::string CopySondrexLayers(const TSondrexSoilFile& file, double groundDepth,
                              TGroupData& model, TGridTable& layers);
