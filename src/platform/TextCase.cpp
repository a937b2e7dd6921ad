#include "platform/TextCase.h"

namespace {

// The code point's upper-case letter in the code page, or the code point.
char32_t UpperLetter(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) // à to þ, not ÷
        return c - 0x20;
    switch (c) {
    case 0xFF: // ÿ
        return 0x178;
    case 0x153: // œ
        return 0x152;
    case 0x161: // š
        return 0x160;
    case 0x17E: // ž
        return 0x17D;
    default:
        return c;
    }
}

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsContinuation(std::string_view text, size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

} // namespace

std::string UpperCase(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Only the two- and three-byte sequences hold letters that change;
        // everything else, a malformed byte included, is copied unchanged.
        size_t length = 1;
        char32_t c = lead;
        if (lead >= 0xC0 && lead < 0xE0 && IsContinuation(text, at + 1)) {
            length = 2;
            c = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
        } else if (lead >= 0xE0 && lead < 0xF0 && IsContinuation(text, at + 1) &&
                   IsContinuation(text, at + 2)) {
            length = 3;
            c = ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(text[at + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(text[at + 2]) & 0x3F);
        }
        const char32_t upper = UpperLetter(c);
        if (upper == c)
            result.append(text.substr(at, length));
        else
            AppendUtf8(result, upper);
        at += length;
    }
    return result;
}
