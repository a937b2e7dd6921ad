#pragma once

#include "platform/Exception.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The binary form stream of the class library: typed values (every value starts
// with a one-byte type code, multi-byte numbers are little-endian) and the
// "TPF0" object tree that a form resource is made of. The tables keep their
// column definitions ("Col") in this encoding.

enum class TValueType : std::uint8_t {
    vaNull = 0x00,
    vaList = 0x01,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaBinary = 0x0A,
    vaSet = 0x0B,
    vaLString = 0x0C,
    vaNil = 0x0D,
    vaCollection = 0x0E,
    vaSingle = 0x0F,
    vaCurrency = 0x10,
    vaDate = 0x11,
    vaWString = 0x12,
    vaInt64 = 0x13,
    vaUTF8String = 0x14,
    vaDouble = 0x15,
};

// A stream that is malformed, truncated or holds a value of another type than
// the one asked for.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A value that the stream cannot hold (a text that is no valid UTF-8, a name
// longer than 255 bytes).
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// The ten bytes of the 80-bit extended real that holds the double exactly.
std::array<std::uint8_t, 10> DoubleToExtended(double value);
// The double nearest to an 80-bit extended real (ties to even). Raises EReadError
// for a finite value beyond the double range.
double ExtendedToDouble(std::span<const std::uint8_t, 10> bytes);

class TWriter {
public:
    void WriteValue(TValueType type);
    // The smallest of vaInt8, vaInt16 and vaInt32 that holds the value.
    void WriteInteger(std::int32_t value);
    // Always vaExtended.
    void WriteFloat(double value);
    // vaWString when the UTF-8 form has at least twice as many bytes as the
    // text has UTF-16 characters (so the empty text too), vaUTF8String for other
    // texts with a character from code 128 up, vaLString from 256 characters,
    // else vaString. Raises EWriteError when the text is no valid UTF-8.
    void WriteString(std::string_view text);
    void WriteBoolean(bool value);
    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }
    // A short string without type code (class, object and property names).
    void WriteStr(std::string_view text);
    void WriteSignature();
    void WriteBytes(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return fBytes; }
    std::vector<std::uint8_t> TakeBytes() { return std::move(fBytes); }

private:
    void WriteByte(std::uint8_t value) { fBytes.push_back(value); }
    void WriteLittleEndian(std::uint64_t value, int count);

    std::vector<std::uint8_t> fBytes;
};

// Reads values from bytes it does not own; every read checks the bounds and
// raises EReadError naming the byte position where the stream goes wrong.
class TReader {
public:
    explicit TReader(std::span<const std::uint8_t> bytes) : fBytes(bytes) {}

    // The type code of the next value, not consumed.
    TValueType NextValue() const;
    TValueType ReadValue();
    // Accepts vaInt8, vaInt16 and vaInt32.
    std::int32_t ReadInteger();
    // Accepts vaExtended and the other numeric forms (vaDouble, vaSingle,
    // vaCurrency, vaDate and the integers).
    double ReadFloat();
    // Accepts vaString, vaLString, vaWString and vaUTF8String; the result is UTF-8
    // (single-byte texts are read as Windows-1252).
    std::string ReadString();
    bool ReadBoolean();
    void ReadListBegin();
    void ReadListEnd();
    // True when the next value is the vaNull that ends a list (not consumed).
    bool EndOfList() const;
    std::string ReadStr();
    void ReadSignature();
    // Passes over one value of any type, lists included.
    void SkipValue();

    std::size_t Position() const { return fPosition; }
    bool AtEnd() const { return fPosition >= fBytes.size(); }
    std::span<const std::uint8_t> BytesFrom(std::size_t start) const {
        return fBytes.subspan(start, fPosition - start);
    }

private:
    std::uint8_t ReadByte();
    std::uint64_t ReadLittleEndian(int count);
    std::span<const std::uint8_t> ReadSpan(std::size_t count);
    std::int64_t ReadIntegerBody(TValueType type);
    double ReadExtended(std::size_t at);
    void SkipValue(int depth);
    [[noreturn]] void Fail(const std::string& what, std::size_t at) const;
    [[noreturn]] void WrongType(const char* expected, TValueType found, std::size_t at) const;

    std::span<const std::uint8_t> fBytes;
    std::size_t fPosition = 0;
};

// One object of a form stream: its class and name, its properties in stream
// order and its child objects.
struct TFormProperty {
    std::string Name;
    // The encoded bytes after the name: one value, or a custom property's data.
    std::vector<std::uint8_t> Data;

    bool operator==(const TFormProperty&) const = default;
};

struct TFormObject {
    std::string ClassName;
    std::string Name;
    std::vector<TFormProperty> Properties;
    std::vector<TFormObject> Children;

    const TFormProperty* FindProperty(std::string_view name) const;
    // Appends a property whose data the function writes.
    void AddProperty(std::string name, const std::function<void(TWriter&)>& write);

    bool operator==(const TFormObject&) const = default;
};

// Reads the data of a custom property (one that the class defines itself, like
// the tables' "Col") and returns True; returns False for an ordinary property,
// which then holds one value.
using TCustomPropertyReader =
    std::function<bool(TReader& reader, const TFormObject& object, const std::string& property)>;

// Reads a whole "TPF0" stream; raises EReadError when it is malformed, truncated
// or followed by further bytes.
TFormObject ReadFormStream(std::span<const std::uint8_t> bytes,
                           const TCustomPropertyReader& customReader = {});
std::vector<std::uint8_t> WriteFormStream(const TFormObject& root);
