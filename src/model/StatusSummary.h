#pragma once

#include <functional>
#include <string>

// Panel 0 of the main window's status bar: the summary of the selection and
// of the last edit. The commands of the cap and the 3D view write it here;
// the main window installs the sink that shows it. Without a sink the text
// goes nowhere.
using TStatusSummarySink = std::function<void(const std::string& text)>;

// Installs a sink (an empty one removes it) and returns the previous one.
TStatusSummarySink SetStatusSummarySink(TStatusSummarySink sink);
void ShowStatusSummary(const std::string& text);
