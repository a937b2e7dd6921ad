#pragma once

#include <functional>
#include <optional>
#include <string>

// The imports of single-pile input files, which the import dialog runs by
// the file type chosen in its open dialog. Each format's import registers
// itself; while one is missing the dialog says so and changes nothing.

enum class TKorvanInputImport {
    Version12,      // Korvan 2022 (".kv12d")
    Versions10To11, // Korvan 2018 and 2019 (".kv10d", ".kv11d")
    Versions8To9,   // Korvan 2015 and 2016 (".kv8d", ".kv9d")
};

// The import of a filter index of the open dialog: 1 (or less) version 12,
// 2 and 3 versions 10 and 11, 4 and more versions 8 and 9.
TKorvanInputImport InputImportOfFilter(int filterIndex);

struct TKorvanInputRequest {
    std::string FileName;
    bool PileProperties = false; // sections and pile properties wanted
    bool SoilLayers = false;     // soil layers wanted
    int FilterIndex = 1;
};

// What the dialog shows after the import; an empty field leaves that control
// as it was.
struct TKorvanInputOutcome {
    std::optional<std::string> Status;
    std::optional<bool> ImportDataEnabled;
    std::optional<bool> PYSetsEnabled;
    std::optional<bool> EISetsEnabled;
};

using TKorvanInputImportFunction = std::function<TKorvanInputOutcome(const TKorvanInputRequest&)>;

// Registers the import (an empty one removes it) and returns the one before.
TKorvanInputImportFunction RegisterKorvanInputImport(TKorvanInputImport format,
                                                     TKorvanInputImportFunction import);
// The registered import; nullptr while none is.
const TKorvanInputImportFunction* KorvanInputImport(TKorvanInputImport format);

extern const char* const kInputImportNotAvailable;
