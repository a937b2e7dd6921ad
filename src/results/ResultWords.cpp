#include "results/ResultWords.h"

#include "platform/Numbers.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool StartsWithKey(std::string_view line, std::string_view key) {
    return line.starts_with(key) && (line.size() == key.size() || IsBlank(line[key.size()]));
}

bool ReadNumbers(std::string_view line, std::vector<double>& values) {
    values.clear();
    for (std::string_view word : SplitWords(line)) {
        double value = 0.0;
        if (!TryTextToFloat(word, value))
            return false;
        values.push_back(value);
    }
    return true;
}

int Get2Strings(std::string_view ss, std::vector<std::string>& s1, int nmax) {
    s1.clear();
    if (nmax <= 0)
        return 0;
    size_t i = 0;
    while (i < ss.size() && (ss[i] == ' ' || ss[i] == '\t'))
        ++i;
    auto separator = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; };
    while (i < ss.size() && static_cast<int>(s1.size()) < nmax) {
        const size_t start = i;
        while (i < ss.size() && !separator(ss[i]))
            ++i;
        s1.emplace_back(ss.substr(start, i - start));
        if (i >= ss.size())
            break;
        // One separator ends the word; blanks and tabs after it are skipped,
        // a comma or carriage return after it ends an empty word.
        ++i;
        while (i < ss.size() && (ss[i] == ' ' || ss[i] == '\t'))
            ++i;
    }
    return static_cast<int>(s1.size());
}
