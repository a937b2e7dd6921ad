/*
 * Drives the nonlinear section editor through its real widgets and checks what it writes back to
 * the section tables. The setup run before each test fills row 0 with a rectangle and clears the
 * changed flag; a test then adjusts the stored data if it needs to, opens the dialog, and clicks
 * or types. Edits gather in the dialog's own working section, and closing stores that section in
 * the record, so most tests look at the tables after the close. The recording services tell
 * whether the model was marked changed, and the recording sink holds the messages shown.
 */
#include "section/ui/NonlinearSectionDialog.h"

#include "model/GrpData.h"
#include "model/SectionParams.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/PaintBox.h"
#include "section/NonlinearSectionColumns.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"
#include "support/ui/ImagePixels.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

using E = TSectionEntry;
namespace SC = SectionColumn;

} // namespace

// The editor opened on section 1 of a model of two sections, the first a
// nonlinear 12 x 24 rectangle, over a shown main window.
class NonlinearSectionDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TTempDir> fProgramFolder;
    // The dialog is created with a bare new, so this pointer tracks it: it turns null if the
    // dialog is destroyed elsewhere, and the delete in cleanup then does nothing.
    QPointer<TSectionDlg> fDialog;
    // Refers to the program's shared table, which outlives each test. That is why init sets the
    // row count and the default values again every time.
    TGridTable& Sections = *MainTables().Sections;

    // Rows count from 0 while the dialog's section numbers count from 1, so row 0 is the section
    // that Open edits. The details sit in a table nested in that row.
    TGridTable& Record() { return *Sections.GetDataValue(SC::Record, 0); }

    void StoredRectangle() {
        TGridTable& r = Record();
        r.SetIntValue(NLCol::isection, 0, nkRectangularConcrete);
        r.SetFloatValue(NLCol::Width, 0, 12);
        r.SetFloatValue(NLCol::Height, 0, 24);
        r.SetFloatValue(NLCol::fcConc, 0, 4000);
        r.SetFloatValue(NLCol::coverreinf, 0, 2);
        r.SetIntValue(NLCol::kodereinf, 0, 6);
        r.SetFloatValue(NLCol::areareinf, 0, 0.79);
        r.SetFloatValue(NLCol::diamreinf, 0, 1.0);
        // Must agree with the four rows given to the bar table below.
        r.SetIntValue(NLCol::nreinf, 0, 4);
        r.SetIntValue(NLCol::mzkode, 0, 1);
        r.SetIntValue(NLCol::mykode, 0, 1);
        TGridTable& bars = *r.GetDataValue(NLCol::CoordsReinf, 0);
        bars.SetRowCount(4);
        // The coordinates follow from the cover and the bar diameter: 12 / 2 - 2 - 1.0 / 2 = 3.5
        // across and 24 / 2 - 2 - 1.0 / 2 = 9.5 along, measured from the center of the rectangle.
        const double xy[4][2] = {{-3.5, -9.5}, {3.5, -9.5}, {-3.5, 9.5}, {3.5, 9.5}};
        for (int i = 0; i < 4; ++i) {
            bars.SetIntValue(BarCol::Bar, i, 6);
            bars.SetFloatValue(BarCol::Area, i, 0.79);
            bars.SetFloatValue(BarCol::Diam, i, 1.0);
            bars.SetFloatValue(BarCol::YCoord, i, xy[i][0]);
            bars.SetFloatValue(BarCol::ZCoord, i, xy[i][1]);
        }
        // The stored count and the row count of the nested table are both 2; the thrust test
        // expects to read the same count after closing.
        r.SetIntValue(NLCol::nthrust, 0, 2);
        TGridTable& thrusts = *r.GetDataValue(NLCol::Thrusts, 0);
        thrusts.SetRowCount(2);
        thrusts.SetFloatValue(0, 0, -50000);
        thrusts.SetFloatValue(0, 1, 100000);
        r.SetIntValue(NLCol::kodeforces, 0, 2);
        AdjustSectionParams(1);
    }

    void Open() {
        fDialog = new TSectionDlg(fMain.get());
        // The number and name are set before the dialog is shown; the title "Section: 1 (P1)" is
        // made of both.
        fDialog->sectionnumber = 1;
        fDialog->sectionname = "P1";
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }

    TDataEdit& Edit(E entry) { return *fDialog->Field(entry); }

    // Searches all descendants by object name, and the found object must be a T. A base class will
    // do, which is how the panels and a check box are fetched as plain QWidget.
    template <class T> T& Control(const char* name) {
        T* control = fDialog->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }

    // Sends real key presses, so the field sees the input as a user's edit. QLineEdit::setText,
    // used elsewhere in these tests, changes the text without emitting textEdited.
    void Type(E entry, const QString& text) {
        TDataEdit& edit = Edit(entry);
        edit.setFocus();
        edit.selectAll();
        edit.clear();
        QTest::keyClicks(&edit, text);
    }

    // Selects by position: row 1 brings up the reinforcement panel and row 3 the panel with the
    // additional values.
    void ChooseItem(int row) { Control<QListWidget>("SectionListBox").setCurrentRow(row); }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Sections.SetRowCount(2);
        for (int row = 0; row < 2; ++row)
            InitSectionValues(Sections, row);
        Sections.SetIntValue(SC::Nonlinear, 0, 1);
        StoredRectangle();
        // Clears whatever filling the tables may have set, so that a changed flag seen later comes
        // from the dialog.
        fServices->SetDataChanged(false);
        fProgramFolder = std::make_unique<TTempDir>();
        WriteTestShapeDatabase(fProgramFolder->File(SteelShapeDatabaseName));
        SetProgramFolder(fProgramFolder->Path().string());
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 500, 400);
        fMain->show();
        // The main window has to be active before a test opens the dialog over it, as Open in turn
        // waits for the dialog to take the focus.
        QVERIFY(HasFocus(*fMain));
    }

    void cleanup() {
        // The dialog goes first, while its parent window, the tables' model data and the recorders
        // still exist. The rest follows roughly in reverse order of init.
        delete fDialog;
        fMain.reset();
        // Replaces the folder setting before the temporary directory it names is removed.
        SetProgramFolder("");
        fProgramFolder.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    // With kips chosen, the stored 4000 is shown as 4000 / 1000 = 4, and closing has to turn it
    // back into 4000 without counting that as an edit.
    void opensOnItsSectionInKips() {
        GroupData->UseKipsLoading = 1;
        Open();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Section: 1 (P1)"));
        QCOMPARE(Control<QLabel>("Label21").text(), QStringLiteral("Rectangular Concrete Pile"));
        QVERIFY(Control<QToolButton>("RectangleBtn").isChecked());
        QVERIFY(Control<QWidget>("PropRectPanel").isVisible());
        QCOMPARE(Edit(E::WidthRectEdt).text(), QStringLiteral("12"));
        QCOMPARE(Edit(E::StressfcRectEdt).text(), QStringLiteral("4"));
        QCOMPARE(Edit(E::StressfcRectEdt).EditLabel()->text(), QStringLiteral("f'c (kips/in^2)"));
        QVERIFY(Control<QPushButton>("Button4").isEnabled());
        // Leaving without an edit stores the pounds back and marks nothing.
        QVERIFY(fDialog->close());
        QVERIFY(!fServices->DataChanged());
        QCOMPARE(Record().GetFloatValue(NLCol::fcConc, 0), 4000.0);
        QCOMPARE(Record().GetDataValue(NLCol::Thrusts, 0)->GetFloatValue(0, 1), 100000.0);
    }

    void anEditedBarMarksTheModelChanged() {
        Open();
        // Changes the working section directly, without a widget, so closing must notice a
        // difference in the bar list itself. The first bar moves from -9.5 to -9, and the
        // section's y coordinate lands in the table's ZCoord column.
        fDialog->Section().coordyreinf[0] = -9;
        QVERIFY(fDialog->close());
        QVERIFY(fServices->DataChanged());
        QCOMPARE(Record().GetDataValue(NLCol::CoordsReinf, 0)->GetFloatValue(BarCol::ZCoord, 0),
                 -9.0);
    }

    void changingTheKindStoresTheNewSection() {
        Open();
        QTest::mouseClick(&Control<QToolButton>("RoundBtn"), Qt::LeftButton);
        QCOMPARE(Control<QLabel>("Label21").text(), QStringLiteral("Round Concrete Shaft"));
        QVERIFY(Control<QWidget>("PropRoundPanel").isVisible());
        Type(E::DiameterEdt, QStringLiteral("30"));
        QVERIFY(fDialog->AddBtnClick());
        QCOMPARE(fDialog->Section().diameter, 30.0);
        QVERIFY(fDialog->close());
        QVERIFY(fServices->DataChanged());
        QCOMPARE(Record().GetIntValue(NLCol::isection, 0), int(nkRoundConcrete));
        QCOMPARE(Record().GetFloatValue(NLCol::Diameter, 0), 30.0);
        // The kind and the diameter are also written to the main section row, not only to the
        // nested record.
        QCOMPARE(Sections.GetIntValue(SC::Type, 0), 1);
        QCOMPARE(Sections.GetFloatValue(SC::Diameter, 0), 30.0);
    }

    // A field that does not evaluate stops Update with its message and
    // leaves the section, and the model, as they were.
    void aBlankFieldStopsUpdateAndClosing() {
        Open();
        // Both texts changed, the field read first valid: nothing is taken.
        Edit(E::HeightRectEdt).setText(QStringLiteral("30"));
        Edit(E::WidthRectEdt).setText(QString());
        QVERIFY(!fDialog->AddBtnClick());
        QVERIFY(!fMessages->Texts().empty());
        QCOMPARE(fDialog->Section().widthd, 12.0);
        QCOMPARE(fDialog->Section().heightd, 24.0);
        // The refused update also makes the close event be ignored, so close returns false and the
        // dialog stays open with both texts still in place.
        QVERIFY(!fDialog->close());
        QCOMPARE(Record().GetFloatValue(NLCol::Height, 0), 24.0);
        QVERIFY(!fServices->DataChanged());
        Edit(E::WidthRectEdt).setText(QStringLiteral("14"));
        QVERIFY(fDialog->close());
        QCOMPARE(Record().GetFloatValue(NLCol::Width, 0), 14.0);
        // The 30 typed before the failure was kept as text and is taken now, together with the 14.
        QCOMPARE(Record().GetFloatValue(NLCol::Height, 0), 30.0);
    }

    void theItemsShowTheirPanelsAndRules() {
        // Has to be stored before Open. With this layout value the bar fields are disabled and
        // Button8 is shown.
        Record().SetIntValue(NLCol::kodereinflayout, 0, 2);
        Open();
        ChooseItem(1);
        QVERIFY(Control<QWidget>("ReinfPanel").isVisible());
        QVERIFY(!Control<QWidget>("PropRectPanel").isVisible());
        QVERIFY(!Control<QComboBox>("DiamReinfCombo").isEnabled());
        for (E e : {E::NumberReinfEdt, E::AreaReinfEdt, E::CoverReinfEdt})
            QVERIFY(!Edit(e).isEnabled());
        QVERIFY(Control<QPushButton>("Button8").isVisible());
        ChooseItem(3);
        QVERIFY(Control<QWidget>("AddPanel").isVisible());
        QVERIFY(Edit(E::GJEdt).isVisible());
        QVERIFY(!Control<QPushButton>("Button7").isVisible());
    }

    void aTwoDimensionalModelHidesTheSecondAxisValues() {
        GroupData->K2D3D = 2;
        Open();
        ChooseItem(3);
        for (E e : {E::GJEdt, E::BendingMomentyy, E::ShearCapacityz}) {
            QVERIFY(!Edit(e).isVisible());
            QVERIFY(!Edit(e).EditLabel()->isVisible());
        }
        QVERIFY(!Control<QWidget>("CheckBox2").isVisible());
        // Shows that the panel itself is visible, so the fields above are hidden one by one and
        // not merely with their parent.
        QVERIFY(Edit(E::BendingMoment).isVisible());
    }

    void theThrustButtonShowsTheThrusts() {
        Open();
        QTest::mouseClick(&Control<QToolButton>("ThrustBtn"), Qt::LeftButton);
        QCOMPARE(Control<QLabel>("Label21").text(), QStringLiteral("Thrust Forces"));
        QVERIFY(!Control<QListWidget>("SectionListBox").isVisible());
        QVERIFY(Control<QWidget>("ThrustPanel").isVisible());
        QCOMPARE(Edit(E::NumberThrustEdt).text(), QStringLiteral("2"));
        // Closing while the thrust panel is showing must store the same two thrusts and not mark
        // the model.
        QVERIFY(fDialog->close());
        QCOMPARE(Record().GetIntValue(NLCol::nthrust, 0), 2);
        QVERIFY(!fServices->DataChanged());
    }

    void theDrawingShowsTheSectionToScale() {
        Open();
        TPaintBox* box = fDialog->DrawingBox();
        const QImage image = box->grab().toImage();
        const QColor silver(192, 192, 192);
        // Inside the rectangle away from the axes and bars; the margin is bare.
        QCOMPARE(image.pixelColor(130, 120), silver);
        QVERIFY(image.pixelColor(20, 20) != silver);
        const int red = CountPixels(image, image.rect(), [](const QColor& c) {
            return c == QColor(255, 0, 0);
        });
        QVERIFY(red > 0); // the bars and the Z axis
    }

    // A spin button steps its count within 0 to 1000 and runs the field's
    // action: the rectangular layout's bars follow, up to the 1000 bars a
    // section holds.
    void spinButtonsStepWithinTheirRange() {
        // Starts from a 2 by 2 layout; one step up gives 3 by 2, hence the 6 bars expected below.
        Record().SetIntValue(NLCol::kodereinflayout, 0, 1);
        Record().SetIntValue(NLCol::nreinfX, 0, 2);
        Record().SetIntValue(NLCol::nreinfY, 0, 2);
        Open();
        ChooseItem(1);
        auto& up = Control<QToolButton>("NumberReinfXEdtSpinUp");
        QVERIFY(up.isVisible());
        QTest::mouseClick(&up, Qt::LeftButton);
        QCOMPARE(Edit(E::NumberReinfXEdt).text(), QStringLiteral("3"));
        QCOMPARE(fDialog->Section().nreinf, 6);
        QCOMPARE(int(fDialog->Section().coordxreinf.size()), 6);
        // 501 by 2 would be 1002 bars.
        Edit(E::NumberReinfXEdt).setText(QStringLiteral("500"));
        QTest::mouseClick(&up, Qt::LeftButton);
        // The refused step falls back to 3, the last count taken, and not to the 500 typed before
        // the click.
        QCOMPARE(Edit(E::NumberReinfXEdt).text(), QStringLiteral("3"));
        QCOMPARE(int(fDialog->Section().coordxreinf.size()), 6);
        QVERIFY(fMessages->Texts().back().find("at most 1000 Reinforcement Bars") !=
                std::string::npos);
        // One bar across: as many bars as along.
        Edit(E::NumberReinfXEdt).setText(QStringLiteral("1"));
        Edit(E::NumberReinfYEdt).setText(QStringLiteral("1000"));
        // This click takes both fields: 1 by 1000 gives exactly the 1000 bars allowed, whereas the
        // earlier 3 across would give 3000. The count itself is at its upper limit, so the step
        // leaves it at 1000.
        QTest::mouseClick(&Control<QToolButton>("NumberReinfYEdtSpinUp"), Qt::LeftButton);
        QCOMPARE(Edit(E::NumberReinfYEdt).text(), QStringLiteral("1000"));
        QCOMPARE(int(fDialog->Section().coordxreinf.size()), 1000);
        Edit(E::NumberReinfXEdt).setText(QStringLiteral("0"));
        QTest::mouseClick(&Control<QToolButton>("NumberReinfXEdtSpinDown"), Qt::LeftButton);
        QCOMPARE(Edit(E::NumberReinfXEdt).text(), QStringLiteral("0"));
    }

    // An edited grid cell runs Update only for a number: Update takes the
    // width typed but not yet taken.
    void aGridCellRunsUpdateOnlyForANumber() {
        Record().SetIntValue(NLCol::kodeforces, 0, 2);
        Open();
        QTest::mouseClick(&Control<QToolButton>("ThrustBtn"), Qt::LeftButton);
        Edit(E::NumberThrustEdt).setText(QStringLiteral("2"));
        auto& grid = Control<QTableWidget>("ThrustGrid");
        QVERIFY(grid.rowCount() >= 1);
        // The pending -7 is the probe: it reaches minforce only when Update runs, so the check
        // after "abc" shows that Update did not run and the check after 2.5 that it did.
        Edit(E::TensionEdt).setText(QStringLiteral("-7"));
        grid.item(0, 1)->setText(QStringLiteral("abc"));
        QVERIFY(fDialog->Section().minforce != -7);
        grid.item(0, 1)->setText(QStringLiteral("2.5"));
        QCOMPARE(fDialog->Section().minforce, -7.0);
    }

    void kindTenDisablesTheDiagramsAndThrusts() {
        Open();
        QTest::mouseClick(&Control<QToolButton>("MCSectionBtn"), Qt::LeftButton);
        QVERIFY(!Control<QPushButton>("Button4").isEnabled());
        QVERIFY(!Control<QToolButton>("ThrustBtn").isEnabled());
        // Going back to the rectangle must enable both buttons again, so the state follows the
        // current kind.
        QTest::mouseClick(&Control<QToolButton>("RectangleBtn"), Qt::LeftButton);
        QVERIFY(Control<QPushButton>("Button4").isEnabled());
        QVERIFY(Control<QToolButton>("ThrustBtn").isEnabled());
        for (const char* name : {"OpenBtn", "SaveBtn", "SaveAsBtn"})
            QVERIFY(!Control<QPushButton>(name).isVisible());
    }

    // Copying section 2 onto section 1 takes its kind and its name.
    void copyTakesTheOtherSection() {
        Sections.SetIntValue(SC::Nonlinear, 1, 1);
        Sections.SetStringValue(SC::Name, 1, "Other");
        TGridTable& other = *Sections.GetDataValue(SC::Record, 1);
        other.SetIntValue(NLCol::isection, 0, nkSteelPipe);
        other.SetFloatValue(NLCol::DiameterSteel, 0, 16);
        Open();
        auto& combo = Control<QComboBox>("ComboBox1");
        // The list offers the other section only; section 1 is not offered to itself, so index 0
        // stands for section 2.
        QCOMPARE(combo.count(), 1);
        combo.setCurrentIndex(0);
        QTest::mouseClick(&Control<QPushButton>("Button5"), Qt::LeftButton);
        // The name is already in the table here, before any close.
        QCOMPARE(Sections.GetStringValue(SC::Name, 0), std::string("Other"));
        QVERIFY(Control<QToolButton>("PipeSectionBtn").isChecked());
        QCOMPARE(Edit(E::DiameterPipeEdt).text(), QStringLiteral("16"));
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Section: 1 (Other)"));
    }
};

// Generates a main function that creates the application object and runs the private slots as
// tests, with init and cleanup around each. Because the Q_OBJECT class is defined in a source
// file, its moc output has to be included after it.
QTEST_MAIN(NonlinearSectionDialogTest)
#include "NonlinearSectionDialogTest.moc"
