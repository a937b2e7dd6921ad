/*
 * Drives a number entry field with real key and focus events and checks its text, its value, the
 * recorded messages and where the focus ends. Qt Test calls init before and cleanup after each
 * test slot, so each test gets new widgets and a new message sink. An entry is checked when the
 * focus leaves the field, when Return is pressed or when CloseQuery is called, and the tests use
 * these three ways. A slot ending in _data supplies the rows that the slot of the same name
 * fetches by column name.
 */
#include "tables/ui/DataEdit.h"

#include "platform/Numbers.h"
#include "support/RecordingMessageSink.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <limits>
#include <memory>

// A shown window with the field under test, a second field to move the focus
// to and a label; messages are recorded instead of shown.
class DataEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> fWindow;
    // The layout makes the fields and the label children of fWindow, which deletes them. These
    // pointers are valid only from init until cleanup.
    TDataEdit* fField = nullptr;
    TDataEdit* fNext = nullptr;
    QLabel* fLabel = nullptr;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    // Types into the field and moves the focus on, as the user does.
    void TypeAndLeave(const QString& typed) {
        // The check runs because Tab takes the focus away. A QVERIFY that fails here records the
        // failure but leaves only this helper; the calling test goes on.
        fField->setFocus();
        QVERIFY(fField->hasFocus());
        fField->selectAll();
        QTest::keyClicks(fField, typed);
        QTest::keyClick(fField, Qt::Key_Tab);
    }

    // A test compares the whole list, so an extra or repeated message fails as well as a wrong
    // text.
    QStringList Messages() const {
        QStringList texts;
        for (const std::string& text : fMessages->Texts())
            texts << QString::fromStdString(text);
        return texts;
    }

