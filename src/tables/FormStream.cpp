/*
 * Turns a form, kept as a tree of objects, into a tagged binary stream and back. Reading checks
 * the signature and then descends object by object: each property name is read, its value is
 * stepped over, and the bytes passed on the way are stored as they stand. Writing sends those
 * stored bytes out again without looking inside them, so a value gets a meaning where a TReader or
 * TWriter call asks for its type. The reader works by moving one position forward through the
 * bytes, and the writer by appending to one buffer, so calls have to follow the order of the
 * format. Bad input raises EReadError, and a tree or text that cannot be stored raises
 * EWriteError.
 */
#include "tables/FormStream.h"

#include "platform/TextFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Nesting deeper than this (lists in lists, objects in objects) is refused, so
// that a hostile stream cannot exhaust the stack.
constexpr int kMaxDepth = 200;

// Serves the error messages. A tag is cast from a raw byte of the stream, so a value outside the
// enumeration can arrive here; it matches no case and gets the text after the switch.
const char* ValueTypeName(TValueType type) {
    switch (type) {
    case TValueType::vaNull:
        return "vaNull";
    case TValueType::vaList:
        return "vaList";
    case TValueType::vaInt8:
        return "vaInt8";
    case TValueType::vaInt16:
        return "vaInt16";
    case TValueType::vaInt32:
        return "vaInt32";
    case TValueType::vaExtended:
        return "vaExtended";
    case TValueType::vaString:
        return "vaString";
    case TValueType::vaIdent:
        return "vaIdent";
    case TValueType::vaFalse:
        return "vaFalse";
    case TValueType::vaTrue:
        return "vaTrue";
    case TValueType::vaBinary:
        return "vaBinary";
    case TValueType::vaSet:
        return "vaSet";
    case TValueType::vaLString:
        return "vaLString";
    case TValueType::vaNil:
        return "vaNil";
    case TValueType::vaCollection:
        return "vaCollection";
    case TValueType::vaSingle:
        return "vaSingle";
    case TValueType::vaCurrency:
        return "vaCurrency";
    case TValueType::vaDate:
        return "vaDate";
    case TValueType::vaWString:
        return "vaWString";
    case TValueType::vaInt64:
        return "vaInt64";
    case TValueType::vaUTF8String:
        return "vaUTF8String";
    case TValueType::vaDouble:
        return "vaDouble";
    }
    return "an unknown type code";
}

