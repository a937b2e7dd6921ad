#pragma once

// Runs a Qt test on an offscreen screen of a given size at 96 dpi, so that
// where windows open and how large they are does not hang on the machine
// the test runs on.

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

template <class TTest> int RunOnOffscreenScreen(int argc, char** argv, int width, int height) {
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QByteArray(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )") +
               QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height) +
               R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication application(argc, argv);
    TTest test;
    return QTest::qExec(&test, argc, argv);
}
