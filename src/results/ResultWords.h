#pragma once

#include <string>
#include <string_view>
#include <vector>

// Word splitting and number reading for the engine's result files: words
// are separated by blanks, numbers are in file form ("." decimals).

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

// The line starts with the key followed by a blank or its end.
bool StartsWithKey(std::string_view line, std::string_view key);

// The words of a line into numbers; false when a word is not one.
bool ReadNumbers(std::string_view line, std::vector<double>& values);

// Splits ss into at most nmax words separated by blanks, tabs, commas or
// carriage returns: leading blanks and tabs are skipped and a comma or
// carriage return right after another separator gives an empty word. The
// words go into s1 in order (s1 holds at most nmax); returns their number.
int Get2Strings(std::string_view ss, std::vector<std::string>& s1, int nmax);
