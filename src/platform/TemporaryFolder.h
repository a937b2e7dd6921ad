#pragma once

#include <string>

// The folder of this run of the program for files that belong to no saved
// model (the reports of a model that has no input file yet): made on first
// use in the system's temporary folder ($TMPDIR, else /tmp), named after
// the user and open to the user alone, and removed with everything in it
// when the program ends. Raises EFileError when it cannot be made.
std::string ProgramTemporaryFolder();
