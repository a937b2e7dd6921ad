#pragma once

#include "results/ResultData.h"

#include <cstdint>
#include <map>
#include <string>

// The block of the results file that a selection reads.
struct TResultBlock {
    int CaseComb = 1; // 1 load cases, 2 load combinations
    int Number = 1;   // 1-based; the envelope number (1 minimum, 2 maximum)
    bool Envelope = false;
    // The pile (0-based) whose values along it are read, or every pile
    // (kEveryPile) or none (kNoPile): the rows of the others are passed
    // over unread and their values stay empty.
    int AlongPile = kEveryPile;
    static constexpr int kEveryPile = -1;
    static constexpr int kNoPile = -2;
};

// What the model says the results file must hold; a file that differs is of
// another model.
struct TResultExpectation {
    int Units = 1; // 1 English, 2 SI
    int Ndof = 6;
    int Piles = 0;
    std::vector<int> Increments; // of each pile; empty when not checked
    bool Kips = false;           // forces along the piles in kips
};

// Reads blocks of the engine's results file. It remembers where the blocks
// of the file start, so that the next selection in the same unchanged file
// goes straight to its block.
class TResultsFileReader {
public:
    // Reads the block into data; false with the reason in error when the
    // file is missing, of another model, cut off or holds no such block.
    bool Read(const std::string& path, const TResultExpectation& expect,
              const TResultBlock& block, TResultData& data, std::string& error);

    // The file has the current format ("TORVI ENGINE RESULTS", "FORMAT 1").
    static bool HasCurrentFormat(const std::string& path);

private:
    struct TFileKey {
        std::string Path;
        std::uintmax_t Size = 0;
        long long Time = 0;
        bool operator==(const TFileKey&) const = default;
    };
    TFileKey fKey;
    std::map<std::string, std::streamoff> fBlocks; // heading line -> offset
};

// The heading line of the block ("LOAD CASE : 1", "LOAD COMB. ENV : 2").
std::string BlockHeading(const TResultBlock& block);
