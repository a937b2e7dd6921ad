/*
 * Keeps named settings in one QSettings object, with each name prefixed by the same group. The
 * reads check what is stored and raise ESettingsError when it does not fit the wanted kind. A
 * missing string is the exception and reads as empty, so callers that must tell the two apart ask
 * ValueExists first.
 */
#include "app/ui/RegistrySettings.h"

#include "platform/ui/QtText.h"

#include <QByteArray>
#include <cstring>

namespace {

const QString Group = QStringLiteral("2022");

QString Path(const std::string& name) {
    return Group + QLatin1Char('/') + ToQString(name);
}

} // namespace

TRegistrySettings::TRegistrySettings()
    : fSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvex"),
                QStringLiteral("Torvi")) {}

bool TRegistrySettings::KeyExists() const {
    // childGroups lists only groups that hold keys, so this stays false until a first value is
    // stored.
    return fSettings.childGroups().contains(Group);
}

QVariant TRegistrySettings::Value(const std::string& name) const {
    return fSettings.value(Path(name));
}

void TRegistrySettings::RaiseWrongKind(const std::string& name) {
    throw ESettingsError("The setting \"" + name + "\" is not of its kind");
}

bool TRegistrySettings::ValueExists(const std::string& name) const {
    return fSettings.contains(Path(name));
}

int TRegistrySettings::ReadInteger(const std::string& name) const {
    bool ok = false;
    const int value = Value(name).toInt(&ok);
    // A missing name gives an invalid QVariant, whose conversion fails, so it raises too. A stored
    // string of digits converts and is accepted.
    if (!ok)
        RaiseWrongKind(name);
    return value;
}

std::string TRegistrySettings::ReadString(const std::string& name) const {
    const QVariant value = Value(name);
    if (!value.isValid())
        return std::string();
    if (value.typeId() != QMetaType::QString)
        RaiseWrongKind(name);
    return FromQString(value.toString());
}

double TRegistrySettings::ReadBinaryDouble(const std::string& name) const {
    const QVariant value = Value(name);
    const QByteArray bytes = value.toByteArray();
    double number = 0.0;
    // The size has to match before the memcpy below, which would read past the end of a shorter
    // array.
    if (value.typeId() != QMetaType::QByteArray || bytes.size() != sizeof number)
        RaiseWrongKind(name);
    std::memcpy(&number, bytes.constData(), sizeof number);
    return number;
}

void TRegistrySettings::WriteInteger(const std::string& name, int value) {
    fSettings.setValue(Path(name), value);
}

void TRegistrySettings::WriteString(const std::string& name, const std::string& value) {
    fSettings.setValue(Path(name), ToQString(value));
}

void TRegistrySettings::WriteBinaryDouble(const std::string& name, double value) {
    // The bytes keep the machine's own order, which is what ReadBinaryDouble copies back.
    QByteArray bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    fSettings.setValue(Path(name), bytes);
}
