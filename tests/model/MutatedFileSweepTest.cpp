#include "ModelFileSupport.h"
#include "SectionFileSupport.h"
#include "platform/TextFile.h"

#include <charconv>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <string_view>

namespace {

using TLines = TFileTest::TLines;

// Every fixture that is read, of every version the program reads.
const char* const kFixtures[] = {"Bent2DSI.tv12d",      "FlexibleCap3D.tv12d",
                                 "Version10.tv10d",     "Version11.tv11d",
                                 "Version4Short.tvd",   "Version5Batter3D.tvd",
                                 "Version6Piles3D.tvd", "Version7Bent.tvd",
                                 "Version8English.tv8d", "Version9SI3D.tv9d"};

// Each fixture's words are swept in this many interleaved shards, which the
// test runner runs side by side.
constexpr int kShards = 4;

// The values each number of a file is replaced by in turn: a negative, zero,
// a small count, one past the usual 25 rows, a large count and a fraction.
const char* const kEdgeValues[] = {"-1", "0", "2", "26", "1000", "0.5"};
constexpr int kEdgeValueCount = 6;

// Opening a file costs milliseconds in a debug build: a test run gives each
// word one of the values in turn, so that every six neighbouring words meet
// all six; with TORVI_FULL_SWEEP set every word meets every value.
std::vector<const char*> EdgeValuesOf(size_t word) {
    if (std::getenv("TORVI_FULL_SWEEP"))
        return {std::begin(kEdgeValues), std::end(kEdgeValues)};
    return {kEdgeValues[word % kEdgeValueCount]};
}

bool IsNumber(std::string_view word) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// A numeric word of a file: its line and its place in the line.
struct TWordAt {
    size_t Line;
    size_t Start;
    size_t Length;
};

// The title (line 1) and the version tag (line 2) are not values.
std::vector<TWordAt> NumericWords(const TLines& lines) {
    std::vector<TWordAt> words;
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

std::string JoinedLines(const TLines& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

struct TShard {
    const char* Fixture;
    int Index;
};

void PrintTo(const TShard& shard, std::ostream* out) {
    *out << shard.Fixture << " shard " << shard.Index;
}

class MutatedFileSweep : public ::testing::TestWithParam<TShard>, public TFileTest {
protected:
    // The mutant opened; when anything opens, it saves, and the saved file
    // reopens completely and saves again to the same bytes. A saved file that
    // is the mutant itself, or one checked before, reads as it did.
    void CheckMutant(const TLines& lines, const std::string& trace) {
        std::unique_ptr<TGroupData> model;
        try {
            model = Open(lines, "mutant.tv12d");
        } catch (const std::exception& error) {
            ADD_FAILURE() << trace << ": opening raised " << error.what();
            return;
        }
        if (!model)
            return; // an upgrade failed: nothing opens
        model->FileName = Path("first.tv12d");
        if (!Saves(*model, trace))
            return;
        const std::string first = ReadFileBytes(model->FileName);
        const bool readWhole = model->FileReadCompletely;
        if ((readWhole && first == JoinedLines(lines)) || !fChecked.insert(first).second)
            return;
        Messages.Clear();
        auto again = TGroupData::CreateFromFile(model->FileName, 1);
        ASSERT_TRUE(again) << trace;
        if (!again->FileReadCompletely) {
            ADD_FAILURE() << trace << ": the saved file does not reopen completely: "
                          << (Messages.Texts().empty() ? "" : Messages.Texts().front());
            return;
        }
        again->FileName = Path("second.tv12d");
        if (Saves(*again, trace) && ReadFileBytes(again->FileName) != first)
            ADD_FAILURE() << trace << ": the second save differs from the first";
    }

private:
    bool Saves(TGroupData& model, const std::string& trace) {
        try {
            model.Save();
            return true;
        } catch (const Exception& error) {
            ADD_FAILURE() << trace << ": the save failed: " << error.Message();
            return false;
        }
    }

    std::set<std::string> fChecked;
};

TEST_P(MutatedFileSweep, EveryMutantThatOpensSavesAndReadsBackTheSame) {
    const TShard shard = GetParam();
    const TLines original = FileLines(FixturePath(std::string("model/fixtures/") + shard.Fixture));
    const std::vector<TWordAt> words = NumericWords(original);
    for (size_t w = shard.Index; w < words.size(); w += kShards) {
        const TWordAt& word = words[w];
        for (const char* value : EdgeValuesOf(w)) {
            if (original[word.Line].compare(word.Start, word.Length, value) == 0)
                continue;
            TLines lines = original;
            lines[word.Line].replace(word.Start, word.Length, value);
            CheckMutant(lines, std::string(shard.Fixture) + " line " +
                                   std::to_string(word.Line + 1) + " column " +
                                   std::to_string(word.Start + 1) + " = " + value);
        }
    }
}

std::vector<TShard> Shards() {
    std::vector<TShard> shards;
    for (const char* fixture : kFixtures)
        for (int index = 0; index < kShards; ++index)
            shards.push_back({fixture, index});
    return shards;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MutatedFileSweep, ::testing::ValuesIn(Shards()),
                         [](const ::testing::TestParamInfo<TShard>& info) {
                             const std::string name = info.param.Fixture;
                             return name.substr(0, name.find('.')) + "_" +
                                    std::to_string(info.param.Index);
                         });

} // namespace
