/*
 * Opens the Legend, Active Curves, Save Attributes and Graph Caption dialogs one at a time, works
 * their widgets with typed text, key presses and clicks, and checks what they hold afterwards.
 * Every test builds a main window and a dialog of its own, so nothing carries over between tests.
 * ShowOver checks placement and size first, then the steps of a test run in order on the one open
 * dialog, later checks relying on earlier edits. Where a refusal is expected, a recording sink
 * created before the dialog collects the message.
 */
#include "plots/ui/ActiveLinesDialog.h"
#include "plots/ui/GraphCaptionDialog.h"
#include "plots/ui/LineNamesDialog.h"
#include "plots/ui/SaveAttributesDialog.h"
#include "platform/ui/WindowCaption.h"
#include "tables/ui/DataEdit.h"

#include "support/RecordingMessageSink.h"
#include "support/ui/DialogInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

// The four dialogs of the plot window's menu: what they take, what they give
// back, and how they open over the main window.
class PlotDialogsTest : public QObject {
    Q_OBJECT

    static std::vector<std::string> Piles(int count) {
        // Names count from 1 and rows from 0, so row 17 holds "Pile #18".
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
            names.push_back("Pile #" + std::to_string(i + 1));
        return names;
    }

    // The dialog shown over a main window of its own; every label whole.
    static void ShowOver(QMainWindow& main, QDialog& dialog, QSize least) {
        main.setGeometry(100, 100, 900, 700);
        main.show();
        // Frame sizes and positions are only settled once a window is on screen, so both waits
        // come before the geometry checks.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY2(main.frameGeometry().contains(dialog.frameGeometry()),
                 qPrintable(dialog.windowTitle()));
        QVERIFY(dialog.width() >= least.width());
        QVERIFY(dialog.height() >= least.height());
        QVERIFY(dialog.width() >= CaptionClientWidth(dialog, dialog.windowTitle()));
        // Hidden labels have no settled layout, and wrapped ones may be narrower than their
        // one-line hint, so both are passed over.
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }

