#pragma once

// The counts of the model's piles and push-over cases that the dialogs, the
// result readers and the plots ask: read from the global model (GroupData)
// and the main tables. Without a model, or for a case or pile that does not
// exist, the answers are 0 and False. Numbers marked 1-based count from 1,
// the others from 0.

// The 0-based case runs a push-over analysis.
bool GetCasePush(int icase);
// Its number of push-over factors, 0 unless it runs one.
int GetNumberPush(int icase);

// The model's pile count (NPILESG or NPILEST).
int GetNpiles();
// Degrees of freedom of a pile head: 3 in 2-D, 6 in 3-D.
int GetNdof();
// The pile property (PileType row, 1-based) of the 1-based pile.
int GetPileProp(int i);
// Increments of the 1-based pile's property; its nodes are 0 to that count.
int GetPileNincr(int i);
int GetNincr(int ipile);
