/*
 * Drives the elastic section editor as a user would, with key presses, clicks and changes of the
 * active window, and compares its fields with the sections table. The editor copies a table row
 * into its fields on opening, stores it when it loses the focus or closes, and reads it again when
 * it becomes active. Services and messages are recorded, so a test can tell whether the data was
 * marked as changed and what was reported. init builds this surrounding anew for each test, and
 * cleanup takes it down. Inputs a test needs in the table must be set before Open.
 */
#include "section/ui/ElasticSectionDialog.h"

#include "model/GrpData.h"
#include "model/SectionParams.h"
#include "platform/ProgramFolder.h"
#include "section/ui/SectionPictures.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

namespace {

using F = TElasticField;
using S = TSectionSide;
namespace C = SectionColumn;

// Table columns of the two moduli for the top side, which the tests access directly to compare
// stored values with the displayed ones.
constexpr int kShearModulus = 11;
constexpr int kYoung = 38;

} // namespace

// The editor opened on section 1 of three new sections, over a shown main
// window, with the model's messages recorded.
class ElasticSectionDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TTempDir> fProgramFolder; // with the test's steel-shape database
    // The editor frees itself after closing, and this pointer then becomes null. Tests use that to
    // see that it is gone, and cleanup may delete it in either case.
    QPointer<Tdlgsections> fDialog;
    // Refers to the program's shared table, whose contents outlast a single test. init therefore
    // resets its rows each time.
    TGridTable& Sections = *MainTables().Sections;

    // Rows count from 0, while the editor's section numbers count from 1.
    void NewSection(int row) { InitSectionValues(Sections, row); }

    // Properties that pass the checks of "Close".
    void GoodProperties(int row) {
        // Written straight to the table, so the values are there when the editor opens and do not
        // count as an edit made in it.
        for (const auto& [field, value] : {std::pair{F::Area, 10.0},
                                           {F::Perimeter, 12.0},
                                           {F::Inertiazz, 5.0},
                                           {F::Inertiayy, 5.0},
                                           {F::GJ, 7.0}})
            Sections.SetFloatValue(ElasticFieldDef(field).TopColumn, row, value);
    }

    // The number and name must be set before show, since the editor fills its title and fields
    // from them. Waiting for the focus matters because storing and reloading depend on the window
    // being active.
    void Open(int section = 1) {
        fDialog = new Tdlgsections(fMain.get());
        fDialog->sectionnumber = section;
        fDialog->sectionname = "Section " + std::to_string(section);
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }

    TDataEdit& Edit(F field, S side = S::Top) { return *fDialog->Field(field, side); }

    // Finds a control by its object name, so the names used in the tests must match those set in
    // the editor.
    template <class T> T& Control(const char* name) {
        T* control = fDialog->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }

    // Ends with Tab, because leaving the field is what evaluates the entry, checks it and shows it
    // in its final form.
    void Type(F field, const QString& text, S side = S::Top) {
        TDataEdit& edit = Edit(field, side);
        edit.setFocus();
        edit.clear(); // an operator typed over the selection would extend it
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    }

    QString LabelOf(F field) { return Edit(field).EditLabel()->text(); }

