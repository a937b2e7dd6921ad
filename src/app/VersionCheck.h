#pragma once

#include <string>
#include <string_view>

// The version check of an input file before it is read: the program's list
// of every format version it accepts.

// True when every character is a digit 0 to 9; also for the empty text.
bool IsInteger(std::string_view St);

// Looks at line 2 of the file (the version tag, read whole, blanks included)
// and returns true when the program knows that format. Files of the oldest
// format carry a units code there, so a line of digits passes; a ".tvd" file
// (any letter case) passes whatever line 2 holds. On false, msg holds the
// text to show: "Version (tag) in input file is not recognized", that the
// file holds no model when it has fewer than two lines, or the error's own
// text when the file cannot be read.
bool CheckVersioninFile(const std::string& FName, std::string& msg);
