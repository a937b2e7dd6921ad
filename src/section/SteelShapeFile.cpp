/*
 * Unpacks and builds length-prefixed records: one byte telling how many length bytes follow, the
 * length bytes, then the text. ReadDecryptBinary checks each part against the bytes left before it
 * reads on, and its errors name the byte where the record starts.
 */
#include "section/SteelShapeFile.h"

namespace {

std::string AtByte(const char* fault, std::size_t pos) {
    return std::string(fault) + " at byte " + std::to_string(pos);
}

// The record length from the decimal texts of the length bytes; lengths
// beyond the longest record come back as MaxSteelShapeRecordLength + 1.
std::size_t JoinedLength(std::string_view lengthBytes, std::size_t recordPos) {
    std::string digits;
    // The decimal texts are strung together, not added: bytes 1, 2 and 3 give 123, and bytes 12
    // and 3 give 123 too.
    for (char byte : lengthBytes)
        digits += std::to_string(static_cast<unsigned char>(byte));
    if (digits.empty())
        throw ESteelShapeFileError(AtByte("a record length that is not a number", recordPos));
    std::size_t length = 0;
    for (char digit : digits) {
        length = length * 10 + static_cast<std::size_t>(digit - '0');
        // Leaving at once keeps a long run of digits from overflowing length.
        if (length > MaxSteelShapeRecordLength)
            return MaxSteelShapeRecordLength + 1;
    }
    return length;
}

} // namespace

std::size_t ReadDecryptBinary(std::string_view bytes, std::string& text, std::size_t pos) {
    const std::size_t recordPos = pos;
    if (pos >= bytes.size())
        throw ESteelShapeFileError(AtByte("a record cut short by the end of the file", recordPos));
    const std::size_t digitCount = static_cast<unsigned char>(bytes[pos++]);
    // Compared with the bytes left instead of adding to pos, so the sum cannot wrap around.
    if (digitCount > bytes.size() - pos)
        throw ESteelShapeFileError(AtByte("a record cut short by the end of the file", recordPos));
    const std::size_t length = JoinedLength(bytes.substr(pos, digitCount), recordPos);
    pos += digitCount;
    if (length > MaxSteelShapeRecordLength)
        throw ESteelShapeFileError(AtByte("a record longer than 32768 characters", recordPos));
    if (length > bytes.size() - pos)
        throw ESteelShapeFileError(AtByte("a record cut short by the end of the file", recordPos));
    text.assign(bytes.substr(pos, length));
    return pos + length;
}

std::string EncodeSteelShapeRecord(std::string_view text) {
    const std::string digits = std::to_string(text.size());
    // A text of 250 characters is framed as the bytes 3, 2, 5, 0 followed by the text.
    std::string framed(1, static_cast<char>(digits.size()));
    for (char digit : digits)
        framed += static_cast<char>(digit - '0');
    framed += text;
    return framed;
}
