/*
 * Drives the Sondrex soil import window as a user would: a test builds JSON text, writes it to a
 * temporary folder and opens it through the window's browse button. The results are read back from
 * the labels, the preview grid, the window's fields, the recorded messages and the model's soil
 * layer table. Before each test init builds a new model, main window and import window, and
 * cleanup takes them down again. One test goes past the window and checks the decoder and parser
 * directly over several text encodings.
 */
#include "exchange/ui/ReadSondrex.h"

#include "exchange/ui/SoilFileDialog.h"
#include "exchange/ui/SondrexJson.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/ui/WindowCaption.h"
#include "support/FileModel.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {

// A soil file of the given layers (JSON objects) and units.
QByteArray SoilJson(const QString& layers,
                    const QString& units = QStringLiteral(
                        R"("Depth": "ft", "EffectiveUnitWeight": "pcf", "UndrainedStrength": "psf", "FrictionAngle": "Deg")"),
                    const QString& version = QStringLiteral(R"("1.0")")) {
    // Passing all three texts to one arg call fills them in a single pass, so a percent sign
    // inside them is not taken for a place. The version goes in raw, so a 2 without quotes becomes
    // a JSON number.
    return QStringLiteral(R"({"FormatVersion": %1, "Source": "Sondrex", "Data": {"Units": {%2}, "Layers": [%3]}})")
        .arg(version, units, layers)
        .toUtf8();
}

// The criterion is quoted here but the extent goes in raw, so a caller can pass numbers, quoted
// texts or a single entry that makes the list too short.
QString SoftClay(const QString& criterion = QStringLiteral("Clay.Soft"),
                 const QString& extent = QStringLiteral("0, 10")) {
    return QStringLiteral(R"({"PyCriteria": "%1", "Extent": [%2], "FrictionAngle": [0, 0],
        "UndrainedStrength": [1000, 1200], "EffectiveUnitWeight": [120, 125]})")
        .arg(criterion, extent);
}

// QStringEncoder writes no byte order mark unless asked to, so the mark is put in front by hand.
// It is read as a C string, which works because neither mark holds a zero byte.
QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding, const char* mark) {
    QStringEncoder encoder(encoding);
    return QByteArray(mark) + QByteArray(encoder.encode(text));
}

} // namespace

// The soil import's window over a stand-in main window: the file chosen
// through the installed open dialog, its messages recorded.
class SondrexReadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fFolder;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<IDialogWindow> fWindow;
    // The lambda installed in init reads this path when it is called, so Open can set it just
    // before the click.
    QString fAnswer;

    TSondrexRead& Read() {
        auto* adapter = dynamic_cast<TQtDialogWindow*>(fWindow.get());
        Q_ASSERT(adapter);
        return *qobject_cast<TSondrexRead*>(adapter->Dialog());
    }
    // The QFile is closed, and so flushed, on return, before the caller can open the path. Without
    // text mode the bytes reach the disk unchanged.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = QString::fromStdString(fFolder->File(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    // Browses to the file as the user would.
    void Open(const QString& path) {
        fAnswer = path;
        Read().findChild<QPushButton*>(QStringLiteral("Button3"))->click();
    }
    // Counts from zero. Rows 0 to 2 are headings, with the units in row 2, and a layer takes two
    // rows, so layer 1 starts at row 3 and layer 2 at row 5. item() gives null for a cell without
    // an item, so even a blank cell read here must hold one.
    QString Cell(int row, int col) { return Read().Grid()->item(row, col)->text(); }
    // The accessors take the column first, then the row: GetFloatValue(2, 0) is column 2 of the
    // first layer.
    static TGridTable& Layers() { return *MainTables().NewerSoilLayer; }

