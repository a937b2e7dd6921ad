/*
 * Copies a text byte by byte with one "?" for each control character; the bytes of other UTF-8
 * sequences pass unchanged.
 */
#include "platform/PrintableText.h"

namespace {

bool IsLineBreak(unsigned char c) {
    return c == '\r' || c == '\n';
}

// U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F.
bool IsHighControl(std::string_view text, std::size_t i) {
    return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
           static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

} // namespace

std::string PrintableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // As a signed char, bytes from 0x80 up would be negative and pass for control characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && !IsLineBreak(c)) || c == 0x7F) {
            out += '?';
        } else if (IsHighControl(text, i)) {
            out += '?';
            // Skips the second byte, so that the pair gives a single "?".
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
