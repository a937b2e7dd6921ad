#include "app/ui/MainForm.h"
#include "app/ui/RegistrySettings.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"

#include <QAction>
#include <QCoreApplication>
#include <QSettings>
#include <QTest>

namespace {

// The program's settings as stored, under their group.
QSettings StoredSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Halvex"),
                     QStringLiteral("Torvi"));
}

QVariant Stored(const char* name) {
    return StoredSettings().value(QStringLiteral("2022/") + QLatin1String(name));
}

void Store(const QVariantMap& values) {
    QSettings settings = StoredSettings();
    for (auto value = values.begin(); value != values.end(); ++value)
        settings.setValue(QStringLiteral("2022/") + value.key(), value.value());
}

std::string CopyOfPier(const TTempDir& dir) {
    const std::string path = dir.File("pier.tv12d");
    WriteFileBytesAtomically(path,
                             ReadFileBytes(FixturePath("model/fixtures/FlexibleCap3D.tv12d")));
    return path;
}

} // namespace

class MainFormSettingsTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void theSettingsAreKeptInTheTestsFolder() {
        QVERIFY(TRegistrySettings().FileName().startsWith(Settings().Folder()));
    }

    void theFirstRunStartsInTheProgramsFolder() {
        TShownMainForm shown;
        QCOMPARE(ToQString(shown.Form.Settings.CurDir),
                 QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(shown.Form.Settings.DefMAXFD, 100);
        // Nothing is stored until the window writes its settings.
        QVERIFY(!StoredSettings().childGroups().contains(QStringLiteral("2022")));
    }

    void settingsSurviveARestart() {
        TTempDir dir;
        const std::string pier = CopyOfPier(dir);
        {
            TShownMainForm shown;
            shown.Form.Settings.DefMAXFD = 250;
            shown.Form.Settings.DefTOLFD2 = 2.5e-7;
            shown.Form.Settings.DefDELTATMIN = 0.125;
            shown.Form.OpenFileName(pier, false);
            // The recent files are stored as soon as they change.
            QCOMPARE(Stored("File1").toString(), ToQString(pier));
            shown.Form.Settings.DefSIUnits = 2;
            QVERIFY(shown.Form.close());
        }
        QCOMPARE(Stored("MaxFD").toInt(), 250);
        QCOMPARE(Stored("SIUnits").toInt(), 2);
        QCOMPARE(Stored("WindowsPos").toInt(), 1);
        QCOMPARE(Stored("DeltaTMIN").toByteArray().size(), 8);
        QCOMPARE(Stored("Directory").toString(), ToQString(dir.Path().string()));

        TShownMainForm shown;
        const TProgramSettings& settings = shown.Form.Settings;
        QCOMPARE(settings.DefMAXFD, 250);
        QCOMPARE(settings.DefTOLFD2, 2.5e-7);
        QCOMPARE(settings.DefDELTATMIN, 0.125);
        QCOMPARE(settings.CurDir, dir.Path().string());
        QCOMPARE(settings.RecentFiles.PrevFile[0], pier);
        // The new model of the start takes the stored units.
        QVERIFY(GroupData->SIUnits());
        shown.Form.FileMenuClick();
        QCOMPARE(shown.Form.RecentFileItem(0)->text(), QStringLiteral("1 pier.tv12d"));
        QVERIFY(!shown.Form.RecentFileItem(1)->isVisible());
    }

    void aStoredPlacementIsUsed() {
        Store({{QStringLiteral("WindowsPos"), 1},
               {QStringLiteral("WindowsState"), 0},
               {QStringLiteral("BoundLeft"), 40},
               {QStringLiteral("BoundTop"), 30},
               {QStringLiteral("BoundWidth"), 700},
               {QStringLiteral("BoundHeight"), 500}});
        {
            TShownMainForm shown;
            QCOMPARE(shown.Form.geometry(), QRect(40, 30, 700, 500));
        }
        Store({{QStringLiteral("WindowsState"), 2}});
        TShownMainForm shown;
        QVERIFY(shown.Form.windowState() & Qt::WindowMaximized);
    }

    void aValueThatCannotBeReadResetsTheSettings() {
        TTempDir dir;
        Store({{QStringLiteral("MaxFD"), 250},
               {QStringLiteral("MaxIT"), QStringLiteral("many")},
               {QStringLiteral("File1"), ToQString(CopyOfPier(dir))}});
        TShownMainForm shown;
        QCOMPARE(shown.Form.Settings.DefMAXFD, 100);
        QCOMPARE(shown.Form.Settings.RecentFiles.NumberPrevFile, 0);
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainFormSettingsTest)
#include "MainFormSettingsTest.moc"
