#pragma once

#include <string>
#include <string_view>

// The engine's files are built as text in memory and written at once, so a
// file is either complete or left as it was. Numbers use "." whatever the
// locale.

// A value in fixed-width scientific form with 15 significant digits (22
// characters, sign first) or 9 (16 characters), for the results files.
std::string Exact(double value);
std::string Short(double value);

// A value in a column of the given width for the text reports: fixed
// notation with `decimals` places when it fits, else scientific.
std::string Cell(double value, int width, int decimals = 4);
// Text right- or left-aligned in a column of the given width.
std::string RightCell(std::string_view text, int width);
std::string LeftCell(std::string_view text, int width);

class TTextBlock {
public:
    TTextBlock& operator<<(std::string_view text) {
        fText += text;
        return *this;
    }
    // A line break (CR LF, as every file of the program).
    TTextBlock& End() {
        fText += "\r\n";
        return *this;
    }
    void Line(std::string_view text) {
        fText += text;
        fText += "\r\n";
    }
    void Append(const TTextBlock& other) { fText += other.fText; }
    const std::string& Text() const { return fText; }
    bool Empty() const { return fText.empty(); }

    // Writes the block to the file as Windows-1252 text, replacing it only
    // when the whole file is written; raises EFileError.
    void WriteTo(const std::string& path) const;

private:
    std::string fText;
};
