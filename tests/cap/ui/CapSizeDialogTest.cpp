/*
 * Checks the cap options dialog: how it adjusts the model as it opens, what it writes back on OK,
 * and when it builds the plate mesh again. A test prepares the shared model, shows a new dialog,
 * works its controls as a user would and clicks OK; some corrections reach the model already on
 * showing, others only on closing. The plate and beam dialogs it opens are replaced by recorders,
 * so the order of the calls made on them can be compared as a list of texts.
 */
#include "cap/ui/CapSizeDialog.h"

#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/WindowPicture.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

// A plate or beam dialog that records how it was opened.
class TRecordedDialog : public IDialogWindow {
public:
    // Keeps a reference only, so the log must outlive the dialogs that write to it.
    explicit TRecordedDialog(std::vector<std::string>& log) : fLog(log) {}
    void SetField(const std::string& name, const TDialogValue& value) override {
        // Takes Boolean fields only: std::get throws if the value holds another type.
        fLog.push_back(name + "=" + (std::get<bool>(value) ? "1" : "0"));
    }
    TDialogValue Field(const std::string&) const override { return false; }
    void ShowModal() override { fLog.push_back("ShowModal"); }
    void Show() override {}
    // Reports itself as closed at all times, since showing it returns at once.
    bool Closed() const override { return true; }

private:
    std::vector<std::string>& fLog;
};

} // namespace

