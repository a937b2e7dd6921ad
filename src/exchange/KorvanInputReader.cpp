/*
 * Reads numbers and lines through the word reader and turns its failures into errors that name the
 * file and, except at its end, the line. Value and Integer leave the cursor within the reach of
 * EndLine, which the one-value-per-line methods call themselves; after reading several values from
 * one line the caller has to call it.
 */
#include "exchange/KorvanInputReader.h"

#include <utility>

TKorvanInputReader::TKorvanInputReader(TWordReader words, std::string fileName)
    : fWords(std::move(words)), fFileName(std::move(fileName)) {}

// Only EInOutError is translated; any other exception passes through unchanged. RaiseReadError
// never returns, so the catch branch needs no value.
template <typename Read> auto TKorvanInputReader::Reading(Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const EInOutError&) {
        RaiseReadError();
    }
}

void TKorvanInputReader::RaiseReadError() {
    const std::string file = "The Korvan input file \"" + fFileName + "\"";
    // The end of the file is tested first because no line is left there to quote.
    if (fWords.Eof())
        throw EKorvanInputError(file + " ends before all its data were read");
    const int line = LineNumber();
    // The reader stands on the line of the word it could not take.
    const std::string text = fWords.PeekLine();
    throw EKorvanInputError(file + " holds \"" + text + "\" in line " + std::to_string(line) +
                            ", where a number was expected");
}

void TKorvanInputReader::Refuse(const std::string& text) const {
    throw EKorvanInputError("The Korvan input file \"" + fFileName + "\", line " +
                            std::to_string(LineNumber()) + ": " + text);
}

void TKorvanInputReader::RefuseFile(const std::string& text) const {
    throw EKorvanInputError("The Korvan input file \"" + fFileName + "\": " + text);
}

std::string TKorvanInputReader::Line() {
    return Reading([this] { return fWords.ReadLine(); });
}

void TKorvanInputReader::SkipLines(int count) {
    for (int k = 0; k < count; ++k)
        Line();
}

double TKorvanInputReader::Value() {
    return Reading([this] { return fWords.ReadFloat(); });
}

int TKorvanInputReader::Integer() {
    return Reading([this] { return fWords.ReadInteger(); });
}

void TKorvanInputReader::EndLine() {
    // At the start of a line there is nothing left to discard, and reading on would lose the whole
    // next line.
    if (!fWords.AtStartOfLine())
        Line();
}

double TKorvanInputReader::ValueLine() {
    const double value = Value();
    EndLine();
    return value;
}

void TKorvanInputReader::SkipValues(int count) {
    // Unlike SkipLines, this still parses each value, so a line without a number stops the import
    // even though its value is not used.
    for (int k = 0; k < count; ++k)
        ValueLine();
}

int TKorvanInputReader::IntegerLine() {
    const int value = Integer();
    EndLine();
    return value;
}

int TKorvanInputReader::CountLine(int least, int most, const std::string& what) {
    const int count = Integer();
    // The check comes before EndLine, while the cursor is still on the count's line; afterwards a
    // refusal would name the line below it.
    CheckCount(count, least, most, what);
    EndLine();
    return count;
}

void TKorvanInputReader::CheckCount(int count, int least, int most, const std::string& what) const {
    if (count < least)
        Refuse(std::to_string(count) + " " + what + ", but at least " + std::to_string(least) +
               " are needed");
    if (count > most)
        Refuse(std::to_string(count) + " " + what + ", but at most " + std::to_string(most) +
               " can be imported");
}
