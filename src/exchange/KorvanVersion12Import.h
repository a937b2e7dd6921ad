#pragma once

#include "exchange/KorvanInputFileImport.h"

// Imports a Korvan 2022 input file (version 12) as ImportKorvanInputFile
// says, whatever the filter index of the request.
TKorvanInputResult ImportSP12(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request);

// Registers the import with the single-pile import dialog: it imports into
// the current model and shows its message.
void RegisterKorvanVersion12Import();