private slots:
    void theLegendEditsTheSelectedRowInItsCurvesColour() {
        TRecordingMessageSink messages;
        QMainWindow main;
        TfrmLineNames dialog(Piles(20), &main);
        ShowOver(main, dialog, QSize(232, 187));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Legend"));
        // Row 0 is selected from the start, without a click.
        QCOMPARE(dialog.edLine->text(), QStringLiteral("Pile #1"));
        dialog.lbLines->setCurrentRow(18);
        QCOMPARE(dialog.edLine->text(), QStringLiteral("Pile #19"));
        // The edit takes on the colour of the selected row: blue for row 18, black for row 17. Two
        // rows are compared because one alone could match a fixed colour.
        QCOMPARE(dialog.edLine->palette().color(QPalette::Text), QColor(0, 0, 255));
        dialog.lbLines->setCurrentRow(17);
        QCOMPARE(dialog.edLine->palette().color(QPalette::Text), QColor(0, 0, 0));

        // Enter on an empty text: refused, the row's text back.
        TypeInto(dialog.edLine, QString());
        dialog.edLine->clear();
        QTest::keyClick(dialog.edLine, Qt::Key_Return);
        QCOMPARE(messages.Texts(), (std::vector<std::string>{"The line must have a name!"}));
        QCOMPARE(dialog.edLine->text(), QStringLiteral("Pile #18"));
        // A refused text must not reach the names handed back, either.
        QCOMPARE(dialog.LineNames()[17], std::string("Pile #18"));
        TypeInto(dialog.edLine, QStringLiteral("Front"));
        QTest::keyClick(dialog.edLine, Qt::Key_Return);
        QCOMPARE(dialog.lbLines->item(17)->text(), QStringLiteral("Front"));

        // Kept without Enter once OK is clicked.
        dialog.lbLines->setCurrentRow(2);
        TypeInto(dialog.edLine, QStringLiteral("Back"));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Had the click on OK dropped the pending text, row 2 would still be "Pile #3". Row 17
        // shows that the earlier rename outlived the change of row.
        QCOMPARE(dialog.LineNames()[2], std::string("Back"));
        QCOMPARE(dialog.LineNames()[17], std::string("Front"));
        QCOMPARE(dialog.LineNames().size(), std::size_t(20));
    }

    void anEmptyTextKeepsTheLegendOpenOnOk() {
        TRecordingMessageSink messages;
        QMainWindow main;
        TfrmLineNames dialog(Piles(2), &main);
        ShowOver(main, dialog, QSize(232, 187));
        dialog.edLine->clear();
        // accept() is called directly, so the refusal has to sit in the dialog's own acceptance
        // and not in a button or key handler.
        dialog.accept();
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.Texts().size(), std::size_t(1));
        QCOMPARE(dialog.LineNames()[0], std::string("Pile #1"));
        dialog.reject();
    }

    void activeCurvesToggleTheirMarks() {
        QMainWindow main;
        // The yes and no marks are padded to seven characters each. "maybe" is neither of them and
        // shows how an unknown mark is treated.
        TfrmActiveLines dialog(Piles(5), {" yes : ", " no  : ", " yes : ", "maybe", " yes : "},
                               &main);
        ShowOver(main, dialog, QSize(182, 262));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Active Curves"));
        // A row reads as its mark, three more spaces and the name.
        QCOMPARE(dialog.lbLines->item(1)->text(), QStringLiteral(" no  :    Pile #2"));
        // Three selected rows of mixed state each toggle.
        for (const int row : {0, 1, 3})
            dialog.lbLines->item(row)->setSelected(true);
        QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
        // Row 0 goes from yes to no and row 1 from no to yes; the unknown mark in row 3 becomes
        // yes. Rows 2 and 4 were not selected and stay.
        QCOMPARE(dialog.KodeLines(),
                 (std::vector<std::string>{" no  : ", " yes : ", " yes : ", " yes : ", " yes : "}));
        QCOMPARE(dialog.lbLines->item(3)->text(), QStringLiteral(" yes :    Pile #4"));
        // A double click toggles the current row.
        dialog.lbLines->setCurrentRow(4);
        dialog.lbLinesDblClick();
        QCOMPARE(dialog.KodeLines()[4], std::string(" no  : "));
        QTest::mouseClick(dialog.ActivateButton, Qt::LeftButton);
        // The rows were mixed before this click and end up equal: the button sets a state where
        // the other one toggles it.
        QCOMPARE(dialog.KodeLines(), std::vector<std::string>(5, " yes : "));
        QTest::mouseClick(dialog.DesactivateButton, Qt::LeftButton);
        QCOMPARE(dialog.KodeLines(), std::vector<std::string>(5, " no  : "));
        // Nothing selected: nothing changes.
        dialog.lbLines->clearSelection();
        QTest::mouseClick(dialog.ActivateDesactivateButton, Qt::LeftButton);
        QCOMPARE(dialog.KodeLines(), std::vector<std::string>(5, " no  : "));
        dialog.reject();
    }

    void saveAttributesStartsAtFourBySixInchesAndRefusesLessThanTwo() {
        TRecordingMessageSink messages;
        QMainWindow main;
        TdlgFormat dialog(&main);
        ShowOver(main, dialog, QSize(302, 234));
        QCOMPARE(dialog.Label1->text(), QStringLiteral("&Height (in)"));
        QCOMPARE(dialog.Label3->text(), QStringLiteral("&Pixels Per Inch"));
        QVERIFY(dialog.rb16->isChecked());
        const TPictureAttributes start = dialog.Attributes();
        QCOMPARE(start.HeightInches, 4.0);
        QCOMPARE(start.WidthInches, 6.0);
        QCOMPARE(start.PixelsPerInch, 72);
        TypeInto(dialog.deHeight, QStringLiteral("1.5"));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.Texts().size(), std::size_t(1));
        // The field falls back to the limit of 2, not to the 4 it held before the typing.
        QCOMPARE(dialog.deHeight->Number(), 2.0);
        TypeInto(dialog.deHeight, QStringLiteral("4"));
        QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // 6 inches x 72 = 432 pixels across and 4 x 72 = 288 down.
        QCOMPARE(dialog.Bitmap().width(), 432);
        QCOMPARE(dialog.Bitmap().height(), 288);
    }

    void graphCaptionHandsBackItsTextHoweverItCloses() {
        QMainWindow main;
        TfrmGraphCaption dialog(&main);
        ShowOver(main, dialog, QSize(365, 127));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Graph Caption"));
        QVERIFY(dialog.btnOK->isDefault());
        TypeInto(dialog.edtCaption, QStringLiteral("Combination 3"));
        dialog.rbTop->setChecked(true);
        // Closed by neither OK nor a key: the text and the radio button must outlive the closing,
        // since they are read from the dialog's widgets afterwards.
        dialog.close();
        QCOMPARE(dialog.edtCaption->text(), QStringLiteral("Combination 3"));
        QVERIFY(dialog.rbTop->isChecked());
    }
};

QTEST_MAIN(PlotDialogsTest)
#include "PlotDialogsTest.moc"
