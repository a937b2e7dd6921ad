/*
 * Exports moment-curvature diagrams to workbooks and reads them back, once through the buttons of
 * the shown diagram window and twice by calling the installed export directly. The file dialog is
 * replaced by a function that records what it was asked in fAsked and answers from fAnswers, an
 * empty answer meaning cancelled. init fills the section table and installs the window and the
 * export; cleanup takes them out again before the objects behind them are freed.
 */
#include "exchange/ui/MCDiagramExportCommand.h"

#include "exchange/WorkbookReader.h"
#include "exchange/ui/WorkbookFileDialog.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "model/ui/QtDialogWindow.h"
#include "section/MCDiagramExport.h"
#include "section/MCDiagrams.h"
#include "section/ui/DlgPlotMC.h"
#include "section/ui/SectionDiagramDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

// The export of the diagram window: the file asked for, the workbook written
// there, the message at the end. The model has two elastic sections.
class MCDiagramExportTest : public QObject {
    Q_OBJECT

    struct TAsked {
        QString Folder, Proposal;
    };

    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fFolder;
    std::unique_ptr<QWidget> fMain;
    QStringList fAnswers;
    QList<TAsked> fAsked;

    void AnswerWith(const QString& path) { fAnswers = {path}; }
    QString File(const char* name) const { return QString::fromStdString(fFolder->File(name)); }

    // Returns the window through the argument because QVERIFY needs a function returning void. The
    // fields are set before Show, so the window opens with them already in place.
    void OpenWindow(std::unique_ptr<IDialogWindow>& window) {
        window = CreateDialog("TPlotMCDlg");
        QVERIFY(window);
        window->SetField("filename", std::string());
        window->SetField("kodeunits", 1);
        window->SetField("mzkodes", 1);
        window->SetField("mykodes", 0);
        window->SetField("plotgener", true);
        window->SetField("plotStressStrain", false);
        window->Show();
        QVERIFY(QTest::qWaitForWindowExposed(PlotMCDlg()));
    }
    QPushButton& Button(const char* name) {
        auto* button = PlotMCDlg()->findChild<QPushButton*>(QString::fromLatin1(name));
        Q_ASSERT(button);
        return *button;
    }

private slots:
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fFolder = std::make_unique<TTempDir>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 2;
        GroupData->FileName = fFolder->File("Pier.tv12d");
        TGridTable& sections = *MainTables().Sections;
        sections.SetRowCount(2);
        for (int row = 0; row < 2; ++row) {
            // Zero marks the section as not nonlinear, hence elastic; the ZZ inertias of the two
            // are 100 and 200.
            sections.SetIntValue(SectionColumn::Nonlinear, row, 0);
            sections.SetFloatValue(SectionColumn::Young, row, 29000000);
            sections.SetFloatValue(SectionColumn::InertiaZZ, row, 100.0 * (row + 1));
            sections.SetFloatValue(SectionColumn::InertiaYY, row, 100);
        }
        fAnswers.clear();
        fAsked.clear();
        SetWorkbookFileDialog([this](QWidget*, const QString& folder, const QString& proposal) {
            fAsked.append({folder, proposal});
            return fAnswers.isEmpty() ? QString() : fAnswers.takeFirst();
        });
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(50, 50, 900, 700);
        fMain->show();
        SetDialogParent(fMain.get());
        InstallPlotMCDlg(true);
        InstallMCDiagramExport(true);
    }

    void cleanup() {
        InstallMCDiagramExport(false);
        InstallPlotMCDlg(false);
        SetDialogParent(nullptr);
        fMain.reset();
        SetWorkbookFileDialog({});
        GroupData.reset();
        fFolder.reset();
        fMessages.reset();
    }

    void theWindowsButtonsWriteTheChosenWorkbook() {
        std::unique_ptr<IDialogWindow> window;
        OpenWindow(window);
        QVERIFY(Button("Button5").isEnabled());
        AnswerWith(File("Current.xlsx"));
        QTest::mouseClick(&Button("Button5"), Qt::LeftButton);
        QCOMPARE(fAsked.size(), 1);
        // The dialog starts in the model file's folder and proposes its name with the ending
        // replaced: Pier.tv12d gives Pier.xlsx.
        QCOMPARE(fAsked[0].Folder, QString::fromStdString(fFolder->Path().string()));
        QCOMPARE(fAsked[0].Proposal, QStringLiteral("Pier.xlsx"));
        const TWorkbookReader current(fFolder->File("Current.xlsx"));
        // One diagram takes three sheets: the legend, a page and a plot.
        QCOMPARE(current.Sheets().size(), std::size_t(3));
        QCOMPARE(current.Sheet("Legend").Text(3, 3), std::string("Moment-Curvature Diagram"));

        AnswerWith(File("All.xlsx"));
        QTest::mouseClick(&Button("Button7"), Qt::LeftButton);
        const TWorkbookReader all(fFolder->File("All.xlsx"));
        // Two elastic sections, one axis: three plots each.
        QCOMPARE(all.Sheets().size(), std::size_t(13));
        // Entries start in row 3, so row 8 is the sixth and last: section 2, third plot.
        QCOMPARE(all.Sheet("Legend").Text(8, 3),
                 std::string("Bending Stiffness-Moment Diagram, Section 2, Z axis"));
        // Writing all the sections must leave the window's own section at 1.
        QCOMPARE(PlotMCDlg()->Diagrams().isection, 1);
        const std::vector<std::string> texts = fMessages->Texts();
        // One message for each export, however many graphs it wrote.
        QCOMPARE(texts.size(), std::size_t(2));
        QCOMPARE(texts[1], "Export to Excel Completed\r" + fFolder->File("All.xlsx") + "\r");
        QCOMPARE(fMessages->Records()[1].Kind, TMessageKind::Information);
    }

    void aCancelledChoiceWritesNothing() {
        TMCDiagrams diagrams;
        // No answer is queued, so the dialog returns an empty path and the export must stop
        // without a file or a message.
        MCDiagramExport()(diagrams, 0);
        QCOMPARE(fAsked.size(), 1);
        QVERIFY(fMessages->Texts().empty());
        QVERIFY(std::filesystem::is_empty(fFolder->Path()));
    }

    void aFailedWriteNamesTheFileAndLeavesNone() {
        // The folder named here is never created, so opening the file for writing fails.
        const std::string path = fFolder->File("missing/Diagrams.xlsx");
        AnswerWith(QString::fromStdString(path));
        TMCDiagrams diagrams;
        // Gives the first diagram a curve of two points, so that the export has something to write
        // and gets as far as the file.
        diagrams.ChartMomentCurv.SeriesAt(0).Points = {{0, 0}, {1, 1}};
        MCDiagramExport()(diagrams, 0);
        const auto records = fMessages->Records();
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records[0].Kind, TMessageKind::Error);
        QVERIFY2(records[0].Text.find(path) != std::string::npos, records[0].Text.c_str());
        QVERIFY(!std::filesystem::exists(path));
    }
};

QTEST_MAIN(MCDiagramExportTest)
#include "MCDiagramExportTest.moc"
