#pragma once

#include <QString>
#include <QTemporaryDir>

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
