/*
 * Drives the moment-curvature diagram window as a user would and checks which charts, lists and
 * controls it shows. Each test starts from a freshly computed two-section model, creates the
 * window by its registered name, sets its fields and only then shows it, because the window sets
 * itself up from those fields when shown. The checks then read the widgets by object name, the
 * chart views by index and the diagram data behind them. Model, engine, window and hooks are
 * global state, so setup and cleanup build and release them in a fixed order around each test.
 */
#include "section/ui/DlgPlotMC.h"

#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/Exception.h"
#include "platform/ui/TextEditor.h"
#include "section/MCDiagramExport.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "section/ui/DiagramChartView.h"
#include "section/ui/SectionDiagramDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <memory>

namespace {

namespace SC = SectionColumn;

// Indexes for View(), in the order in which the dialog numbers its charts. The first four are the
// moment and interaction diagrams, so a loop from 0 to 3 covers everything except kStress.
enum { kMC, kBC, kBM, kInter, kStress };

} // namespace

// The diagram window over a shown main window, made through the registry as
// the main window's command makes it. Sections: 1 a computed rectangle of
// concrete (three thrusts with elasto-plastic curves, both axes, reports in a
// temporary folder), 2 an elastic section with a moment capacity.
class PlotMCDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fFolder;
    std::unique_ptr<QWidget> fMain;
    // A handle to the shared window, not the dialog itself: after the handle is replaced, Dialog()
    // still reaches the one window that all handles work on.
    std::unique_ptr<IDialogWindow> fWindow;
    TGridTable& Sections = *MainTables().Sections;

    // Dereferences the global pointer unchecked, so a window must have been created before this or
    // any helper built on it is used.
    TPlotMCDlg& Dialog() { return *PlotMCDlg(); }
    TMCDiagrams& Data() { return Dialog().Diagrams(); }

    // Finds a child by object name and type together; a right name with the wrong widget class
    // ends at the assertion just as a missing child does.
    template <class T> T& Control(const char* name) {
        T* control = Dialog().findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    TDiagramChartView& View(int index) { return Dialog().ChartView(index); }
    QListWidget& List(const char* name) { return Control<QListWidget>(name); }

    // Fills row 0 of Sections and its nested record, then runs the engine so that both the result
    // tables and the report files exist. It can be called again after a model setting has changed,
    // to compute under that setting. A failing check in here leaves only this helper, not the test
    // that called it.
    void ComputedRectangle() {
        Sections.SetIntValue(SC::Nonlinear, 0, 1);
        Sections.SetStringValue(SC::Name, 0, "Pier");
        TGridTable& r = *Sections.GetDataValue(SC::Record, 0);
        r.SetIntValue(NLCol::isection, 0, nkRectangularConcrete);
        r.SetFloatValue(NLCol::Width, 0, 12);
        r.SetFloatValue(NLCol::Height, 0, 20);
        r.SetFloatValue(NLCol::coverreinf, 0, 3);
        // Must agree with the number of rows given to the bar table below.
        r.SetIntValue(NLCol::nreinf, 0, 4);
        TGridTable& bars = *r.GetDataValue(NLCol::CoordsReinf, 0);
        bars.SetRowCount(4);
        // The corner bars follow from size and cover: 12 / 2 - 3 = 3 across the width and 20 / 2 -
        // 3 = 7 along the height, with both signs of each.
        const double at[4][2] = {{-3, -7}, {3, -7}, {-3, 7}, {3, 7}};
        for (int i = 0; i < 4; ++i) {
            bars.SetFloatValue(BarCol::Area, i, 1.0);
            bars.SetFloatValue(BarCol::YCoord, i, at[i][0]);
            bars.SetFloatValue(BarCol::ZCoord, i, at[i][1]);
        }
        // The order fixes the series numbers the tests use. Each thrust gives its computed curve
        // and then its elasto-plastic one, so 0 lbs has series 0 and 1, 50000 lbs has 2 and 3, and
        // 100000 lbs has 4 and 5.
        const double thrusts[] = {0, 50000, 100000};
        r.SetIntValue(NLCol::nthrust, 0, 3);
        TGridTable& t = *r.GetDataValue(NLCol::Thrusts, 0);
        t.SetRowCount(3);
        for (int i = 0; i < 3; ++i)
            t.SetFloatValue(0, i, thrusts[i]);
        // Results about both axes are requested; without either one, the tests that switch between
        // the Z and Y buttons would have no curves to compare.
        r.SetIntValue(NLCol::mzkode, 0, 1);
        r.SetIntValue(NLCol::mykode, 0, 1);
        // Doubles the curves: three thrusts with two curves each give the six series expected
        // later.
        r.SetIntValue(NLCol::EquivElastoplastic, 0, 1);
        // The record is complete by now, since the run takes its input from it. The .scn path also
        // decides where the reports go: the same name with the endings .scz and .scy.
        TMCEng& engine = RenewMCEng(1, 1, "Pier");
        QCOMPARE(engine.ComputeMomentCurvature(false, 0, 0, fFolder->File("Pier.scn")), 1);
    }

    // Fills row 1 with values whose diagram can be worked out by hand: EI is 29000000 * 100 =
    // 2.9e9, so the capacity of 500000 is reached at a curvature of 500000 / 2.9e9, about
    // 0.000172.
    void ElasticWithCapacity() {
        Sections.SetIntValue(SC::Nonlinear, 1, 0);
        Sections.SetStringValue(SC::Name, 1, "Casing");
        Sections.SetFloatValue(SC::Young, 1, 29000000);
        Sections.SetFloatValue(SC::InertiaZZ, 1, 100);
        Sections.SetFloatValue(SC::InertiaYY, 1, 100);
        Sections.SetFloatValue(SC::BendingMoment, 1, 500000);
        Sections.SetIntValue(SC::SpecMomentCapacity, 1, 1);
    }

    // Opens the window as the "Moment Curvature" command does.
    void OpenGeneral() {
        fWindow = CreateDialog("TPlotMCDlg");
        QVERIFY(fWindow);
        fWindow->SetField("filename", std::string());
        fWindow->SetField("kodeunits", 1);
        fWindow->SetField("mzkodes", 1);
        // The Y axis is offered only for a three-dimensional model, so K2D3D has to be set before
        // this helper is called.
        fWindow->SetField("mykodes", GroupData->K2D3D == 3 ? 1 : 0);
        fWindow->SetField("plotgener", true);
        fWindow->SetField("plotStressStrain", false);
        fWindow->Show();
        // Visibility checks and mouse clicks need a window that is really on the screen, so the
        // helper waits for it.
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
    }

    // Opens the window on the reports of one section instead of the whole model. The axis fields
    // here are mzkode and mykode, without the final s of the general mode, and tell which axes the
    // section was computed about. On a second call the new handle is created before the old one is
    // released.
    void OpenSection(const std::string& name, int mzkode = 1, int mykode = 1) {
        fWindow = CreateDialog("TPlotMCDlg");
        fWindow->SetField("filename", name);
        fWindow->SetField("kodeunits", 1);
        fWindow->SetField("mzkode", mzkode);
        fWindow->SetField("mykode", mykode);
        fWindow->SetField("plotgener", false);
        fWindow->SetField("plotStressStrain", false);
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
    }

    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget. The row is also made current first, as a real click would do.
    void DoubleClick(QListWidget& list, int row) {
        list.setCurrentRow(row);
        const QRect rect = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    }

private slots:
    // Runs before each test. The model comes first because the two section helpers compute with
    // it, and the main window comes before the dialog because it becomes the dialog's parent.
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFolder = std::make_unique<TTempDir>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        GroupData->KSYMEI = 0;
        // Both rows must exist before the helpers write to rows 0 and 1.
        Sections.SetRowCount(2);
        // These tables are global, so rows from the previous test would otherwise still be there
        // when the engine stores its results.
        for (TGridTable* t : {MainTables().NonLinearEI2, MainTables().NonLinearEI3,
                              MainTables().NonLinearEI2_EP, MainTables().NonLinearEI3_EP})
            t->SetRowCount(0);
        ComputedRectangle();
        ElasticWithCapacity();
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(50, 50, 900, 700);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
        SetDialogParent(fMain.get());
        InstallPlotMCDlg(true);
    }

    // Takes things down from the outside in: the handle, the dialog, the parent setting and then
    // the main window, so that nothing is left pointing to a destroyed parent. The engine goes
    // before the model data.
    void cleanup() {
        fWindow.reset();
        InstallPlotMCDlg(false);
        SetDialogParent(nullptr);
        fMain.reset();
        MCEng.reset();
        GroupData.reset();
        fFolder.reset();
        fMessages.reset();
        // Both settings outlast a test. The export set by one test refers to a local vector of
        // that test, and the editor path of another cannot be started, so neither may remain for
        // the next.
        SetMCDiagramExport({});
        SetTextEditorProgram(QString());
    }

    void oneWindowForEveryOpenerWithItsFields() {
        std::unique_ptr<IDialogWindow> first = CreateDialog("TPlotMCDlg");
        std::unique_ptr<IDialogWindow> second = CreateDialog("TPlotMCDlg");
        QVERIFY(PlotMCDlg());
        QCOMPARE(PlotMCDlg()->parentWidget(), fMain.get());
        // Written through one handle and read through the other, which shows that the fields
        // belong to the window and not to the handle.
        first->SetField("isection", 2);
        first->SetField("filename", std::string("Pier.scn"));
        QCOMPARE(std::get<int>(second->Field("isection")), 2);
        QCOMPARE(std::get<std::string>(second->Field("filename")), std::string("Pier.scn"));
        // An unknown field name throws on writing as well as on reading. The axis is part of the
        // diagram data, where Data().kaxis reads it, and is no field of the window.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, first->SetField("kaxis", true));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, first->Field("sectionname"));
        // The window has been created but not shown, and that counts as closed.
        QVERIFY(first->Closed());
    }

    // Walks through one session in order: the opening state, the axis change, hiding curves, other
    // diagrams and then the second section. Later steps depend on the state earlier ones leave, so
    // a new step in the middle can change what follows.
    void generalModeShowsAComputedSection() {
        OpenGeneral();
        QCOMPARE(Dialog().windowTitle(), QStringLiteral("Plot EI Diagrams"));
        QComboBox& sections = Control<QComboBox>("ComboBox1");
        QCOMPARE(sections.count(), 2);
        QCOMPARE(sections.itemText(0), QStringLiteral("Section 1,Pier"));
        QCOMPARE(sections.itemText(1), QStringLiteral("Section 2,Casing"));
        QCOMPARE(Control<QLabel>("Label6").text(), QStringLiteral("(1/2)"));
        // The button that opens the report text belongs to section mode, where a report file is
        // named; here it stays hidden.
        QVERIFY(!Control<QPushButton>("Button6").isVisible());
        // Symmetric stiffness: no range row.
        QVERIFY(!Control<QWidget>("Panel2").isVisible());
        QVERIFY(!Control<QCheckBox>("CheckBox1").isVisible());
        QVERIFY(Control<QRadioButton>("MCButton").isChecked());
        QVERIFY(Control<QRadioButton>("InterButton").isEnabled());
        QVERIFY(Control<QRadioButton>("MzRadioBtn").isChecked());
        QVERIFY(Control<QRadioButton>("MyRadioBtn").isEnabled());
        QVERIFY(View(kMC).isVisible());
        QVERIFY(!View(kBC).isVisible());
        QCOMPARE(View(kMC).chart()->title(), QStringLiteral("Moment-Curvature Diagram"));
        QCOMPARE(View(kMC).SeriesCount(), Data().nthrustoutputs);
        // Pins the number itself, 3 thrusts * 2 curves, because the line above would also pass if
        // chart and data were wrong together.
        QCOMPARE(Data().nthrustoutputs, 6);
        QCOMPARE(View(kMC).Series(1)->name(), QStringLiteral("0 lbs,  Elasto-Plastic"));
        QCOMPARE(View(kMC).Series(1)->color(), QColor(0, 128, 0));
        // The curve lists: one item per series, every curve drawn.
        QVERIFY(Control<QWidget>("Panel1").isVisible());
        QListWidget& curves = List("LbLines");
        QVERIFY(curves.isVisible());
        QVERIFY(!List("LbLinesBC").isVisible());
        QCOMPARE(curves.count(), 6);
        // The word in front tells whether the curve is drawn: "yes" here, and "no" once it has
        // been hidden.
        QCOMPARE(curves.item(0)->text(), QStringLiteral(" yes :    0 lbs"));
        // Moments of more than a million in-lb: the exponent format.
        QVERIFY(View(kBC).AxisLabels(false).join(' ').contains(QStringLiteral("E+")));

        // The Y axis: the same curves about the other axis.
        const QList<QPointF> aboutZ = View(kMC).Series(0)->points();
        QTest::mouseClick(&Control<QRadioButton>("MyRadioBtn"), Qt::LeftButton);
        QCOMPARE(Data().kaxis, 1);
        QVERIFY(View(kMC).Series(0)->points() != aboutZ);
        QCOMPARE(View(kMC).chart()->axes(Qt::Horizontal).front()->titleText(),
                 QStringLiteral("Bending Curvature (rad/in)"));

        // A curve hidden and shown again; the state stays through a reload.
        DoubleClick(curves, 2);
        QVERIFY(!View(kMC).Series(2)->isVisible());
        QCOMPARE(curves.item(2)->text(), QStringLiteral(" no  :    50000 lbs"));
        // Changing the axis loads the curves again, so this tells a state that is kept from one
        // that merely has not been redrawn.
        QTest::mouseClick(&Control<QRadioButton>("MzRadioBtn"), Qt::LeftButton);
        QVERIFY(!View(kMC).Series(2)->isVisible());
        QCOMPARE(curves.item(2)->text(), QStringLiteral(" no  :    50000 lbs"));
        DoubleClick(curves, 2);
        QVERIFY(View(kMC).Series(2)->isVisible());
        QTest::mouseClick(&Control<QPushButton>("Button3"), Qt::LeftButton); // "Hide All"
        for (int i = 0; i < 6; ++i)
            QVERIFY(!View(kMC).Series(i)->isVisible());
        QTest::mouseClick(&Control<QPushButton>("Button2"), Qt::LeftButton); // "Show All"
        for (int i = 0; i < 6; ++i)
            QVERIFY(View(kMC).Series(i)->isVisible());
        // The button acts on the selected row, so the row is chosen first; index 4 is the first
        // curve of 100000 lbs.
        curves.setCurrentRow(4);
        QTest::mouseClick(&Control<QPushButton>("Button4"), Qt::LeftButton); // "On/Off Sel."
        QVERIFY(!View(kMC).Series(4)->isVisible());
        // The other charts keep their own lists.
        QVERIFY(View(kBC).Series(4)->isVisible());

        // Another diagram and its list.
        QTest::mouseClick(&Control<QRadioButton>("BCButton"), Qt::LeftButton);
        QVERIFY(View(kBC).isVisible());
        QVERIFY(!View(kMC).isVisible());
        QVERIFY(List("LbLinesBC").isVisible());
        QVERIFY(!curves.isVisible());
        QTest::mouseClick(&Control<QRadioButton>("InterButton"), Qt::LeftButton);
        QVERIFY(View(kInter).isVisible());
        QVERIFY(!Control<QWidget>("Panel1").isVisible());
        // One point for each of the three thrusts. The curve list panel is hidden because this
        // diagram has no list of its own.
        QCOMPARE(View(kInter).Series(0)->count(), 3);

        // The elastic section: back on the moment-curvature diagram about Z.
        sections.setCurrentIndex(1);
        QCOMPARE(Control<QLabel>("Label6").text(), QStringLiteral("(2/2)"));
        QVERIFY(Control<QRadioButton>("MCButton").isChecked());
        QVERIFY(View(kMC).isVisible());
        QVERIFY(!Control<QRadioButton>("InterButton").isEnabled());
        QVERIFY(!Control<QWidget>("Panel1").isVisible());
        QCOMPARE(View(kMC).Series(0)->name(), QStringLiteral("Section"));
        QCOMPARE(View(kMC).Series(0)->count(), 3);
        // Point 1 is where the capacity is reached, at the hand-worked curvature M / EI.
        QCOMPARE(View(kMC).Series(0)->at(1), QPointF(500000 / 2.9e9, 500000));
    }

    void aTwoDimensionalModelHasNoYAxis() {
        // Set before opening, because OpenGeneral derives mykodes from it. The section was
        // computed about both axes in init, so the disabled button comes from the model's
        // dimension and not from a lack of curves.
        GroupData->K2D3D = 2;
        OpenGeneral();
        QVERIFY(Control<QRadioButton>("MzRadioBtn").isEnabled());
        QVERIFY(!Control<QRadioButton>("MyRadioBtn").isEnabled());
    }

    void nonSymmetricStiffnessOffersTheRange() {
        GroupData->KSYMEI = 1;
        // The curves from init were computed with KSYMEI at 0, so the section is computed again to
        // get the ones for the nonsymmetric case.
        ComputedRectangle();
        OpenGeneral();
        QVERIFY(Control<QWidget>("Panel2").isVisible());
        QVERIFY(Control<QCheckBox>("CheckBox1").isVisible());
        const int all = View(kMC).Series(0)->count();
        QTest::mouseClick(&Control<QRadioButton>("NegativeBtn"), Qt::LeftButton);
        QCOMPARE(Data().krange, 2);
        const int negative = View(kMC).Series(0)->count();
        // The negative range must be a real part of the whole curve. It also needs at least two
        // points, or the index negative - 2 used next would fall below zero.
        QVERIFY(negative > 1 && negative < all);
        QVERIFY(View(kMC).Series(0)->at(negative - 2).x() < 0);
        QTest::mouseClick(&Control<QCheckBox>("CheckBox1"), Qt::LeftButton);
        // The same point as before, now with its sign turned: the check box mirrors the negative
        // branch.
        QVERIFY(View(kMC).Series(0)->at(negative - 2).x() > 0);
        // The interaction diagram has no range.
        QTest::mouseClick(&Control<QRadioButton>("InterButton"), Qt::LeftButton);
        QVERIFY(!Control<QWidget>("Panel2").isVisible());
    }

    void sectionModeReadsTheReports() {
        OpenSection(fFolder->File("Pier.scn"));
        // Makes sure the reports are there, one for each axis, so that a failure further down
        // points to reading them and not to writing them.
        QVERIFY(QFile::exists(QString::fromStdString(fFolder->File("Pier.scz"))));
        QVERIFY(QFile::exists(QString::fromStdString(fFolder->File("Pier.scy"))));
        QVERIFY(!Control<QComboBox>("ComboBox1").isVisible());
        QPushButton& text = Control<QPushButton>("Button6");
        QVERIFY(text.isVisible());
        QVERIFY(text.isEnabled());
        QVERIFY(Control<QRadioButton>("InterButton").isEnabled());
        QCOMPARE(Data().nthrustoutputs, 6);
        QCOMPARE(View(kMC).chart()->axes(Qt::Vertical).front()->titleText(),
                 QStringLiteral("Bending Moment(in-lb)"));
        QCOMPARE(List("LbLines").count(), 6);

        // An editor that cannot be started.
        SetTextEditorProgram(QStringLiteral("/nonexistent/editor"));
        QTest::mouseClick(&text, Qt::LeftButton);
        // Checked before the first text is read: on failure the test returns here and does not
        // index an empty list.
        QCOMPARE(fMessages->Texts().size(), std::size_t(1));
        QVERIFY(fMessages->Texts()[0].starts_with("An error occurred in running the Word Processor\r"
                                                  "\"/nonexistent/editor\" could not be started for "));
    }

    void aSectionComputedAboutYOnlyOpensOnY() {
        // Shown about Y before: the window opens on the Y axis it has results for.
        OpenSection(fFolder->File("Pier.scn"));
        QTest::mouseClick(&Control<QRadioButton>("MyRadioBtn"), Qt::LeftButton);
        // Hidden but not destroyed, so the Y choice is still in the window when it is opened again
        // for the other section.
        Dialog().hide();
        TGridTable& record = *Sections.GetDataValue(SC::Record, 0);
        // Leaves mykode at 1, so the new run produces results about Y alone. It gets its own file
        // name, which keeps it apart from the two reports of the first run.
        record.SetIntValue(NLCol::mzkode, 0, 0);
        TMCEng& engine = RenewMCEng(1, 1, "Pier");
        QCOMPARE(engine.ComputeMomentCurvature(false, 0, 0, fFolder->File("Bent.scn")), 1);
        OpenSection(fFolder->File("Bent.scn"), 0, 1);
        QVERIFY(!Control<QRadioButton>("MzRadioBtn").isEnabled());
        QVERIFY(Control<QRadioButton>("MyRadioBtn").isChecked());
        QCOMPARE(Data().kaxis, 1);
        QCOMPARE(Data().MCTextFileName(), fFolder->File("Bent.scy"));
        QVERIFY(View(kMC).isVisible());
        QCOMPARE(View(kMC).SeriesCount(), 6);
    }

    void sectionModeWithoutReports() {
        // No run has written reports under this name. The window must still open, with everything
        // disabled and without any message.
        OpenSection(fFolder->File("Other.scn"));
        for (const char* name :
             {"MCButton", "BCButton", "BMButton", "InterButton", "MzRadioBtn", "MyRadioBtn"})
            QVERIFY2(!Control<QRadioButton>(name).isEnabled(), name);
        QVERIFY(!Control<QPushButton>("Button6").isEnabled());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!View(i).isVisible());
        QVERIFY(fMessages->Texts().empty());
    }

    // Draws the stress-strain table instead of section results, so neither a file name nor axis
    // codes are set.
    void stressStrainModeDrawsOneLaw() {
        TGridTable& law = *MainTables().StressStrain;
        law.SetRowCount(61);
        for (int r = 0; r < 61; ++r) {
            law.SetFloatValue(0, r, 0.001 * r);
            // Rises with the modulus and is cut off at 60000: strain 0.001 gives 29000, 0.002
            // gives 58000, and 0.003 would give 87000 but stays at 60000. All 61 rows must come
            // back as points of the curve.
            law.SetFloatValue(1, r, std::min(60000.0, 29000000 * 0.001 * r));
        }
        fWindow = CreateDialog("TPlotMCDlg");
        fWindow->SetField("kodeunits", 1);
        fWindow->SetField("plotgener", false);
        fWindow->SetField("typestress", 3);
        fWindow->SetField("plotStressStrain", true);
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
        QCOMPARE(Dialog().windowTitle(), QStringLiteral("Plot Stress Strain Curves"));
        QVERIFY(View(kStress).isVisible());
        QVERIFY(!View(kMC).isVisible());
        QVERIFY(!Control<QPushButton>("Button7").isVisible());
        QCOMPARE(View(kStress).chart()->title(),
                 QStringLiteral("Stress Strain Curve, Reinforcement Steel"));
        QCOMPARE(View(kStress).Series(0)->count(), 61);
        QVERIFY(!View(kStress).chart()->legend()->isVisible());
    }

    void exportButtonsWaitForTheExport() {
        OpenGeneral();
        QVERIFY(!Control<QPushButton>("Button5").isEnabled());
        // The buttons take their state when the window is shown, so it is hidden, given an export
        // and shown again.
        Dialog().hide();
        std::vector<int> kodes;
        SetMCDiagramExport([&](TMCDiagrams& diagrams, int kode) {
            // A mismatch leaves the lambda before the code is stored, so the comparison at the end
            // fails too.
            QCOMPARE(&diagrams, &Data());
            kodes.push_back(kode);
        });
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
        QTest::mouseClick(&Control<QPushButton>("Button5"), Qt::LeftButton);
        QTest::mouseClick(&Control<QPushButton>("Button7"), Qt::LeftButton);
        // The order matters: Button5 passes 0 and Button7 passes 1.
        QCOMPARE(kodes, (std::vector<int>{0, 1}));
    }

    void closeWindow() {
        OpenGeneral();
        QTest::mouseClick(&Control<QPushButton>("Button1"), Qt::LeftButton);
        // Closing only hides the window, so Dialog() stays valid here and the same handle can show
        // it again.
        QVERIFY(!Dialog().isVisible());
        QVERIFY(fWindow->Closed());
        // Shown again, it sets itself up anew.
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
        QCOMPARE(Control<QLabel>("Label6").text(), QStringLiteral("(1/2)"));
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included below, after the class.
QTEST_MAIN(PlotMCDlgTest)
#include "PlotMCDlgTest.moc"
