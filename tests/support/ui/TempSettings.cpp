#include "support/ui/TempSettings.h"

#include <QSettings>
#include <QStandardPaths>

TTempSettings::TTempSettings() {
    QStandardPaths::setTestModeEnabled(true);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, fDir.path());
}

void TTempSettings::Clear() {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvex"),
                       QStringLiteral("Torvi"));
    settings.clear();
    settings.sync();
}
