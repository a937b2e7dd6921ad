#pragma once

#include "app/ToolBarInput.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_set>

class TGroupData;
struct TProgramSettings;
struct TResultGraphs;

// The parts of the toolbar's state record that come from the model, the 3D
// view, the result graphs and the settings.

// The model's codes and counts; all 0 without a model.
TToolBarModel ToolBarModelOf(const TGroupData* model);
// The fields of the open 3D view; nothing while no view is open.
std::optional<T3DViewState> Open3DViewState();
// The names of the graphs that hold data.
std::unordered_set<std::string> GraphsWithData(TResultGraphs& graphs);
// The visibility flag of each toolbar group, by TToolBarGroup.
std::array<bool, ToolBarGroupCount> ToolBarGroupFlags(const TProgramSettings& settings);