// Decodes strict UTF-8 into code points; false for a malformed text.
bool DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    // The step is at the end of the body, because i moves by the length of the sequence just
    // decoded. Example: E2 82 AC has lead bits 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) |
    // 0x2C = 0x20AC.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra;
        char32_t cp;
        // The leads no branch accepts are 0x80 to 0xC1, which are continuation bytes or could
        // begin just overlong pairs, and 0xF5 upwards, which would lie beyond U+10FFFF.
        if (lead < 0x80) {
            extra = 0;
            cp = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the sequence's last byte, so a text cut off in the middle of a
        // character is refused before that byte is touched.
        if (i + extra >= text.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by extra: the smallest code point that needs that many continuation bytes. E0 80
        // 80 decodes to 0, below 0x800, and is refused as overlong; F4 90 80 80 gives 0x110000 and
        // fails the upper bound.
        const char32_t smallest[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// UTF-16 code units as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(const std::vector<char16_t>& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            // A high and a low surrogate make one code point: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600. The extra ++i below keeps the low half from being taken again
            // as a lone surrogate.
            AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

// m / 2^shift rounded to nearest, ties to even.
std::uint64_t ShiftRightRounded(std::uint64_t m, int shift) {
    // Nothing to drop, so m comes back as it is; a negative shift does not scale it up, and the
    // caller has to leave it out of the exponent too.
    if (shift <= 0)
        return m;
    // m is below 2^64, so from a shift of 65 on the quotient is under one half and rounds to 0. A
    // shift of exactly 64 can still round up to 1, but shifting a 64-bit value by 64 is undefined
    // in C++, hence the special cases below.
    if (shift > 64)
        return 0;
    const std::uint64_t q = shift == 64 ? 0 : m >> shift;
    const std::uint64_t rest = shift == 64 ? m : m & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    // With shift 2, 11 has q = 2 and rest 3 over half 2, giving 3; 10 is a tie with q even and
    // stays 2; 14 is a tie with q = 3 and goes to 4.
    if (rest > half || (rest == half && (q & 1) != 0))
        return q + 1;
    return q;
}

// Exponent bias of the 80-bit format, where a double has 1023.
constexpr int kExtendedBias = 16383;

} // namespace

// Each finite double fits exactly, since the 80-bit format has more mantissa bits and a wider
// exponent. The result is the mantissa in eight bytes, low byte first, then sign and exponent in
// two. 1.0 gives mantissa 2^63 and exponent 0x3FFF: seven 00 bytes, 80, FF, 3F.
std::array<std::uint8_t, 10> DoubleToExtended(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    std::uint64_t mantissa = 0;
    int biased = 0;
    if (exponent == 0x7FF) {
        biased = 0x7FFF;
        // The 80-bit format stores the leading 1 that a double implies, so it is set at bit 63.
        // Shifting by 11 brings the top fraction bit from 51 to 62, directly below it.
        mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
        if (fraction != 0)
            mantissa |= std::uint64_t(1) << 62; // a quiet NaN stays a NaN
    } else if (exponent != 0) {
        biased = exponent - 1023 + kExtendedBias;
        mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
    } else if (fraction != 0) {
        // Subnormal double: normal in the wider exponent range.
        const int width = std::bit_width(fraction);
        // The value is fraction * 2^-1074. Its highest set bit moves up to bit 63 and the exponent
        // becomes that bit's own: fraction 1 has width 1, so biased is -1074 + 16383 = 15309.
        mantissa = fraction << (64 - width);
        biased = (-1074 + width - 1) + kExtendedBias;
    }
    std::array<std::uint8_t, 10> out{};
    for (int k = 0; k < 8; ++k)
        out[k] = static_cast<std::uint8_t>(mantissa >> (8 * k));
    // Zero arrives here with mantissa and exponent both 0, and the sign is added separately, so
    // -0.0 keeps its sign.
    const unsigned top = static_cast<unsigned>(biased) | (negative ? 0x8000u : 0u);
    out[8] = static_cast<std::uint8_t>(top & 0xFF);
    out[9] = static_cast<std::uint8_t>(top >> 8);
    return out;
}

// Rounds once, straight to the precision the result can hold, because rounding to 53 bits first
// and again for a subnormal could miss the nearest value. For 1.0, e is -63 and width 64, so shift
// is 11, kept is 2^52, and ldexp(2^52, -52) gives 1.
double ExtendedToDouble(std::span<const std::uint8_t, 10> bytes) {
    std::uint64_t mantissa = 0;
    for (int k = 0; k < 8; ++k)
        mantissa |= std::uint64_t(bytes[k]) << (8 * k);
    const unsigned top = bytes[8] | (unsigned(bytes[9]) << 8);
    const bool negative = (top & 0x8000) != 0;
    const int biased = static_cast<int>(top & 0x7FFF);
    const double sign = negative ? -1.0 : 1.0;
    if (biased == 0x7FFF) {
        // The shift drops the explicit leading bit, so infinity is told from NaN by the 63
        // fraction bits alone.
        if ((mantissa << 1) == 0)
            return sign * std::numeric_limits<double>::infinity();
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (mantissa == 0)
        return sign * 0.0;
    // value = mantissa * 2^e
    const int e = (biased == 0 ? 1 : biased) - kExtendedBias - 63;
    // Measured instead of taken as 64, since the leading bit is stored and a stream can hold a
    // mantissa without it. The zero mantissa has already returned, so width is at least 1.
    const int width = std::bit_width(mantissa);
    const int leading = e + width - 1; // exponent of the leading bit
    if (leading > 1023)
        throw EReadError("Real value out of range");
    // Keep 53 bits, or fewer in the subnormal range (smallest step 2^-1074).
    int shift = width - 53;
    // Makes the last kept bit worth 2^-1074. For values far below that, shift passes 64 and the
    // result rounds to zero.
    if (e + shift < -1074)
        shift = -1074 - e;
    const std::uint64_t kept = ShiftRightRounded(mantissa, shift);
    // kept is at most 2^53, so the conversion to double is exact. A negative shift moved nothing
    // in ShiftRightRounded, and max leaves it out of the exponent as well.
    const double result = std::ldexp(static_cast<double>(kept), e + std::max(shift, 0));
    // Rounding can carry a value just under 2^1024 up to it, which the test of the leading bit
    // above does not catch.
    if (std::isinf(result))
        throw EReadError("Real value out of range");
    return sign * result;
}

// --- TWriter ---

void TWriter::WriteValue(TValueType type) {
    WriteByte(static_cast<std::uint8_t>(type));
}

// Takes the low count bytes of value and drops the rest. For a negative number these are its two's
// complement: -2 in one byte is FE, which ReadIntegerBody extends back to -2.
void TWriter::WriteLittleEndian(std::uint64_t value, int count) {
    for (int k = 0; k < count; ++k)
        WriteByte(static_cast<std::uint8_t>(value >> (8 * k)));
}

// Picks the narrowest of three sizes by the signed range: 127 takes one byte, 128 already two (80
// 00), 40000 four.
void TWriter::WriteInteger(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if (value >= -128 && value <= 127) {
        WriteValue(TValueType::vaInt8);
        WriteLittleEndian(bits, 1);
    } else if (value >= -32768 && value <= 32767) {
        WriteValue(TValueType::vaInt16);
        WriteLittleEndian(bits, 2);
    } else {
        WriteValue(TValueType::vaInt32);
        WriteLittleEndian(bits, 4);
    }
}

void TWriter::WriteFloat(double value) {
    WriteValue(TValueType::vaExtended);
    const auto bytes = DoubleToExtended(value);
    fBytes.insert(fBytes.end(), bytes.begin(), bytes.end());
}

// Stores the text in UTF-16 when that takes no more bytes than UTF-8, otherwise in the shortest
// form that fits. Decoding comes first, so a malformed text is refused before anything reaches the
// buffer.
void TWriter::WriteString(std::string_view text) {
    std::vector<char32_t> points;
    if (!DecodeUtf8(text, points))
        throw EWriteError("Text is not valid UTF-8");
    std::size_t units = 0;
    bool wide = false;
    for (char32_t cp : points) {
        // Code points from 0x10000 up take a surrogate pair in UTF-16, so they count as two units.
        units += cp >= 0x10000 ? 2 : 1;
        wide = wide || cp >= 0x80;
    }
    if (text.size() > 0x7FFFFFFF)
        throw EWriteError("Text too long for the stream");
    // 'é' has 2 bytes either way and goes wide, while 'aé' has 3 against 4 and stays UTF-8. ASCII
    // text doubles in UTF-16 and does not come here, except the empty text, which is written as
    // vaWString with count 0.
    if (text.size() >= 2 * units) {
        WriteValue(TValueType::vaWString);
        // The count is in UTF-16 units, not bytes; ReadString doubles it.
        WriteLittleEndian(units, 4);
        for (char32_t cp : points) {
            if (cp >= 0x10000) {
                WriteLittleEndian(0xD800 + ((cp - 0x10000) >> 10), 2);
                WriteLittleEndian(0xDC00 + ((cp - 0x10000) & 0x3FF), 2);
            } else {
                WriteLittleEndian(cp, 2);
            }
        }
        return;
    }
    // ReadString takes vaString and vaLString as code page 1252, so text beyond ASCII needs the
    // UTF-8 tag. ASCII bytes are the same in both.
    if (wide) {
        WriteValue(TValueType::vaUTF8String);
        WriteLittleEndian(text.size(), 4);
    } else if (text.size() >= 256) {
        // vaString has a one-byte length, so 255 bytes is its limit.
        WriteValue(TValueType::vaLString);
        WriteLittleEndian(text.size(), 4);
    } else {
        WriteValue(TValueType::vaString);
        WriteLittleEndian(text.size(), 1);
    }
    fBytes.insert(fBytes.end(), text.begin(), text.end());
}

void TWriter::WriteBoolean(bool value) {
    WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse);
}

// Writes a bare name, with a length byte but no type tag and no conversion of its bytes; ReadStr
// is the counterpart. Values of properties go through WriteString.
void TWriter::WriteStr(std::string_view text) {
    if (text.size() > 255)
        throw EWriteError("Name longer than 255 characters: " + std::string(text));
    WriteByte(static_cast<std::uint8_t>(text.size()));
    fBytes.insert(fBytes.end(), text.begin(), text.end());
}

void TWriter::WriteSignature() {
    for (char c : std::string_view("TPF0"))
        WriteByte(static_cast<std::uint8_t>(c));
}

// Appends bytes that are already encoded, such as a property's stored value with its tag.
void TWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    fBytes.insert(fBytes.end(), bytes.begin(), bytes.end());
}

// --- TReader ---

void TReader::Fail(const std::string& what, std::size_t at) const {
    // Does not return: ReadFloat, ReadString and ReadExtended have paths that end in it with no
    // value to give.
    throw EReadError("Stream error at byte " + std::to_string(at) + ": " + what);
}

void TReader::WrongType(const char* expected, TValueType found, std::size_t at) const {
    Fail(std::string(expected) + " expected, found " + ValueTypeName(found), at);
}

std::uint8_t TReader::ReadByte() {
    if (fPosition >= fBytes.size())
        Fail("unexpected end of data", fPosition);
    return fBytes[fPosition++];
}

std::span<const std::uint8_t> TReader::ReadSpan(std::size_t count) {
    // Compares with what is left instead of adding count to the position, so a huge announced
    // length cannot wrap around and pass. The position moves after the check, and stays within the
    // data.
    if (count > fBytes.size() - fPosition)
        Fail("unexpected end of data (" + std::to_string(count) + " bytes announced)", fPosition);
    const auto result = fBytes.subspan(fPosition, count);
    fPosition += count;
    return result;
}

std::uint64_t TReader::ReadLittleEndian(int count) {
    const auto bytes = ReadSpan(static_cast<std::size_t>(count));
    std::uint64_t value = 0;
    for (int k = 0; k < count; ++k)
        value |= std::uint64_t(bytes[k]) << (8 * k);
    return value;
}

// Looks at the next tag without moving on, which lets callers choose a branch and then read the
// tag again.
TValueType TReader::NextValue() const {
    if (fPosition >= fBytes.size())
        Fail("unexpected end of data", fPosition);
    return static_cast<TValueType>(fBytes[fPosition]);
}

TValueType TReader::ReadValue() {
    return static_cast<TValueType>(ReadByte());
}

// Expects the tag to be read already. The narrow signed casts extend the sign, so the single byte
// FE becomes -2. The 0 at the end is for other types, which ReadInteger and ReadFloat do not pass.
std::int64_t TReader::ReadIntegerBody(TValueType type) {
    switch (type) {
    case TValueType::vaInt8:
        return static_cast<std::int8_t>(ReadLittleEndian(1));
    case TValueType::vaInt16:
        return static_cast<std::int16_t>(ReadLittleEndian(2));
    case TValueType::vaInt32:
        return static_cast<std::int32_t>(ReadLittleEndian(4));
    case TValueType::vaInt64:
        return static_cast<std::int64_t>(ReadLittleEndian(8));
    default:
        break;
    }
    return 0;
}

std::int32_t TReader::ReadInteger() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    // vaInt64 is refused, even for a small value, so the cast to 32 bits below loses nothing.
    if (type != TValueType::vaInt8 && type != TValueType::vaInt16 && type != TValueType::vaInt32)
        WrongType("Integer", type, at);
    return static_cast<std::int32_t>(ReadIntegerBody(type));
}