private slots:
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFolder = std::make_unique<TTempDir>();
        GroupData = NewFileModel();
        MainServices().SetDataChanged(false);
        // The lambda holds a pointer to this test object, so cleanup replaces it with an empty
        // function.
        SetSoilFileDialog([this](QWidget*, const QString&) { return fAnswer; });
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(50, 50, 1000, 760);
        fMain->show();
        SetDialogParent(fMain.get());
        RegisterSondrexReadWindow();
        fWindow = CreateDialog("TSondrexRead");
        QVERIFY(fWindow);
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Read()));
    }

    // The window goes before the main widget and the model it was built over. The dialog parent is
    // cleared before fMain is destroyed, so that no pointer to a dead widget is left. Qt Test
    // calls this after a failed test as well.
    void cleanup() {
        fWindow.reset();
        RegisterDialogFactory("TSondrexRead", {});
        SetDialogParent(nullptr);
        fMain.reset();
        SetSoilFileDialog({});
        MainServices().SetDataChanged(false);
        GroupData.reset();
        fFolder.reset();
        fMessages.reset();
    }

    void theFileIsPreviewedAndCopiedIntoTheModel() {
        GroupData->SetSIUnits(true);
        // init showed the window before the units were set, so it is activated again to pick up
        // SI, as the ground label below confirms.
        Read().FormActivate();
        Open(Write("Site.spy", SoilJson(SoftClay() + "," + SoftClay("Rock.Weak", "10, 12.5"))));
        QCOMPARE(Read().VersionLabel()->text(), QStringLiteral("File Format Version : 1.0"));
        QCOMPARE(Read().CountLabel()->text(), QStringLiteral("Number of Layers    : 2"));
        QCOMPARE(Read().Grid()->rowCount(), 7);
        QCOMPARE(Cell(2, 3), QStringLiteral("    ft"));
        QCOMPARE(Cell(3, 1), QStringLiteral("Soft Clay"));
        QCOMPARE(Cell(5, 1), QStringLiteral("Unknown"));
        QCOMPARE(Cell(6, 3), QStringLiteral("12.5"));
        QCOMPARE(std::get<int>(fWindow->Field("nlay")), 2);
        QCOMPARE(std::get<std::string>(fWindow->Field("sd")), std::string("ft"));
        QVERIFY(Read().CopyButton()->isEnabled());
        QCOMPARE(Read().GroundField()->EditLabel()->text(), QStringLiteral("Depth of Ground Surface (m)"));

        Read().GroundField()->SetNumber(1);
        Read().CopyButton()->click();
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{TSondrexRead::Copied});
        QCOMPARE(Layers().RowCount(), 2);
        QCOMPARE(Layers().GetFloatValue(1, 0), 1.0);
        // The bottom of the first layer is the ground depth plus the converted extent: 1 + 10 *
        // 0.3048 = 4.048. The ground depth is typed in metres and is not converted.
        QCOMPARE(Layers().GetFloatValue(2, 0), 1 + 10 * 0.3048);
        QCOMPARE(Layers().GetDataValue(3, 0)->GetFloatValue(1, 0), 1000 * 0.04788025895833334);
        QVERIFY(MainServices().DataChanged());

        // Kept between showings, emptied by "Close".
        fWindow->Show();
        QCOMPARE(Cell(3, 1), QStringLiteral("Soft Clay"));
        Read().findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        QVERIFY(!Read().isVisible());
        QCOMPARE(std::get<int>(fWindow->Field("nlay")), 0);
        // Without layers the grid keeps one blank pair of rows, 3 + 2 = 5, so row 3 can still be
        // read.
        QCOMPARE(Read().Grid()->rowCount(), 5);
        QCOMPARE(Cell(3, 1), QString());
        QCOMPARE(Read().VersionLabel()->text(), QStringLiteral("File Format Version :"));
        QVERIFY(!Read().CopyButton()->isEnabled());
    }

    // Each row pairs the bytes of a file with the exact message expected. The messages count
    // layers and entries from one.
    void aFaultyFileEmptiesThePreviewAndChangesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString invalid = QStringLiteral("Invalid JSON data");
        QTest::newRow("array") << QByteArray("[1,2]") << invalid;
        QTest::newRow("truncated") << SoilJson(SoftClay()).left(60) << invalid;
        // The length is passed because the bytes hold zeros; read as a C string the array would
        // end after 8 bytes.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR", 16) << invalid;
        QTest::newRow("empty") << QByteArray() << invalid;
        QTest::newRow("no depth unit")
            << SoilJson(SoftClay(), QStringLiteral(R"("EffectiveUnitWeight": "pcf", "UndrainedStrength": "psf")"))
            << QStringLiteral(R"("Data"."Units"."Depth" missing)");
        QTest::newRow("depth unit a number")
            << SoilJson(SoftClay(), QStringLiteral(R"("Depth": 3, "EffectiveUnitWeight": "pcf", "UndrainedStrength": "psf")"))
            << QStringLiteral(R"("Data"."Units"."Depth" is not a text)");
        QTest::newRow("entry abc") << SoilJson(SoftClay() + "," + SoftClay() + "," +
                                               SoftClay(QStringLiteral("Clay.Soft"), QStringLiteral(R"(0, "abc")")))
                                   << QStringLiteral(R"(Layer 3: "Extent" entry 2 is not a number)");
        QTest::newRow("one entry") << SoilJson(SoftClay(QStringLiteral("Clay.Soft"), QStringLiteral("4")))
                                   << QStringLiteral(R"(Layer 1: "Extent" has fewer than two entries)");
        // The units are empty too, but the missing layers are reported, so that check comes before
        // the unit checks.
        QTest::newRow("no layers")
            << QByteArray(R"({"FormatVersion": "1", "Data": {"Units": {}}})")
            << QStringLiteral(R"("Data"."Layers" missing)");
        QTest::newRow("layer no object") << SoilJson(QStringLiteral("7"))
                                         << QStringLiteral("Layer 1 is not an object");
        QTest::newRow("no version")
            << QByteArray(R"({"Data": {}})") << QStringLiteral(R"("FormatVersion" missing)");
    }

    void aFaultyFileEmptiesThePreviewAndChangesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Layers().SetRowCount(2);
        Layers().SetFloatValue(2, 1, 44);
        // A good file comes first, so the preview has contents and an enabled button for the bad
        // file to take away.
        Open(Write("Good.spy", SoilJson(SoftClay())));
        QVERIFY(Read().CopyButton()->isEnabled());
        fMessages->Clear();
        Open(Write("Bad.spy", bytes));
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{message.toStdString()});
        QVERIFY(!Read().CopyButton()->isEnabled());
        QCOMPARE(Read().CountLabel()->text(), QStringLiteral("Number of Layers    : 0"));
        QCOMPARE(Cell(3, 1), QString());
        QCOMPARE(Cell(2, 3), QString());
        QCOMPARE(Layers().RowCount(), 2);
        QCOMPARE(Layers().GetFloatValue(2, 1), 44.0);
        QVERIFY(!MainServices().DataChanged());
    }

    void numericTextsAndNumberVersionsAreTakenAndTheFrictionUnitDefaults() {
        // The second extent entry is a quoted text with a leading blank, read as 2.5. The units
        // name no friction angle, which then shows as Deg.
        Open(Write("Text.spy", SoilJson(SoftClay(QStringLiteral("Sand.Api"), QStringLiteral(R"("0", " 2.5")")),
                                        QStringLiteral(R"("Depth": "m", "EffectiveUnitWeight": "kN/m3", "UndrainedStrength": "kPa")"),
                                        QStringLiteral("2"))));
        QVERIFY2(fMessages->Texts().empty(), fMessages->Texts().empty() ? "" : fMessages->Texts()[0].c_str());
        QCOMPARE(Read().VersionLabel()->text(), QStringLiteral("File Format Version : 2"));
        QCOMPARE(Cell(4, 3), QStringLiteral("2.5"));
        QCOMPARE(Cell(2, 6), QStringLiteral("   Deg"));
    }

    void anEmptyLayerListLeavesTheCopyDisabled() {
        Open(Write("Good.spy", SoilJson(SoftClay())));
        Open(Write("Empty.spy", SoilJson(QString())));
        QVERIFY(fMessages->Texts().empty());
        QCOMPARE(Read().CountLabel()->text(), QStringLiteral("Number of Layers    : 0"));
        QVERIFY(!Read().CopyButton()->isEnabled());
        QCOMPARE(Read().Grid()->rowCount(), 5);
        QCOMPARE(Cell(3, 1), QString());
        QCOMPARE(Cell(2, 3), QStringLiteral("    ft"));
    }

    void theEncodingsReadAlike() {
        // The u-umlaut and the degree sign both exist in Latin-1, so toLatin1 loses nothing. Their
        // single bytes there are not valid UTF-8, so that input needs the fallback decoding.
        const QString text = QString::fromUtf8(
            SoilJson(SoftClay(QStringLiteral("Lehm.Gr\u00fcn")), QStringLiteral(
                R"("Depth": "ft", "EffectiveUnitWeight": "pcf", "UndrainedStrength": "psf", "FrictionAngle": "Grad \u00b0")")));
        const TSondrexReading plain = ParseSondrexJson(SoilFileText(text.toUtf8()));
        QVERIFY(plain.File);
        QCOMPARE(plain.File->Layers.at(0).Criterion, std::string("Lehm.Gr\xc3\xbcn"));
        const QByteArray encodings[] = {
            QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
            Utf16(text, QStringConverter::Utf16LE, "\xFF\xFE"),
            Utf16(text, QStringConverter::Utf16BE, "\xFE\xFF"),
            text.toLatin1(),
        };
        for (const QByteArray& bytes : encodings) {
            const TSondrexReading reading = ParseSondrexJson(SoilFileText(bytes));
            QVERIFY(reading.File);
            QVERIFY(*reading.File == *plain.File);
        }
        // The bytes 0x80 to 0x9F of Windows-1252.
        QCOMPARE(SoilFileText(QByteArray("\x80\x9c")), QStringLiteral("\u20ac\u0153"));
    }

    // The preview takes all 21 layers, 3 + 2 * 21 = 45 rows, but copying is refused with one
    // warning that gives the count. The three rows set beforehand must survive, so the refusal has
    // to come before the table is resized.
    void moreLayersThanTheModelHoldsArePreviewedButNotCopied() {
        QStringList layers;
        for (int i = 0; i < 21; ++i)
            layers << SoftClay(QStringLiteral("Clay.Soft"), QStringLiteral("%1, %2").arg(i).arg(i + 1));
        Open(Write("Deep.spy", SoilJson(layers.join(QLatin1Char(',')))));
        QCOMPARE(Read().Grid()->rowCount(), 45);
        Layers().SetRowCount(3);
        Read().CopyButton()->click();
        QCOMPARE(fMessages->Records().size(), std::size_t(1));
        QCOMPARE(fMessages->Records()[0].Kind, TMessageKind::Warning);
        QVERIFY(QString::fromStdString(fMessages->Texts()[0]).contains(QStringLiteral("21")));
        QCOMPARE(Layers().RowCount(), 3);
        QVERIFY(!MainServices().DataChanged());
    }

    void aFileThatCannotBeReadIsNamed() {
        const QString path = QString::fromStdString(fFolder->File("Missing.spy"));
        Open(path);
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(QString::fromStdString(fMessages->Texts()[0]).contains(path));
        QCOMPARE(fMessages->Records()[0].Kind, TMessageKind::Error);
    }

    void theWindowOpensOverTheMainWindowWithItsTextsWhole() {
        for (bool si : {false, true}) {
            GroupData->SetSIUnits(si);
            fWindow->Show();
            QApplication::processEvents();
            TSondrexRead& read = Read();
            QVERIFY(fMain->frameGeometry().contains(read.frameGeometry()));
            QVERIFY(read.width() >= CaptionClientWidth(read, read.windowTitle()));
            // The size hint is the width the text needs, so a narrower label would cut it off.
            // Both unit systems are tried because the label texts change with them.
            for (QLabel* label : read.findChildren<QLabel*>())
                if (label->isVisible())
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            for (QPushButton* button : read.findChildren<QPushButton*>())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }
    }
};

// QTEST_MAIN creates the QApplication the widgets need. The moc file is included because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(SondrexReadTest)
#include "SondrexReadTest.moc"
