#include "tables/WordRead.h"

#include "platform/Numbers.h"
#include "support/TempDir.h"

#include <clocale>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kIncomplete = "This file either invalid or incomplete.";
const std::string kIntegerExpected = "An integer was expected but not found.";
const std::string kFloatExpected = "A floating point number was expected but not found.";

// A reader over a file with these bytes.
class WordReader : public ::testing::Test {
protected:
    TWordReader Open(const std::string& bytes) {
        const std::string path = fDir.File("data" + std::to_string(fCount++) + ".txt");
        std::ofstream(path, std::ios::binary) << bytes;
        return TWordReader(path);
    }

private:
    TTempDir fDir;
    int fCount = 0;
};

template <typename Read> std::string ErrorOf(Read read) {
    try {
        read();
        return "no error";
    } catch (const EInOutError& error) {
        return error.Message();
    }
}

TEST_F(WordReader, ErrorsNameTheLineAndItem) {
    TWordReader reader = Open("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n3 4.5 x\r\n");
    for (int k = 0; k < 6; ++k)
        reader.ReadLine();
    EXPECT_EQ(reader.ReadInteger(), 3);
    EXPECT_EQ(reader.ReadFloat(), 4.5);
    EXPECT_EQ(ErrorOf([&] { reader.ReadFloat(); }), "Error on Line 7 Item 3\r" + kFloatExpected);
    // The bad word counts as read.
    EXPECT_EQ(ErrorOf([&] { reader.ReadWord(); }), kIncomplete);
}

TEST_F(WordReader, ReadsIntegersThatAreWholeAndInRange) {
    TWordReader reader = Open("7.0 -2147483648 +12 2147483647\r\nabc 7.25 -2147483649 1e10 12,5");
    EXPECT_EQ(reader.ReadInteger(), 7);
    EXPECT_EQ(reader.ReadInteger(), -2147483648);
    EXPECT_EQ(reader.ReadInteger(), 12);
    EXPECT_EQ(reader.ReadInteger(), 2147483647);
    for (int item = 1; item <= 5; ++item)
        EXPECT_EQ(ErrorOf([&] { reader.ReadInteger(); }),
                  "Error on Line 2 Item " + std::to_string(item) + "\r" + kIntegerExpected);
}

// Integers of every length and form, the short ones read without the
// general number reader: both ways must agree.
TEST_F(WordReader, IntegersOfEveryFormReadAlike) {
    TWordReader reader = Open("0 -0 +0 007 123456789 -987654321 1234567890 -1234567890 1e3 "
                              "12.000 +-1 1- 12a 0x10 -");
    for (int expected : {0, 0, 0, 7, 123456789, -987654321, 1234567890, -1234567890, 1000, 12})
        EXPECT_EQ(reader.ReadInteger(), expected);
    for (int item = 11; item <= 15; ++item)
        EXPECT_EQ(ErrorOf([&] { reader.ReadInteger(); }),
                  "Error on Line 1 Item " + std::to_string(item) + "\r" + kIntegerExpected);
}

// A file is converted from its code page only where a byte of 0x80 or more
// stands; the words and lines around it read as before.
TEST_F(WordReader, HighBytesAnywhereReadAsTheirCharacters) {
    const std::string ascii(5000, 'a');
    TWordReader reader = Open(ascii + " 1.5\r\nCaf\xe9 \x80 2\r\n3");
    EXPECT_EQ(reader.ReadWord(), ascii);
    EXPECT_EQ(reader.ReadFloat(), 1.5);
    EXPECT_EQ(reader.ReadWords(), "Caf\xc3\xa9 \xe2\x82\xac");
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadInteger(), 3);
    reader.ReadLine();
    EXPECT_TRUE(reader.Eof());
}

// The word count of any line, asked in any order, also while the cursor
// stands on another line.
TEST_F(WordReader, WordCountsOfAnyLine) {
    TWordReader reader = Open("a b c\r\n\r\n \t\r\nd e\r\n");
    EXPECT_EQ(reader.ReadWord(), "a");
    EXPECT_EQ(reader.WordCount(3), 2);
    EXPECT_EQ(reader.WordCount(1), 0);
    EXPECT_EQ(reader.WordCount(2), 0);
    EXPECT_EQ(reader.WordCount(4), 0);
    EXPECT_EQ(reader.WordCount(-1), 0);
    EXPECT_EQ(reader.CurrentLineWordCount(), 3);
    EXPECT_EQ(reader.ReadWord(), "b");
    EXPECT_EQ(reader.PeekLine(), "a b c");
    EXPECT_EQ(reader.ReadWord(), "a");
}

