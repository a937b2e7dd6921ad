// Counts in the engine's files that size what their readers hold: one beyond
// what the model allows is a read error naming its line, found before
// anything is sized by it (the sanitizer build runs these with an allocation
// limit far below what such a count would ask for).

#include "results/ResultsFile.h"
#include "results/StatusFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

const std::string kHuge = "2147483647";

TEST(FileCounts, StatusCountsBeyondTheTablesAreErrorsNamingTheLine) {
    const struct {
        std::string Text;
        std::string Error;
    } cases[] = {
        {"LOAD CASES " + kHuge + "\r\nLOAD COMBINATIONS " + kHuge + "\r\n",
         "line 3: the count 2147483647 of load cases lies outside 0 to 200"},
        {"LOAD CASES 1\r\nCASE 1 STATUS 1 PRINT 1\r\nLOAD COMBINATIONS " + kHuge + "\r\n",
         "line 5: the count 2147483647 of load combinations lies outside 0 to 200"},
        {"LOAD CASES -1\r\n", "line 3: the count -1 of load cases lies outside 0 to 200"},
    };
    TTempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Error);
        Write(dir.File("s"), "TORVI ENGINE STATUS\r\nFORMAT 1\r\n" + c.Text + "END\r\n");
        std::string error;
        EXPECT_FALSE(ReadStatusFile(dir.File("s"), error));
        EXPECT_EQ(error, c.Error);
    }
    // The largest count the tables hold is taken.
    Write(dir.File("s"), "TORVI ENGINE STATUS\r\nFORMAT 1\r\nLOAD CASES 200\r\nEND\r\n");
    std::string error;
    EXPECT_TRUE(ReadStatusFile(dir.File("s"), error)) << error;
}

// The values along a pile are sized by its increments, which the pile
// properties bound; the reader that checks them against no model still
// refuses a count beyond that bound.
TEST(FileCounts, IncrementsBeyondThePilePropertiesAreAnError) {
    TTempDir dir;
    const std::string file = dir.File("model.a");
    Write(file, "TORVI ENGINE RESULTS\r\nFORMAT 1\r\nUNITS 1\r\nDIMENSION 3\r\nNDOF 6\r\nPILES 1\r\n"
                "PILE 1 COUNT 1 INCREMENTS " +
                    kHuge +
                    "\r\n** COMPUTATION RESULTS **\r\nLOAD CASE : 1\r\nCAP DISPLACEMENTS 0 0 0 0 0 "
                    "0\r\nCAP FORCES 0 0 0 0 0 0\r\nPILES ALONG 1\r\n");
    TResultExpectation expect;
    expect.Piles = 1;
    TResultsFileReader reader;
    TResultData data;
    std::string error;
    EXPECT_FALSE(reader.Read(file, expect, TResultBlock{}, data, error));
    EXPECT_EQ(error, "line 7: the increments 2147483647 of a pile lie outside 0 to 200");
}

} // namespace
