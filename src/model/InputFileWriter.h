#pragma once

#include "platform/Exception.h"
#include "platform/TextFile.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Value texts of the input file.
// A real in the general format with 8 significant digits ("1.2345679E8",
// "0.0001", "-0.5"), always with ".".
std::string FloatToStrG8(double value);
// A real in the fixed-width scientific form of 23 characters
// (" 1.50000000000000E+0001", "-2.00000000000000E-0003").
std::string FloatToStrS23(double value);
std::string IntToStr(long long value);

// Raised before anything is written when a name that the file stores as one
// word is empty or holds a blank: such a file could not be read back.
class EInvalidName : public Exception {
public:
    using Exception::Exception;
};

// The name as it is written; raises EInvalidName naming `what` when it is not
// one word.
const std::string& OneWordName(const std::string& name, std::string_view what);

// The forms of a line of values. J: the values joined by single blanks. B:
// every value followed by one blank. BB: every value followed by one blank,
// then one more blank.
enum class TLineForm { J, B, BB };

// Writes the input file line by line in its four line forms. The lines are
// gathered in memory and replace the file only on Commit, so a save that
// fails half-way leaves the previous file as it was. A line of values is
// given either as a list or value by value (Add..., then EndLine), which
// formats each value straight into the line.
class TInputFileWriter {
public:
    using TValues = std::vector<std::string>;

    explicit TInputFileWriter(std::string path) : fFile(std::move(path)) {}

    void J(const TValues& values) { Line(TLineForm::J, values); }
    void B(const TValues& values) { Line(TLineForm::B, values); }
    void BB(const TValues& values) { Line(TLineForm::BB, values); }
    void Line(TLineForm form, const TValues& values);
    // Form T: one text, unchanged (titles, names, section headers).
    void T(std::string_view text);

    // The values of the line being made, in the forms of IntToStr,
    // FloatToStrG8 and FloatToStrS23, or as a text. A real that is not
    // finite raises EConvertError and discards the line.
    void AddInt(long long value);
    void AddG8(double value);
    void AddS23(double value);
    void AddText(std::string_view text);
    // Writes the values added since the last line in the form given.
    void EndLine(TLineForm form);

    // Raises EFileError when the file cannot be written; the old file stays.
    void Commit() { fFile.Commit(); }
    // The file's bytes as made so far.
    const std::string& Bytes() const { return fFile.Bytes(); }

private:
    template <class Format> void AddFormatted(Format format);

    TTextFileWriter fFile;
    // The values of the line being made, each followed by a blank.
    std::string fLine;
};
