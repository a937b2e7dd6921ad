/*
 * Turns the bytes of a soil file into text and that text into a TSondrexSoilFile, stopping at the
 * first fault. SoilFile walks down from the root object, and the member helpers check that each
 * key exists and has the right kind. A failed check calls Refuse, whose exception ParseSondrexJson
 * catches and returns as the error text. The path strings passed along serve only these messages.
 */
#include "exchange/ui/SondrexJson.h"

#include "platform/Numbers.h"
#include "platform/ui/QtText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace {

QString Decoded(QByteArrayView bytes, QStringConverter::Encoding encoding) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

bool ValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() works lazily: the bytes are converted when the result becomes a QString. Without
    // this variable hasError() would be asked before anything was decoded.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Windows-1252 needs the ICU converters of Qt; Latin-1 stands in without them
// (it differs only in 0x80 to 0x9F).
QString Windows1252(QByteArrayView bytes) {
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

// The reading stops at the first fault with its text.
struct TReadFault {
    std::string Text;
};

// Being noreturn, it may end a function that returns a value, as in VersionText.
[[noreturn]] void Refuse(std::string text) {
    throw TReadFault{std::move(text)};
}

std::string Quoted(const char* key) {
    return std::string("\"") + key + "\"";
}

// The key is looked up, while path is only for the message. A JSON null counts as present and
// fails later, in the caller's check of its kind.
QJsonValue Member(const QJsonObject& object, const char* key, const std::string& path) {
    const auto found = object.constFind(QLatin1String(key));
    if (found == object.constEnd())
        Refuse(path + " missing");
    return *found;
}

QJsonObject ObjectMember(const QJsonObject& object, const char* key, const std::string& path) {
    const QJsonValue value = Member(object, key, path);
    if (!value.isObject())
        Refuse(path + " is not an object");
    return value.toObject();
}

QJsonArray ArrayMember(const QJsonObject& object, const char* key, const std::string& path) {
    const QJsonValue value = Member(object, key, path);
    if (!value.isArray())
        Refuse(path + " is not an array");
    return value.toArray();
}

std::string TextMember(const QJsonObject& object, const char* key, const std::string& path) {
    const QJsonValue value = Member(object, key, path);
    if (!value.isString())
        Refuse(path + " is not a text");
    return FromQString(value.toString());
}

// "FormatVersion" is shown as the file gives it, a text or a number.
std::string VersionText(const QJsonObject& root) {
    const std::string path = Quoted("FormatVersion");
    const QJsonValue value = Member(root, "FormatVersion", path);
    if (value.isString())
        return FromQString(value.toString());
    if (value.isDouble() && std::isfinite(value.toDouble()))
        return FloatToText(value.toDouble());
    Refuse(path + " is not a text or a number");
}

// The index counts from 0 but the message from 1, so a fault at index 1 is reported as entry 2.
double Entry(const QJsonArray& entries, int index, const std::string& path) {
    const QJsonValue value = entries.at(index);
    double number = 0;
    if (value.isDouble())
        number = value.toDouble();
    else if (!value.isString() || !TryTextToFloat(FromQString(value.toString()), number, '.'))
        number = std::numeric_limits<double>::quiet_NaN();
    if (!std::isfinite(number))
        Refuse(path + " entry " + std::to_string(index + 1) + " is not a number");
    return number;
}

// Entries after the second are ignored: [0, 4.5, 9] gives 0 and 4.5. Braces evaluate from left to
// right, so a fault in the first entry is reported before one in the second.
TLayerPair Pair(const QJsonObject& layer, const char* key, const std::string& prefix) {
    const std::string path = prefix + Quoted(key);
    const QJsonArray entries = ArrayMember(layer, key, path);
    if (entries.size() < 2)
        Refuse(path + " has fewer than two entries");
    return {Entry(entries, 0, path), Entry(entries, 1, path)};
}

// The five keys are required, and their order here decides which fault is reported when several
// are present.
TSondrexLayer Layer(const QJsonValue& value, int number) {
    const std::string name = "Layer " + std::to_string(number);
    if (!value.isObject())
        Refuse(name + " is not an object");
    const QJsonObject object = value.toObject();
    const std::string prefix = name + ": ";
    TSondrexLayer layer;
    layer.Criterion = TextMember(object, "PyCriteria", prefix + Quoted("PyCriteria"));
    layer.Extent = Pair(object, "Extent", prefix);
    layer.FrictionAngle = Pair(object, "FrictionAngle", prefix);
    layer.UndrainedStrength = Pair(object, "UndrainedStrength", prefix);
    layer.EffectiveUnitWeight = Pair(object, "EffectiveUnitWeight", prefix);
    return layer;
}

void ReadUnits(const QJsonObject& units, const std::string& path, TSondrexSoilFile& file) {
    auto word = [&](const char* key) { return TextMember(units, key, path + "." + Quoted(key)); };
    file.DepthUnit = word("Depth");
    file.UnitWeightUnit = word("EffectiveUnitWeight");
    file.StrengthUnit = word("UndrainedStrength");
    // Unlike the other three units, this one is optional: a missing key or a value that is not a
    // text gives "Deg".
    const QJsonValue friction = units.value(QLatin1String("FrictionAngle"));
    file.FrictionAngleUnit = friction.isString() ? FromQString(friction.toString()) : "Deg";
}

// An empty "Layers" array is accepted and gives a file without layers.
TSondrexSoilFile SoilFile(const QJsonObject& root) {
    TSondrexSoilFile file;
    file.FormatVersion = VersionText(root);
    const std::string data = Quoted("Data");
    const QJsonObject object = ObjectMember(root, "Data", data);
    const QJsonArray layers = ArrayMember(object, "Layers", data + "." + Quoted("Layers"));
    const std::string units = data + "." + Quoted("Units");
    ReadUnits(ObjectMember(object, "Units", units), units, file);
    for (qsizetype i = 0; i < layers.size(); ++i)
        file.Layers.push_back(Layer(layers.at(i), static_cast<int>(i) + 1));
    return file;
}

} // namespace

// Byte-order marks are tested first because they settle the encoding. Plain ASCII passes as UTF-8;
// a lone byte E9 followed by a letter is not valid UTF-8 and falls through to Windows-1252.
QString SoilFileText(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decoded(QByteArrayView(bytes).sliced(3), QStringConverter::Utf8);
    if (bytes.startsWith("\xFF\xFE"))
        return Decoded(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16LE);
    if (bytes.startsWith("\xFE\xFF"))
        return Decoded(QByteArrayView(bytes).sliced(2), QStringConverter::Utf16BE);
    if (ValidUtf8(bytes))
        return Decoded(bytes, QStringConverter::Utf8);
    return Windows1252(bytes);
}

TSondrexReading ParseSondrexJson(const QString& text) {
    QJsonParseError error{};
    // Qt's parser takes UTF-8 bytes, so the decoded text is encoded again whatever the file used.
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    // A top-level array parses without error but is refused here, since reading starts from named
    // keys.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {std::nullopt, "Invalid JSON data"};
    try {
        return {SoilFile(document.object()), {}};
    } catch (const TReadFault& fault) {
        // Layers read before the fault are discarded, so the caller gets a complete file or none.
        return {std::nullopt, fault.Text};
    }
}
