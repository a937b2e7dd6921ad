#pragma once

#include <string>

class TGroupData;

// Where the reports of a computation on a model go: beside the model's input
// file when it has one, else in the program's temporary folder (a new model
// not saved yet, or no model); never the working folder of the process.
std::string ModelReportFolder(const TGroupData* model);

// A report's file name in that folder; a name with a full path of its own
// stays as it is. Raises EFileError when the temporary folder cannot be made.
std::string ModelReportPath(const TGroupData* model, const std::string& name);
