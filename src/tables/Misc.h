#pragma once

#include "platform/Exception.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Small helpers of the table library: message formatting, contract checks,
// integer helpers and 1-based string positions.

// One argument of Format: an integer or a text.
class TFormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TFormatArg(T value)
        : fValue(static_cast<long long>(value)) {}
    TFormatArg(const char* value) : fValue(std::string(value)) {}
    TFormatArg(std::string_view value) : fValue(std::string(value)) {}
    TFormatArg(const std::string& value) : fValue(value) {}

    const long long* Integer() const { return std::get_if<long long>(&fValue); }
    const std::string* Text() const { return std::get_if<std::string>(&fValue); }

private:
    std::variant<long long, std::string> fValue;
};

// Fills a message pattern: "%d" takes an integer, "%s" a text, "%%" is a
// percent sign. A pattern that does not fit its arguments raises EConvertError.
std::string FormatArgs(std::string_view pattern, std::span<const TFormatArg> args);

template <class... Args> std::string Format(std::string_view pattern, const Args&... args) {
    const TFormatArg list[] = {TFormatArg(args)..., TFormatArg(0)};
    return FormatArgs(pattern, std::span<const TFormatArg>(list, sizeof...(Args)));
}

// Contract checks: raise E (EAssertionFailed unless given) with the message.
// The Fmt forms format the message before the condition is tested, so a bad
// pattern fails even when the condition holds.
template <class E = EAssertionFailed> void Require(bool Condition, const std::string& Message) {
    if (!Condition)
        throw E(Message);
}

template <class E = EAssertionFailed, class... Args>
void RequireFmt(bool Condition, std::string_view Pattern, const Args&... Arguments) {
    std::string message = Format(Pattern, Arguments...);
    if (!Condition)
        throw E(message);
}

template <class E = EAssertionFailed> void RaiseIf(bool Condition, const std::string& Message) {
    if (Condition)
        throw E(Message);
}

template <class E = EAssertionFailed, class... Args>
void RaiseIfFmt(bool Condition, std::string_view Pattern, const Args&... Arguments) {
    std::string message = Format(Pattern, Arguments...);
    if (Condition)
        throw E(message);
}

// The list-index error of every list of the library: "List index out of bounds (i)".
[[noreturn]] void RaiseListIndexError(long long index);
// Raises the list-index error unless 0 <= index < count.
void CheckListIndex(long long index, long long count);

// Integer helpers.
inline int IntMin(int a, int b) {
    return a < b ? a : b;
}
inline int IntMax(int a, int b) {
    return a > b ? a : b;
}
inline int IntIfThen(bool Condition, int a, int b) {
    return Condition ? a : b;
}
inline bool IntInRange(int Value, int Low, int High) {
    return Low <= Value && Value <= High;
}
// The smallest of a non-empty list; an empty one raises ERangeError.
int MinOf(std::span<const int> values);
// x rounded to the nearest integer, halves to the even neighbour; outside the
// signed 32-bit range (and for NaN) raises ERangeError.
int RoundInt(double x);
// True when x is a whole number within the signed 32-bit range.
bool IsInt32(double x);
// The fractional part of x, with the sign of x.
double Frac(double x);

// String positions are 1-based.
// The character at Index, or the character with code 0 outside 1..length.
char CharAt(std::string_view S, int Index);
// S from Index to its end; empty past the end, the whole text before its start.
std::string TailFrom(std::string_view S, int Index);
// Position of the first Sub in TailFrom(S, Start), counted from Start (1 is
// at Start); 0 when absent. An empty Sub is never found.
int PosFrom(std::string_view Sub, std::string_view S, int Start);
// Position of the first Sub in S, or Default when absent.
int PosOrDefault(std::string_view Sub, std::string_view S, int Default);
// PosOrDefault(Sub, S, length of S + 1).
int PosOrEnd(std::string_view Sub, std::string_view S);
// Every Find replaced by Replace from left to right; inserted text is never
// searched again, so a Replace that contains Find ends after one pass.
std::string ReplaceAll(std::string_view Source, std::string_view Find, std::string_view Replace);
