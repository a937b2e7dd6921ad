#pragma once

#include <map>
#include <string>
#include <vector>

// Steel-shape databases written by the tests.

// The text of one database record: family code, then string j (1 to 84) at
// its field; unnamed strings are empty.
std::string ShapeRecordText(const std::string& family, const std::map<int, std::string>& strings);
// Writes a database file of framed records.
void WriteShapeDatabase(const std::string& fileName, const std::vector<std::string>& records);

// A small database of real shapes, in the order of their families:
//   W: W8X10, W8X15, W6X9 (W8X10 also with its SI values); M: M6X4.4;
//   L: L4X4X1/2; 2L: 2L4X4X1/2; HSS: HSS6X4X1/4, HSS5.000X0.250 (round);
//   PIPE: Pipe2STD, Pipe3STD.
// The families S and HP are absent.
std::vector<std::string> TestShapeRecords();
void WriteTestShapeDatabase(const std::string& fileName);