double TReader::ReadExtended(std::size_t at) {
    const auto bytes = ReadSpan(10);
    try {
        return ExtendedToDouble(std::span<const std::uint8_t, 10>(bytes.data(), 10));
    } catch (const EReadError& e) {
        // ExtendedToDouble knows nothing of the stream, so its message is raised again with the
        // offset of the value's tag.
        Fail(e.Message(), at);
    }
}

double TReader::ReadFloat() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    // Integers are accepted as real numbers too; a 64-bit one beyond 2^53 may be rounded.
    switch (type) {
    case TValueType::vaExtended:
        return ReadExtended(at);
    case TValueType::vaDouble:
    case TValueType::vaDate:
        return std::bit_cast<double>(ReadLittleEndian(8));
    case TValueType::vaSingle:
        return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLittleEndian(4)));
    case TValueType::vaCurrency:
        // Currency is a 64-bit integer counting ten-thousandths: 12500 is 1.25.
        return static_cast<double>(static_cast<std::int64_t>(ReadLittleEndian(8))) / 10000.0;
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
        return static_cast<double>(ReadIntegerBody(type));
    default:
        WrongType("Real number", type, at);
    }
}

// Returns UTF-8 whichever way the text was stored. Identifiers (vaIdent) are not taken as text and
// raise the type error.
std::string TReader::ReadString() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    switch (type) {
    case TValueType::vaString: {
        const auto bytes = ReadSpan(ReadByte());
        return Cp1252ToUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    case TValueType::vaLString: {
        const auto bytes = ReadSpan(ReadLittleEndian(4));
        return Cp1252ToUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    case TValueType::vaWString: {
        const std::uint64_t count = ReadLittleEndian(4);
        // Taken before units is allocated, so that the announced length is first held against the
        // data.
        const auto bytes = ReadSpan(count * 2);
        std::vector<char16_t> units(count);
        for (std::size_t k = 0; k < count; ++k)
            units[k] = static_cast<char16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
        return Utf16ToUtf8(units);
    }
    case TValueType::vaUTF8String: {
        const auto bytes = ReadSpan(ReadLittleEndian(4));
        std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::vector<char32_t> points;
        // The decoded points are thrown away; decoding serves as the check, and the stored bytes
        // are returned.
        if (!DecodeUtf8(text, points))
            Fail("text is not valid UTF-8", at);
        return text;
    }
    default:
        WrongType("Text", type, at);
    }
}

bool TReader::ReadBoolean() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    if (type == TValueType::vaTrue)
        return true;
    if (type != TValueType::vaFalse)
        WrongType("Boolean", type, at);
    return false;
}

