/*
 * Checks how settings travel between the store and the main window: they are read while a window
 * starts and written when it closes, and the recent files are written as they change. A restart is
 * played by closing one TShownMainForm, ending its scope and building another, so that the second
 * gets its settings from the store. Values planted with StoreSettings therefore have to be there
 * before the window is built.
 */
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

// Copies the fixture model into the test's folder, so that the recent files and the current
// directory name a place known to the test and the fixture itself is not the file opened.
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
        // The other tests write settings freely, which is acceptable only while the store lies in
        // the test's own folder.
        QVERIFY(TRegistrySettings().FileName().startsWith(Settings().Folder()));
    }

    void theFirstRunStartsInTheProgramsFolder() {
        TShownMainForm shown;
        QCOMPARE(ToQString(shown.Form.Settings.CurDir),
                 QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QCOMPARE(shown.Form.Settings.DefMAXFD, 100);
        // Nothing is stored until the window writes its settings.
        QVERIFY(!ProgramSettingsStore().childGroups().contains(QStringLiteral("2022")));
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
            QCOMPARE(StoredSetting("File1").toString(), ToQString(pier));
            shown.Form.Settings.DefSIUnits = 2;
            QVERIFY(shown.Form.close());
        }
        QCOMPARE(StoredSetting("MaxFD").toInt(), 250);
        QCOMPARE(StoredSetting("SIUnits").toInt(), 2);
        QCOMPARE(StoredSetting("WindowsPos").toInt(), 1);
        // This floating value is stored as 8 bytes, the size of a double, and not as decimal text.
        QCOMPARE(StoredSetting("DeltaTMIN").toByteArray().size(), 8);
        // Opening the file made its folder the current directory. It has no closing slash here,
        // whereas the folder of the first run ends in one.
        QCOMPARE(StoredSetting("Directory").toString(), ToQString(dir.Path().string()));

        TShownMainForm shown;
        const TProgramSettings& settings = shown.Form.Settings;
        QCOMPARE(settings.DefMAXFD, 250);
        QCOMPARE(settings.DefTOLFD2, 2.5e-7);
        QCOMPARE(settings.DefDELTATMIN, 0.125);
        QCOMPARE(settings.CurDir, dir.Path().string());
        QCOMPARE(settings.RecentFiles.PrevFile[0], pier);
        // The new model of the start takes the stored units.
        QVERIFY(GroupData->SIUnits());
        // No menu is really opened here, so its handler is called to bring the recent items up to
        // date before they are read.
        shown.Form.FileMenuClick();
        QCOMPARE(shown.Form.RecentFileItem(0)->text(), QStringLiteral("1 pier.tv12d"));
        QVERIFY(!shown.Form.RecentFileItem(1)->isVisible());
    }

    void aStoredPlacementIsUsed() {
        StoreSettings({{QStringLiteral("WindowsPos"), 1},
               {QStringLiteral("WindowsState"), 0},
               {QStringLiteral("BoundLeft"), 40},
               {QStringLiteral("BoundTop"), 30},
               {QStringLiteral("BoundWidth"), 700},
               {QStringLiteral("BoundHeight"), 500}});
        {
            TShownMainForm shown;
            // geometry() leaves out the window's frame, so the stored bounds are those of the
            // inner area.
            QCOMPARE(shown.Form.geometry(), QRect(40, 30, 700, 500));
        }
        StoreSettings({{QStringLiteral("WindowsState"), 2}});
        TShownMainForm shown;
        QVERIFY(shown.Form.windowState() & Qt::WindowMaximized);
    }

    // One unreadable value discards the whole set. MaxFD holds a good 250, but because MaxIT holds
    // "many" the default 100 is used, the stored recent file is dropped too, and no message tells
    // of it.
    void aValueThatCannotBeReadResetsTheSettings() {
        TTempDir dir;
        StoreSettings({{QStringLiteral("MaxFD"), 250},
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
