/*
 * Small helpers that report bad input by raising errors, except for the string functions, which
 * answer with 0, a default or an empty text. The position searches all go through PosFrom, which
 * searches the text that TailFrom cuts off.
 */
#include "tables/Misc.h"

#include <climits>
#include <cmath>

namespace {

[[noreturn]] void RaiseBadFormat(std::string_view pattern) {
    throw EConvertError("Format '" + std::string(pattern) +
                        "' invalid or incompatible with argument");
}

} // namespace

std::string FormatArgs(std::string_view pattern, std::span<const TFormatArg> args) {
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c != '%') {
            result += c;
            continue;
        }
        // Steps onto the letter after the percent sign; a pattern that ends in a lone "%" fails
        // here.
        if (++i >= pattern.size())
            RaiseBadFormat(pattern);
        char kind = pattern[i];
        if (kind == '%') {
            result += '%';
            continue;
        }
        if (next >= args.size())
            throw EConvertError("No argument for format '" + std::string(pattern) + "'");
        // Only "%d" and "%s" use up an argument, so "%d%%" with 45 gives "45%". Arguments left
        // over at the end are ignored.
        const TFormatArg& arg = args[next++];
        if (kind == 'd' && arg.Integer())
            result += std::to_string(*arg.Integer());
        else if (kind == 's' && arg.Text())
            result += *arg.Text();
        else
            RaiseBadFormat(pattern);
    }
    return result;
}

void RaiseListIndexError(long long index) {
    throw EListError(Format("List index out of bounds (%d)", index));
}

void CheckListIndex(long long index, long long count) {
    if (index < 0 || index >= count)
        RaiseListIndexError(index);
}

int MinOf(std::span<const int> values) {
    if (values.empty())
        throw ERangeError();
    int result = values[0];
    for (int value : values)
        result = IntMin(result, value);
    return result;
}

int RoundInt(double x) {
    if (std::isnan(x))
        throw ERangeError();
    double lower = std::floor(x);
    double diff = x - lower;
    double rounded = lower;
    // 2.5 has the even lower neighbour 2 and stays there, 3.5 goes up to 4, and -2.5 has lower -3,
    // which is odd, so it becomes -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    // Tested after rounding, so 2147483647.4 passes and 2147483647.5 raises. The cast below would
    // be undefined outside this range.
    if (rounded < static_cast<double>(INT_MIN) || rounded > static_cast<double>(INT_MAX))
        throw ERangeError();
    return static_cast<int>(rounded);
}

bool IsInt32(double x) {
    return x >= static_cast<double>(INT_MIN) && x <= static_cast<double>(INT_MAX) &&
           std::floor(x) == x;
}

double Frac(double x) {
    double whole;
    return std::modf(x, &whole);
}

char CharAt(std::string_view S, int Index) {
    if (Index < 1 || static_cast<size_t>(Index) > S.size())
        return '\0';
    return S[Index - 1];
}

std::string TailFrom(std::string_view S, int Index) {
    if (Index < 1)
        Index = 1;
    if (static_cast<size_t>(Index) > S.size())
        return {};
    return std::string(S.substr(Index - 1));
}

int PosFrom(std::string_view Sub, std::string_view S, int Start) {
    if (Sub.empty())
        return 0;
    // The result counts from Start: "b" in "abcb" from 3 searches "cb" and gives 2, which is
    // position 4 of S.
    std::string tail = TailFrom(S, Start);
    size_t found = tail.find(Sub);
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int PosOrDefault(std::string_view Sub, std::string_view S, int Default) {
    int position = PosFrom(Sub, S, 1);
    return position == 0 ? Default : position;
}

int PosOrEnd(std::string_view Sub, std::string_view S) {
    // An absent Sub counts as standing just past the end, 4 for "abc", so the text before the
    // position is then all of S.
    return PosOrDefault(Sub, S, static_cast<int>(S.size()) + 1);
}

std::string ReplaceAll(std::string_view Source, std::string_view Find, std::string_view Replace) {
    std::string result(Source);
    // An empty Find matches at every position, and the loop below would never end.
    if (Find.empty())
        return result;
    size_t p = result.find(Find);
    while (p != std::string::npos) {
        result.replace(p, Find.size(), Replace);
        // Resumes behind the inserted text: "a" replaced by "ab" turns "aa" into "abab". Matches
        // formed by joining the remains are left, so removing "ab" from "aabb" gives "ab".
        p = result.find(Find, p + Replace.size());
    }
    return result;
}
