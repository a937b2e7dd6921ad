/*
 * Opens the chart form over tables built in each test, works its buttons, cells and file name
 * field, and checks both the stored table and the window. A test sets up columns, rows and chart
 * options first and then calls Open, because the form is laid out from these settings. Messages
 * are collected by the harness instead of being answered by a user. Clipboard and settings belong
 * to the whole process, so init clears the one and gives the other a new folder before each test.
 */
#include "support/TempDir.h"
#include "support/UserNumberFormat.h"
#include "support/ui/TableFormHarness.h"

#include "platform/Numbers.h"
#include "platform/ui/TextEditor.h"
#include "tables/ColumnTypesChart.h"
#include "tables/TableChart.h"
#include "tables/ui/GridControls.h"
#include "tables/ui/RowsPreview.h"
#include "tables/ui/TableChartForm.h"
#include "tables/ui/TableGrid.h"
#include "tables/ui/TableGridModel.h"

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QCategoryAxis>
#include <fstream>
#include <memory>

namespace {

// A load-displacement curve: two real chart columns.
void MakeCurve(TGridTableChart& table, int rows) {
    table.SetCaption("Load-Displacement Curve");
    table.SetGetDataFromFile(true);
    // The limit matters when rows are pasted or read; readsAValueFile lowers it to 15.
    table.SetMaxRows(50);
    for (const char* heading : {"Load", "Disp"}) {
        table.AddColumn(TFloatColumnChart::Class);
        // The column just added is the last one, at ColCount() - 1.
        table.Columns(table.ColCount() - 1).Heading() = {heading};
    }
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        // Three rows give the points (1, 0.5), (2, 1) and (3, 1.5). Tests rely on these numbers,
        // such as the copied text that starts with 1;0,5.
        table.SetFloatValue(0, r, r + 1);
        table.SetFloatValue(1, r, (r + 1) * 0.5);
    }
}

// The values are copied, so a list taken before an action still holds the old ones when the table
// changes.
QList<QPointF> Points(const TGridTableChart& table, int xCol, int yCol) {
    QList<QPointF> points;
    for (int r = 0; r < table.RowCount(); ++r)
        points << QPointF(table.GetFloatValue(xCol, r), table.GetFloatValue(yCol, r));
    return points;
}

void SetClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// The result is null when the table has no form or one of another type.
TTableChartForm* ChartFormOf(const TGridTable& table) {
    return dynamic_cast<TTableChartForm*>(FormOf(table));
}

} // namespace

class TableChartFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TTableFormHarness> fHarness;
    // cleanup releases the harness first and this folder last, so the files remain for as long as
    // a form may use them.
    std::unique_ptr<TTempDir> fFiles;

    QStringList Messages() const { return fHarness->Messages(); }

    TTableChartForm* Open(TGridTableChart& table) {
        OpenForm(table);
        return ChartFormOf(table);
    }

    QString WriteFile(const std::string& name, const std::string& text) {
        // Binary mode keeps the line ends exactly as the test wrote them. The temporary stream
        // closes at the end of its statement, so the file is complete when its path is returned.
        const std::string path = fFiles->File(name);
        std::ofstream(path, std::ios::binary) << text;
        return QString::fromStdString(path);
    }

