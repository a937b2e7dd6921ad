/*
 * Opens the paste, move, shift, array and grid dialogs by their registered names, fills them in
 * with simulated input and checks the result in the pile tables, the view, the status text and the
 * recorded messages. Unlike a test against a recorded model, accepted input here really adds or
 * moves rows. Open() sets the mode fields, shows the window and returns the Qt dialog, which
 * fWindow keeps alive. init() places the selected pile exactly on the reference point, so a target
 * typed for a paste is also the head expected for the copy.
 */
#include "cap/ui/GridOptionsDialog.h"
#include "cap/ui/PasteArrayOptionsDialog.h"
#include "cap/ui/PasteOptionsDialog.h"
#include "cap/ui/PlacementDialogs.h"

#include "cap/CapModel.h"
#include "model/EditStatus.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The placement, array and grid dialogs opened as the commands open them,
// over a shown main window and a 3D view, on a model of two piles with the
// first selected.
class PlacementDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TNullGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;
    std::unique_ptr<IDialogWindow> fWindow;
    // The last edit status text, filled by the writer that init() installs.
    std::string fStatus;

    TDlg3DView& View() { return *fView; }
    // The mode fields are set before Show(), so the dialog appears in its mode. The returned
    // reference is good only until fWindow is reset or Open() is called again. The cast relies on
    // the registered windows being TQtDialogWindow.
    QDialog& Open(const char* name, const TDialogFields& fields = {}) {
        fWindow = CreateDialog(name);
        Q_ASSERT(fWindow);
        for (const auto& [field, value] : fields)
            fWindow->SetField(field, value);
        fWindow->Show();
        auto* dialog = static_cast<TQtDialogWindow*>(fWindow.get())->Dialog();
        Q_ASSERT(dialog);
        HasFocus(*dialog);
        return *dialog;
    }
    template <class T> static T& Control(QWidget& window, const char* name) {
        T* control = window.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    static double Number(QWidget& window, const char* name) {
        return Control<TDataEdit>(window, name).Number();
    }
    static void Type(QWidget& window, const char* name, const QString& text) {
        TypeInto(&Control<TDataEdit>(window, name), text);
    }
    static void Click(QWidget& window, const char* button) {
        QTest::mouseClick(&Control<QPushButton>(window, button), Qt::LeftButton);
    }
    // The cells are addressed by column and then row, with x, y and z in columns 0 to 2. Rows
    // count from 0, so pile 1 is row 0 and the first added pile is row 2.
    static std::array<double, 3> Head(int row) {
        const TGridTable& xyz = *MainTables().Pile3Dxyzt;
        return {xyz.GetFloatValue(0, row), xyz.GetFloatValue(1, row), xyz.GetFloatValue(2, row)};
    }
    static int Piles() { return MainTables().PileGroup3D->RowCount(); }

private slots:
    void initTestCase() { RegisterPlacementDialogs(); }

    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(2);
        MainTables().Pile3Dxyzt->SetRowCount(2);
        // Puts pile 1 at y = 10 and z = 5 with x left alone, matching the reference point set
        // below.
        MainTables().Pile3Dxyzt->SetFloatValue(1, 0, 10.0);
        MainTables().Pile3Dxyzt->SetFloatValue(2, 0, 5.0);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 800, 600);
        SetDialogParent(fMain.get());
        fMain->show();
        QVERIFY(HasFocus(*fMain));
        fGL = std::make_unique<TNullGlWindow>();
        fView = std::make_unique<TDlg3DView>(*fGL, T3DViewHost{});
        View().Selection.selectedpile[0] = 1;
        View().Selection.numberselectedpiles = 1;
        View().Selection.ReferX = 0.0;
        View().Selection.ReferY = 10.0;
        View().Selection.ReferZ = 5.0;
        fStatus.clear();
        // The writer captures this object, so cleanup() takes it out before anything else is
        // destroyed.
        SetEditStatusWriter([this](const std::string& text) { fStatus = text; });
    }

    void cleanup() {
        SetEditStatusWriter({});
        // The window goes before the view and the parent, and the next line delivers deletions
        // that would otherwise wait for an event loop.
        fWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fView.reset();
        fGL.reset();
        // Cleared before the main window is destroyed, so that no pointer to it is left behind.
        SetDialogParent(nullptr);
        fMain.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    void aPasteTakesTargetMinusReference() {
        QDialog& dialog = Open("TDlgPasteOptions", {{"pasting", true}});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Paste Options"));
        QCOMPARE(Number(dialog, "ReferY"), 10.0);
        QCOMPARE(Number(dialog, "TargetZ"), 5.0);
        QVERIFY(!Control<QGroupBox>(dialog, "GroupNumber").isVisible());
        QVERIFY(!Control<QCheckBox>(dialog, "CheckBox1").isVisible());

        // Left at the reference point: refused, nothing changes.
        Click(dialog, "OKButton");
        // The target starts out equal to the reference point, so the shift is zero and OK is
        // refused with the dialog still open.
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Target Point must be diferent than Reference Point"});
        QVERIFY(dialog.isVisible());
        QCOMPARE(Piles(), 2);

        Type(dialog, "TargetY", QStringLiteral("20"));
        Click(dialog, "OKButton");
        QCOMPARE(Piles(), 3);
        // The copy is shifted by 20 - 10 = 10 in y, which takes the head from (0, 10, 5) to (0,
        // 20, 5).
        QCOMPARE(Head(2), (std::array{0.0, 20.0, 5.0}));
        // The selection now holds the increment of 10, not the coordinate 20 that was typed.
        QCOMPARE(View().Selection.TargetY, 10.0);
        QCOMPARE(fStatus, std::string("1 piles copied"));
        QVERIFY(fWindow->Closed());
    }

    void relativeInputIsTheIncrement() {
        // With no mode field set the dialog moves piles instead of copying them.
        QDialog& dialog = Open("TDlgPasteOptions");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Move Options"));
        Type(dialog, "TargetY", QStringLiteral("13"));
        QTest::mouseClick(&Control<QRadioButton>(dialog, "RelativeButton"), Qt::LeftButton);
        QCOMPARE(Control<QGroupBox>(dialog, "GroupTarget").title(), QStringLiteral("Increment"));
        QVERIFY(!Control<QGroupBox>(dialog, "GroupRefer").isEnabled());
        // Switching to relative input turns the target into its distance from the reference: 13 -
        // 10 = 3 in y and 5 - 5 = 0 in z.
        QCOMPARE(Number(dialog, "TargetY"), 3.0);
        QCOMPARE(Number(dialog, "TargetZ"), 0.0);
        Type(dialog, "TargetY", QStringLiteral("0"));
        Click(dialog, "OKButton");
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Vector Increment must be diferent than zero"});
        Type(dialog, "TargetX", QStringLiteral("2"));
        Click(dialog, "OKButton");
        // Row 0 itself changes: (0, 10, 5) plus the increment (2, 0, 0).
        QCOMPARE(Head(0), (std::array{2.0, 10.0, 5.0}));
        QCOMPARE(fStatus, std::string("1 piles moved"));
    }

    void theModesShowTheirFields() {
        GroupData->FLEXCAP = 0;
        QDialog& dialog = Open("TDlgPasteOptions", {{"shifting", true}});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Shifting Options"));
        QVERIFY(Control<QCheckBox>(dialog, "CheckBox1").isVisible());
        QVERIFY(!Control<QCheckBox>(dialog, "CheckBox4").isVisible());
        QVERIFY(!Control<TDataEdit>(dialog, "TargetY").isVisible());
        // The mode can be switched while the dialog is open. The old mode is turned off before the
        // new one is set, and the title and the visible fields follow at once.
        fWindow->SetField("shifting", false);
        fWindow->SetField("copyobjects", true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Copy All Selected"));
        QVERIFY(Control<QGroupBox>(dialog, "GroupNumber").isVisible());
        QVERIFY(Control<TDataEdit>(dialog, "TargetZ").isVisible());
        QCOMPARE(std::get<bool>(fWindow->Field("copyobjects")), true);
        // "copying" is no field of this dialog, and an unknown name throws instead of being
        // ignored.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, fWindow->SetField("copying", true));

        // The first dialog is destroyed before the model becomes 2-D, since the new one picks its
        // fields on opening. From here on the reference named dialog must not be used.
        fWindow.reset();
        GroupData->K2D3D = 2;
        QDialog& twoD = Open("TDlgPasteOptions", {{"pasting", true}});
        QVERIFY(!Control<TDataEdit>(twoD, "TargetZ").isVisible());
        // The view's ReferZ is still 5, but in 2-D the hidden z target reads 0.
        QCOMPARE(Number(twoD, "TargetZ"), 0.0);
    }

    void theArrayChecksAndCopies() {
        QDialog& dialog = Open("TDlgPasteArrayOptions");
        QVERIFY(Control<QRadioButton>(dialog, "RectangularButton").isChecked());
        QVERIFY(!Control<QGroupBox>(dialog, "PolarCenter").isVisible());
        // In this dialog ReferX is the spacing between lines and TargetX the number of lines. Only
        // the spacing is filled in at first, so OK is refused for want of a second line.
        Type(dialog, "ReferX", QStringLiteral("5"));
        Click(dialog, "OKButton");
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"Number of lines must be greater than one"});
        Type(dialog, "TargetX", QStringLiteral("3"));
        Click(dialog, "OKButton");
        // Three lines include the original, so two copies join the two piles. Their x values are 5
        // and 10, and row 3 holds the second copy at 2 * 5 = 10.
        QCOMPARE(Piles(), 4);
        QCOMPARE(Head(3), (std::array{10.0, 10.0, 5.0}));
        QCOMPARE(fStatus, std::string("2 piles copied"));

        fWindow.reset();
        GroupData->K2D3D = 2;
        QDialog& twoD = Open("TDlgPasteArrayOptions");
        // The polar arrangement is offered in 3-D only, and z is hidden in 2-D as well.
        QVERIFY(!Control<QRadioButton>(twoD, "PolarButton").isVisible());
        QVERIFY(!Control<TDataEdit>(twoD, "TargetZ").isVisible());
        QVERIFY(Control<TDataEdit>(twoD, "TargetY").isVisible());
    }

    void theGridUpdatesWhatDiffers() {
        GroupData->SetSIUnits(true);
        QDialog& dialog = Open("TdlgGridOptions");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Grid Options"));
        QCOMPARE(Control<TDataEdit>(dialog, "ReferX").EditLabel()->text(), QStringLiteral("X (m)"));
        QCOMPARE(Number(dialog, "ReferY"), 5.0);
        QPushButton& update = Control<QPushButton>(dialog, "UpdateButton");
        QVERIFY(!update.isEnabled());
        Type(dialog, "ReferY", QStringLiteral("2"));
        QVERIFY(update.isEnabled());
        // Typing the current value again disables the button: what counts is whether the numbers
        // differ from the grid, not whether a field was touched.
        Type(dialog, "ReferY", QStringLiteral("5"));
        QVERIFY(!update.isEnabled());

        Type(dialog, "ReferZ", QStringLiteral("0"));
        Click(dialog, "UpdateButton");
        QCOMPARE(fMessages->Texts(),
                 std::vector<std::string>{"The grid increment Z must be greater than zero"});
        // The refused increment has not reached the view.
        QCOMPARE(View().GridZ, 5.0);

        Type(dialog, "ReferX", QStringLiteral("2.5"));
        // UpdateButton is not clicked for the new x; closing the dialog is enough to carry 2.5
        // into the view.
        dialog.close();
        QCOMPARE(View().GridX, 2.5);
        QVERIFY(fWindow->Closed());
        // init() does not choose the units, so this test puts them back itself.
        GroupData->SetSIUnits(false);
    }
};

QTEST_MAIN(PlacementDialogsTest)
#include "PlacementDialogsTest.moc"
