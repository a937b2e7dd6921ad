/*
 * Works the pile group template dialog through its named buttons and fields, then checks the
 * values, labels, messages and flags that result. init builds the model, a main window and the
 * dialog but does not show it, so a test can first set units or fill tables and then call Show.
 * Values pass through the window interface as typed variants, looked up by field name. Questions
 * take their answers from a queue that is filled before the click on OK.
 */
#include "exchange/ui/NewTemplate.h"

#include "exchange/TemplateFieldTable.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/ui/WindowCaption.h"
#include "support/FileModel.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

// The template dialog over a stand-in main window, shown without blocking;
// its messages recorded, the question answered from the queue.
class TemplateDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<IDialogWindow> fWindow;

    TDlgTemplate& Dialog() {
        auto* adapter = dynamic_cast<TQtDialogWindow*>(fWindow.get());
        Q_ASSERT(adapter);
        return *qobject_cast<TDlgTemplate*>(adapter->Dialog());
    }
    // Hiding first makes this a new showing even when the dialog is already open. newmodel is set
    // before it, and false gives the form that modifies an existing layout. QVERIFY returns from
    // this helper alone, so after a failure the caller runs on.
    void Show(bool newmodel = true) {
        Dialog().hide();
        fWindow->SetField("newmodel", newmodel);
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
    }
    // A missing button fails the test with its name and is not clicked. As with a real click, a
    // disabled button does nothing.
    void Click(const char* name) {
        QAbstractButton* button = Dialog().findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        button->click();
    }
    // std::get throws when the field holds another type, so the name must be that of a double
    // field.
    double Number(const char* name) { return std::get<double>(fWindow->Field(name)); }
    // The double parameter matters: Set("DeCapD", 2) hands over 2.0, where a plain int would
    // choose the variant's int.
    void Set(const char* name, double value) { fWindow->SetField(name, value); }
    bool Flag(const char* name) { return std::get<bool>(fWindow->Field(name)); }
    // A flexible cap of plates and beams (item 2) or beams only (item 1).
    void FlexibleCap(int item) {
        Click("RadioButton2");
        Click(("RadioGroupElemType" + std::to_string(item)).c_str());
    }

