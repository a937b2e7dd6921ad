#pragma once

#include "exchange/KorvanInputFileImport.h"

// Imports a Korvan 2019 (version 11, filter index 2 or less) or Korvan 2018
// (version 10, filter index 3 or more) input file as ImportKorvanInputFile
// says. The filter index chosen, not the file's extension, decides.
TKorvanInputResult ImportSP10(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request);

// Imports a Korvan 2016 (version 9, filter index 4 or less) or Korvan 2015
// (version 8, filter index 5 or more) input file likewise.
TKorvanInputResult ImportSP(TGroupData& model, TMainTables& tables,
                            const TKorvanInputRequest& request);

// Registers both with the single-pile import dialog.
void RegisterKorvanOlderInputImports();
