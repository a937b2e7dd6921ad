#pragma once

#include "app/ToolBarInput.h"

#include <array>
#include <string>
#include <unordered_set>

class TGroupData;
struct TProgramSettings;
struct TResultGraphs;

// The parts of the toolbar's state record that come from the model, the
// result graphs and the settings.

// The model's codes and counts; all 0 without a model.
TToolBarModel ToolBarModelOf(const TGroupData* model);
// The names of the graphs that hold data.
std::unordered_set<std::string> GraphsWithData(TResultGraphs& graphs);
// The settings' visibility flag of a toolbar group.
bool TProgramSettings::*ToolBarGroupFlag(TToolBarGroup group);
// The visibility flag of each toolbar group, by TToolBarGroup.
std::array<bool, ToolBarGroupCount> ToolBarGroupFlags(const TProgramSettings& settings);
