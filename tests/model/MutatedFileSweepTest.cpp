#include "ModelFileSupport.h"
#include "SectionFileSupport.h"
#include "platform/TextFile.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using TLines = TFileTest::TLines;

// Every fixture, of every version the program reads.
const char* const kFixtures[] = {
    "Bent2DSI.tv12d",      "FlexibleCap3D.tv12d",  "Version10.tv10d",  "Version11.tv11d",
    "Version4Short.tvd",   "Version5Batter3D.tvd", "Version6Piles3D.tvd", "Version7Bent.tvd",
    "Version8English.tv8d", "Version9SI3D.tv9d"};

// The values each number of a file is replaced by in turn: a negative, zero,
// a small count, one past the usual 25 rows, a large count and a fraction.
const char* const kEdgeValues[] = {"-1", "0", "2", "26", "1000", "0.5"};

bool IsNumber(std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// A word of the file: its line and its place in the line.
struct TWordAt {
    size_t Line;
    size_t Start;
    size_t Length;
};

std::vector<TWordAt> NumericWords(const TLines& lines) {
    std::vector<TWordAt> words;
    // The title (line 1) and the version tag are not values.
    for (size_t l = 2; l < lines.size(); ++l) {
        const std::string& line = lines[l];
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == ' ')
                ++i;
            const size_t start = i;
            while (i < line.size() && line[i] != ' ')
                ++i;
            if (i > start && IsNumber(std::string_view(line).substr(start, i - start)))
                words.push_back({l, start, i - start});
        }
    }
    return words;
}

class MutatedFileSweep : public ::testing::TestWithParam<const char*>, public TFileTest {
protected:
    // The mutant opened; when anything opens, it saves, the saved file
    // reopens completely and saves again to the same bytes.
    void CheckMutant(const TLines& lines, const std::string& trace) {
        auto model = Open(lines, "mutant.tv12d");
        if (!model)
            return;
        std::string opened;
        for (const std::string& text : Messages.Texts())
            opened += " [" + text + "]";
        model->FileName = Path("first.tv12d");
        try {
            model->Save();
        } catch (const Exception& error) {
            ADD_FAILURE() << trace << opened << ": the save failed: " << error.Message();
            return;
        }
        if (getenv("SWEEP_ONLY"))
            std::system(("cp " + Path("*") + " /tmp/sweepdbg/").c_str());
        Messages.Clear();
        auto again = TGroupData::CreateFromFile(model->FileName, 1);
        ASSERT_TRUE(again) << trace;
        if (!again->FileReadCompletely) {
            ADD_FAILURE() << trace << opened << ": the saved file does not reopen completely: "
                          << (Messages.Texts().empty() ? "" : Messages.Texts().front());
            return;
        }
        again->FileName = Path("second.tv12d");
        try {
            again->Save();
        } catch (const Exception& error) {
            ADD_FAILURE() << trace << ": the second save failed: " << error.Message();
            return;
        }
        if (ReadFileBytes(Path("second.tv12d")) != ReadFileBytes(Path("first.tv12d")))
            ADD_FAILURE() << trace << opened << ": the second save differs from the first";
        if (getenv("SWEEP_ONLY"))
            std::system(("cp " + Path("*") + " /tmp/sweepdbg/").c_str());
    }
};

TEST_P(MutatedFileSweep, EveryMutantThatOpensSavesAndReadsBackTheSame) {
    const std::string fixture = GetParam();
    const TLines original = FileLines(FixturePath("model/fixtures/" + fixture));
    auto t0 = std::chrono::steady_clock::now();
    int n = 0;
    for (const TWordAt& word : NumericWords(original)) {
        for (const char* value : kEdgeValues) {
            if (original[word.Line].compare(word.Start, word.Length, value) == 0)
                continue;
            if (const char* only = getenv("SWEEP_ONLY")) {
                if (std::to_string(word.Line + 1) + ":" + std::to_string(word.Start + 1) + ":" +
                        value != only)
                    continue;
            }
            TLines lines = original;
            lines[word.Line].replace(word.Start, word.Length, value);
            CheckMutant(lines, fixture + " line " + std::to_string(word.Line + 1) + " word at " +
                                   std::to_string(word.Start + 1) + " = " + value);
            ++n;
            if (HasFailure() && getenv("SWEEP_STOP"))
                return;
        }
    }
    std::printf("%s: %d mutants, %.1f s\n", fixture.c_str(), n,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MutatedFileSweep, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

} // namespace
