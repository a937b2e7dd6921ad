/*
 * Checks the plate elements dialog: the offsets it derives from thickness and alignment, the mesh
 * preview it makes and takes back, and the template it hands to the layout builder. One dialog
 * object serves all the tests, so each test makes a new model and then shows the dialog again to
 * load it. The builder is replaced by a command that stores the template it receives; an empty
 * store therefore means that nothing was built. Questions the dialog asks are answered from a
 * queue that must be filled before OK is clicked.
 */
#include "cap/ui/CapPlateDialog.h"

#include "model/GrpData.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/WindowPicture.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <optional>

// The plate elements definition over a model of two piles with heads at X 1,
// shown without blocking, with the layout builder recorded.
class CapPlateDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    // Empty until the dialog calls the builder, so it shows both whether a layout was built and
    // with what.
    std::optional<TCapTemplate> fBuilt;
    // Not owned by the fixture: it points at the shared dialog, which is only hidden between tests
    // and deleted after the last one.
    TDlgCapPlate* fDialog = nullptr;

    TGroupData& Model() { return *GroupData; }

    // The heads lie at Y 0 and 2, both at Z 0, under a cap of 8 by 4. With 4 by 2 elements the
    // mesh lines are 2 apart, so both piles already fall on nodes.
    void NewModel(bool si) {
        GroupData = TGroupData::Create();
        TGroupData& m = Model();
        m.K2D3D = 3;
        m.SetSIUnits(si);
        m.NPILEST = 2;
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        heads.SetRowCount(2);
        MainTables().PileGroup3D->SetRowCount(2);
        for (int r = 0; r < 2; ++r) {
            heads.SetFloatValue(0, r, 1.0);
            heads.SetFloatValue(1, r, r * 2.0);
            heads.SetFloatValue(2, r, 0.0);
        }
        m.FLEXCAP = 1;
        m.CapL = 8;
        m.CapW = 4;
        // The thickness is in the large unit and the offsets in the small one: 3 feet gives 36
        // inches, 1 metre gives 1000 millimetres.
        m.CapD = si ? 1.0 : 3.0;
        m.NelemY = 4;
        m.NelemZ = 2;
        m.NMatch = 1;
    }
    void Show(bool newmodel = false) {
        fDialog = &DlgCapPlate();
        // Set before the dialog is shown, since showing it is what loads the fields and picks the
        // title.
        fDialog->newmodel = newmodel;
        fDialog->show();
        QVERIFY(fDialog->act);
    }
    // Chooses plates with beams first, so that both alignment groups apply, then gives both the
    // same alignment. The radio buttons are indexed by the enumeration value.
    void Both(TCapAlignment a) {
        fDialog->ElemTypeRadio(2)->click();
        fDialog->PlatePileRadio(static_cast<int>(a))->click();
        fDialog->PlateBeamRadio(static_cast<int>(a))->click();
    }
    double PlateOffset() { return fDialog->PlateOffsetField()->Number(); }
    double BeamOffset() { return fDialog->BeamOffsetField()->Number(); }
    // Leaves a single node with a coordinate no mesh of this cap would have, so any rebuilding of
    // the mesh shows as a changed row count or value.
    void EditNode() {
        TGridTable& nodes = *MainTables().NodeCoordinates;
        nodes.SetRowCount(1);
        nodes.SetFloatValue(2, 0, 123.0);
    }
    void NodeUnchanged() {
        const TGridTable& nodes = *MainTables().NodeCoordinates;
        QCOMPARE(nodes.RowCount(), 1);
        QCOMPARE(nodes.GetFloatValue(2, 0), 123.0);
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fBuilt.reset();
        // The command captures the fixture, so cleanup replaces it with an empty one.
        SetCapFromTemplateCommand([this](const TCapTemplate& cap) { fBuilt = cap; });
    }
    void cleanup() {
        if (fDialog)
            fDialog->hide();
        SetCapFromTemplateCommand({});
        fMessages.reset();
        fServices.reset();
        GroupData.reset();
    }
    // A widget has to be destroyed while the application object still exists, which is so here but
    // no longer after main has returned.
    void cleanupTestCase() { delete &DlgCapPlate(); }

    void englishOffsetsOfPlatesAndBeams() {
        NewModel(false);
        Show();
        QCOMPARE(&DlgCapPlate(), fDialog);
        Both(TCapAlignment::Top);
        // Half the thickness of 36 is 18. At the top the plate moves by +18 and the beam by half
        // its depth less half the thickness, 18 - 18 = 0.
        QCOMPARE(PlateOffset(), 18.0);
        QCOMPARE(BeamOffset(), 0.0);
        Both(TCapAlignment::Bottom);
        QCOMPARE(PlateOffset(), -18.0);
        // At the bottom the two halves add up with a minus sign: -(18 + 18) = -36.
        QCOMPARE(BeamOffset(), -36.0);
        QVERIFY(fDialog->BeamGroup()->isVisibleTo(fDialog));
        fDialog->ElemTypeRadio(1)->click();
        QVERIFY(!fDialog->PlateGroup()->isVisibleTo(fDialog));
    }

    void siOffsetsFollowTheThicknessTypedAgain() {
        NewModel(true);
        Show();
        // The default beam depth is 36 inches, shown in millimetres: 36 x 25.4 = 914.4.
        QCOMPARE(fDialog->DepthField()->Number(), 914.4);
        Both(TCapAlignment::Top);
        QCOMPARE(PlateOffset(), 500.0);
        // Half the beam depth less half the thickness: 457.2 - 500 = -42.8.
        QCOMPARE(BeamOffset(), -42.8);
        // The same thickness entered by hand must give the same offsets as the one loaded from the
        // model, so the unit conversion is the same on both paths.
        TypeInto(fDialog->ThicknessField(), QStringLiteral("1"));
        QTest::keyClick(fDialog->ThicknessField(), Qt::Key_Return);
        QCOMPARE(BeamOffset(), -42.8);
        QCOMPARE(PlateOffset(), 500.0);
    }

    void existingSectionsAndTheLastElementBox() {
        NewModel(false);
        Model().NSECTPR = 3;
        TGridTable& sections = *MainTables().Sections;
        sections.SetRowCount(3);
        for (int row = 0; row < 3; ++row) {
            // A 1 in column 19 keeps a section out of the list of beams, so of the three only
            // sections 1 and 3 are offered.
            sections.SetIntValue(19, row, row == 1 ? 1 : 0);
            sections.SetIntValue(1, row, 2);
            sections.SetFloatValue(6, row, 12.0 * (row + 1));
        }
        Show();
        QComboBox* list = fDialog->BeamList();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), QStringLiteral("1"));
        QCOMPARE(list->itemText(1), QStringLiteral("3"));
        Both(TCapAlignment::Top);
        fDialog->ExistingBeamRadio()->click();
        list->setCurrentIndex(1);
        // Section 3 is 36 deep: h 18 against w 18.
        QCOMPARE(BeamOffset(), 0.0);
        fDialog->PlateBeamRadio(2)->click();
        QCOMPARE(BeamOffset(), -36.0);
        fMessages->QueueAnswer(TMessageAnswer::Yes);
        fDialog->OKButtonClick();
        // The section number is stored, not the list index, which is 1 here.
        QCOMPARE(fDialog->propertybeamtype, 3);
        QCOMPARE(fDialog->propertyplatetype, 0);
        QVERIFY(fBuilt);
        QVERIFY(fBuilt->AddPlates && fBuilt->AddBeams);
        QCOMPARE(fBuilt->PropertyBeamType, 3);
        sections.SetRowCount(1);

        // Clearing both boxes.
        Show();
        // Plates alone leaves the beams box off, so clearing the plates box would leave no element
        // type; the dialog reports this and ticks the box again.
        fDialog->ElemTypeRadio(0)->click();
        fDialog->PlatesBox()->click();
        QCOMPARE(fMessages->Texts().back(), std::string("At least one option should be checked"));
        QVERIFY(fDialog->PlatesBox()->isChecked());
    }

    void aPreviewNotBuiltLeavesTheMesh() {
        NewModel(false);
        EditNode();
        Show();
        TypeInto(fDialog->ElementsYField(), QStringLiteral("2"));
        QTest::keyClick(fDialog->ElementsYField(), Qt::Key_Return);
        // The preview: Y -4, 0, 4 with the pile at 2, Z -2, 0, 2.
        QCOMPARE(MainTables().NodeCoordinates->RowCount(), 12);
        fDialog->CancelButtonClick();
        NodeUnchanged();
        QVERIFY(!fBuilt);

        // "No" to the question leaves it too; "Cancel" keeps the dialog.
        Show();
        // The answer is queued before the click because the question is asked and answered inside
        // it.
        fMessages->QueueAnswer(TMessageAnswer::Cancel);
        fDialog->OKButtonClick();
        QVERIFY(fDialog->isVisible());
        fMessages->QueueAnswer(TMessageAnswer::No);
        fDialog->OKButtonClick();
        QVERIFY(!fDialog->isVisible());
        NodeUnchanged();
        // The element count typed before the first cancel never reached the model.
        QCOMPARE(Model().NelemY, 4);
        QVERIFY(!fBuilt);
    }

    // Per element type and alignment the pictures and labels shown: the
    // plate-pile one with plates, the beam-plate one with both, the
    // beam-pile one with beams only, each of the chosen alignment.
    void theAlignmentPicturesFollowTheChoices_data() {
        QTest::addColumn<int>("elemType");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QStringList>("shown");
        // The element types are 0 plates, 1 beams and 2 both; the alignments are 0 middle, 1 top,
        // 2 bottom and 3 other.
        QTest::newRow("plates, top")
            << 0 << 1 << QStringList{"ImagePlatePileTop", "LabelPlatePile"};
        QTest::newRow("plates, other")
            << 0 << 3 << QStringList{"ImagePlatePileOther", "LabelPlatePile"};
        QTest::newRow("both, bottom")
            << 2 << 2
            << QStringList{"ImageBeamPlateBottom", "ImagePlatePileBottom", "LabelBeamPlate",
                           "LabelPlatePile"};
        QTest::newRow("beams, middle")
            << 1 << 0 << QStringList{"ImageBeamPileMiddle", "LabelBeamPile"};
    }
    void theAlignmentPicturesFollowTheChoices() {
        QFETCH(int, elemType);
        QFETCH(int, alignment);
        QFETCH(QStringList, shown);
        NewModel(false);
        Show();
        fDialog->ElemTypeRadio(elemType)->click();
        fDialog->PlatePileRadio(alignment)->click();
        // Both alignments are set for every element type, so a picture that should be hidden
        // cannot pass merely because its alignment was not chosen.
        fDialog->PlateBeamRadio(alignment)->click();
        const QRegularExpression picture(QStringLiteral("^(Image|Label)(PlatePile|BeamPlate|BeamPile)"));
        QStringList visible;
        for (const QWidget* w : fDialog->findChildren<QWidget*>())
            if (picture.match(w->objectName()).hasMatch() && w->isVisibleTo(fDialog))
                visible << w->objectName();
        // Children are found in the order of the widget tree, while the expected lists are in
        // alphabetical order.
        visible.sort();
        QCOMPARE(visible, shown);
        SavePicture(*fDialog, QTest::currentDataTag());
    }

    void aNewLayoutStoresTheFieldsAndBuilds() {
        NewModel(false);
        Show(true);
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("New Flexible Cap Layout from Template"));
        TypeInto(fDialog->CapLField(), QStringLiteral("12"));
        QTest::keyClick(fDialog->CapLField(), Qt::Key_Return);
        fDialog->OKButtonClick();
        QVERIFY(fBuilt);
        QVERIFY(fBuilt->NewModel);
        QCOMPARE(Model().CapL, 12.0);
        QCOMPARE(Model().GNumber, 0);
        // The grid is centred on the origin, so a length of 12 starts at -12 / 2 = -6.
        QCOMPARE(MainTables().GridCoordinatesY->GetFloatValue(0, 0), -6.0);
    }
};

QTEST_MAIN(CapPlateDialogTest)
#include "CapPlateDialogTest.moc"