TEST_F(WordReader, EmptyFileHasOneEmptyLine) {
    TWordReader reader = Open("");
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.CurrentLineWordCount(), 0);
    EXPECT_FALSE(reader.Eof());
    EXPECT_EQ(ErrorOf([&] { reader.ReadWord(); }), kIncomplete);
}

TEST_F(WordReader, SplitsAtRunsOfBlanksAndTabs) {
    TWordReader reader = Open("  a\t\tb   c  \r\nlast\x01word \xe9t\xe9");
    EXPECT_EQ(reader.LineCount(), 2);
    EXPECT_EQ(reader.WordCount(0), 3);
    EXPECT_EQ(reader.ReadWord(), "a");
    EXPECT_EQ(reader.ReadWord(), "b");
    EXPECT_EQ(reader.ReadWord(), "c");
    EXPECT_EQ(reader.ReadLine(), "  a\t\tb   c  ");
    // Other control characters belong to a word; text is read as Windows-1252.
    EXPECT_EQ(reader.ReadWord(), "last\x01word");
    EXPECT_EQ(reader.ReadWord(), "\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(ErrorOf([&] { reader.ReadWord(); }), kIncomplete);
}

TEST_F(WordReader, CursorStaysOnALineAfterItsLastWord) {
    TWordReader reader = Open("title\r\n1 2 3\r\n4 5\r\nheader\r\n6\r\n");
    EXPECT_EQ(reader.ReadLine(), "title");
    for (int k = 0; k < 3; ++k)
        reader.ReadInteger();
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.CurrentLineWordCount(), 3);
    EXPECT_FALSE(reader.AtStartOfLine());
    EXPECT_EQ(reader.ReadInteger(), 4);
    EXPECT_EQ(reader.CurrentLineWordCount(), 2);
    reader.ReadInteger();
    // The first ReadLine ends the line of values, the second passes the header.
    EXPECT_EQ(reader.ReadLine(), "4 5");
    EXPECT_TRUE(reader.AtStartOfLine());
    EXPECT_EQ(reader.ReadLine(), "header");
    EXPECT_EQ(reader.ReadInteger(), 6);
    EXPECT_FALSE(reader.Eof());
    reader.ReadLine();
    EXPECT_TRUE(reader.Eof());
}

TEST_F(WordReader, PeekLineGoesBackToTheFirstWord) {
    TWordReader reader = Open("KEY 1 2\r\nnext");
    reader.ReadWord();
    reader.ReadWord();
    EXPECT_EQ(reader.PeekLine(), "KEY 1 2");
    EXPECT_EQ(reader.CurrentLine(), 0);
    EXPECT_EQ(reader.ReadWord(), "KEY");
    EXPECT_EQ(reader.CountWordsLine(), 3);
    EXPECT_EQ(reader.CurrentLine(), 1);
    EXPECT_EQ(reader.ReadWord(), "next");
}

TEST_F(WordReader, ReadWordsStopsBeforeTheNumber) {
    TWordReader reader = Open("Sand silty\r\nloose 12.5 rest\r\n3 x");
    EXPECT_EQ(reader.ReadWords(), "Sand silty loose");
    EXPECT_EQ(reader.ReadFloat(), 12.5);
    EXPECT_EQ(reader.ReadWords(), "rest");
    EXPECT_EQ(reader.ReadWords(), "");
    EXPECT_EQ(reader.ReadInteger(), 3);
    reader.ReadWord();
    EXPECT_EQ(ErrorOf([&] { reader.ReadWords(); }), kIncomplete);
}

// An empty line is passed over from its start; where a value is due it is an
// error of the file, reported like a bad value.
TEST_F(WordReader, EmptyLinesWhereValuesAreDue) {
    TWordReader reader = Open("title\r\n\r\n5 6\r\n\r\n7\r\n");
    reader.ReadLine();
    EXPECT_EQ(reader.ReadInteger(), 5);
    EXPECT_EQ(reader.ReadInteger(), 6);
    EXPECT_EQ(ErrorOf([&] { reader.ReadInteger(); }),
              "Error on Line 4 Item 1\r" + kIntegerExpected);
    // The cursor stands at the start of the empty line, which ReadLine passes.
    EXPECT_EQ(reader.CurrentLine(), 3);
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadInteger(), 7);

    TWordReader twoEmpty = Open("title\r\n\r\n\r\n1");
    twoEmpty.ReadLine();
    EXPECT_EQ(ErrorOf([&] { twoEmpty.ReadWord(); }),
              "Error on Line 3 Item 1\rA word was expected but not found.");
}

