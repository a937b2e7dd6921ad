/*
 * Redirects the program's settings to a temporary folder and lets tests read, plant and erase
 * stored values. The helpers open the store anew on each call, under one organisation and
 * application name.
 */
#include "support/ui/TempSettings.h"

#include <QSettings>
#include <QStandardPaths>

TTempSettings::TTempSettings() {
    QStandardPaths::setTestModeEnabled(true);
    // setPath covers one format and scope per call and leaves existing QSettings objects as they
    // are, so this must run before a store is opened.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, fDir.path());
}

void TTempSettings::Clear() {
    QSettings settings = ProgramSettingsStore();
    settings.clear();
    settings.sync();
}

namespace {

// The group of the program's version.
QString InGroup(const QString& name) {
    // A setting called "Units" is stored under "2022/Units".
    return QStringLiteral("2022/") + name;
}

} // namespace

QSettings ProgramSettingsStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvex"),
                     QStringLiteral("Torvi"));
}

QVariant StoredSetting(const char* name) {
    return ProgramSettingsStore().value(InGroup(QLatin1String(name)));
}

void StoreSettings(const QVariantMap& values) {
    QSettings settings = ProgramSettingsStore();
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(InGroup(value.key()), value.value());
}
