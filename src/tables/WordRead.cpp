#include "tables/WordRead.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* kIncomplete = "This file either invalid or incomplete.";
constexpr const char* kIntegerExpected = "An integer was expected but not found.";
constexpr const char* kFloatExpected = "A floating point number was expected but not found.";
constexpr const char* kWordExpected = "A word was expected but not found.";

// Blanks, tabs and the other control characters end a line's words.
bool IsSpaceOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string Position(int line, int item) {
    return "Error on Line " + std::to_string(line + 1) + " Item " + std::to_string(item + 1) + "\r";
}

} // namespace

TWordReader::TWordReader(const std::string& fileName) {
    std::string text;
    try {
        text = ReadTextFile(fileName);
    } catch (const EFileError& error) {
        throw EInOutError(error.Message());
    }
    SetText(std::move(text), fileName);
}

TWordReader TWordReader::FromText(std::string text) {
    TWordReader reader;
    reader.SetText(std::move(text), "text");
    return reader;
}

void TWordReader::SetText(std::string text, const std::string& name) {
    // Word positions are 32-bit offsets into their line.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        throw EInOutError("File \"" + name + "\" is too large to be read.");
    std::vector<std::string> lines = SplitLines(text);
    text = std::string();
    if (lines.empty())
        lines.emplace_back();
    fLines.reserve(lines.size());
    for (std::string& line : lines)
        AddLine(std::move(line));
}

// Only blank and tab separate words; other control characters are trimmed
// from the ends of the line and of each separator but belong to a word inside it.
void TWordReader::AddLine(std::string text) {
    TWordContainer line;
    line.FirstWord = fWords.size();
    size_t at = 0;
    size_t end = text.size();
    while (end > 0 && IsSpaceOrControl(text[end - 1]))
        --end;
    while (at < end && IsSpaceOrControl(text[at]))
        ++at;
    while (at < end) {
        size_t stop = at;
        while (stop < end && text[stop] != ' ' && text[stop] != '\t')
            ++stop;
        fWords.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(stop - at)});
        ++line.WordCount;
        at = stop;
        while (at < end && IsSpaceOrControl(text[at]))
            ++at;
    }
    line.OrigString = std::move(text);
    fLines.push_back(std::move(line));
}

int TWordReader::WordCount(int line) const {
    if (line < 0 || line >= LineCount())
        return 0;
    return fLines[static_cast<size_t>(line)].WordCount;
}

void TWordReader::RequireCurrentLine() const {
    if (Eof())
        throw EInOutError(kIncomplete);
}

std::string TWordReader::WordAtCursor(const char* expected) {
    RequireCurrentLine();
    if (fItem >= CurrentLineWordCount()) {
        fItem = 0;
        ++fLine;
    }
    RequireCurrentLine();
    const TWordContainer& line = fLines[static_cast<size_t>(fLine)];
    // An empty line is passed over only from its start; met anywhere else it
    // stands where a value is due.
    if (fItem >= line.WordCount)
        throw EInOutError(Position(fLine, fItem) + expected);
    const TWordSpan& word = fWords[line.FirstWord + static_cast<size_t>(fItem)];
    return line.OrigString.substr(word.Start, word.Length);
}

std::string TWordReader::TakeWord(const char* expected) {
    std::string word = WordAtCursor(expected);
    ++fItem;
    return word;
}

void TWordReader::RaiseAtLastWord(const char* expected) const {
    throw EInOutError(Position(fLine, fItem - 1) + expected);
}

void TWordReader::RaiseInvalidValue(const std::string& text) const {
    RaiseAtLastWord(text.c_str());
}

std::string TWordReader::ReadWord() {
    return TakeWord(kWordExpected);
}

int TWordReader::ReadInteger() {
    const std::string word = TakeWord(kIntegerExpected);
    double value = 0;
    if (!TryTextToFloat(word, value, '.') || value != std::trunc(value) || value < -2147483648.0 ||
        value > 2147483647.0)
        RaiseAtLastWord(kIntegerExpected);
    return static_cast<int>(value);
}

double TWordReader::ReadFloat() {
    const std::string word = TakeWord(kFloatExpected);
    double value = 0;
    if (!TryTextToFloat(word, value, '.'))
        RaiseAtLastWord(kFloatExpected);
    return value;
}

std::string TWordReader::ReadWords() {
    std::string words;
    for (;;) {
        const std::string word = WordAtCursor(kWordExpected);
        double value = 0;
        if (TryTextToFloat(word, value, '.'))
            return words;
        if (!words.empty())
            words += ' ';
        words += word;
        ++fItem;
    }
}

std::string TWordReader::ReadLine() {
    RequireCurrentLine();
    std::string text = fLines[static_cast<size_t>(fLine)].OrigString;
    ++fLine;
    fItem = 0;
    return text;
}

std::string TWordReader::PeekLine() {
    RequireCurrentLine();
    fItem = 0;
    return fLines[static_cast<size_t>(fLine)].OrigString;
}

int TWordReader::CountWordsLine() {
    RequireCurrentLine();
    const int count = CurrentLineWordCount();
    ++fLine;
    fItem = 0;
    return count;
}

int Get2Strings(std::string_view ss, std::span<std::string> s1) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    auto isSeparator = [&](char c) { return isBlank(c) || c == ',' || c == '\r'; };
    size_t at = 0;
    auto skipBlanks = [&]() {
        while (at < ss.size() && isBlank(ss[at]))
            ++at;
    };
    int count = 0;
    skipBlanks();
    while (at < ss.size() && static_cast<size_t>(count) < s1.size()) {
        const size_t start = at;
        while (at < ss.size() && !isSeparator(ss[at]))
            ++at;
        s1[count++] = std::string(ss.substr(start, at - start));
        if (at < ss.size())
            ++at;
        skipBlanks();
    }
    return count;
}
