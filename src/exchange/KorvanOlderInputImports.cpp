/*
 * Both imports clamp the browse's filter index to their own pair of versions, look the version up
 * with KorvanInputVersion and leave the reading to ImportKorvanInputFile.
 */
#include "exchange/KorvanOlderInputImports.h"

#include <algorithm>

namespace {

// The filter indexes of the versions, newest first.
constexpr int kVersion11 = 2, kVersion10 = 3, kVersion9 = 4, kVersion8 = 5;

} // namespace

TKorvanInputResult ImportSP10(TGroupData& model, TMainTables& tables,
                              const TKorvanInputRequest& request) {
    // Filter indexes fall as versions rise, so the newer version is the low bound: index 1 becomes
    // 2, index 7 becomes 3.
    const int filter = std::clamp(request.FilterIndex, kVersion11, kVersion10);
    return ImportKorvanInputFile(model, tables, request, KorvanInputVersion(filter));
}

TKorvanInputResult ImportSP(TGroupData& model, TMainTables& tables,
                            const TKorvanInputRequest& request) {
    const int filter = std::clamp(request.FilterIndex, kVersion9, kVersion8);
    return ImportKorvanInputFile(model, tables, request, KorvanInputVersion(filter));
}

void RegisterKorvanOlderInputImports() {
    RegisterKorvanInputFileImport(TKorvanInputImport::Versions10To11, ImportSP10);
    RegisterKorvanInputFileImport(TKorvanInputImport::Versions8To9, ImportSP);
}