private slots:
    void initTestCase() {
        // Settings of this test stay in its own folder.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // A QSettings object made without arguments takes its file from these two names, so they
        // are set before a form is opened.
        QCoreApplication::setOrganizationName(QStringLiteral("TorviTests"));
        QCoreApplication::setApplicationName(QStringLiteral("TableChartFormTest"));
    }
    void init() {
        fFiles = std::make_unique<TTempDir>();
        // The path applies to QSettings objects made afterwards, so it is set before the harness.
        // With a new folder per test, a setting saved by one test is not found by the next.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(fFiles->Path().string()));
        fHarness = std::make_unique<TTableFormHarness>();
        QGuiApplication::clipboard()->clear();
    }
    void cleanup() {
        fHarness.reset();
        fFiles.reset();
    }

    void pastesTheRowsOfASpreadsheet() {
        TGridTableChart table;
        MakeCurve(table, 2);
        TTableChartForm* form = Open(table);
        QVERIFY(form);
        // The first line holds headings and is passed over: five lines give four rows, and the
        // table grows from two rows to four.
        SetClipboard("Load\tDisp\r\n1\t0.1\r\n2\t0.2\r\n3\t0.3\r\n4\t0.4\r\n");
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        QCOMPARE(Messages(), QStringList{"4 row(s) were copied from the Clipboard"});
        QCOMPARE(table.RowCount(), 4);
        QCOMPARE(Points(table, 0, 1), (QList<QPointF>{{1, 0.1}, {2, 0.2}, {3, 0.3}, {4, 0.4}}));
        QVERIFY(table.Changed());
        QCOMPARE(form->Grid()->Model().rowCount(), 4);
        QCOMPARE(form->RowsVisible(), 4);

        // Line feeds alone and a last line without a line break.
        fHarness->ClearMessages();
        // Blanks separate values as tabs do. The new rows replace the old ones, so the table
        // shrinks from four rows to two.
        SetClipboard("5 0.5\n6 0.6");
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        QCOMPARE(Messages(), QStringList{"2 row(s) were copied from the Clipboard"});
        QCOMPARE(Points(table, 0, 1), (QList<QPointF>{{5, 0.5}, {6, 0.6}}));
    }

    void pasteReportsWhatItCannotUse() {
        TGridTableChart table;
        MakeCurve(table, 3);
        TTableChartForm* form = Open(table);
        // The two clicks fail in different ways: first there is no text at all, then there are
        // three values a line for a table of two columns. Neither may change the rows or mark the
        // table as changed.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        SetClipboard("1 2 3\r\n4 5 6\r\n");
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        QCOMPARE(Messages(), (QStringList{"There is no text available on the Clipboard",
                                          "No data was copied from the Clipboard"}));
        QCOMPARE(table.RowCount(), 3);
        QVERIFY(!table.Changed());
    }

    void aRefusedValueLeavesTheTableAsItWas() {
        TGridTableChart table;
        MakeCurve(table, 3);
        table.AddColumn(TIntColumnChart::Class);
        auto& count = static_cast<TIntColumnChart&>(table.Columns(2));
        count.SetMinimum(1);
        count.SetMaximum(10);
        count.SetDefault(1);
        // The row count is set again after the third column was added, so that the three rows
        // exist with all their columns.
        table.SetRowCount(3);
        TTableChartForm* form = Open(table);
        const QList<QPointF> before = Points(table, 0, 1);
        // Only the last value, 40, breaks the bounds of 1 to 10, after three good rows and in a
        // row the table does not have yet. Row count, values and the changed mark must still be
        // those from before the paste.
        SetClipboard("1 1 1\r\n2 2 2\r\n3 3 3\r\n4 4 40\r\n");
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        QCOMPARE(Messages(), QStringList{"Entry must be between 1 and 10."});
        QCOMPARE(table.RowCount(), 3);
        QCOMPARE(Points(table, 0, 1), before);
        QVERIFY(!table.Changed());
    }

    void copyWritesTheUsersListSeparatorAndPastesBack() {
        // With a comma as decimal separator the values of a row cannot be separated by commas too,
        // so the list separator ";" stands between them.
        TUserNumberFormat comma({',', ';'});
        TGridTableChart table;
        MakeCurve(table, 3);
        // A third does not end in decimal form and shows how many digits are written: fifteen.
        // Read back, it differs from the stored value by about 3E-16, which the tolerant
        // comparison of points accepts.
        table.SetFloatValue(1, 2, 1.0 / 3);
        TTableChartForm* form = Open(table);
        QTest::mouseClick(form->BtnCpy(), Qt::LeftButton);
        QCOMPARE(Messages(), QStringList{"Data was copied to the Clipboard"});
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith(QStringLiteral("1;0,5\r\n2;1\r\n3;0,333333333333333")));
        QVERIFY(copied.endsWith(QStringLiteral("\r\n")));

        const QList<QPointF> before = Points(table, 0, 1);
        // Cutting the table to one row makes sure that the other two rows come from the paste.
        table.SetRowCount(1);
        QTest::mouseClick(form->BtnClip(), Qt::LeftButton);
        QCOMPARE(Points(table, 0, 1), before);
    }

    void readsAValueFile() {
        TGridTableChart table;
        MakeCurve(table, 5);
        table.SetMaxRows(15);
        TTableChartForm* form = Open(table);
        QVERIFY(form->FileNameEdit()->isVisible());
        QVERIFY(form->FileNameEdit()->text().isEmpty());
        // With no file name there is nothing to read or edit, so both buttons start disabled.
        QVERIFY(!form->BtnRead()->isEnabled());
        QVERIFY(!form->BtnEdit()->isEnabled());

        // Nine lines give eight rows, as the headings are passed over. The comma separates the
        // values and the point is the decimal sign, so the last row, index 7, holds 8 and 8.25.
        std::string lines = "Load Disp\r\n";
        for (int i = 1; i <= 8; ++i)
            lines += std::to_string(i) + "," + std::to_string(i) + ".25\r\n";
        form->FileNameEdit()->setText(WriteFile("curve.txt", lines));
        QVERIFY(form->BtnRead()->isEnabled());
        QVERIFY(form->BtnEdit()->isEnabled());
        QTest::mouseClick(form->BtnRead(), Qt::LeftButton);
        QCOMPARE(table.RowCount(), 8);
        QCOMPARE(table.GetFloatValue(1, 7), 8.25);

        // Twenty lines meet the limit of 15 rows: the first read must stop there, without a
        // message.
        std::string many;
        for (int i = 1; i <= 20; ++i)
            many += std::to_string(i) + "\t" + std::to_string(i) + "\n";
        form->FileNameEdit()->setText(WriteFile("long.dat", many));
        QTest::mouseClick(form->BtnRead(), Qt::LeftButton);
        QCOMPARE(table.RowCount(), 15);
        QVERIFY(Messages().isEmpty());

        // The button follows the file, not just the text: a name without a file behind it disables
        // reading again.
        form->FileNameEdit()->setText(QString::fromStdString(fFiles->File("missing.txt")));
        QVERIFY(!form->BtnRead()->isEnabled());
    }

    void viewEditStartsTheUsersTextEditor() {
        TGridTableChart table;
        MakeCurve(table, 2);
        TTableChartForm* form = Open(table);
        const QString curve = WriteFile("curve.txt", "1 2\r\n");
        form->FileNameEdit()->setText(curve);
        // Nothing has this name in the new folder, so starting it is sure to fail.
        const QString editor = QString::fromStdString(fFiles->File("no-such-editor"));
        SetTextEditorProgram(editor);
        QTest::mouseClick(form->BtnEdit(), Qt::LeftButton);
        // The editor that failed is named with the file.
        QCOMPARE(Messages(), QStringList{QStringLiteral("An error occurred in running the Word Processor\r\"")
                                         + editor + QStringLiteral("\" could not be started for ") + curve
                                         + QStringLiteral(".")});
        // On Unix, "true" is a program that ends at once with success. It stands for an editor
        // that starts, and the message count stays at the 1 of the failed try.
        SetTextEditorProgram(QStringLiteral("true"));
        QTest::mouseClick(form->BtnEdit(), Qt::LeftButton);
        QCOMPARE(Messages().size(), 1);
    }

    void controlsFollowTheChartSettings() {
        TGridTableChart plain;
        MakeCurve(plain, 12);
        plain.SetGetDataFromFile(false);
        TTableChartForm* form = Open(plain);
        QVERIFY(!form->Chart1()->isVisible());
        QVERIFY(!form->BtnClip()->isVisible());
        QVERIFY(!form->BtnOK()->isVisible());
        // Twelve rows are more than the form shows at once: ten without a chart, and five when the
        // chart takes its share of the height.
        QCOMPARE(form->RowsVisible(), 10);
        // The gap grows with the screen resolution. At 96 dots per inch the integer division gives
        // 4 pixels, so the grid stands at 4 without a chart and at 2 * 4 + 170 = 178 below one.
        const int gap = form->logicalDpiX() / 20;
        QCOMPARE(form->Grid()->y(), gap);

        TGridTableChart full;
        MakeCurve(full, 12);
        full.SetVisibleChart(true);
        full.SetYcolumn(1);
        full.SetOKCancelButtons(true);
        form = Open(full);
        QVERIFY(form->Chart1()->isVisible());
        QCOMPARE(form->Chart1()->geometry(), QRect(gap, gap, 285, 170));
        QCOMPARE(form->Grid()->y(), 2 * gap + 170);
        QCOMPARE(form->RowsVisible(), 5);
        QVERIFY(form->BtnOK()->isVisible() && form->BtnCancel()->isVisible());
        // OK and Cancel stand below the middle of the gaps between the row buttons.
        auto middle = [](const QWidget& left, const QWidget& right) {
            // Half way between the right edge of the left button and the left edge of the right
            // one.
            return (left.x() + left.width() + right.x()) / 2.0;
        };
        // QRect::center() rounds down to a whole pixel. A button at 10 that is 20 wide has its
        // middle at 20, but center() gives 19; adding 0.5 makes 19.5, within the one pixel
        // allowed.
        QVERIFY(std::abs(form->BtnOK()->geometry().center().x() + 0.5 -
                         middle(*form->BtnAdd(), *form->BtnIns())) <= 1);
        QVERIFY(std::abs(form->BtnCancel()->geometry().center().x() + 0.5 -
                         middle(*form->BtnIns(), *form->BtnDel())) <= 1);
        QVERIFY(form->BtnOK()->y() > form->BtnAdd()->geometry().bottom());
        QCOMPARE(form->BtnClip()->text(), QStringLiteral("Paste values from  Clipboard (text)"));
        QCOMPARE(form->BtnCpy()->text(),
                 QStringLiteral("Copy values to Clipboard (comma separated)"));
        // The right edges must line up, and the checks below fix the order from top to bottom: OK,
        // file name, read, paste, copy.
        QCOMPARE(form->BtnClip()->geometry().right(), form->BtnRead()->geometry().right());
        QCOMPARE(form->BtnCpy()->geometry().right(), form->BtnRead()->geometry().right());
        QVERIFY(form->BtnCpy()->y() > form->BtnClip()->y());
        QVERIFY(form->BtnClip()->y() > form->BtnRead()->y());
        QVERIFY(form->BtnRead()->y() > form->FileNameEdit()->y());
        QVERIFY(form->FileNameEdit()->y() > form->BtnOK()->y());
        // The list type is written out because the controls are of different classes, from which
        // the compiler could not deduce one.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form->Grid(), form->BtnCpy(), form->Chart1(), form->FileNameEdit()})
            QVERIFY(form->rect().contains(control->geometry()));
    }

    void previewShowsTheStoredValues() {
        TGridTableChart table;
        MakeCurve(table, 3);
        table.SetVisibleChart(true);
        table.SetXcolumn(0);
        table.SetYcolumn(1);
        table.SetInvertedYAxis(true);
        TTableChartForm* form = Open(table);
        QCOMPARE(form->Series1()->points(), Points(table, 0, 1));
        // No columns were set for the second curve, so it stays hidden.
        QVERIFY(!form->Series2()->isVisible());
        QCOMPARE(form->BottomAxis()->titleText(), QStringLiteral("Load"));
        QVERIFY(form->LeftAxis()->isReverse());

        TypeInCell(*form, "9");
        QCOMPARE(form->Series1()->points().first(), QPointF(1, 0.5)); // not yet stored
        PressKey(*form, Qt::Key_Return);
        // The preview is updated through the event loop, so this waits and tries again instead of
        // comparing once. Return stores the 9 in the first row, and only then does the point move
        // from 1 to 9.
        QTRY_COMPARE(form->Series1()->points().first(), QPointF(9, 0.5));

        QTest::mouseClick(form->BtnAdd(), Qt::LeftButton);
        // The added row gets its point at once, so three points become four.
        QCOMPARE(form->Series1()->points().size(), 4);
    }

    // The axes write their values in the table's formats: grouped thousands
    // up to three decimals, and the scientific form for a large range.
    void axisLabelsUseTheFormatsOfTheTable() {
        TGridTableChart table;
        MakeCurve(table, 3);
        table.SetVisibleChart(true);
        table.SetXcolumn(0);
        table.SetYcolumn(1);
        // The large last values set the range of each axis: up to 2500 the labels are grouped, as
        // in 2,000, while up to 250000 they are scientific, as in 2.0E5.
        table.SetFloatValue(0, 2, 2500);
        table.SetFloatValue(1, 2, 250000);
        TTableChartForm* form = Open(table);
        const QStringList bottom = form->BottomAxis()->categoriesLabels();
        const QStringList left = form->LeftAxis()->categoriesLabels();
        QVERIFY2(bottom.contains(QStringLiteral("2,000")), qPrintable(bottom.join(' ')));
        QVERIFY2(left.contains(QStringLiteral("2.0E5")), qPrintable(left.join(' ')));
        // One axis keeps to one form, so its small values are written with an exponent too.
        for (const QString& label : left)
            QVERIFY2(label.contains('E'), qPrintable(label));
    }

    void theChartLeavesRoomForItsAxisTitles() {
        TGridTableChart table;
        table.SetCaption("Soil Resistance");
        // The second title is long and runs along the height of the chart, where the usual 170
        // pixels are too short for it.
        const char* const headings[] = {"Deflection, y (in)", "Soil Resistance, p (lbs/in)"};
        for (const char* heading : headings) {
            table.AddColumn(TFloatColumnChart::Class);
            table.Columns(table.ColCount() - 1).Heading() = {heading};
        }
        table.SetRowCount(3);
        for (int r = 0; r < 3; ++r) {
            table.SetFloatValue(0, r, r * 0.25);
            table.SetFloatValue(1, r, r * 1234.5);
        }
        table.SetVisibleChart(true);
        table.SetXcolumn(0);
        table.SetYcolumn(1);
        TTableChartForm* form = Open(table);
        QVERIFY(form);
        const QRectF plot = form->Chart1()->chart()->plotArea();
        for (QCategoryAxis* axis : {form->BottomAxis(), form->LeftAxis()}) {
            const int title = QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText());
            // The left title is written upwards, so it is measured against the height of the plot
            // and the bottom title against the width.
            const qreal length = axis == form->BottomAxis() ? plot.width() : plot.height();
            QVERIFY2(length >= title, qPrintable(axis->titleText()));
        }
        // The grid and the rest of the window move with the chart.
        const int gap = form->logicalDpiX() / 20;
        QVERIFY(form->Chart1()->height() > 170);
        // QRect::bottom() is the last row of pixels inside the chart, so the 1 leads to the first
        // row below it, and the gap follows.
        QCOMPARE(form->Grid()->y(), form->Chart1()->geometry().bottom() + 1 + gap);
        QVERIFY(form->rect().contains(form->Chart1()->geometry()));
    }

    void rowsOptionDrawsThePaintBox() {
        TGridTableChart table;
        for (int c = 0; c < 4; ++c)
            table.AddColumn(TFloatColumnChart::Class);
        table.SetRowCount(2);
        table.SetVisibleChart(true);
        // This option puts the paint box in the place of the chart, although the chart is set
        // visible too.
        table.SetRowsOption(true);
        table.SetX2column(2);
        table.SetY2column(3);
        table.SetFloatValue(2, 0, 5);
        table.SetFloatValue(3, 1, 5);
        TTableChartForm* form = Open(table);
        QVERIFY(form->PaintBox1()->isVisible());
        QVERIFY(!form->Chart1()->isVisible());
        // grab() renders the widget into an image, so the drawing code really runs, here also with
        // rows whose values the test did not set.
        QVERIFY(!form->PaintBox1()->grab().isNull());
    }

    void theCursorEntersTheCellOfAFocusedControl() {
        TGridTableChart table;
        table.AddColumn(TFloatColumnChart::Class);
        table.AddColumn(TEnumColumnChart::Class);
        static_cast<TEnumColumnChart&>(table.Columns(1)).SetNames({"Top", "Bottom"});
        table.SetRowCount(4);
        TTableChartForm* form = Open(table);
        // GetControl takes the row, so this is the list in row 2 of column 1. The cast gives null
        // if that widget is not a combo box.
        auto* list = qobject_cast<QComboBox*>(
            static_cast<const TQtGridControl&>(table.Columns(1).GetControl(2)).Widget());
        QVERIFY(list);
        // The focus goes straight to the list, without the grid being asked, and the grid must
        // still move its cursor to that cell. Otherwise Return below would start from another row
        // than 2.
        list->setFocus();
        QCOMPARE(form->Grid()->CurrentRow(), 2);
        QCOMPARE(form->Grid()->CurrentCol(), 1);
        // Enter walks through the choice column too.
        PressKey(*form, Qt::Key_Return);
        QCOMPARE(form->Grid()->CurrentRow(), 3);
    }
};

QTEST_MAIN(TableChartFormTest)
#include "TableChartFormTest.moc"
