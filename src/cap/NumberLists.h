#pragma once

#include <functional>
#include <string>
#include <vector>

// The typed lists of numbers of the 3D view's select, highlight and
// define-set windows: items separated by ",", each a number n, a range a:b
// (a, a + 1 ... b) or a stepped range a:b:s (a, a + s ... while not above b),
// for example 1,4,10:20,30:50:5. An item with a part that is no number, with
// more than three parts or with a step below 1 stands for nothing; the other
// items still count. A part is a number as TryTextToInt reads one (blanks
// around it and a sign allowed), the main window's IsNumber.

// The text split at every delimiter, the text after the last one included
// (also when empty): "1,,2," gives "1", "", "2", "".
void SplitString(std::vector<std::string>& arrDes, const std::string& str_src, char delimeter);
// The first item of the list begins with a number (its part before any ":").
bool CheckNumbers(const std::string& ss);
// Entry k of selnumbers := 1 for every number 0 < k < nmax of the list;
// entries 0 to nmax - 1 are cleared first (selnumbers grows to nmax entries
// when shorter). ntotsel counts the numbers marked and nmaxsel is the
// largest, both 0 when none is. A range costs only the numbers it has within
// 1 to nmax - 1, however far it reaches.
void GetNumbersFromString(const std::string& ss, std::vector<int>& selnumbers, int& nmaxsel,
                          int& ntotsel, int nmax);
// Every value of the list within first to last, item by item in the list's
// order (a value named twice is visited twice). A range costs only its values
// within the bounds, however far it reaches.
void ForEachListValue(const std::string& ss, int first, int last,
                      const std::function<void(int value)>& visit);
