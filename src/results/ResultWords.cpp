/*
 * Cuts lines into words and turns words into numbers, with one shared notion of a blank.
 */
#include "results/ResultWords.h"

#include "platform/Numbers.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <span>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view line) {
    // The words are views into the caller's text and hold only while that text is neither changed
    // nor destroyed.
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
        // On failure values keeps the numbers before the bad word; a blank line succeeds with
        // none.
        if (!TryTextToFloat(word, value))
            return false;
        values.push_back(value);
    }
    return true;
}

int Get2Strings(std::string_view ss, std::vector<std::string>& s1, int nmax) {
    // Sized to nmax first to give the global function its room, then cut to the words it found.
    s1.assign(static_cast<std::size_t>(std::max(nmax, 0)), std::string());
    s1.resize(static_cast<std::size_t>(::Get2Strings(ss, std::span<std::string>(s1))));
    return static_cast<int>(s1.size());
}
