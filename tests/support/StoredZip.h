#pragma once

#include <string>
#include <utility>
#include <vector>

// The bytes of a zip archive of stored (unpacked) entries, in the order
// given: hand-made workbooks as other producers write them.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& entries);
