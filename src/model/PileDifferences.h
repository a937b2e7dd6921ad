#pragma once

#include <span>

class TMainTables;

// Whether the selected piles (1-based numbers; the first one is compared
// with every other) differ in column ACol, compared exactly: 1 when any
// differs, else 0. CheckPiles1 compares an integer column and CheckPiles2 a
// real column of the pile layout table of the model's kind, CheckPiles3 a
// real column of its coordinate table. The selection must not be empty;
// numbers outside the table are passed over. The pile commands ask it before
// they offer one value for every selected pile.
int CheckPiles1(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);
int CheckPiles2(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);
int CheckPiles3(const TMainTables& tables, bool twoD, std::span<const int> selected, int ACol);
