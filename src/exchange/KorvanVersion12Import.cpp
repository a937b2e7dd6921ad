#include "exchange/KorvanVersion12Import.h"

TKorvanInputResult ImportSP12(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request) {
    return ImportKorvanInputFile(model, tables, request, KorvanInputVersion(1));
}

void RegisterKorvanVersion12Import() {
    RegisterKorvanInputFileImport(TKorvanInputImport::Version12, ImportSP12);
}
