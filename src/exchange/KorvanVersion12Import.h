#pragma once

#include "exchange/KorvanInputImports.h"

#include <string>

class TGroupData;
class TMainTables;

// What an import of an input file tells the user and the dialog.
struct TKorvanInputResult {
    // The model took the file's data.
    bool Imported = false;
    // An information message, or an error message when the file was refused.
    std::string Message;
    bool Refused = false;
    TKorvanInputOutcome Outcome;
};

// Imports a Korvan 2022 input file: with the pile properties asked for, one
// pile property of one segment per Korvan section and one cross section per
// Korvan section (user moment-curvature sections each with a set of their
// curves); with the soil asked for, the soil layers, which replace the
// model's, and one set of user p-y curves from the user p-y layers. The whole
// file is read and checked before anything is written: a file that fails to
// read or passes a limit of the model is refused with a message naming the
// file and the line or the limit, and the model stays as it was.
TKorvanInputResult ImportSP12(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request);

// Registers the import with the single-pile import dialog: it imports into
// the current model and shows its message.
void RegisterKorvanVersion12Import();