// The options dialog over a model of two piles with heads at X 1 and 2, shown
// without blocking.
class CapSizeDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TDlgCapSize> fDialog;

    TGroupData& Model() { return *GroupData; }
    QWidget* Sketch(const char* name) {
        auto* sketch = fDialog->findChild<QWidget*>(QString::fromLatin1(name));
        Q_ASSERT(sketch);
        return sketch;
    }

    // The heads are at X 1 and 2, so tests can tell which of them the cap top is measured from.
    void NewModel(int K2D3D) {
        GroupData = TGroupData::Create();
        TGroupData& m = Model();
        m.K2D3D = K2D3D;
        m.NPILEST = 2;
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        heads.SetRowCount(2);
        MainTables().PileGroup3D->SetRowCount(2);
        for (int r = 0; r < 2; ++r) {
            heads.SetFloatValue(0, r, r + 1.0);
            heads.SetFloatValue(1, r, r * 2.0);
            heads.SetFloatValue(2, r, 0.0);
        }
        m.CapL = 8;
        m.CapW = 4;
        m.CapD = 2;
    }
    void Show() {
        fDialog = std::make_unique<TDlgCapSize>();
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
        // The flag is set once the dialog has loaded the model; checking it here means the tests
        // work on filled fields.
        QVERIFY(fDialog->act);
    }
    void Close() {
        QTest::mouseClick(fDialog->findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    }
    // A flexible cap by plates of 4 x 2 elements round the origin.
    void FlexiblePlates() {
        // The mesh lines fall at Y -4, -2, 0, 2, 4 and Z -2, 0, 2, so the piles at Y 0 and 2
        // already sit on nodes.
        TGroupData& m = Model();
        m.FLEXCAP = 1;
        m.FlexType = 0;
        m.NelemY = 4;
        m.NelemZ = 2;
        m.GNumber = 0;
        m.KCAPRECT = 1;
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
    }
    void cleanup() {
        // The dialog is destroyed before the message sink, the services and the model, in the
        // reverse of the order in which a test sets them up.
        fDialog.reset();
        fMessages.reset();
        fServices.reset();
        GroupData.reset();
    }

    void twoDimensionalModelClosesARigidCap() {
        NewModel(2);
        FlexiblePlates();
        Model().CenterY = 3;
        Show();
        // The flexible cap is turned off as the dialog opens, before OK; the centre and the
        // element counts are checked after closing.
        QCOMPARE(Model().FLEXCAP, 0);
        QVERIFY(!fDialog->CircularBox()->isVisibleTo(fDialog.get()));
        QVERIFY(!fDialog->FlexibleRadio()->isEnabled());
        QVERIFY(fDialog->RigidPanel()->isVisibleTo(fDialog.get()));
        QVERIFY(!fDialog->FlexiblePanel()->isVisibleTo(fDialog.get()));
        // Typed without Return: clicking OK must still take the value from the field.
        TypeInto(fDialog->CapLField(), QStringLiteral("9"));
        Close();
        QVERIFY(!fDialog->isVisible());
        QCOMPARE(Model().CenterY, 0.0);
        QCOMPARE(Model().NelemY, 0);
        // The flexible cap's stiffness values end at these defaults even though the test never
        // sets them.
        QCOMPARE(Model().CapYoung, 2000000.0);
        QCOMPARE(Model().CapPoisson, 0.3);
        QCOMPARE(Model().CapL, 9.0);
        QCOMPARE(Model().CapW, 4.0);
        QCOMPARE(Model().CapD, 2.0);
    }

    void embeddedWithSpringsAndACircularCap() {
        NewModel(3);
        Model().KCAP = 2;
        Model().CAPSoil = 2;
        Show();
        QVERIFY(fDialog->EmbeddedBox()->isChecked());
        QVERIFY(fDialog->SpringsRadio()->isChecked());
        // Springs and the other soil option exclude each other here: opening with KCAP 2 puts
        // CAPSoil back to 0.
        QCOMPARE(Model().CAPSoil, 0);
        QVERIFY(fDialog->IncrementsField()->isEnabled());
        ClickBox(fDialog->CircularBox());
        QVERIFY(!fDialog->CapWField()->isVisibleTo(fDialog.get()));
        QCOMPARE(fDialog->CapLField()->Caption(), QStringLiteral("Diameter"));
        Close();
        QCOMPARE(Model().KCAP, 2);
        // A circular cap has one size, so the hidden width takes the diameter, 8, in place of its
        // former 4.
        QCOMPARE(Model().CapW, 8.0);
        QCOMPARE(Model().KCAPRECT, 0);
    }

    // The sketch follows the shape: the rectangular slab, the circular one
    // once "Circular Shape" is ticked, the rectangular again in 2-D models
    // where the box is hidden.
    void theSketchFollowsTheShape() {
        NewModel(3);
        Show();
        QWidget* rectangular = Sketch("Image1");
        QWidget* circular = Sketch("Image2");
        QVERIFY(rectangular->isVisible() && !circular->isVisible());
        ClickBox(fDialog->CircularBox());
        QVERIFY(!rectangular->isVisible() && circular->isVisible());
        SavePicture(*fDialog, "CapSizeCircular");
        ClickBox(fDialog->CircularBox());
        QVERIFY(rectangular->isVisible() && !circular->isVisible());
        SavePicture(*fDialog, "CapSizeRectangular");
        for (QWidget* sketch : {rectangular, circular}) {
            const QImage image = sketch->grab().toImage();
            // More than a twentieth of the sketch must differ from white, which catches a blank
            // picture without tying the test to its exact lines. A sketch of 200 by 100 pixels
            // would need more than 1000 such pixels.
            const int drawn = CountPixels(image, image.rect(),
                                          [](const QColor& c) { return c != Qt::white; });
            QVERIFY(drawn > image.width() * image.height() / 20);
        }
        Close();
        NewModel(2);
        // The model asks for a circular cap, but in two dimensions the rectangular sketch must
        // win.
        Model().KCAPRECT = 0;
        Show();
        QVERIFY(Sketch("Image1")->isVisible());
        QVERIFY(!Sketch("Image2")->isVisible());
    }

    void embeddedCapWithoutAYDimensionStaysOpen() {
        NewModel(3);
        Model().KCAP = 1;
        Show();
        TypeInto(fDialog->CapLField(), QStringLiteral("0"));
        Close();
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{
                     "Pile Cap Embedded assigned; however,\rPile Cap Dimension along Y "
                     "direction equal or less than zero\rPlease check the value"});
        // The 0 that was refused stays in the field; the model keeps its old length.
        QCOMPARE(Model().CapL, 8.0);
    }

    void theMeshIsBuiltAgainOnlyWhenItsSourcesChanged() {
        NewModel(3);
        FlexiblePlates();
        TGridTable& nodes = *MainTables().NodeCoordinates;
        nodes.SetRowCount(1);
        // A value the mesh builder would not produce, so a rebuilt mesh cannot be mistaken for the
        // edited one.
        nodes.SetFloatValue(2, 0, 123.0);
        Show();
        QVERIFY(fDialog->FlexiblePanel()->isVisibleTo(fDialog.get()));
        QVERIFY(fDialog->PlateButton()->isEnabled());
        QVERIFY(!fDialog->BeamButton()->isEnabled());
        // Opening and closing without a change keeps an edited node.
        Close();
        QCOMPARE(nodes.RowCount(), 1);
        QCOMPARE(nodes.GetFloatValue(2, 0), 123.0);

        // Typing the thickness moves the top coordinate and marks the model
        // changed; the mesh waits for the commit.
        Show();
        // Cleared so that the check below sees only the calls caused by typing, not those made
        // while the dialog opened.
        fServices->Calls.clear();
        TypeInto(fDialog->CapDField(), QStringLiteral("4"));
        // The top is the smaller head X less the thickness: 1 - 4 = -3.
        QCOMPARE(fDialog->CapTopField()->Number(), 1.0 - 4.0);
        QVERIFY(!fServices->Calls.empty());
        QCOMPARE(nodes.RowCount(), 1);
        Close();
        // Four by two elements have 5 x 3 = 15 nodes.
        QCOMPARE(nodes.RowCount(), 15);
        QCOMPARE(Model().NNODESC, 15);
        // The nodes lie in the middle of the slab, half the thickness of 4 from the head: 1 - 2 =
        // -1.
        QCOMPARE(nodes.GetFloatValue(1, 0), 1.0 - 2.0);
    }

    void thePlateAndBeamButtonsOpenTheirDialogs() {
        std::vector<std::string> log;
        // Registering returns the factory that was there before; it is kept so that it can be put
        // back at the end, because the recorders refer to a log local to this test.
        const TDialogFactory plate = RegisterDialogFactory(
            "TDlgCapPlate", [&log] { return std::make_unique<TRecordedDialog>(log); });
        const TDialogFactory beam = RegisterDialogFactory("TDlgCapBeam", [&log, this] {
            // Logged while the dialog is being made, which shows that the flag is not yet set at
            // that moment.
            log.push_back(fDialog->capbeamexists ? "beam exists" : "no beam");
            return std::make_unique<TRecordedDialog>(log);
        });
        NewModel(3);
        FlexiblePlates();
        // Type 2 has both plates and beams, so both buttons are enabled; with type 0 only the
        // plate button is.
        Model().FlexType = 2;
        Show();
        QVERIFY(fDialog->BeamButton()->isEnabled());
        QTest::mouseClick(fDialog->PlateButton(), Qt::LeftButton);
        // The two flags differ after their dialogs return: the plate flag stays set, the beam flag
        // is clear.
        QVERIFY(fDialog->capplateexists);
        QTest::mouseClick(fDialog->BeamButton(), Qt::LeftButton);
        QVERIFY(!fDialog->capbeamexists);
        // The plate dialog is told that this is no new model before it is shown; the beam dialog
        // gets no field at all.
        QCOMPARE(log, (std::vector<std::string>{"newmodel=0", "ShowModal", "no beam",
                                                "ShowModal"}));
        RegisterDialogFactory("TDlgCapPlate", plate);
        RegisterDialogFactory("TDlgCapBeam", beam);
    }

    void generalShapeTakesTheSizeOfItsSurfaces() {
        NewModel(3);
        // Without surfaces the extent is 0 in each direction, so the sizes 8, 4 and 2 from the
        // model must all give way.
        MainTables().CapSurfaces->SetRowCount(0);
        Show();
        fDialog->GeneralRadio()->click();
        QCOMPARE(Model().KCAPGEN, 1);
        QVERIFY(fDialog->GeometryButton()->isVisibleTo(fDialog.get()));
        QTest::mouseClick(fDialog->GeometryButton(), Qt::LeftButton);
        QCOMPARE(fDialog->CapLField()->Number(), 0.0);
        QCOMPARE(fDialog->CapWField()->Number(), 0.0);
        QCOMPARE(fDialog->CapDField()->Number(), 0.0);
    }

    void theFactoryGivesTheDialogItsFields() {
        NewModel(3);
        RegisterCapSizeDialog();
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgCapSize");
        QVERIFY(window);
        QVERIFY(DlgCapSize());
        window->SetField("capplateexists", true);
        QCOMPARE(std::get<bool>(window->Field("capplateexists")), true);
        // The dialog has been made but never shown, so it has not become active.
        QCOMPARE(std::get<bool>(window->Field("act")), false);
        window.reset();
        // The dialog may go only after events have been processed, so the check is repeated until
        // the global pointer is null.
        QTRY_VERIFY(!DlgCapSize());
        RegisterDialogFactory("TDlgCapSize", {});
    }
};

QTEST_MAIN(CapSizeDialogTest)
#include "CapSizeDialogTest.moc"
