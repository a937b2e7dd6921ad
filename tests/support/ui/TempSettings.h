#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>

// Points every QSettings made while it lives at a fresh folder of its own, so
// that a test never reads or writes the user's settings.
class TTempSettings {
public:
    TTempSettings();
    QString Folder() const { return fDir.path(); }
    // Removes every setting the program stored, as before its first run.
    void Clear();

private:
    QTemporaryDir fDir;
};

// The program's settings store as the program opens it ("Halvex", "Torvi"),
// one of its values by name, and values stored as an earlier run would have.
QSettings ProgramSettingsStore();
QVariant StoredSetting(const char* name);
void StoreSettings(const QVariantMap& values);
