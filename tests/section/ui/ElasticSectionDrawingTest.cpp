#include "section/ui/ElasticSectionDialog.h"

#include "model/GrpData.h"
#include "model/SectionParams.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/PaintBox.h"
#include "section/ui/SectionDrawingPainter.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"
#include "support/ui/ImagePixels.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

namespace {

using F = TElasticField;
using S = TSectionSide;
namespace C = SectionColumn;

const QColor kGray(128, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kBlue(0, 0, 255);

int CountColor(const QImage& image, const QColor& color) {
    return CountPixels(image, image.rect(), [&](const QColor& c) { return c == color; });
}

} // namespace

// The tab "Section Draw" of the editor opened on a new section of a
// three-dimensional model.
class ElasticSectionDrawingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fProgramFolder;
    QPointer<Tdlgsections> fDialog;
    TGridTable& Sections = *MainTables().Sections;

    void Open() {
        fDialog = new Tdlgsections;
        fDialog->sectionnumber = 1;
        fDialog->show();
        fDialog->findChild<QTabWidget*>()->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(fDialog));
    }

    void Set(F field, double value, S side = S::Top) {
        fDialog->Field(field, side)->SetNumber(value);
    }

    void Click(const char* name) {
        auto* button = fDialog->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY(button);
        button->click();
    }

    QImage Drawing() const { return fDialog->DrawingBox()->grab().toImage(); }
    QColor Background() const { return fDialog->palette().color(QPalette::Button); }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Sections.SetRowCount(1);
        InitSectionValues(Sections, 0);
        fProgramFolder = std::make_unique<TTempDir>();
        WriteTestShapeDatabase(fProgramFolder->File(SteelShapeDatabaseName));
        SetProgramFolder(fProgramFolder->Path().string());
    }

    void cleanup() {
        delete fDialog;
        SetProgramFolder("");
        fProgramFolder.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    // Diameter 1 in the 300 x 400 box: a grey disk of radius 130 with its
    // black circle about (150, 200).
    void aGeneralSectionFillsTheBox() {
        Open();
        const QImage image = Drawing();
        QCOMPARE(image.size(), QSize(300, 400));
        QCOMPARE(image.pixelColor(150, 200), kGray);
        QCOMPARE(image.pixelColor(150 + 120, 200), kGray);
        QCOMPARE(image.pixelColor(150, 200 - 120), kGray);
        QCOMPARE(image.pixelColor(280, 200), kBlack);
        QCOMPARE(image.pixelColor(150, 330), kBlack);
        QCOMPARE(image.pixelColor(150 + 135, 200), Background());
        QCOMPARE(image.pixelColor(5, 5), Background());
        QCOMPARE(CountColor(image, kRed), 0);
    }

    // A field whose text does not evaluate leaves the background; the
    // drawing comes back with a good entry.
    void aBadEntryLeavesTheBackground() {
        Open();
        fDialog->Field(F::Depth, S::Bottom)->setText(QStringLiteral("2*"));
        const QImage image = Drawing();
        QCOMPARE(CountColor(image, Background()), 300 * 400);
        fDialog->Field(F::Depth, S::Bottom)->setText(QStringLiteral("2*3"));
        QCOMPARE(Drawing().pixelColor(150, 200), kGray);
        QVERIFY(fMessages->Texts().empty());
    }

    // A tapered I section: the navy bottom over the grey top, each with its
    // outline and circle; "Bottom" alone keeps the scale of both parts.
    void aTaperedSectionDrawsBothParts() {
        Open();
        Click("SpeedButtonI1");
        Click("RadioButton2");
        for (const auto& [field, top, bottom] : {std::tuple{F::EqDiameter, 24.0, 12.0},
                                                 {F::WidthEdit, 20.0, 10.0},
                                                 {F::Depth, 40.0, 20.0},
                                                 {F::FlangeThickness, 4.0, 2.0},
                                                 {F::WebThickness, 2.0, 1.0}}) {
            Set(field, top);
            Set(field, bottom, S::Bottom);
        }
        // fact = min(260 / 24, 360 / 40) = 9: the top's flange spans y from
        // 20 to 56, the bottom's from 110 to 128.
        QImage image = Drawing();
        QCOMPARE(image.pixelColor(150, 40), kGray);
        QCOMPARE(image.pixelColor(150, 120), kNavy);
        QCOMPARE(image.pixelColor(150, 200), kNavy); // the bottom's web over the top's
        QVERIFY(CountColor(image, kRed) > 0);
        QVERIFY(CountColor(image, kMaroon) > 0);
        QVERIFY(CountColor(image, kBlue) > 0);
        QVERIFY(CountColor(image, kBlack) > 0);

        Click("RadioButton4"); // "Bottom"
        image = Drawing();
        QCOMPARE(image.pixelColor(150, 40), Background());
        QCOMPARE(image.pixelColor(150, 120), kNavy);
        QCOMPARE(CountColor(image, kGray), 0);
        QCOMPARE(CountColor(image, kRed), 0);

        Click("RadioButton3"); // "Top"
        image = Drawing();
        QCOMPARE(image.pixelColor(150, 40), kGray);
        QCOMPARE(CountColor(image, kNavy), 0);
    }

    // A steel section draws its chosen shape; with no name chosen nothing.
    void steelShapesDrawTheirKind() {
        Open();
        Click("SpeedButtonAISC"); // W8X10, an I-shape with its red circle
        QImage image = Drawing();
        QCOMPARE(image.pixelColor(150, 200), kGray);
        QVERIFY(CountColor(image, kRed) > 0);

        fDialog->TypeComboBoxChange(5); // PIPE: a ring without the red circle
        image = Drawing();
        QCOMPARE(image.pixelColor(150, 200), Background());
        QVERIFY(CountColor(image, kGray) > 0);
        QCOMPARE(CountColor(image, kRed), 0);

        // The test database has no "S" shapes: no name is chosen.
        fDialog->TypeComboBoxChange(2);
        QCOMPARE(fDialog->Section().NameItem, -1);
        QCOMPARE(CountColor(Drawing(), Background()), 300 * 400);
    }

    // The painter leaves the pen and brush as it found them.
    void paintingKeepsThePenAndBrush() {
        TSectionDrawInput input;
        input.Top.EqDiameter = 1;
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QPen pen(Qt::green, 3, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::yellow);
        PaintSectionDrawing(painter, DrawElasticSection(input, 300, 400));
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), QBrush(Qt::yellow));
        painter.end();
        QCOMPARE(image.pixelColor(150, 200), kGray);
    }
};

QTEST_MAIN(ElasticSectionDrawingTest)
#include "ElasticSectionDrawingTest.moc"
