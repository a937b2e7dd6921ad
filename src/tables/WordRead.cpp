#include "tables/WordRead.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain integer of up to nine digits with an optional sign, as nearly
// every count and index of a file is; anything else goes the general way.
bool ReadPlainInteger(std::string_view word, int& value) {
    size_t at = 0;
    const bool negative = !word.empty() && word.front() == '-';
    if (!word.empty() && (word.front() == '+' || negative))
        at = 1;
    const size_t digits = word.size() - at;
    if (digits == 0 || digits > 9)
        return false;
    int parsed = 0;
    for (; at < word.size(); ++at) {
        if (!IsDigit(word[at]))
            return false;
        parsed = parsed * 10 + (word[at] - '0');
    }
    value = negative ? -parsed : parsed;
    return true;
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

// Lines end at CR LF, LF or a lone CR; a break at the very end makes no
// empty last line, and an empty text is one empty line.
void TWordReader::SetText(std::string text, const std::string& name) {
    // Positions are 32-bit offsets into the text.
    if (text.size() >= std::numeric_limits<std::uint32_t>::max())
        throw EInOutError("File \"" + name + "\" is too large to be read.");
    fText = std::move(text);
    const char* const begin = fText.data();
    const char* const end = begin + fText.size();
    // The next CR and the next LF, each found with memchr and looked for
    // again only once passed; never searched for from beyond the end.
    auto next = [end](const char* from, char c) {
        if (from >= end)
            return end;
        const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    };
    const char* start = begin;
    const char* cr = next(begin, '\r');
    const char* lf = next(begin, '\n');
    for (;;) {
        const char* const stop = std::min(cr, lf);
        if (stop == end)
            break;
        fLines.push_back({static_cast<std::uint32_t>(start - begin),
                          static_cast<std::uint32_t>(stop - start)});
        // A CR is one break with the LF right after it; a CR last in the
        // text has none after it, whatever the sentinel says.
        const bool crlf = stop == cr && stop + 1 < end && stop[1] == '\n';
        start = stop + (crlf ? 2 : 1);
        if (cr < start)
            cr = next(start, '\r');
        if (lf < start)
            lf = next(start, '\n');
    }
    if (start < end || fLines.empty())
        fLines.push_back({static_cast<std::uint32_t>(start - begin),
                          static_cast<std::uint32_t>(end - start)});
    fLines.shrink_to_fit();
}

// Only blank and tab separate words; other control characters are trimmed
// from the ends of the line and of each separator but belong to a word inside it.
const std::vector<TWordReader::TSpan>& TWordReader::SplitWords(int line) const {
    fWords.clear();
    fWordsLine = line;
    const TSpan span = fLines[static_cast<size_t>(line)];
    const char* const first = fText.data() + span.Start;
    const char* at = first;
    const char* end = first + span.Length;
    while (end > at && IsSpaceOrControl(end[-1]))
        --end;
    for (;;) {
        while (at < end && IsSpaceOrControl(*at))
            ++at;
        if (at == end)
            break;
        const char* stop = at;
        while (stop < end && *stop != ' ' && *stop != '\t')
            ++stop;
        fWords.push_back({span.Start + static_cast<std::uint32_t>(at - first),
                          static_cast<std::uint32_t>(stop - at)});
        at = stop;
    }
    return fWords;
}

int TWordReader::WordCount(int line) const {
    if (line < 0 || line >= LineCount())
        return 0;
    return static_cast<int>(WordsOf(line).size());
}

void TWordReader::RequireCurrentLine() const {
    if (Eof())
        throw EInOutError(kIncomplete);
}

std::string_view TWordReader::WordAtCursor(const char* expected) {
    RequireCurrentLine();
    if (fItem >= CurrentLineWordCount()) {
        fItem = 0;
        ++fLine;
    }
    RequireCurrentLine();
    const std::vector<TSpan>& words = WordsOf(fLine);
    // An empty line is passed over only from its start; met anywhere else it
    // stands where a value is due.
    if (fItem >= static_cast<int>(words.size()))
        throw EInOutError(Position(fLine, fItem) + expected);
    return Text(words[static_cast<size_t>(fItem)]);
}

std::string_view TWordReader::TakeWord(const char* expected) {
    const std::string_view word = WordAtCursor(expected);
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
    return std::string(TakeWord(kWordExpected));
}

int TWordReader::ReadInteger() {
    const std::string_view word = TakeWord(kIntegerExpected);
    int plain = 0;
    if (ReadPlainInteger(word, plain))
        return plain;
    double value = 0;
    if (!TryTextToFloat(word, value, '.') || value != std::trunc(value) || value < -2147483648.0 ||
        value > 2147483647.0)
        RaiseAtLastWord(kIntegerExpected);
    return static_cast<int>(value);
}

double TWordReader::ReadFloat() {
    const std::string_view word = TakeWord(kFloatExpected);
    double value = 0;
    if (!TryTextToFloat(word, value, '.'))
        RaiseAtLastWord(kFloatExpected);
    return value;
}

std::string TWordReader::ReadWords() {
    std::string words;
    for (;;) {
        const std::string_view word = WordAtCursor(kWordExpected);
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
    std::string text(Text(fLines[static_cast<size_t>(fLine)]));
    ++fLine;
    fItem = 0;
    return text;
}

std::string TWordReader::PeekLine() {
    RequireCurrentLine();
    fItem = 0;
    return std::string(Text(fLines[static_cast<size_t>(fLine)]));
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
