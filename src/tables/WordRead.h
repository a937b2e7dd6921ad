#pragma once

#include "platform/Exception.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A text file could not be read, or its words are not what the reader expects.
// The readers of the program's files catch this error alone: they show its
// text, stop reading and keep what they have read.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Reads a whole Windows-1252 text file at once into one buffer, finds its
// lines, splits each line into words separated by blanks and tabs when the
// cursor comes to it, and hands the words out one at a time through a
// cursor that only moves forward (PeekLine goes back to the start of the
// current line). Numbers are read with "." whatever the user's locale; the
// reader touches no shared state, so it may be used on a worker thread.
//
// The cursor stays on a line after its last word has been read, so that
// CurrentLineWordCount still tells whether optional values follow; the next
// ReadWord moves on by itself, ReadLine ends the line.
class TWordReader {
public:
    // Raises EInOutError when the file cannot be read. An empty file has one empty line.
    explicit TWordReader(const std::string& fileName);
    // A reader of text in memory, UTF-8 as a file's text reads.
    static TWordReader FromText(std::string text);

    // True when the cursor has passed the last line.
    bool Eof() const { return fLine == LineCount(); }

    // The next word, moving on to the next line when the current one is used up.
    // Raises EInOutError "This file either invalid or incomplete." at the end of
    // the file, and names the line and item when it meets an empty line.
    std::string ReadWord();
    // The next word as a 32-bit integer ('12', '12.0' and '+12' are 12) or as
    // a real number; a word that is none counts as read and raises
    // EInOutError "Error on Line L Item I\r...".
    int ReadInteger();
    double ReadFloat();
    // The words before the next number, joined by single blanks; the number stays unread.
    std::string ReadWords();

    // The current line as it stands in the file; then the cursor moves to the next line.
    std::string ReadLine();
    // The current line as it stands in the file; the cursor goes back to its first word.
    std::string PeekLine();
    // The number of words of the current line; then the cursor moves to the next line.
    int CountWordsLine();

    // Raises EInOutError "Error on Line L Item I\r" + text at the word read
    // last: for a value that reads but cannot be taken (a count beyond what
    // its table holds, an index that names no row).
    [[noreturn]] void RaiseInvalidValue(const std::string& text) const;

    int CurrentLine() const { return fLine; }
    int LineCount() const { return static_cast<int>(fLines.size()); }
    int NumberLines() const { return LineCount(); }
    // 0 past the end of the file.
    int CurrentLineWordCount() const { return WordCount(fLine); }
    // The word count of a 0-based line; 0 for a line outside the file.
    int WordCount(int line) const;
    int GetWordCount(int line) const { return WordCount(line); }
    bool AtStartOfLine() const { return fItem == 0; }

private:
    // A stretch of the text: a line without its line end, or a word.
    struct TSpan {
        std::uint32_t Start;
        std::uint32_t Length;
    };

    TWordReader() = default;
    void SetText(std::string text, const std::string& name);
    std::string_view Text(TSpan span) const { return {fText.data() + span.Start, span.Length}; }
    // The words of a line (inside the file), split when first asked for.
    const std::vector<TSpan>& WordsOf(int line) const {
        return line == fWordsLine ? fWords : SplitWords(line);
    }
    const std::vector<TSpan>& SplitWords(int line) const;
    void RequireCurrentLine() const;
    // The word at the cursor, moving on one line first when the current one
    // is used up; "expected" says what is missing when the line is empty.
    std::string_view WordAtCursor(const char* expected);
    std::string_view TakeWord(const char* expected);
    [[noreturn]] void RaiseAtLastWord(const char* expected) const;

    // The whole text in one buffer, the lines as spans of it.
    std::string fText;
    std::vector<TSpan> fLines;
    // The words of line fWordsLine: only the cursor's line is ever split.
    mutable std::vector<TSpan> fWords;
    mutable int fWordsLine = -1;
    int fLine = 0;
    int fItem = 0;
};

// Splits ss into words separated by blanks, tabs, commas or carriage returns
// and stores them in order into s1, at most as many as it holds; returns the
// number stored. Blanks and tabs before a word are passed over, so a comma or
// carriage return that follows another separator gives an empty word.
int Get2Strings(std::string_view ss, std::span<std::string> s1);
