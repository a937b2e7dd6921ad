#pragma once

#include "platform/Exception.h"

#include <cstddef>
#include <string>
#include <string_view>

// The framing of the steel-shape database file: a sequence of records, each a
// byte n, then n bytes whose values written in decimal and joined give the
// record's length L (bytes 1 and 27 give 127), then the L bytes of the record
// text. No header, no trailer.

// The longest record text the database holds.
inline constexpr std::size_t MaxSteelShapeRecordLength = 32768;

// A record that cannot be taken from the file; the message says why and at
// which byte, without the file's name.
class ESteelShapeFileError : public EFileError {
public:
    using EFileError::EFileError;
};

// Reads the record that starts at byte pos of the file's bytes into text and
// returns the position after it. Raises ESteelShapeFileError for a length that
// is not a number, a record longer than MaxSteelShapeRecordLength and a record
// cut short by the end of the file.
std::size_t ReadDecryptBinary(std::string_view bytes, std::string& text, std::size_t pos);

// The framed form of one record text: one length byte per decimal digit
// (a length of 352 is written as the bytes 3, 5 and 2).
std::string EncodeSteelShapeRecord(std::string_view text);