TEST_F(WordReader, NothingIsReadPastTheEnd) {
    TWordReader reader = Open("1\n");
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.ReadLine(), "1");
    EXPECT_TRUE(reader.Eof());
    EXPECT_EQ(reader.CurrentLineWordCount(), 0);
    EXPECT_EQ(reader.WordCount(5), 0);
    EXPECT_EQ(reader.WordCount(-1), 0);
    EXPECT_EQ(ErrorOf([&] { reader.ReadLine(); }), kIncomplete);
    EXPECT_EQ(ErrorOf([&] { reader.PeekLine(); }), kIncomplete);
    EXPECT_EQ(ErrorOf([&] { reader.CountWordsLine(); }), kIncomplete);
    EXPECT_EQ(ErrorOf([&] { reader.ReadFloat(); }), kIncomplete);
    EXPECT_EQ(ErrorOf([&] { reader.ReadWords(); }), kIncomplete);
}

TEST_F(WordReader, LineEndsOfEveryKind) {
    TWordReader reader = Open("a\r\nb\nc\rd");
    EXPECT_EQ(reader.NumberLines(), 4);
    EXPECT_EQ(reader.ReadLine(), "a");
    EXPECT_EQ(reader.ReadLine(), "b");
    EXPECT_EQ(reader.ReadLine(), "c");
    EXPECT_EQ(reader.ReadLine(), "d");
}

// Every way a line can end gives the same lines, from a file and from text;
// a text whose last byte is a CR once made the splitting start a line past
// the end (the sanitizer build reads outside the buffer there). The texts
// are long enough to live on the heap, so that a read past them is caught.
TEST_F(WordReader, EveryLineEndGivesTheSameLines) {
    const std::string first = "first line of the text";
    const std::string second = "second line";
    using TLines = std::vector<std::string>;
    const struct {
        const char* Name;
        std::string Text;
        TLines Lines;
    } cases[] = {
        {"CR", first + "\r" + second + "\r", {first, second}},
        {"LF", first + "\n" + second + "\n", {first, second}},
        {"CR LF", first + "\r\n" + second + "\r\n", {first, second}},
        {"no end", first + "\r\n" + second, {first, second}},
        {"lone CR mid-line", first + "\r" + second + "\r\n", {first, second}},
        {"CR CR LF", first + "\r\r\n" + second + "\n", {first, "", second}},
        {"LF CR", first + "\n\r" + second, {first, "", second}},
        {"only a CR", "\r", {""}},
        {"only a CR LF", "\r\n", {""}},
        {"empty", "", {""}},
        {"empty lines at the end", first + "\r\r", {first, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool fromFile : {false, true}) {
            TWordReader reader = fromFile ? Open(c.Text) : TWordReader::FromText(c.Text);
            TLines lines;
            while (!reader.Eof())
                lines.push_back(reader.ReadLine());
            EXPECT_EQ(lines, c.Lines) << (fromFile ? "file" : "text");
        }
    }
}

TEST_F(WordReader, ReadsThePointWhateverTheUserSeparator) {
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
            break;
    TWordReader reader = Open("4.5 2.0 4,5");
    EXPECT_EQ(reader.ReadFloat(), 4.5);
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(ErrorOf([&] { reader.ReadFloat(); }), "Error on Line 1 Item 3\r" + kFloatExpected);
    EXPECT_EQ(ErrorOf([&] { reader.ReadFloat(); }), kIncomplete);
    EXPECT_EQ(UserNumberFormat().DecimalSeparator, ',');
    std::setlocale(LC_NUMERIC, "C");
    SetUserNumberFormat(previous);
}

TEST(WordReaderFile, MissingFileIsAnInOutError) {
    TTempDir dir;
    EXPECT_THROW(TWordReader(dir.File("missing.tv12d")), EInOutError);
}

TEST(Get2Strings, SplitsAtBlanksTabsCommasAndCarriageReturns) {
    const struct {
        const char* Text;
        size_t Room;
        std::vector<std::string> Words;
    } cases[] = {
        {"  DX\tDY  DZ ", 5, {"DX", "DY", "DZ"}},
        {"MXX,MYY, MXY", 5, {"MXX", "MYY", "MXY"}},
        // A comma or carriage return after another separator: an empty word.
        {"A,,B", 5, {"A", "", "B"}},
        {"A ,B", 5, {"A", "", "B"}},
        {"A\r,B", 5, {"A", "", "B"}},
        {"A B C D", 2, {"A", "B"}},
        {"", 3, {}},
        {"A B", 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words(c.Room, "old");
        const int count = Get2Strings(c.Text, words);
        ASSERT_EQ(count, static_cast<int>(c.Words.size())) << c.Text;
        words.resize(count);
        EXPECT_EQ(words, c.Words) << c.Text;
    }
}

} // namespace
