/*
 * Works the import window as a user would: opens it in one of its modes, browses to a generated
 * file, ticks, imports, and checks the chart, the tables, the messages and the calls that reach
 * the main services. Data flows from fAnswers through the replaced file dialog into the window,
 * and from there to GroupData and the tables. The mode is the field CurveType: 1 for moment
 * curvature, 2 for p-y curves, 3 for input files. Open must come before any helper that reaches
 * for a control, and Answer before the click on Button3 that uses it.
 */
#include "exchange/ui/MCSetsDlg.h"
#include "exchange/KorvanInputImports.h"
#include "exchange/KorvanVersion12Import.h"
#include "exchange/ui/CurvePreviewChart.h"
#include "exchange/ui/KorvanFileDialog.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/WindowCaption.h"
#include "support/KorvanInputFiles.h"
#include "support/KorvanReports.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QLineSeries>
#include <fstream>
#include <memory>

// The single-pile import window over a shown main window, made through the
// registry as the Data menu's commands make it, its open dialog answered by
// the test.
class MCSetsDlgTest : public QObject {
    Q_OBJECT

    struct TAsked {
        QStringList Filters;
        QString Proposal;
    };

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fFolder;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<IDialogWindow> fWindow;
    // Handed out in order, one for each browse. With none left the choice is empty, which stands
    // for a cancelled dialog.
    QList<TKorvanFileChoice> fAnswers;
    QList<TAsked> fAsked;

    // Asks for the current dialog each time, so it stays right after Reopen; valid only once Open
    // has run.
    TDlgMCSets& Dialog() { return *MCSetsDlg(); }
    // Finds a control by object name and type. Names such as Button3 are therefore part of what
    // the tests rely on, and renaming one in the window breaks them.
    template <class T> T& Control(const char* name) {
        T* control = Dialog().findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    QListWidget& List(const char* name) { return Control<QListWidget>(name); }
    void Click(const char* name) { QTest::mouseClick(&Control<QPushButton>(name), Qt::LeftButton); }

    QString File(const std::string& name, const std::string& text) {
        const std::string path = fFolder->File(name);
        // Binary mode keeps the text's line ends as given, and the temporary stream closes at the
        // end of the statement, so the file is complete before the window reads it.
        std::ofstream(path, std::ios::binary) << text;
        return ToQString(path);
    }
    // The index names the filter chosen in the dialog: the tests pass 1 with kv12 files and 2 with
    // a kv11d file.
    void Answer(const QString& file, int filterIndex) { fAnswers.append({file, filterIndex}); }

    // Shows the window as the command of that mode does, without blocking.
    void Open(int curveType) {
        fWindow = CreateDialog("TDlgMCSets");
        QVERIFY(fWindow);
        // Set before Show, because the mode decides which controls appear.
        fWindow->SetField("CurveType", curveType);
        fWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(&Dialog()));
    }
    void Reopen(int curveType) {
        // Hidden first, so that Open brings about a real new showing, with the lists emptied, and
        // not a second call on a visible window.
        Dialog().hide();
        Open(curveType);
    }

    int ActiveSeries() {
        int n = 0;
        for (int i = 0; i < Dialog().Chart().SeriesCount(); ++i)
            n += Dialog().Chart().SeriesActive(i) ? 1 : 0;
        return n;
    }
    QStringList Items(QListWidget& list) {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items.append(list.item(i)->text());
        return items;
    }
    int Ticked(QListWidget& list) {
        int n = 0;
        for (int i = 0; i < list.count(); ++i)
            n += list.item(i)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    }

