#pragma once

#include <string>
#include <string_view>

// The ASCII letters in the other case, every other character (UTF-8 bytes
// included) as it is: file names, extensions and one-word names of the input
// file compare so, whatever the user's locale.
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
