#pragma once

#include "tables/Table.h"

#include <initializer_list>

// Table steps that the upgrades of older models share.

// Multiplies column Col of every row of Table by Factor.
void ScaleColumn(TGridTable& Table, int Col, double Factor);
void ScaleColumns(TGridTable& Table, std::initializer_list<int> Cols, double Factor);

// Curve gets as many rows as Source, columns 0 and 1 taking Source's
// columns XCol and YCol.
void CopyCurve(const TGridTable& Source, int XCol, int YCol, TGridTable& Curve);

// Row Row of a table of distributed loads or soil movements of a load case
// (the DistLoadCases kind): the load case, load axes 0, piles FirstPile to
// LastPile by Increment, the sets in Y and Z, both factors 1.0. The first pile
// is a text column that holds the number as text.
struct TPileLoadRow {
    int LoadCase;
    int FirstPile;
    int LastPile;
    int Increment;
    int SetY;
    int SetZ;
};
void SetPileLoadRow(TGridTable& Rows, int Row, const TPileLoadRow& Values);

// Printing codes. Up to version 11: 0 at the cap, 1 also at the pile heads,
// anything else also along the piles. From version 12 one decimal digit per
// place (cap, pile heads, along the piles): 1, 11 or 111.
int CurrentPrintingCode(int OldCode);
// The code of versions up to 11 that prints the most of what Code asks for.
int OldPrintingCode(int Code);
