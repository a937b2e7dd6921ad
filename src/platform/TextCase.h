#pragma once

#include <string>
#include <string_view>

// The upper-case form of a UTF-8 text for the letters of the Windows-1252
// code page (the files' code page): a to z, the accented Latin letters, and
// œ, š, ž, ÿ. Other characters are kept as they are.
std::string UpperCase(std::string_view text);