private slots:
    // Qt Test runs this before each test function, and for each row of a data-driven one. The
    // order matters: recorders come first so that nothing is missed, then model, table and program
    // folder, and the main window last.
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        Sections.SetRowCount(3);
        for (int row = 0; row < 3; ++row)
            NewSection(row);
        // Clears the mark after the rows have been set up, so that a mark found later comes from
        // the test itself.
        fServices->SetDataChanged(false);
        fProgramFolder = std::make_unique<TTempDir>();
        WriteTestShapeDatabase(fProgramFolder->File(SteelShapeDatabaseName));
        SetProgramFolder(fProgramFolder->Path().string());
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 500, 400);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    // Takes things down in the opposite order. The editor goes first, because it is a child of the
    // main window and uses the model and recorders. If it has already freed itself, the pointer is
    // null and the delete does nothing.
    void cleanup() {
        delete fDialog;
        fMain.reset();
        SetProgramFolder("");
        fProgramFolder.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    void opensOnItsSectionInTheModelsUnits() {
        // With kips chosen, the table still stores pounds: 11500000 is shown as 11500, and the
        // labels name the unit in use.
        GroupData->UseKipsLoading = 1;
        Sections.SetFloatValue(kShearModulus, 0, 11500000);
        Open();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Section: 1 (Section 1)"));
        QCOMPARE(Edit(F::ShearModulus).text(), QStringLiteral("11500"));
        QCOMPARE(LabelOf(F::ShearModulus), QStringLiteral("* Shear Modulus (kips/in^2)"));
        QCOMPARE(LabelOf(F::GJ), QStringLiteral("GJ (Tors. Stiffness) (kips-in^2)"));
        QCOMPARE(LabelOf(F::Inertiazz), QStringLiteral("Inertia zz (in^4)"));
        QCOMPARE(LabelOf(F::EqDiameter), QStringLiteral("Equivalent Diameter (in)"));
        QVERIFY(Control<QToolButton>("SpeedButtonGen").isChecked());
        QVERIFY(Control<QRadioButton>("RadioButton1").isChecked());
        // Over the main window, never above it, and on the screen (which is
        // narrower than the editor here).
        QVERIFY(fDialog->frameGeometry().top() >= fMain->frameGeometry().top());
        QCOMPARE(fDialog->frameGeometry().left(), fMain->screen()->availableGeometry().left());
    }

    // SI labels mix scales: areas are in mm^2, but moments use kN-m and moduli kN/m^2.
    void siLabels() {
        GroupData->SetSIUnits(true);
        Open();
        QCOMPARE(LabelOf(F::Area), QStringLiteral("Area (mm^2)"));
        QCOMPARE(LabelOf(F::BendingMoment), QStringLiteral("Bend. Mom. Capacity zz (kN-m)"));
        QCOMPARE(LabelOf(F::YoungModulus), QStringLiteral("Young Modulus (kN/m^2)"));
    }

    // "Close" and the title bar run the same checks and keep the window open.
    void closingChecksTheSection() {
        Open();
        // Closed must be emitted once, for the close that succeeds, and not for refused attempts.
        QSignalSpy closed(fDialog.data(), &Tdlgsections::Closed);
        QTest::mouseClick(&Control<QPushButton>("CloseButton"), Qt::LeftButton);
        // Other properties are still zero too, but the checks stop at the first fault, so there is
        // a single message, and the focus goes to the field concerned.
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{
                     "Area of section should be greater than zero\rPlease check values"});
        QVERIFY(fMessages->Records()[0].Kind == TMessageKind::Error);
        QVERIFY(Edit(F::Area).hasFocus());
        QVERIFY(!fDialog->close());
        QVERIFY(fDialog->isVisible());
        QCOMPARE(closed.count(), 0);

        for (const auto& [field, text] : {std::pair{F::Area, "10"},
                                          {F::Perimeter, "4"},
                                          {F::Inertiazz, "1"},
                                          {F::Inertiayy, "1"},
                                          {F::GJ, "2"}})
            Type(field, text);
        QTest::mouseClick(&Control<QPushButton>("CloseButton"), Qt::LeftButton);
        // The editor is deleted through the event loop after the click, so the test has to wait
        // for the pointer to become null.
        QTRY_VERIFY(fDialog.isNull()); // freed
        QCOMPARE(closed.count(), 1);
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::Area).TopColumn, 0), 10.0);
        QVERIFY(fServices->DataChanged());
    }

    // The display has fewer digits than the table: 29876543.21 pounds is shown as 29876.543 kips.
    // Writing the shown text back would store 29876543 and mark the data as changed, so an
    // unedited field must keep its stored value.
    void openingAndClosingMarksNothing() {
        GroupData->UseKipsLoading = 1;
        GoodProperties(0);
        Sections.SetFloatValue(kShearModulus, 0, 11500000);
        Sections.SetFloatValue(kYoung, 0, 29876543.21);
        Open();
        QCOMPARE(Edit(F::YoungModulus).text(), QStringLiteral("29876.543"));
        Edit(F::YoungModulus).setFocus(); // the field's check on closing keeps the value
        QVERIFY(fDialog->close());
        QVERIFY(!fServices->DataChanged());
        QCOMPARE(Sections.GetFloatValue(kShearModulus, 0), 11500000.0);
        QCOMPARE(Sections.GetFloatValue(kYoung, 0), 29876543.21);
    }

    void typedDimensionsRecalculateAutomatically() {
        // KSECT holds the automatic-calculation setting. It is set before opening, so that the
        // check box starts ticked and the button disabled.
        GroupData->KSECT = 1;
        Open();
        QVERIFY(Control<QCheckBox>("CheckBox1").isChecked());
        QVERIFY(!Control<QPushButton>("CalculateButton").isEnabled());
        QTest::mouseClick(&Control<QToolButton>("SpeedButtonRect"), Qt::LeftButton);
        QCOMPARE(fDialog->Section().sectiontype, 2);
        Edit(F::WidthEdit).setFocus();
        Edit(F::WidthEdit).selectAll();
        // Types without Tab, unlike the Type helper, to show that the area follows each key press.
        // The depth is still at its initial 1, so the area is 10 * 1.
        QTest::keyClicks(&Edit(F::WidthEdit), "10");
        QCOMPARE(Edit(F::Area).text(), QStringLiteral("10")); // while typing
        // Entries may be expressions: 2*10 becomes 20. The area is then 10 * 20 = 200 and the
        // inertia 10 * 20^3 / 12 = 6666.6667.
        Type(F::Depth, "2*10");
        QCOMPARE(Edit(F::Depth).text(), QStringLiteral("20"));
        QCOMPARE(Edit(F::Area).text(), QStringLiteral("200"));
        QCOMPARE(Edit(F::Inertiayy).text(), QStringLiteral("6666.6667"));

        Control<QCheckBox>("CheckBox1").click();
        QCOMPARE(GroupData->KSECT, 0);
        QVERIFY(Control<QPushButton>("CalculateButton").isEnabled());
        // With automatic calculation off, the new depth leaves the area at 200. The button then
        // brings it to 10 * 30 = 300.
        Type(F::Depth, "30");
        QCOMPARE(Edit(F::Area).text(), QStringLiteral("200"));
        QTest::mouseClick(&Control<QPushButton>("CalculateButton"), Qt::LeftButton);
        QCOMPARE(Edit(F::Area).text(), QStringLiteral("300"));
    }

    // Rows for the test below, which Qt Test pairs by the _data suffix. Each names a button, the
    // dimension fields it must show and the label of the diameter field.
    void shapeButtonsShowTheirFields_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("diameter");
        QTest::newRow("general") << "SpeedButtonGen" << QStringList{} << "Equivalent Diameter (in)";
        QTest::newRow("round") << "SpeedButtonRound" << QStringList{"VoidDiameter"}
                               << "Diameter (in)";
        QTest::newRow("rectangular")
            << "SpeedButtonRect" << QStringList{"WidthEdit", "Depth", "VoidWidth", "VoidDepth"}
            << "Equivalent Diameter (in)";
        QTest::newRow("I") << "SpeedButtonI2"
                           << QStringList{"WidthEdit", "Depth", "FlangeThickness", "WebThickness"}
                           << "Equivalent Diameter (in)";
    }
    void shapeButtonsShowTheirFields() {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        QFETCH(QString, diameter);
        Open();
        QTest::mouseClick(&Control<QToolButton>(button.toLatin1().constData()), Qt::LeftButton);
        for (const TElasticFieldDef& def : ElasticFields()) {
            // The diameter field is left out of the comparison because it is visible for all four
            // shapes, with a different label for the round one. It is checked after the loop.
            if (!IsDimensionField(def.Field) || def.Field == F::EqDiameter)
                continue;
            QCOMPARE(Edit(def.Field).isVisible(), shown.contains(QString::fromLatin1(def.Name)));
        }
        QVERIFY(Edit(F::EqDiameter).isVisible());
        QCOMPARE(LabelOf(F::EqDiameter), diameter);
        // A general section has no dimensions to calculate from, so its button is hidden.
        QCOMPARE(Control<QPushButton>("CalculateButton").isVisible(), button != "SpeedButtonGen");
    }

    void taperedSectionsShowTheirBottom() {
        Open();
        // Kept to check that the window grows for the bottom column and returns to exactly this
        // width afterwards.
        const int constantWidth = fDialog->width();
        QVERIFY(!Edit(F::Area, S::Bottom).isVisible());
        QVERIFY(!Control<QPushButton>("Button1").isEnabled());
        QTest::mouseClick(&Control<QRadioButton>("RadioButton2"), Qt::LeftButton);
        QVERIFY(Edit(F::Area, S::Bottom).isVisible());
        QVERIFY(Control<QLabel>("TaperNote").isVisible());
        QVERIFY(fDialog->width() > constantWidth);
        // The value goes into the top side. Button1 copies the top values to the bottom and is
        // disabled until the section is tapered.
        Type(F::EqDiameter, "7");
        QTest::mouseClick(&Control<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(Edit(F::EqDiameter, S::Bottom).text(), QStringLiteral("7"));

        QTest::mouseClick(&Control<QRadioButton>("RadioButton1"), Qt::LeftButton);
        QVERIFY(!Edit(F::Area, S::Bottom).isVisible());
        QCOMPARE(fDialog->width(), constantWidth);
    }

    // The fields that need a third dimension disappear, together with the check box that ties the
    // shear modulus to Poisson's ratio. The inertia yy stays, as a plane model still uses it.
    void twoDimensionalModelsHideTorsion() {
        GroupData->K2D3D = 2;
        Open();
        for (F field : {F::ShearModulus, F::PoissonRatio, F::Polarxx, F::GJ, F::BendingMomentyy,
                        F::ShearCapacityZ})
            QVERIFY(!Edit(field).isVisible());
        QVERIFY(!Control<QCheckBox>("CheckBox4").isVisible());
        QVERIFY(Edit(F::Inertiayy).isVisible());
    }

    // Another window of the program takes the focus: the section is stored,
    // and read again when the editor gets the focus back.
    void deactivationStoresAndActivationReloads() {
        Open();
        Type(F::Perimeter, "42");
        // Another top-level window is needed: moving the focus between the editor's own fields
        // would not deactivate it.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(HasFocus(other));
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::Perimeter).TopColumn, 0), 42.0);
        QVERIFY(fServices->DataChanged());
        QVERIFY(!fDialog->active);

        // Changes the table behind the inactive editor. Showing 43 instead of 42 proves that
        // activation reads the table again.
        Sections.SetFloatValue(ElasticFieldDef(F::Perimeter).TopColumn, 0, 43.0);
        fDialog->activateWindow();
        QVERIFY(HasFocus(*fDialog));
        QVERIFY(fDialog->active);
        QCOMPARE(Edit(F::Perimeter).text(), QStringLiteral("43"));
    }

    // Leaving the editor with an invalid entry brings it back as it was.
    void anInvalidEntryKeepsTheFocus() {
        Open();
        // A valid entry made before the invalid one. It shows below that nothing at all is stored
        // while one field is faulty.
        Type(F::Perimeter, "42");
        Edit(F::Area).setFocus();
        Edit(F::Area).clear();
        QTest::keyClicks(&Edit(F::Area), "abc");
        QWidget other;
        other.show();
        other.activateWindow();
        // The message and the return of the focus come through the event loop, hence the wait.
        QTRY_COMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(HasFocus(*fDialog));
        // The table still has 0 while the field shows 42. The activation that brings the editor
        // back must therefore not reload the row, or the typed values would be lost.
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::Perimeter).TopColumn, 0), 0.0);
        QCOMPARE(Edit(F::Perimeter).text(), QStringLiteral("42"));
        QCOMPARE(Edit(F::Area).text(), QStringLiteral("abc"));
        QVERIFY(Edit(F::Area).hasFocus());
    }

    void anInvalidEntryKeepsTheEditorOpen() {
        // All properties start out valid, so the text "abc" is the sole reason for the refusal.
        // The stored area of 10 must survive it.
        GoodProperties(0);
        Open();
        Edit(F::Area).setFocus();
        Edit(F::Area).selectAll();
        QTest::keyClicks(&Edit(F::Area), "abc");
        QVERIFY(!fDialog->close());
        QVERIFY(fDialog->isVisible());
        QCOMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(Edit(F::Area).hasFocus());
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::Area).TopColumn, 0), 10.0);
    }

    void copyingTakesAnotherSection() {
        // Prepares section 3, at row 2, as a round section with a diameter of 24 in column 3.
        Sections.SetStringValue(C::Name, 2, "Pier");
        Sections.SetIntValue(C::Type, 2, 1);
        Sections.SetFloatValue(3, 2, 24);
        Open();
        QComboBox& list = Control<QComboBox>("ComboBox1");
        // The list leaves out the section being edited. With three sections it has two items, so
        // item 1 is section 3. Nothing is chosen at first, and the copy button is disabled until
        // something is.
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.currentIndex(), -1);
        QVERIFY(!Control<QPushButton>("Button3").isEnabled());
        list.setCurrentIndex(1);
        QCOMPARE(list.currentText(), QStringLiteral("Section 3,Pier"));
        QCOMPARE(fDialog->sectionnumbercopy, 3);
        QTest::mouseClick(&Control<QPushButton>("Button3"), Qt::LeftButton);
        // Copying takes the shape and the name along with the dimensions, and marks the data as
        // changed.
        QCOMPARE(Edit(F::EqDiameter).text(), QStringLiteral("24"));
        QVERIFY(Control<QToolButton>("SpeedButtonRound").isChecked());
        QCOMPARE(QString::fromStdString(Sections.GetStringValue(C::Name, 0)),
                 QStringLiteral("Pier"));
        QVERIFY(fServices->DataChanged());
    }

    // A new section: the shear modulus follows what is typed for E.
    void aNewSectionsShearModulusFollowsYoungsModulus() {
        Open();
        QVERIFY(Control<QCheckBox>("CheckBox4").isChecked());
        QVERIFY(!Edit(F::ShearModulus).isEnabled());
        // The shear modulus is E / (2 * (1 + v)). The result 29000 / 2.6 = 11153.846 corresponds
        // to a ratio of 0.3 in a new section.
        Type(F::YoungModulus, "29000");
        QCOMPARE(Edit(F::ShearModulus).text(), QStringLiteral("11153.846"));
    }

    void poissonsRatioGivesTheShearModulus() {
        // These values go into the table before the editor opens. With index 0 the shear modulus
        // is a typed value, so the ratio's field starts disabled, and the check box swaps which of
        // the two can be edited.
        Sections.SetFloatValue(kYoung, 0, 29000000);
        Sections.SetFloatValue(ElasticFieldDef(F::PoissonRatio).TopColumn, 0, 0.25);
        // A section whose shear modulus was typed.
        Sections.SetIntValue(C::PoissonIndex, 0, 0);
        Open();
        QVERIFY(!Edit(F::PoissonRatio).isEnabled());
        Control<QCheckBox>("CheckBox4").click();
        QVERIFY(Edit(F::PoissonRatio).isEnabled());
        QVERIFY(!Edit(F::ShearModulus).isEnabled());
        // 29000000 / (2 * 1.25) = 11600000.
        QCOMPARE(Edit(F::ShearModulus).text(), QStringLiteral("11600000"));
        // A ratio of -1 would make the divisor 2 * (1 + v) zero. The entry is raised to the limit
        // -0.99999999, which gives 29000000 / (2 * 1e-8) = 1.45E15. A ratio of 0 is allowed and
        // gives half of E.
        Type(F::PoissonRatio, "-1");
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Entry must be greater than or equal to -0.99999999"});
        QCOMPARE(Edit(F::ShearModulus).text(), QStringLiteral("1.45E15"));
        Type(F::PoissonRatio, "0");
        QCOMPARE(Edit(F::ShearModulus).text(), QStringLiteral("14500000"));
    }

    void hotspotsFocusTheirFields() {
        Open();
        QTest::mouseClick(&Control<QToolButton>("SpeedButtonRect"), Qt::LeftButton);
        auto* picture = fDialog->findChild<TSectionPicture*>();
        QVERIFY(picture);
        QCOMPARE(picture->Hotspots().size(), size_t{5});
        // Hotspots are addressed by their order in the picture: for the rectangle, index 1 belongs
        // to the width and index 3 to the depth of the void. Changing the order would send the
        // focus to another field.
        QTest::mouseClick(picture->Hotspots()[1], Qt::LeftButton);
        QVERIFY(Edit(F::WidthEdit).hasFocus());
        QTest::mouseClick(picture->Hotspots()[3], Qt::LeftButton);
        QVERIFY(Edit(F::VoidDepth).hasFocus());
    }

    // The steel-shape button fills the fields from the listed shape; the
    // lists choose another, which "Close" stores.
    void steelShapesFromTheLists() {
        // The plane model is chosen before opening, as the rotation check box is tested below.
        GroupData->K2D3D = 2;
        Open();
        QTest::mouseClick(&Control<QToolButton>("SpeedButtonAISC"), Qt::LeftButton);
        QGroupBox& steel = Control<QGroupBox>("GroupBox10");
        QVERIFY(steel.isVisible());
        QVERIFY(!Control<QGroupBox>("TaperGroup").isVisible());
        QComboBox& types = Control<QComboBox>("TypeComboBox");
        QComboBox& names = Control<QComboBox>("NameComboBox");
        QCOMPARE(types.count(), 6);
        QCOMPARE(types.currentText(), QStringLiteral("W"));
        // The names come from the database written in init, which has three W shapes. The first is
        // chosen at once and fills the fields.
        QCOMPARE(names.count(), 3);
        QCOMPARE(names.currentText(), QStringLiteral("W8X10"));
        QCOMPARE(Edit(F::Depth).text(), QStringLiteral("7.89"));
        QCOMPARE(Edit(F::Inertiayy).text(), QStringLiteral("30.8"));
        QVERIFY(Edit(F::FlangeThickness).isVisible());

        QCheckBox& rotate = Control<QCheckBox>("CheckBox2");
        QVERIFY(rotate.isVisible() && rotate.isEnabled());
        // Rotation puts the depth 7.89 into the width field and changes the picture. The second
        // click turns the shape back, so that the depth checked for the next shape is unrotated.
        rotate.click();
        QCOMPARE(Edit(F::WidthEdit).text(), QStringLiteral("7.89"));
        QCOMPARE(fDialog->findChild<TSectionPicture*>()->Panel(), TSectionPanel::I2);
        rotate.click();

        names.setFocus();
        QTest::keyClick(&names, Qt::Key_Down);
        QCOMPARE(fDialog->Section().AISCname, std::string("W8X15"));
        QCOMPARE(Edit(F::Depth).text(), QStringLiteral("8.11"));

        // Typing a type's first letter chooses it.
        types.setFocus();
        QTest::keyClicks(&types, "P");
        // Choosing another type refills the names and takes the first of them. A pipe shows a
        // diameter, a void diameter and a thickness in place of width and depth.
        QCOMPARE(types.currentText(), QStringLiteral("PIPE"));
        QCOMPARE(names.count(), 2);
        QCOMPARE(names.currentText(), QStringLiteral("Pipe2STD"));
        QCOMPARE(Edit(F::EqDiameter).text(), QStringLiteral("2.38"));
        QCOMPARE(LabelOf(F::EqDiameter), QStringLiteral("Diameter (in)"));
        QVERIFY(Edit(F::VoidDiameter).isVisible());
        QVERIFY(Edit(F::Thickness).isVisible());
        QVERIFY(!Edit(F::WidthEdit).isVisible());

        QTest::mouseClick(&Control<QPushButton>("CloseButton"), Qt::LeftButton);
        QTRY_VERIFY(fDialog.isNull());
        // No message on closing: the values taken from the pipe's record pass the same checks as
        // typed ones.
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{});
        QCOMPARE(Sections.GetIntValue(C::Type, 0), 5);
        // The family number 12 is stored, not the list item, which would be 5. The index beside it
        // is the position within the family.
        QCOMPARE(Sections.GetIntValue(C::AISCType, 0), 12);
        QCOMPARE(Sections.GetIntValue(C::AISCIndex, 0), 0);
        QCOMPARE(Sections.GetStringValue(C::AISCName, 0), std::string("Pipe2STD"));
        QCOMPARE(Sections.GetIntValue(C::RoundShape, 0), 1);
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::VoidDiameter).TopColumn, 0), 2.07);
        QVERIFY(fServices->DataChanged());
    }

    // A stored shape that the database does not hold is named, shown by its
    // name and keeps its values.
    void aStoredSteelSectionTheDatabaseLacks() {
        // The properties must be valid, because the editor is closed at the end and would
        // otherwise refuse.
        GoodProperties(0);
        Sections.SetIntValue(C::Type, 0, 5);
        Sections.SetIntValue(C::AISCType, 0, 11);
        // Without a record, this flag is all that tells a round HSS from a rectangular one. It is
        // why the thickness is visible below and the width is not.
        Sections.SetIntValue(C::RoundShape, 0, 1);
        Sections.SetStringValue(C::AISCName, 0, "HSS10.000X0.500");
        Sections.SetFloatValue(ElasticFieldDef(F::Thickness).TopColumn, 0, 0.465);
        Open();
        QCOMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(fMessages->Texts()[0].find("\"HSS10.000X0.500\"") != std::string::npos);
        QVERIFY(Control<QToolButton>("SpeedButtonAISC").isChecked());
        QCOMPARE(Control<QComboBox>("TypeComboBox").currentText(), QStringLiteral("HSS"));
        QComboBox& names = Control<QComboBox>("NameComboBox");
        // No item is selected, since choosing another shape would replace the stored values. The
        // missing name appears as placeholder text instead.
        QCOMPARE(names.currentIndex(), -1);
        QCOMPARE(names.placeholderText(), QStringLiteral("HSS10.000X0.500"));
        QCOMPARE(Edit(F::Thickness).text(), QStringLiteral("0.465"));
        QVERIFY(Edit(F::Thickness).isVisible());
        QVERIFY(!Edit(F::WidthEdit).isVisible());
        QVERIFY(fDialog->close());
        // Opening and closing must not turn the failed lookup into a change of the section.
        QVERIFY(!fServices->DataChanged());
    }

    // Without the database the editor says so and works on without shapes.
    void withoutTheDatabase() {
        // Points the program folder at an empty one after init has already set it, and before the
        // editor opens and reads the database.
        TTempDir empty;
        SetProgramFolder(empty.Path().string());
        Open();
        QCOMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(fMessages->Texts()[0].find("cannot be opened") != std::string::npos);
        QTest::mouseClick(&Control<QToolButton>("SpeedButtonAISC"), Qt::LeftButton);
        // The types are fixed and do not come from the file, so all six are offered, while the
        // name list stays empty.
        QCOMPARE(Control<QComboBox>("TypeComboBox").count(), 6);
        QCOMPARE(Control<QComboBox>("NameComboBox").count(), 0);
        QCOMPARE(Edit(F::Depth).text(), QStringLiteral("1"));
        // Still one message: choosing the steel shape does not report the missing database a
        // second time. The depth keeps its initial 1.
        QCOMPARE(fMessages->Texts().size(), size_t{1});
    }

    // Shown modally, as the list of sections shows it.
    void runsModally() {
        // Section 2 is at row 1, and needs valid properties so that the close button is not
        // refused.
        GoodProperties(1);
        auto* dialog = new Tdlgsections(fMain.get());
        dialog->sectionnumber = 2;
        dialog->sectionname = "Second";
        QPointer<Tdlgsections> guard(dialog);
        bool wasActive = false;
        // exec blocks until the editor closes, so the steps are queued beforehand and run inside
        // its event loop. The active state is copied out here because the editor no longer exists
        // afterwards.
        QTimer::singleShot(0, dialog, [&] {
            QVERIFY(HasFocus(*dialog));
            wasActive = dialog->active;
            dialog->Field(F::Area)->setText("3");
            QTest::mouseClick(dialog->findChild<QPushButton*>("CloseButton"), Qt::LeftButton);
        });
        dialog->exec();
        // The editor has freed itself by the time exec returns, so the raw pointer must not be
        // used from here on.
        QVERIFY(guard.isNull());
        QVERIFY(wasActive);
        QCOMPARE(Sections.GetFloatValue(ElasticFieldDef(F::Area).TopColumn, 1), 3.0);
    }
};

// Provides main with a QApplication, which widgets need. The class with Q_OBJECT is defined in a
// .cpp file, so the generated moc file has to be included after it.
QTEST_MAIN(ElasticSectionDialogTest)
#include "ElasticSectionDialogTest.moc"
