#pragma once

#include <string>

// The folder of the running program, where the files supplied with it lie
// (the steel-shape database among them). It is the folder of the executable
// unless a test points it elsewhere.
std::string ProgramFolder();

// Replaces the folder (an empty text goes back to the executable's folder).
void SetProgramFolder(const std::string& folder);

// The full name of a file supplied with the program.
std::string ProgramFile(const std::string& name);
