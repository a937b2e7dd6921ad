#pragma once

#include "platform/Exception.h"
#include "tables/WordRead.h"

#include <string>

// The import of an input file stops at this error; its message names the
// file, the line and what the line holds, and nothing of the file is taken.
class EKorvanInputError : public Exception {
public:
    using Exception::Exception;
};

// A single-pile input file as its imports read it, over the word reader of
// the program's files ("." the decimal separator whatever the locale). A
// value "on its own line" is read and the rest of its line discarded; values
// that share a line are read one by one and the line is then ended. Every
// failure of the word reader (a word that is not a number, the end of the
// file) becomes an EKorvanInputError.
class TKorvanInputReader {
public:
    TKorvanInputReader(TWordReader words, std::string fileName);

    bool Eof() const { return fWords.Eof(); }
    // The 1-based number of the line at the cursor.
    int LineNumber() const { return fWords.CurrentLine() + 1; }
    const std::string& FileName() const { return fFileName; }

    // The current line as it stands; the cursor moves to the next line.
    std::string Line();
    void SkipLines(int count);
    // A value, or an integer, on its own line.
    double ValueLine();
    int IntegerLine();
    // Values (or integers) on lines of their own that the import passes over.
    void SkipValues(int count);
    // An integer on its own line that counts what follows: refused when it
    // is below least (0 unless given) or above most.
    int CountLine(int most, const std::string& what) { return CountLine(0, most, what); }
    int CountLine(int least, int most, const std::string& what);
    // The same check of a count read otherwise.
    void CheckCount(int count, int least, int most, const std::string& what) const;

    // Values of a line that holds several; EndLine discards what is left.
    double Value();
    int Integer();
    void EndLine();

    // Stops the import with the text given, naming the file and the line at
    // the cursor; RefuseFile names the file only.
    [[noreturn]] void Refuse(const std::string& text) const;
    [[noreturn]] void RefuseFile(const std::string& text) const;

private:
    template <typename Read> auto Reading(Read read) -> decltype(read());
    [[noreturn]] void RaiseReadError();

    TWordReader fWords;
    std::string fFileName;
};
