#pragma once

#include <string>

// "Can not add " + n + " piles, since it will exceed the maximum number
// allowed, " + the table's limit (and so for nodes, plates and beams): the
// refusal of an edit that would take a table past its MaxRows.
std::string TableLimitMessage(long long n, const std::string& objects, int maxRows);
