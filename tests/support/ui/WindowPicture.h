#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Keeps a picture of the window, named name.png, in the folder that
// TORVI_SCREENSHOTS names; nothing when it names none.
inline void SavePicture(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("TORVI_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                           QLatin1String(name) + QStringLiteral(".png"));
}
