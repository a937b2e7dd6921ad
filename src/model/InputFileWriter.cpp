#include "model/InputFileWriter.h"

#include "platform/Numbers.h"

#include <charconv>
#include <cmath>

std::string FloatToStrG8(double value) {
    return FloatToTextGeneral(value, 8);
}

// The 15 digits of the largest doubles round past the largest double, which
// no reader takes; they are written as the largest 15-digit value below it.
constexpr double kLargestS23 = 1.79769313486231e308;

namespace {

double ClampS23(double value) {
    if (std::isfinite(value) && std::abs(value) > kLargestS23)
        return std::copysign(kLargestS23, value);
    return value;
}

} // namespace

std::string FloatToStrS23(double value) {
    return FloatToTextFixedScientific(ClampS23(value), 14, 4);
}

std::string IntToStr(long long value) {
    return IntToText(value);
}

const std::string& OneWordName(const std::string& name, std::string_view what) {
    if (name.empty())
        throw EInvalidName("The model cannot be saved: " + std::string(what) +
                           " has no name.\rPlease give it a name of one word and save again.");
    if (name.find_first_of(" \t") != std::string::npos)
        throw EInvalidName("The model cannot be saved: the name \"" + name + "\" of " +
                           std::string(what) +
                           " holds a blank.\rPlease give it a name of one word and save again.");
    return name;
}

void TInputFileWriter::Line(TLineForm form, const TValues& values) {
    for (const std::string& value : values)
        AddText(value);
    EndLine(form);
}

void TInputFileWriter::T(std::string_view text) {
    fFile.WriteLine(text);
}

void TInputFileWriter::AddInt(long long value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    fLine.append(text, result.ptr);
    fLine += ' ';
}

// A value that cannot be written (not finite) raises with the line
// discarded, as a list of values would never have reached the file.
template <class Format> void TInputFileWriter::AddFormatted(Format format) {
    try {
        format(fLine);
    } catch (...) {
        fLine.clear();
        throw;
    }
    fLine += ' ';
}

void TInputFileWriter::AddG8(double value) {
    AddFormatted([value](std::string& line) { AppendFloatGeneral(line, value, 8); });
}

void TInputFileWriter::AddS23(double value) {
    AddFormatted(
        [value](std::string& line) { AppendFloatFixedScientific(line, ClampS23(value), 14, 4); });
}

void TInputFileWriter::AddText(std::string_view text) {
    fLine += text;
    fLine += ' ';
}

void TInputFileWriter::EndLine(TLineForm form) {
    if (form == TLineForm::J && !fLine.empty())
        fLine.pop_back();
    if (form == TLineForm::BB)
        fLine += ' ';
    fFile.WriteLine(fLine);
    fLine.clear();
}
