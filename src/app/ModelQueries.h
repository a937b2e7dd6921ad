#pragma once

#include "model/PileCounts.h"
#include "model/PileHeads.h"

#include <string>

// Small questions about the model that the dialogs, the 3D view, the result
// readers and the run ask: read from the global model (GroupData) and the
// main window's tables. None shows a message; without a model the answers
// are 0 and False. Numbers marked 1-based count from 1, the others from 0;
// a case, pile or row that does not exist is answered as a 0 count.

// The cross sections whose elasto-plastic code is 0; 0 without sections.
int GetNElastSectPr();

// The foundation-stiffness and push-over options of the load cases.
// Cases 0 .. NLCASES - 1 with foundation-stiffness factors, with push-over
// factors.
int GetNLCasesStiff();
int GetNLCasesIncr();
// 1 when the 1-based case has foundation-stiffness (push-over) factors.
int GetCaseStiff(int n);
int GetCaseIncr(int n);
// The number of those factors of the 1-based case, 0 when it has none.
int GetCaseStiffNumber(int n);
int GetCaseIncrNumber(int n);
// Factor irow of the 0-based case's push-over factors, 0 unless it runs a
// push-over analysis (GetCasePush).
double GetFactorsPush(int icase, int irow);
// Some case runs a push-over analysis.
bool FindPushCase();

// Piles, in the layout and head-coordinate tables of the model's analysis
// mode (2-D or 3-D).
int GetNumberPiles();
// Total length of the 1-based pile's property.
double GetPileLength(int i);
// The most increments of any pile, 0 without piles.
int GetMaxNincr();
// Whether the axial load-displacement results of the 0-based pile are shown:
// only with results of the current format (ShowAxialLD), for every pile
// without user axial curves, otherwise for the piles that use none.
bool GetShowAxialDisp(bool ShowAxialLD, int ipile);

// Converts the text as a decimal integer: True with iNumber set, or False
// with iNumber unchanged. Tells a pile or element number from a set name.
bool IsNumber(const std::string& AString, int& iNumber);
