#pragma once

#include "exchange/SondrexSoilFile.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// The text of a soil file: a UTF-8 byte-order mark is dropped; FF FE and
// FE FF select UTF-16 (little and big endian); otherwise the bytes are UTF-8
// when they are valid UTF-8, else Windows-1252.
QString SoilFileText(const QByteArray& bytes);

// A Sondrex soil file read from its JSON text (Qt's JSON reader). A text that
// is no JSON object gives "Invalid JSON data"; a required key that is missing
// or of another kind, an array of fewer than two entries or an entry that is
// no number gives a message naming it ("Layer 3: \"Extent\" entry 2 is not a
// number"). Entries are JSON numbers or numeric texts with "." as decimal
// separator.
struct TSondrexReading {
    std::optional<TSondrexSoilFile> File;
    std::string Error;
};

TSondrexReading ParseSondrexJson(const QString& text);
