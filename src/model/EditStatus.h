#pragma once

#include <functional>
#include <string>

// The selection and edit summary of the main window (panel 0 of its status
// bar). The main window installs the writer; until then, and without a
// window, the text goes nowhere.
void ShowEditStatus(const std::string& text);
// Installs the writer (an empty one removes it) and returns the previous one.
std::function<void(const std::string&)> SetEditStatusWriter(std::function<void(const std::string&)> writer);
