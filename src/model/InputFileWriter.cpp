#include "model/InputFileWriter.h"

#include "platform/Numbers.h"

#include <cmath>

std::string FloatToStrG8(double value) {
    return FloatToTextGeneral(value, 8);
}

// The 15 digits of the largest doubles round past the largest double, which
// no reader takes; they are written as the largest 15-digit value below it.
constexpr double kLargestS23 = 1.79769313486231e308;

std::string FloatToStrS23(double value) {
    if (std::isfinite(value) && std::abs(value) > kLargestS23)
        value = std::copysign(kLargestS23, value);
    return FloatToTextFixedScientific(value, 14, 4);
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

void TInputFileWriter::J(const TValues& values) {
    std::string line;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            line += ' ';
        line += values[i];
    }
    fFile.WriteLine(line);
}

void TInputFileWriter::B(const TValues& values) {
    std::string line;
    for (const std::string& value : values) {
        line += value;
        line += ' ';
    }
    fFile.WriteLine(line);
}

void TInputFileWriter::BB(const TValues& values) {
    std::string line;
    for (const std::string& value : values) {
        line += value;
        line += ' ';
    }
    line += ' ';
    fFile.WriteLine(line);
}

void TInputFileWriter::T(std::string_view text) {
    fFile.WriteLine(text);
}
