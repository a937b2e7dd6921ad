/*
 * Keeps one import function for each file format in a table that is made on its first use, so
 * registering works even while other static objects are still being set up. The dialog's filter
 * index gives the format, and the format gives the slot in the table.
 */
#include "exchange/KorvanInputImports.h"

#include <array>
#include <utility>

const char* const kInputImportNotAvailable =
    "Import from Korvan input files is not available in this version";

namespace {

std::array<TKorvanInputImportFunction, 3>& Imports() {
    static std::array<TKorvanInputImportFunction, 3> imports;
    return imports;
}

} // namespace

TKorvanInputImport InputImportOfFilter(int filterIndex) {
    if (filterIndex <= 1)
        return TKorvanInputImport::Version12;
    if (filterIndex <= 3)
        return TKorvanInputImport::Versions10To11;
    return TKorvanInputImport::Versions8To9;
}

TKorvanInputImportFunction RegisterKorvanInputImport(TKorvanInputImport format,
                                                     TKorvanInputImportFunction import) {
    return std::exchange(Imports()[static_cast<std::size_t>(format)], std::move(import));
}

// The pointer is to the table's slot itself, so a later registration for the same format replaces
// or empties what it points to.
const TKorvanInputImportFunction* KorvanInputImport(TKorvanInputImport format) {
    const TKorvanInputImportFunction& import = Imports()[static_cast<std::size_t>(format)];
    return import ? &import : nullptr;
}