    // Every caption of the window shows whole: the title, the labels, the
    // buttons and boxes that are shown.
    void VerifyNothingClipped() {
        QVERIFY(Dialog().width() >= CaptionClientWidth(Dialog(), Dialog().windowTitle()));
        // Hidden labels are left out: controls of the other modes need not be laid out.
        for (QLabel* label : Dialog().findChildren<QLabel*>())
            if (label->isVisible())
                QVERIFY2(label->width() >= label->sizeHint().width(),
                         qPrintable(label->objectName()));
        for (QAbstractButton* button : Dialog().findChildren<QAbstractButton*>())
            if (button->isVisible())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(button->objectName()));
    }

    // Inside the main window's frame where it fits, else inside the
    // available area of the main window's screen.
    void VerifyPlacement() {
        const QRect frame = Dialog().frameGeometry();
        const QRect main = fMain->frameGeometry();
        const QRect screen = fMain->screen()->availableGeometry();
        if (frame.width() <= main.width() && frame.height() <= main.height()) {
            QVERIFY(main.contains(frame));
        } else {
            QVERIFY(frame.left() >= screen.left() && frame.top() >= screen.top());
            // A window wider than the screen cannot have both edges inside, so then just its left
            // and top are required.
            if (frame.width() <= screen.width())
                QVERIFY(frame.right() <= screen.right());
        }
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFolder = std::make_unique<TTempDir>();
        GroupData = TGroupData::Create();
        // Drops calls recorded while the model was created, so that a test can compare the whole
        // list.
        fServices->Calls.clear();
        fAnswers.clear();
        fAsked.clear();
        SetKorvanFileDialog([this](QWidget*, const QStringList& filters, const QString& proposal) {
            fAsked.append({filters, proposal});
            return fAnswers.isEmpty() ? TKorvanFileChoice{} : fAnswers.takeFirst();
        });
        fMain = std::make_unique<QWidget>();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Nearly fills the screen, ten pixels short on each side, to leave the dialog room inside
        // it.
        fMain->setGeometry(screen.adjusted(10, 10, -10, -10));
        fMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(fMain.get()));
        SetDialogParent(fMain.get());
        RegisterMCSetsDialog();
    }

    void cleanup() {
        // The window handle goes first, then the factory is replaced by an empty one. The dialog
        // is a child of the main window, so it is gone once fMain is, which the check on MCSetsDlg
        // confirms. The model and the services are freed last, when no window is left to call
        // them.
        fWindow.reset();
        RegisterDialogFactory("TDlgMCSets", {});
        SetDialogParent(nullptr);
        fMain.reset();
        QVERIFY(!MCSetsDlg());
        SetKorvanFileDialog({});
        // The program set by the editor test is global and would carry over to the next test.
        SetTextEditorProgram(QString());
        GroupData.reset();
        fFolder.reset();
        fMessages.reset();
        fServices.reset();
    }

    void eachModeShowsItsControls_data() {
        QTest::addColumn<int>("curveType");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("fileLabel");
        // Number of dimensions of the model; input files are tried with both, the other modes with
        // one each.
        QTest::addColumn<int>("model");
        QTest::newRow("moment curvature") << 1 << "Get Moment Curvature Sets Generated by Korvan"
                                          << "Korvan Ouput File:" << 2;
        QTest::newRow("p-y curves") << 2 << "Get p-y curves Generated by Korvan"
                                    << "Korvan Ouput File:" << 3;
        QTest::newRow("input file 2-D") << 3 << "Get Soil and Section Data from Korvan"
                                        << "Korvan Input File" << 2;
        QTest::newRow("input file 3-D") << 3 << "Get Soil and Section Data from Korvan"
                                        << "Korvan Input File" << 3;
    }
    void eachModeShowsItsControls() {
        QFETCH(int, curveType);
        QFETCH(QString, caption);
        QFETCH(QString, fileLabel);
        QFETCH(int, model);
        GroupData->K2D3D = model;
        Open(curveType);
        QCOMPARE(Dialog().parentWidget(), fMain.get());
        QCOMPARE(Dialog().windowTitle(), caption);
        QCOMPARE(Control<QLabel>("Label11").text(), fileLabel);
        // Modes 1 and 2 share the chart and the radio buttons, mode 3 shows Panel1 in their place;
        // each list and its import button belong to one mode alone.
        QCOMPARE(Control<QWidget>("Chart1").isVisible(), curveType != 3);
        QCOMPARE(Control<QWidget>("Panel1").isVisible(), curveType == 3);
        QCOMPARE(List("CheckListBox1").isVisible(), curveType == 1);
        QCOMPARE(Control<QPushButton>("Button2").isVisible(), curveType == 1);
        QCOMPARE(List("CheckListBox3").isVisible(), curveType == 2);
        QCOMPARE(Control<QPushButton>("Button5").isVisible(), curveType == 2);
        QCOMPARE(Control<QRadioButton>("RadioButton1").isVisible(), curveType != 3);
        QVERIFY(!Control<QPushButton>("Button6").isEnabled());
        if (curveType == 3) {
            QCOMPARE(Control<QLabel>("Label9").text(), QStringLiteral("Status: none"));
            QVERIFY(!Control<QPushButton>("Button10").isEnabled());
        } else {
            QVERIFY(Control<QRadioButton>("RadioButton1").isChecked());
            QCOMPARE(ActiveSeries(), 0);
        }
        QCOMPARE(std::get<int>(fWindow->Field("CurveType")), curveType);
        VerifyNothingClipped();
        VerifyPlacement();
    }

    void aSmallMainWindowKeepsTheWindowOnTheScreen() {
        // Too small to hold the dialog, so VerifyPlacement goes by the screen.
        fMain->setGeometry(100, 100, 300, 200);
        Open(1);
        VerifyPlacement();
        VerifyNothingClipped();
    }

    void aCancelledBrowseChangesNothing() {
        Open(1);
        Click("Button3");
        QCOMPARE(fAsked.size(), 1);
        QCOMPARE(fAsked[0].Filters.first(),
                 QStringLiteral("Korvan 2022 output files (*.kv12o) (*.KV12O)"));
        QCOMPARE(fAsked[0].Proposal, QString());
        QCOMPARE(List("CheckListBox1").count(), 0);
        QCOMPARE(List("CheckListBox2").count(), 0);
        QCOMPARE(Control<QLineEdit>("Edit5").text(), QString());
        QVERIFY(!Control<QPushButton>("Button6").isEnabled());
        QCOMPARE(ActiveSeries(), 0);
        QVERIFY(fMessages->Texts().empty());
    }

    void aReportIsListedPreviewedAndImported() {
        Open(1);
        Answer(File("pile.kv12o", MomentCurvatureReport({})), 1);
        Click("Button3");
        QCOMPARE(Items(List("CheckListBox1")), (QStringList{"Sect. 1", "Sect. 2"}));
        QCOMPARE(Items(List("CheckListBox2")), (QStringList{"100 kips", "200 kips", "300 kips"}));
        // All start ticked: two sections and three axial forces.
        QCOMPARE(Ticked(List("CheckListBox1")) + Ticked(List("CheckListBox2")), 5);
        QCOMPARE(Control<QLabel>("Label1").text(), QStringLiteral("Sections: 2"));
        QCOMPARE(Control<QLabel>("Label2").text(), QStringLiteral("Axial Forces: 3"));
        QVERIFY(Control<QPushButton>("Button6").isEnabled());
        TCurvePreviewChart& chart = Dialog().Chart();
        // One curve for each pair of section and force, 2 * 3.
        QCOMPARE(ActiveSeries(), 6);
        QCOMPARE(chart.chart()->title(), QStringLiteral("Moment Curvature Plots"));
        QCOMPARE(chart.BottomTitle(), QStringLiteral("Curvature (rad/in.)"));
        QCOMPARE(chart.LeftTitle(), QStringLiteral("Moment (in-kips)"));
        // Curves run force by force within each section: 0 to 2 are section 1, 3 to 5 section 2,
        // so index 4 is section 2 with its second force, 200 kips.
        QCOMPARE(chart.Series(4)->name(), QStringLiteral("Sect:2, 200 kips"));
        QCOMPARE(chart.Series(4)->count(), 5);

        // Unticking a section draws the other's curves, the pool shrinking.
        List("CheckListBox1").item(0)->setCheckState(Qt::Unchecked);
        // With section 1 out, the three curves of section 2 move down to index 0.
        QCOMPARE(chart.SeriesCount(), 3);
        QCOMPARE(chart.Series(0)->name(), QStringLiteral("Sect:2, 100 kips"));

        Control<QRadioButton>("RadioButton2").setChecked(true);
        Click("Button2");
        QCOMPARE(fMessages->Texts().back(),
                 std::string("Moment curvature sets were imported.\rClick on Sets of Nonlinear "
                             "EI button to check\rData in set(s): 1\r"));
        // Just section 2 is still ticked, so one set arrives, and NEISETS follows it.
        QCOMPARE(MainTables().NonLinearEI1->RowCount(), 1);
        QCOMPARE(fServices->Calls,
                 (std::vector<std::string>{"SetNEISets(1)", "SetDataChanged(1)"}));
        QCOMPARE(GroupData->NEISETS, 1);
        fServices->Calls.clear();
        Click("Button1");
        QCOMPARE(fServices->Calls, (std::vector<std::string>{"SetofNonlinearEI"}));

        // A new showing keeps the file name and empties the lists.
        Reopen(1);
        QCOMPARE(Control<QLineEdit>("Edit5").text(), ToQString(fFolder->File("pile.kv12o")));
        QCOMPARE(List("CheckListBox1").count(), 0);
        QCOMPARE(ActiveSeries(), 0);
        Click("Button3");
        // The kept name comes back as the dialog's proposal, which was empty at the first browse.
        QCOMPARE(fAsked.back().Proposal, ToQString(fFolder->File("pile.kv12o")));
    }

    void pyCurvesAreListedAndPreviewed() {
        Open(2);
        Answer(File("pile.kv12o", PYCurveReport({})), 1);
        Click("Button3");
        QCOMPARE(Items(List("CheckListBox3")),
                 (QStringList{"10 ft", "20 ft", "30 ft", "40 ft", "50 ft"}));
        QCOMPARE(Control<QLabel>("Label3").text(), QStringLiteral("Curves: 5"));
        QCOMPARE(ActiveSeries(), 5);
        // The depth in the name counts from 1, the series from 0.
        QCOMPARE(Dialog().Chart().Series(2)->name(), QStringLiteral("Depth:3, 30 ft"));
        QCOMPARE(Dialog().Chart().chart()->title(), QStringLiteral("p-y Curves"));
        Click("Button5");
        QCOMPARE(MainTables().LSRData1->GetDataValue(0, 0)->RowCount(), 5);
        fServices->Calls.clear();
        Click("Button4");
        QCOMPARE(fServices->Calls, (std::vector<std::string>{"DataSoilRes"}));
    }

    void theEditorGetsTheFileNameAsOneArgument() {
        const std::string record = fFolder->File("arguments.txt");
        const std::string editor = fFolder->File("editor.sh");
        // The editor records its arguments, written whole before the name appears.
        std::ofstream(editor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record
                              << ".part' && mv '" << record << ".part' '" << record << "'\n";
        QFile::setPermissions(ToQString(editor), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SetTextEditorProgram(ToQString(editor));
        Open(1);
        Answer(File("pile.kv12o", MomentCurvatureReport({})), 1);
        Click("Button3");
        // Blanks, quotes and a semicolon would split or end the argument if a shell saw the name.
        // The file need not exist, as just its name is passed on.
        const QString name = ToQString(fFolder->File("my \"pile\"; rm x.kv12o"));
        Control<QLineEdit>("Edit5").setText(name);
        Click("Button6");
        // The editor runs as a process of its own, so its record turns up some time after the
        // click.
        QTRY_VERIFY(QFile::exists(ToQString(record)));
        QFile file(ToQString(record));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The script prints the number of arguments and then the first one: a name kept whole
        // gives 1 and itself. trimmed takes off the last line end.
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), QStringLiteral("1\n") + name);

        // A program that does not exist makes the start fail, and the message must name both it
        // and the file.
        SetTextEditorProgram(ToQString(fFolder->File("no-such-editor")));
        Click("Button6");
        QCOMPARE(fMessages->Texts().back(),
                 "An error occurred in running the Word Processor\r\"" + fFolder->File("no-such-editor")
                     + "\" could not be started for " + FromQString(name) + ".");
    }

    void importDataSaysWhileTheInputImportsAreMissing() {
        // The rest depends on no import being registered for these versions, as the kv11d file
        // below needs that one.
        QVERIFY(!KorvanInputImport(TKorvanInputImport::Versions10To11));
        Open(3);
        Answer(File("pile.kv11d", "Units US\nSECTIONS\n 3\nSOIL LAYERS\n 2\nend\n"), 2);
        Click("Button3");
        QCOMPARE(Control<QLabel>("Label6").text(), QStringLiteral("( 3 sections)"));
        QCOMPARE(Control<QLabel>("Label7").text(), QStringLiteral("( 2 layers)"));
        QCOMPARE(Control<QLabel>("Label8").text(), QStringLiteral("Model Units: EN"));
        QCOMPARE(Control<QLabel>("Label9").text(), QStringLiteral("Status: File Read"));
        QVERIFY(Control<QCheckBox>("CheckBox1").isChecked());
        QVERIFY(Control<QCheckBox>("CheckBox2").isChecked());
        QVERIFY(Control<QPushButton>("Button10").isEnabled());
        // Taken after the read and before the click, to show that a refused import leaves both
        // tables alone.
        const int sections = MainTables().Sections->RowCount();
        const int layers = MainTables().NewerSoilLayer->RowCount();
        Click("Button10");
        QCOMPARE(fMessages->Texts().back(),
                 std::string("Import from Korvan input files is not available in this version"));
        QCOMPARE(Control<QLabel>("Label9").text(), QStringLiteral("Status: File Read"));
        QCOMPARE(MainTables().Sections->RowCount(), sections);
        QCOMPARE(MainTables().NewerSoilLayer->RowCount(), layers);
        QVERIFY(fServices->Calls.empty());

        // With nothing ticked the selection is what gets reported, although the import is still
        // not registered.
        Control<QCheckBox>("CheckBox1").setChecked(false);
        Control<QCheckBox>("CheckBox2").setChecked(false);
        Click("Button10");
        QCOMPARE(fMessages->Texts().back(),
                 std::string("No data to import have been selected\rPlease check and try again"));
        for (const char* button : {"Button7", "Button8", "Button9"})
            Click(button);
        QCOMPARE(fServices->Calls,
                 (std::vector<std::string>{"SoilLayers1", "PileSections", "DataPileProp"}));
        // Until an import enables them.
        QVERIFY(!Control<QPushButton>("Button11").isEnabled());
        QVERIFY(!Control<QPushButton>("Button12").isEnabled());
    }

    void importDataTakesOnlyThePilePropertiesTicked() {
        RegisterKorvanVersion12Import();
        // The file holds both a section and a soil layer, so an untouched soil table is due to the
        // box and not to an empty input.
        const std::string text =
            "Units US\n" + KorvanSectionsBlock({{1, KorvanRecord::Circular(10, 36)}}) +
            KorvanSoilBlock({{1, 0, 10, {"110 800 0.02", "110 800 0.02"}}}) + "END\n";
        Open(3);
        Answer(File("pile.kv12d", text), 1);
        Click("Button3");
        QCOMPARE(Control<QLabel>("Label6").text(), QStringLiteral("( 1 sections)"));
        const int layers = MainTables().NewerSoilLayer->RowCount();
        const int soilType = MainTables().NewerSoilLayer->GetIntValue(0, 0);
        const double top = MainTables().NewerSoilLayer->GetFloatValue(1, 0);
        const int sections = GroupData->NSECTPR;
        // Unticks the soil; CheckBox2, for the sections, stays ticked from the read.
        Control<QCheckBox>("CheckBox1").setChecked(false);
        Click("Button10");
        // Taken out before the checks that follow, since a failing QCOMPARE returns at once and
        // the global registration would reach later tests.
        RegisterKorvanInputImport(TKorvanInputImport::Version12, {});
        QCOMPARE(Control<QLabel>("Label9").text(), QStringLiteral("Status: Section Data imported"));
        // One section in the file raises the count by one.
        QCOMPARE(GroupData->NSECTPR, sections + 1);
        QCOMPARE(MainTables().NewerSoilLayer->RowCount(), layers);
        QCOMPARE(MainTables().NewerSoilLayer->GetIntValue(0, 0), soilType);
        QCOMPARE(MainTables().NewerSoilLayer->GetFloatValue(1, 0), top);
        // Start and end are compared apart, leaving the number of the section it went to open.
        QVERIFY(fMessages->Texts().back().starts_with("Section data was imported\r\rKorvan "
                                                      "Section 1was imported to TORVI section "));
        QVERIFY(fMessages->Texts().back().ends_with("\rPlease check imported values"));
    }

    void theOpenDialogMatchesWithoutRegardToCase() {
        // Two names that differ only in case, and one with another ending that the chosen filter
        // must hide.
        for (const char* name : {"x.kv12d", "X.KV12D", "y.kv11d"})
            File(name, "");
        TSinglePileImport import;
        import.CurveType = 3;
        const QStringList filters = KorvanNameFilters(import.FileFilters());
        QCOMPARE(filters.size(), 5);
        QCOMPARE(filters[4], QStringLiteral("Korvan 2015 input files (*kv8d) (*KV8D)"));
        QFileDialog dialog;
        SetUpKorvanFileDialog(dialog, filters, ToQString(fFolder->File("x.kv12d")));
        QVERIFY(dialog.testOption(QFileDialog::HideNameFilterDetails));
        QVERIFY(!(dialog.filter() & QDir::CaseSensitive));
        QCOMPARE(dialog.nameFilters(), filters);
        QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
        QVERIFY(model);
        const QModelIndex folder = model->index(ToQString(fFolder->Path().string()));
        // The model loads the folder in the background, hence the wait. Both kv12d spellings are
        // listed and y.kv11d is not.
        QTRY_COMPARE(model->rowCount(folder), 2);
    }
};

QTEST_MAIN(MCSetsDlgTest)
#include "MCSetsDlgTest.moc"
