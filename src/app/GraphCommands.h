#pragma once

#include "app/CommandPatterns.h"

#include <span>
#include <string_view>

struct TResultGraphs;

// The plot commands of the Computation and Graphs menus (their tool buttons
// run them): each shows one result graph of the main window, with the steps
// of its member of the plot pattern.
struct TGraphCommand {
    std::string_view Item;
    TGraphPlot TResultGraphs::*Graph;
    TPlotSteps Steps;
};

std::span<const TGraphCommand> GraphCommands();