void TReader::ReadListBegin() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    if (type != TValueType::vaList)
        WrongType("List", type, at);
}

void TReader::ReadListEnd() {
    const std::size_t at = fPosition;
    const TValueType type = ReadValue();
    if (type != TValueType::vaNull)
        WrongType("End of list", type, at);
}

// Peeks and leaves the end mark in place, so a loop over a list has to be followed by ReadListEnd.
// If the data stops before the mark, NextValue raises, and the loop cannot run on.
bool TReader::EndOfList() const {
    return NextValue() == TValueType::vaNull;
}

std::string TReader::ReadStr() {
    const auto bytes = ReadSpan(ReadByte());
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void TReader::ReadSignature() {
    const std::size_t at = fPosition;
    // The length is tested first, as memcmp would otherwise read past the end of a shorter stream.
    if (fBytes.size() - fPosition < 4 || std::memcmp(fBytes.data() + fPosition, "TPF0", 4) != 0)
        Fail("the form signature \"TPF0\" is missing", at);
    fPosition += 4;
}

void TReader::SkipValue() {
    SkipValue(0);
}

// Moves past one value, tag included, using just the sizes the format gives. The outermost value
// has depth 0 and each enclosing list adds one, so depth 200 is still taken and 201 refused.
// vaCollection has no case here, so a property holding one has to be read by the custom reader.
void TReader::SkipValue(int depth) {
    const std::size_t at = fPosition;
    if (depth > kMaxDepth)
        Fail("lists nested too deeply", at);
    const TValueType type = ReadValue();
    switch (type) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
        return;
    case TValueType::vaList:
        while (!EndOfList())
            SkipValue(depth + 1);
        ReadListEnd();
        return;
    case TValueType::vaInt8:
        ReadSpan(1);
        return;
    case TValueType::vaInt16:
        ReadSpan(2);
        return;
    case TValueType::vaInt32:
    case TValueType::vaSingle:
        ReadSpan(4);
        return;
    case TValueType::vaInt64:
    case TValueType::vaDouble:
    case TValueType::vaCurrency:
    case TValueType::vaDate:
        ReadSpan(8);
        return;
    case TValueType::vaExtended:
        ReadSpan(10);
        return;
    case TValueType::vaString:
    case TValueType::vaIdent:
        ReadSpan(ReadByte());
        return;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
    case TValueType::vaBinary:
        ReadSpan(ReadLittleEndian(4));
        return;
    case TValueType::vaWString:
        ReadSpan(ReadLittleEndian(4) * 2);
        return;
    case TValueType::vaSet:
        // A set is a run of untagged names closed by an empty one, which this loop also consumes.
        while (!ReadStr().empty()) {
        }
        return;
    default:
        Fail(std::string("value of unsupported type ") + ValueTypeName(type), at);
    }
}