private slots:
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = NewFileModel();
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(40, 40, 1180, 900);
        fMain->show();
        SetDialogParent(fMain.get());
        RegisterTemplateDialog();
        fWindow = CreateDialog("TDlgTemplate");
        QVERIFY(fWindow);
    }

    // The dialog is destroyed before the main widget and the model under it, and the parent
    // pointer is cleared before the widget goes.
    void cleanup() {
        fWindow.reset();
        RegisterDialogFactory("TDlgTemplate", {});
        SetDialogParent(nullptr);
        fMain.reset();
        GroupData.reset();
        fMessages.reset();
    }

    // The fraction is dropped before the step: 2.7 becomes 2 and goes up to 3, 5.9 becomes 5 and
    // goes down to 4. The first two rows start at the ends, 100 and 1, where the step changes
    // nothing.
    void theSpinButtonsStepWholeNumbers_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("result");
        QTest::newRow("up on 100") << "TargetY" << "SpinButton1Up" << 100.0 << 100.0;
        QTest::newRow("down on 1") << "TargetZ" << "SpinButton2Down" << 1.0 << 1.0;
        QTest::newRow("up on 2.7") << "deNelemYdir" << "SpinButton3Up" << 2.7 << 3.0;
        QTest::newRow("down on 5.9") << "DataEdit6" << "SpinButton5Down" << 5.9 << 4.0;
        QTest::newRow("beam ends up") << "DataEdit10" << "SpinButton10Up" << 0.0 << 1.0;
    }

    void theSpinButtonsStepWholeNumbers() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(double, value);
        QFETCH(double, result);
        Show();
        Set(qPrintable(field), value);
        Click(qPrintable(button));
        QCOMPARE(Number(qPrintable(field)), result);
    }

    // Plate and beam counts are kept in step while both are in use: raising deNelemYdir from 4 to
    // 5 also sets DataEdit2 to 5.
    void withPlatesAndBeamsAPlateCountGoesToItsBeamCount() {
        Show();
        FlexibleCap(2);
        Set("deNelemYdir", 4);
        Click("SpinButton3Up");
        QCOMPARE(Number("DataEdit2"), 5.0);
        // Turning plates on again takes the beam counts.
        Click("RadioGroupElemType1");
        // The beam count is changed while there are no plates; going back to plates and beams
        // carries the 7 over to deNelemZdir.
        Set("DataEdit8", 7);
        Click("RadioGroupElemType2");
        QCOMPARE(Number("deNelemZdir"), 7.0);
        QVERIFY(Flag("CheckBox2") && Flag("CheckBox3"));
        Click("RadioGroupElemType0");
        QVERIFY(Flag("CheckBox2") && !Flag("CheckBox3"));
    }

    // Layout is 0 for 2-D, 1 for 3-D and 2 for circular. The 3-D limit is on the product: 40 * 63
    // = 2520 is refused, 50 * 50 = 2500 is just allowed. The 2-D limit is on the Y count and has
    // its own message. An empty message means that OK is accepted.
    void okChecksTheValuesInOrder_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<double>("targetY");
        QTest::addColumn<double>("targetZ");
        QTest::addColumn<double>("referY");
        QTest::addColumn<double>("referZ");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString again = QStringLiteral("\rPlease check and try again");
        QTest::newRow("3-D 40 x 63") << 1 << 40.0 << 63.0 << 3.0 << 3.0 << 30.0
                                     << "No more than 2500 piles can be generated" + again
                                     << "TargetY";
        QTest::newRow("3-D 50 x 50") << 1 << 50.0 << 50.0 << 3.0 << 3.0 << 30.0 << "" << "";
        QTest::newRow("2-D 2600") << 0 << 2600.0 << 1.0 << 3.0 << 3.0 << 30.0
                                  << "No more than 2500 piles in the Y direction can be generated" +
                                         again
                                  << "TargetY";
        QTest::newRow("no spacing") << 1 << 3.0 << 2.0 << 0.0 << 3.0 << 30.0
                                    << "Space increment should be greater than zero if number of "
                                       "rows greater than 1" +
                                           again
                                    << "ReferY";
        // In the circular layout a Z spacing of zero passes in spite of the 8 in TargetZ.
        QTest::newRow("circular, no Z spacing")
            << 2 << 3.0 << 8.0 << 3.0 << 0.0 << 30.0 << "" << "";
        // One pile each way needs no spacing, so the two zeros are no error and the pile length is
        // what gets reported.
        QTest::newRow("pile length first")
            << 1 << 1.0 << 1.0 << 0.0 << 0.0 << 0.0
            << "Pile Length should be greater than zero" + again << "PileLength2";
    }

    void okChecksTheValuesInOrder() {
        QFETCH(int, layout);
        QFETCH(double, targetY);
        QFETCH(double, targetZ);
        QFETCH(double, referY);
        QFETCH(double, referZ);
        QFETCH(double, length);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Show();
        Dialog().SpeedButtonClick(layout);
        Set("TargetY", targetY);
        Set("TargetZ", targetZ);
        Set("ReferY", referY);
        Set("ReferZ", referZ);
        Set("PileLength2", length);
        Click("OKButton");
        if (message.isEmpty()) {
            QVERIFY(fMessages->Texts().empty());
            QVERIFY(Flag("PressOK"));
            QVERIFY(!Dialog().isVisible());
            return;
        }
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(fMessages->Records()[0].Kind, TMessageKind::Error);
        QVERIFY(Dialog().isVisible());
        QVERIFY(!Flag("PressOK"));
        // focusWidget gives the child that last got setFocus even if the window is not active, so
        // the check does not depend on the desktop.
        QCOMPARE(Dialog().focusWidget(), static_cast<QWidget*>(Dialog().Field(focus.toStdString())));
    }

    // The test sets DeCapD to 2 and DeDepth to 30, giving halves of 2 * 12 / 2 = 12 and 30 / 2 =
    // 15. With plates the beam offset is 15 - 12 = 3 at the top, -15 - 12 = -27 at the bottom and
    // 0 in the middle. Without plates it is the full 15 at the top.
    void theAlignmentsGiveTheOffsets_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QString>("beam");
        QTest::addColumn<double>("plateOffset");
        QTest::addColumn<double>("beamOffset");
        QTest::newRow("top, top") << 2 << "RadioButton11" << "RadioButton5" << 12.0 << 3.0;
        QTest::newRow("bottom, bottom") << 2 << "RadioButton13" << "RadioButton9" << -12.0 << -27.0;
        QTest::newRow("middle, middle") << 2 << "RadioButton12" << "RadioButton6" << 0.0 << 0.0;
        QTest::newRow("beams only, top") << 1 << "" << "RadioButton5" << 0.0 << 15.0;
    }

    void theAlignmentsGiveTheOffsets() {
        QFETCH(int, item);
        QFETCH(QString, plate);
        QFETCH(QString, beam);
        QFETCH(double, plateOffset);
        QFETCH(double, beamOffset);
        Show();
        FlexibleCap(item);
        Set("DeCapD", 2);
        Set("DeDepth", 30);
        if (!plate.isEmpty())
            Click(qPrintable(plate));
        Click(qPrintable(beam));
        QCOMPARE(Number("DeAxisPlate"), plateOffset);
        QCOMPARE(Number("DeAxis"), beamOffset);
        // "Other" keeps what the user types.
        Click("RadioButton10");
        QVERIFY(Dialog().Field("DeAxis")->isEnabled());
        Set("DeAxis", 7.5);
        // A click on another control must not overwrite the typed offset.
        Click("CheckBox1");
        QCOMPARE(Number("DeAxis"), 7.5);
    }

    void theUnitsConvertEveryValueAndBack() {
        GroupData->SetSIUnits(true);
        Show();
        QCOMPARE(std::get<int>(fWindow->Field("defunits")), 2);
        const double length = Number("PileLength2");
        // The English defaults appear converted: 30 ft becomes about 9.144 m, and below 24 in
        // becomes about 609.6 mm.
        QVERIFY(std::abs(length - 30 * 12 / 39.3701) <= 1e-12 * length);
        QVERIFY(std::abs(Number("PileDiam2") - 24 / 0.0393701) <= 1e-9);
        QCOMPARE(Dialog().Field("PileLength2")->EditLabel()->text(), QStringLiteral("Pile Length (m)"));
        std::vector<double> before;
        for (const TTemplateFieldDef& def : TemplateFieldDefs())
            before.push_back(Number(def.Name));
        Click("RadioButtonEnglish");
        // The expected value is 30 written as both conversions in turn, so it follows the same
        // rounding.
        QCOMPARE(Number("PileLength2"), 30 * 12 / 39.3701 * (39.3701 / 12));
        Click("RadioButtonSI");
        for (std::size_t i = 0; i < before.size(); ++i) {
            const char* name = TemplateFieldDefs()[i].Name;
            // The tolerance is relative, so a field that was 0 must come back as exactly 0.
            QVERIFY2(std::abs(Number(name) - before[i]) <= 1e-12 * std::abs(before[i]), name);
        }
        // A value typed by the user is the field's own.
        Dialog().Field("ReferY")->setText(QStringLiteral("2.5"));
        QCOMPARE(Number("ReferY"), 2.5);
    }

    void theValuesStayBetweenShowingsAndTheLayoutFollowsTheButtons() {
        Show();
        Set("TargetY", 7);
        Click("SpeedButtonCirc3D");
        QCOMPARE(std::get<int>(fWindow->Field("sectiontype")), 2);
        QVERIFY(!Dialog().Field("ReferZ")->isVisible());
        QCOMPARE(Dialog().Field("ReferY")->EditLabel()->text(), QStringLiteral("Radial Dir (ft)"));
        QCOMPARE(Dialog().Field("deCapL")->EditLabel()->text(), QStringLiteral("Diameter (ft)"));
        Click("SpeedButtonRect2D");
        QVERIFY(!Dialog().Field("CenterZ")->isVisible());
        QVERIFY(!Dialog().findChild<QAbstractButton*>(QStringLiteral("RadioButton2"))->isVisible());
        // A new showing returns to the 3-D layout, sectiontype 1, and so brings ReferZ back, while
        // the TargetY of 7 stays.
        Show();
        QCOMPARE(Number("TargetY"), 7.0);
        QCOMPARE(std::get<int>(fWindow->Field("sectiontype")), 1);
        QVERIFY(Dialog().Field("ReferZ")->isVisible());
    }

    void modifyingOffersTheExistingPropertiesAndAsks() {
        TMainTables& t = MainTables();
        t.PileType->SetRowCount(1);
        // With a zero here there is no real pile property to offer: vismodel is true and the
        // choice of existing properties stays hidden until the value is raised to 40 below.
        t.PileType->SetFloatValue(2, 0, 0);
        t.Sections->SetRowCount(3);
        // The middle section gets 1 in column 19, which keeps it out of the list. The others keep
        // their one-based row numbers, so the list reads 1 and 3.
        for (int row = 0; row < 3; ++row)
            t.Sections->SetIntValue(19, row, row == 1 ? 1 : 0);
        GroupData->NSECTPR = 3;
        Show(false);
        QCOMPARE(Dialog().windowTitle(), QStringLiteral("Modify Group Layout using Template"));
        QVERIFY(Flag("vismodel"));
        QVERIFY(Flag("vismodel2"));
        QVERIFY(!Flag("vismodel3"));
        QVERIFY(!Dialog().findChild<QAbstractButton*>(QStringLiteral("RadioButtonExisting"))->isVisible());
        QComboBox* sections = Dialog().SectionList();
        QCOMPARE(sections->count(), 2);
        QCOMPARE(sections->itemText(0), QStringLiteral("1"));
        QCOMPARE(sections->itemText(1), QStringLiteral("3"));
        FlexibleCap(1);
        Click("RadioButton4");
        sections->setCurrentIndex(1);

        // The answers lead to different ends: Cancel keeps the dialog open, No closes it with
        // PressOK false, and Yes further down sets PressOK.
        fMessages->QueueAnswer(TMessageAnswer::Cancel);
        Click("OKButton");
        QVERIFY(Dialog().isVisible());
        QCOMPARE(fMessages->Texts(), std::vector<std::string>{TDlgTemplate::Question});
        fMessages->QueueAnswer(TMessageAnswer::No);
        Click("OKButton");
        QVERIFY(!Dialog().isVisible());
        QVERIFY(!Flag("PressOK"));
        // The field holds the section number 3, not the list index 1.
        QCOMPARE(std::get<int>(fWindow->Field("propertybeamtype")), 3);
        QCOMPARE(std::get<int>(fWindow->Field("propertytype")), 0);

        // With a real property the choice shows.
        t.PileType->SetFloatValue(2, 0, 40);
        // The tables are read when the dialog is shown, so the new value needs another showing.
        Show(false);
        QVERIFY(!Flag("vismodel"));
        Click("RadioButtonExisting");
        QVERIFY(!Dialog().Field("PileLength2")->isVisible());
        fMessages->QueueAnswer(TMessageAnswer::Yes);
        Click("OKButton");
        QVERIFY(Flag("PressOK"));
        QCOMPARE(std::get<int>(fWindow->Field("propertytype")), 1);
    }

    void theDialogOpensOverTheMainWindowWithItsTextsWhole_data() {
        QTest::addColumn<bool>("si");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("cap"); // 0 rigid, else the element item + 1
        QTest::newRow("English 3-D rigid") << false << 1 << 0;
        QTest::newRow("SI 2-D") << true << 0 << 0;
        QTest::newRow("English plates and beams") << false << 1 << 3;
        QTest::newRow("SI circular beams") << true << 2 << 2;
    }

    void theDialogOpensOverTheMainWindowWithItsTextsWhole() {
        QFETCH(bool, si);
        QFETCH(int, layout);
        QFETCH(int, cap);
        GroupData->SetSIUnits(si);
        Show();
        // Comes after Show, which sets the layout back to 3-D.
        Dialog().SpeedButtonClick(layout);
        if (cap > 0)
            FlexibleCap(cap - 1);
        QApplication::processEvents();
        TDlgTemplate& d = Dialog();
        const QRect screen = fMain->screen()->availableGeometry();
        // The whole frame must fit the screen, but just its centre has to lie over the main
        // window, so a dialog that sticks out past that window still passes.
        QVERIFY(screen.contains(d.frameGeometry()));
        QVERIFY(fMain->frameGeometry().contains(d.frameGeometry().center()));
        QVERIFY(d.width() >= CaptionClientWidth(d, d.windowTitle()));
        for (QLabel* label : d.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        // (The spin buttons are arrows of a fixed size.)
        for (QAbstractButton* button : d.findChildren<QAbstractButton*>())
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        // The minimum size hint of a group box allows for its title, the text that could be cut
        // off here.
        for (QGroupBox* group : d.findChildren<QGroupBox*>())
            if (group->isVisible())
                QVERIFY2(group->width() >= group->minimumSizeHint().width(), qPrintable(group->title()));
    }
};

// The QApplication made here must exist before init builds a widget.
QTEST_MAIN(TemplateDialogTest)
#include "TemplateDialogTest.moc"