private slots:
    // The sink is made before the widgets and released after them in cleanup, so it is there for
    // as long as a field exists.
    void init() {
        fMessages = std::make_unique<TRecordingMessageSink>();
        fWindow = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(fWindow.get());
        fLabel = new QLabel;
        fField = new TDataEdit;
        fNext = new TDataEdit;
        layout->addWidget(fLabel);
        // fNext is added after fField, so Tab goes from the one to the other.
        layout->addWidget(fField);
        layout->addWidget(fNext);
        fWindow->show();
        // Key focus needs an active window. If this fails, Qt Test does not run the test slot.
        QVERIFY(QTest::qWaitForWindowActive(fWindow.get()));
    }

    void cleanup() {
        fWindow.reset();
        fMessages.reset();
    }

    void keepsTheEvaluatedValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("product") << "2*3"
                                 << "6";
        // Eight significant digits are shown: 1/3 ends after eight threes, and 1234567890123456
        // rounds to 1.2345679E15.
        QTest::newRow("eight digits") << "1/3"
                                      << "0.33333333";
        QTest::newRow("large") << "1234567890123456"
                               << "1.2345679E15";
        QTest::newRow("small") << "1/100000"
                               << "1E-5";
        QTest::newRow("function") << "sqrt(16)+0.5"
                                  << "4.5";
    }
    void keepsTheEvaluatedValue() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TypeAndLeave(typed);
        QCOMPARE(fField->text(), shown);
        QVERIFY(Messages().isEmpty());
        QVERIFY(fNext->hasFocus());
        // The number kept is the one shown, not the full result. For 1/3 it is 0.33333333, and the
        // comparison is fine enough to tell this from the unrounded third.
        QCOMPARE(fField->Number(), shown.toDouble());
    }

    // A value out of bounds is replaced by the bound it crossed, -5 by 0 and 50 by 10, and the
    // focus returns so that the user sees the change.
    void correctsValuesOutOfBounds() {
        fField->SetMinVal(0);
        TypeAndLeave("-5");
        QCOMPARE(fField->text(), QStringLiteral("0"));
        QCOMPARE(Messages(), QStringList{"Entry must be greater than or equal to 0"});
        QVERIFY(fField->hasFocus());

        fMessages->Clear();
        fField->SetMaxVal(10);
        TypeAndLeave("50");
        QCOMPARE(fField->text(), QStringLiteral("10"));
        QCOMPARE(Messages(), QStringList{"Entry must be less than or equal to 10"});
        QVERIFY(fField->hasFocus());
    }

    // A bad entry stays for the user to correct, and the focus comes back to it.
    void refusesBadEntries_data() {
        QTest::addColumn<bool>("integerOnly");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters")
            << false << "abc"
            << "Entry could not be evaluated:\rinvalid character(s) in expression";
        // The message depends on the mode. With integers only, "abc" is no valid integer, while
        // 2.5 is a number but not a whole one.
        QTest::newRow("letters, integer") << true << "abc"
                                          << "Entry must be a valid integer.";
        QTest::newRow("fraction, integer") << true << "2.5"
                                           << "Entry must be an integer.";
        // 1/0 and sqrt(0-1) hold no wrong character, but neither has a finite result, so they are
        // refused with another message than letters are.
        QTest::newRow("infinite") << false << "1/0"
                                  << "Entry could not be evaluated:\rinvalid expression";
        QTest::newRow("not a number") << false << "sqrt(0-1)"
                                      << "Entry could not be evaluated:\rinvalid expression";
    }
    void refusesBadEntries() {
        QFETCH(bool, integerOnly);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        fField->SetIntegerOnly(integerOnly);
        TypeAndLeave(typed);
        QCOMPARE(fField->text(), typed);
        QCOMPARE(Messages(), QStringList{message});
        QVERIFY(fField->hasFocus());
        // This stands after the comparison of the messages because a refused check may report
        // again.
        QVERIFY(!fField->CloseQuery());
    }

    void closeQueryKeepsTheFocusOnABadEntry() {
        fField->setFocus();
        fField->setText("2+");
        QVERIFY(!fField->CloseQuery());
        QCOMPARE(Messages().size(), 1);
        QCOMPARE(QApplication::focusWidget(), fField);
        // setText sends no key events, so the text stays unevaluated until CloseQuery replaces 2+2
        // by 4. The message count is still 1, so the accepted entry added none.
        fField->setText("2+2");
        QVERIFY(fField->CloseQuery());
        QCOMPARE(fField->text(), QStringLiteral("4"));
        QCOMPARE(Messages().size(), 1);
    }

    void acceptedEntriesAreSignalledOnceChecked() {
        // The spy is attached before the bad entry, so a signal sent for "2+" would be counted.
        QSignalSpy accepted(fField, &TDataEdit::EntryAccepted);
        TypeAndLeave("2+");
        QCOMPARE(accepted.count(), 0);
        fField->setText("2*3");
        // The value reads as the field shows it when the signal comes.
        connect(fField, &TDataEdit::EntryAccepted, this,
                [this] { QCOMPARE(fField->text(), QStringLiteral("6")); });
        QVERIFY(fField->CloseQuery());
        QCOMPARE(accepted.count(), 1);
    }

    void enterChecksAndSelectsAll() {
        fField->setFocus();
        fField->selectAll();
        QTest::keyClicks(fField, "2*3");
        // Return checks the entry without moving the focus and selects the result, so the next
        // digit typed replaces it.
        QTest::keyClick(fField, Qt::Key_Return);
        QCOMPARE(fField->text(), QStringLiteral("6"));
        QCOMPARE(fField->selectedText(), QStringLiteral("6"));
        QVERIFY(fField->hasFocus());
        QVERIFY(Messages().isEmpty());
    }

    void operatorOverTheSelectionAppends() {
        fField->setFocus();
        fField->SetNumber(5);
        fField->selectAll();
        // An operator continues the calculation: "*" goes behind the selected 5 instead of
        // replacing it, and the 2 follows. A digit, as below, replaces the selection.
        QTest::keyClicks(fField, "*2");
        QCOMPARE(fField->text(), QStringLiteral("5*2"));
        fField->selectAll();
        QTest::keyClick(fField, '7');
        QCOMPARE(fField->text(), QStringLiteral("7"));
    }

    void hexShowsDigits() {
        fField->SetHex(true);
        fField->SetNumber(31);
        // 31 is 1F in hexadecimal, filled up to four digits. -1 shows as sixteen F, its 64-bit
        // two's complement, and must read back as -1.
        QCOMPARE(fField->text(), QStringLiteral("$001F"));
        fField->SetNumber(-1);
        QCOMPARE(fField->text(), QStringLiteral("$FFFFFFFFFFFFFFFF"));
        QVERIFY(fField->CloseQuery());
        QCOMPARE(fField->Number(), -1.0);
        // These letters are hexadecimal digits too, but without the leading $ they are refused.
        fField->setText("abc");
        QVERIFY(!fField->CloseQuery());
        QCOMPARE(Messages(),
                 QStringList{"Entry could not be evaluated:\rinvalid character(s) in expression"});
    }

    void boundsFollowTheRules() {
        fField->SetIntegerOnly(true);
        // Integer mode narrows the bounds to the range of a 32-bit signed integer.
        QCOMPARE(fField->MinVal(), -2147483648.0);
        QCOMPARE(fField->MaxVal(), 2147483647.0);

        fField->SetNumber(50);
        // A new bound corrects the text at once and without a message: 50 becomes 10. A minimum of
        // 20 above the maximum of 10 is itself lowered to 10.
        fField->SetMaxVal(10);
        QCOMPARE(fField->text(), QStringLiteral("10"));
        fField->SetMinVal(20);
        QCOMPARE(fField->MinVal(), 10.0);
        // Values that are not finite never reach the text.
        fField->SetNumber(std::numeric_limits<double>::infinity());
        QCOMPARE(fField->text(), QStringLiteral("10"));
        fField->SetNumber(std::numeric_limits<double>::quiet_NaN());
        QCOMPARE(fField->text(), QStringLiteral("10"));

        // A bad text is left for the check to report.
        fField->setText("abc");
        fField->SetMinVal(0);
        fField->SetMaxVal(5);
        QCOMPARE(fField->text(), QStringLiteral("abc"));
        QVERIFY(Messages().isEmpty());
    }

    // Between the Begin and End calls nothing is corrected: 5 stays below the minimum of 10, and
    // the maximum of 1e20 stays despite integer mode. Minus infinity, ignored outside this phase,
    // becomes a finite text here.
    void initializationTakesValuesAsGiven() {
        fField->BeginInitialization();
        fField->SetMinVal(10);
        fField->SetMaxVal(20);
        fField->SetNumber(5);
        fField->SetIntegerOnly(true);
        fField->SetMaxVal(1e20);
        fField->SetNumber(-std::numeric_limits<double>::infinity());
        QCOMPARE(fField->text(), QStringLiteral("-1.1897315E100"));
        fField->SetNumber(5);
        // Ending the phase runs no check; the 5 stays until CloseQuery changes it to 10.
        fField->EndInitialization();
        QCOMPARE(fField->text(), QStringLiteral("5"));
        QCOMPARE(fField->MaxVal(), 1e20);
        QVERIFY(Messages().isEmpty());
        // The checks apply again once the dialog is built.
        QVERIFY(!fField->CloseQuery());
        QCOMPARE(fField->text(), QStringLiteral("10"));
    }

    void labelShowsCaptionAndUnits() {
        fField->SetEditLabel(fLabel);
        QCOMPARE(fLabel->buddy(), fField);
        fField->SetCaption("ymax");
        QCOMPARE(fLabel->text(), QStringLiteral("ymax"));
        fField->SetUnitsString("L");
        QCOMPARE(fLabel->text(), QStringLiteral("ymax (in)"));
        // The same units text is written per unit system: L is "in" in system 1 and "m" in system
        // 2, while system 3 shows the text as given. Numbers outside 1 to 3 go to the nearer end,
        // 7 to 3 and 0 to 1.
        fField->SetUnits(2);
        QCOMPARE(fLabel->text(), QStringLiteral("ymax (m)"));
        fField->SetUnitsString("F-L/L3");
        QCOMPARE(fLabel->text(), QStringLiteral("ymax (kN-m/rad)"));
        fField->SetUnits(1);
        QCOMPARE(fLabel->text(), QStringLiteral("ymax (lbs-in/rad)"));
        fField->SetUnits(7);
        QCOMPARE(fField->Units(), 3);
        QCOMPARE(fLabel->text(), QStringLiteral("ymax (F-L/L3)"));
        fField->SetUnits(0);
        QCOMPARE(fField->Units(), 1);
        // The label is a sibling of the field, not its child, so Qt alone would not pass the
        // enabled state on to it.
        fField->setEnabled(false);
        QVERIFY(!fLabel->isEnabled());
        fField->setEnabled(true);
        QVERIFY(fLabel->isEnabled());
    }

    void usesTheUserDecimalSeparator() {
        const TNumberFormat previous = UserNumberFormat();
        SetUserNumberFormat({',', ';'});
        fField->SetNumber(2.5);
        QCOMPARE(fField->text(), QStringLiteral("2,5"));
        // 1,5*2 is 3, and 0,25 more gives 3,25. The comma must be understood in typed text as well
        // as written in the result.
        TypeAndLeave("1,5*2+0,25");
        QCOMPARE(fField->text(), QStringLiteral("3,25"));
        QCOMPARE(fField->Number(), 3.25);
        // The number format is shared by the whole process, so the former one is put back for the
        // tests that follow.
        SetUserNumberFormat(previous);
        QVERIFY(Messages().isEmpty());
    }
};

QTEST_MAIN(DataEditTest)
#include "DataEditTest.moc"