// --- Object tree ---

const TFormProperty* TFormObject::FindProperty(std::string_view name) const {
    // Names are compared exactly, case included, and the first of several equal names wins. The
    // pointer leads into Properties, so adding a property can leave it dangling.
    for (const TFormProperty& property : Properties)
        if (property.Name == name)
            return &property;
    return nullptr;
}

// write has to produce one whole value with its tag, since the bytes are later streamed as they
// are. An existing property of the same name is not replaced, and FindProperty goes on finding the
// older one.
void TFormObject::AddProperty(std::string name, const std::function<void(TWriter&)>& write) {
    TWriter writer;
    write(writer);
    Properties.push_back({std::move(name), writer.TakeBytes()});
}

namespace {

// An object is its class name, its name, the properties up to an end mark, then the children up to
// a second end mark. Both marks are present even when the lists are empty.
TFormObject ReadObject(TReader& reader, const TCustomPropertyReader& customReader, int depth) {
    if (depth > kMaxDepth)
        throw EReadError("Stream error at byte " + std::to_string(reader.Position()) +
                         ": objects nested too deeply");
    // A first byte with the four high bits set announces inherited or inline
    // objects, which forms of this program never hold.
    if ((static_cast<std::uint8_t>(reader.NextValue()) & 0xF0) == 0xF0)
        throw EReadError("Stream error at byte " + std::to_string(reader.Position()) +
                         ": inherited or inline objects are not supported");
    TFormObject object;
    object.ClassName = reader.ReadStr();
    object.Name = reader.ReadStr();
    while (!reader.EndOfList()) {
        std::string name = reader.ReadStr();
        const std::size_t start = reader.Position();
        // A custom reader that returns true must have consumed the whole value, because the bytes
        // from start to the new position become the property's data. One that returns false must
        // leave the position alone, as SkipValue continues from there. The object it gets holds
        // the names and the properties read so far.
        if (!customReader || !customReader(reader, object, name))
            reader.SkipValue();
        const auto data = reader.BytesFrom(start);
        // The bytes are copied, so the tree does not depend on the input buffer staying alive.
        object.Properties.push_back({std::move(name), {data.begin(), data.end()}});
    }
    reader.ReadListEnd();
    while (!reader.EndOfList())
        object.Children.push_back(ReadObject(reader, customReader, depth + 1));
    reader.ReadListEnd();
    return object;
}

void WriteObject(TWriter& writer, const TFormObject& object) {
    // A name of length 0 would begin with the byte that marks the end of a list, and ReadObject
    // would stop there. The object's own name may be empty, as it is read without looking for that
    // mark.
    if (object.ClassName.empty())
        throw EWriteError("Form object without class name");
    writer.WriteStr(object.ClassName);
    writer.WriteStr(object.Name);
    for (const TFormProperty& property : object.Properties) {
        if (property.Name.empty())
            throw EWriteError("Property without name in object " + object.Name);
        writer.WriteStr(property.Name);
        writer.WriteBytes(property.Data);
    }
    writer.WriteListEnd();
    for (const TFormObject& child : object.Children)
        WriteObject(writer, child);
    writer.WriteListEnd();
}

} // namespace

TFormObject ReadFormStream(std::span<const std::uint8_t> bytes,
                           const TCustomPropertyReader& customReader) {
    TReader reader(bytes);
    reader.ReadSignature();
    TFormObject root = ReadObject(reader, customReader, 0);
    // The root has to use up the input: bytes left over are an error, not ignored.
    if (!reader.AtEnd())
        throw EReadError("Stream error at byte " + std::to_string(reader.Position()) +
                         ": data after the end of the form");
    return root;
}

std::vector<std::uint8_t> WriteFormStream(const TFormObject& root) {
    TWriter writer;
    writer.WriteSignature();
    WriteObject(writer, root);
    return writer.TakeBytes();
}
