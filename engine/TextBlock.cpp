/*
 * Numbers become fixed-width text and finished blocks become files. Cell picks fixed or scientific
 * notation and hands the result to RightCell for alignment, while WriteTo converts the collected
 * text to Windows-1252 only at the moment of writing.
 */
#include "TextBlock.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <cmath>

std::string Exact(double value) {
    return FloatToTextFixedScientific(value, 14, 3);
}

std::string Short(double value) {
    return FloatToTextFixedScientific(value, 8, 3);
}

// Text longer than the width comes back whole, never cut; the test also keeps the unsigned
// subtraction from wrapping.
std::string RightCell(std::string_view text, int width) {
    std::string cell(text);
    if (static_cast<int>(cell.size()) < width)
        cell.insert(0, static_cast<size_t>(width) - cell.size(), ' ');
    return cell;
}

std::string LeftCell(std::string_view text, int width) {
    std::string cell(text);
    if (static_cast<int>(cell.size()) < width)
        cell.append(static_cast<size_t>(width) - cell.size(), ' ');
    return cell;
}

std::string Cell(double value, int width, int decimals) {
    // Fixed notation when the value shows its digits in the width, the
    // scientific form otherwise (very large or very small values).
    const double magnitude = std::abs(value);
    std::string text;
    // The 3 leaves room for a sign, the point and a carry: at width 10 with 4 decimals the limit
    // is 1000, and -999.99999 rounds to -1000.0000, exactly 10 characters.
    if (value == 0.0 || (magnitude >= 1e-3 && magnitude < std::pow(10.0, width - decimals - 3))) {
        double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
        if (rounded == 0.0)
            rounded = 0.0; // no "-0"
        text = FloatToTextGeneral(rounded, 15);
        // Pad the decimals so that the column lines up.
        const size_t dot = text.find('.');
        const size_t have = dot == std::string::npos ? 0 : text.size() - dot - 1;
        if (decimals > 0) {
            if (dot == std::string::npos)
                text += '.';
            // With 4 decimals, "12.5" gets three zeros; the min keeps the unsigned count from
            // wrapping.
            text.append(static_cast<size_t>(decimals) - std::min<size_t>(have, decimals), '0');
        }
    } else {
        // NaN and infinity fail the range test and end here too.
        text = FloatToTextFixedScientific(value, std::max(1, width - 9), 2);
        if (!text.empty() && text[0] == ' ')
            text.erase(0, 1);
    }
    return RightCell(text, width);
}

void TTextBlock::WriteTo(const std::string& path) const {
    WriteFileBytesAtomically(path, Utf8ToCp1252(fText));
}
