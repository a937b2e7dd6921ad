/*
 * Tests a table whose cells are live widgets: that they stay on their cells while it scrolls,
 * report edits with row and column, and survive a change of the number of rows. The tests reach a
 * widget through Control and act on it as a user would, with signal spies counting what the grid
 * reports. Number fields report when the focus leaves them, so the window holds a second field to
 * move it to.
 */
#include "loading/ui/RowControlGrid.h"

#include "support/RecordingMessageSink.h"
#include "tables/ui/DataEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

// A shown grid of one column of each kind, in a window with a field to move
// the focus to.
class RowControlGridTest : public QObject {
    Q_OBJECT

    enum { ButtonColumn, ChoiceColumn, TextColumn, NumberColumn, CheckColumn };

    // Owns the grid and the line edit as their Qt parent; the two raw pointers below are valid
    // from init until cleanup.
    std::unique_ptr<QWidget> fWindow;
    TRowControlGrid* fGrid = nullptr;
    QLineEdit* fElsewhere = nullptr;
    TRecordingMessageSink fMessages;

    // Gives null when the cell holds another kind of widget, so the type named must match the
    // column.
    template <class T> T* Control(int row, int column) {
        return qobject_cast<T*>(fGrid->Control(row, column));
    }

private slots:
    void init() {
        using K = TRowControlGrid::TCellKind;
        fWindow = std::make_unique<QWidget>();
        // A column is given by heading, kind, width, the choices of a list, and the texts of a
        // check box when checked and unchecked.
        fGrid = new TRowControlGrid({{"Edit", K::Button, 90, {}, {}, {}},
                                     {"Type", K::Choice, 90, {"A", "B", "C"}, {}, {}},
                                     {"Name", K::Text, 90, {}, {}, {}},
                                     {"Factor", K::Number, 70, {}, {}, {}},
                                     {"Run", K::Check, 50, {}, "yes", "no"}});
        fElsewhere = new QLineEdit;
        auto* layout = new QVBoxLayout(fWindow.get());
        layout->addWidget(fGrid);
        layout->addWidget(fElsewhere);
        // Twenty rows with five in view leave most of them outside, so scrolling has something to
        // move; the furthest top row is 15.
        fGrid->SetRows(20);
        fGrid->SetVisibleRows(5);
        fWindow->show();
        QVERIFY(QTest::qWaitForWindowActive(fWindow.get()));
    }

    void cleanup() { fWindow.reset(); }

    // Tries the top, the bottom and a place between, the last one reached by scrolling back up.
    void controlsFollowTheListWhenItScrolls() {
        for (int top : {0, 15, 7}) {
            fGrid->verticalScrollBar()->setValue(top);
            // Lets pending layout and scroll events run before the positions are compared.
            QCoreApplication::processEvents();
            const QRect view = fGrid->viewport()->rect();
            int inView = 0;
            for (int row = 0; row < fGrid->Rows(); ++row)
                for (int column = 0; column < fGrid->columnCount(); ++column) {
                    QWidget* control = fGrid->Control(row, column);
                    const QRect cell = fGrid->visualRect(fGrid->model()->index(row, column));
                    // Rows scrolled away still have widgets, so the loop visits all 20 and sorts
                    // them by whether the cell lies wholly in view.
                    if (view.contains(cell)) {
                        QCOMPARE(control->geometry(), cell);
                        QVERIFY(control->isVisible());
                        ++inView;
                    } else {
                        // Out of view: nothing of it shows.
                        QVERIFY(!control->isVisible() || !view.intersects(control->geometry()));
                    }
                }
            // Five rows of five columns make 25; without this count the loop would also pass if no
            // cell were in view.
            QCOMPARE(inView, 5 * fGrid->columnCount());
        }
    }

    void editsAreSignalledWithTheirCell() {
        QSignalSpy buttons(fGrid, &TRowControlGrid::ButtonClicked);
        QSignalSpy choices(fGrid, &TRowControlGrid::ChoiceChosen);
        QSignalSpy texts(fGrid, &TRowControlGrid::TextEdited);
        QSignalSpy checks(fGrid, &TRowControlGrid::CheckClicked);
        QSignalSpy rows(fGrid, &TRowControlGrid::RowEntered);

        QTest::mouseClick(Control<QPushButton>(2, ButtonColumn), Qt::LeftButton);
        QCOMPARE(buttons.count(), 1);
        // A signal carries row and column, in that order, and then the new value where there is
        // one. The cast turns the enum into the int that the signal carries.
        QCOMPARE(buttons[0], (QList<QVariant>{2, int(ButtonColumn)}));

        Control<QComboBox>(1, ChoiceColumn)->setFocus();
        QTest::keyClick(Control<QComboBox>(1, ChoiceColumn), Qt::Key_Down);
        QCOMPARE(choices.count(), 1);
        // One key press moves the list from its first entry to index 1.
        QCOMPARE(choices[0], (QList<QVariant>{1, int(ChoiceColumn), 1}));
        QCOMPARE(rows.last(), (QList<QVariant>{1, int(ChoiceColumn)}));

        QTest::keyClicks(Control<QLineEdit>(3, TextColumn), "ab");
        // One signal comes per key press, and it carries the whole text so far, not the last
        // letter.
        QCOMPARE(texts.count(), 2);
        QCOMPARE(texts.last(), (QList<QVariant>{3, int(TextColumn), QStringLiteral("ab")}));

        QCheckBox* box = Control<QCheckBox>(4, CheckColumn);
        // Setting the box from the program changes its label but sends no signal: the count below
        // is 1 after the click.
        fGrid->SetChecked(4, CheckColumn, false);
        QCOMPARE(box->text(), QStringLiteral("no"));
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks[0], (QList<QVariant>{4, int(CheckColumn), true}));
        QCOMPARE(box->text(), QStringLiteral("yes"));
    }

    // A field that is visited without typing must not report. Its text may show fewer digits than
    // the number has, and reading that back would change the stored value.
    void onlyTypedNumbersAreReadBack() {
        QSignalSpy numbers(fGrid, &TRowControlGrid::NumberEntered);
        TDataEdit* field = Control<TDataEdit>(0, NumberColumn);
        fGrid->SetNumber(0, NumberColumn, 0.123456789012);
        field->setFocus();
        fElsewhere->setFocus();
        QCOMPARE(numbers.count(), 0);

        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "2*1.5");
        fElsewhere->setFocus();
        // Typing "2*1.5" and leaving the field reports the value 3 once, not the text.
        QCOMPARE(numbers.count(), 1);
        QCOMPARE(numbers[0], (QList<QVariant>{0, int(NumberColumn), 3.0}));
        field->setFocus();
        fElsewhere->setFocus();
        // Coming back and leaving again adds nothing: what was typed has already been reported.
        QCOMPARE(numbers.count(), 1);
    }

    void headingsAndRowsFollowTheOwner() {
        QSignalSpy headings(fGrid, &TRowControlGrid::HeadingClicked);
        QHeaderView* header = fGrid->horizontalHeader();
        // Five pixels into the section, clear of its edge, where a press would start resizing. The
        // click goes to the viewport because a header view receives its mouse events there.
        const int x = header->sectionViewportPosition(CheckColumn) + 5;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
        QCOMPARE(headings.count(), 1);
        QCOMPARE(headings[0][0].toInt(), int(CheckColumn));

        // A QPointer turns null when its widget is destroyed, so it can be asked safely after row
        // 19 is gone.
        QPointer<QWidget> last = fGrid->Control(19, TextColumn);
        fGrid->SetText(0, TextColumn, "kept");
        fGrid->SetColumnEnabled(ButtonColumn, false);
        fGrid->SetRows(3);
        // Widgets released with deleteLater wait for the event loop, so their deletion is forced
        // here before the check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(last.isNull());
        QCOMPARE(Control<QLineEdit>(0, TextColumn)->text(), QStringLiteral("kept"));
        fGrid->SetRows(4);
        // The column was disabled before this row existed, so the grid has to remember that state
        // and apply it to new rows.
        QVERIFY(!fGrid->Control(3, ButtonColumn)->isEnabled());
        // The list has three entries, so index 7 selects none of them.
        fGrid->SetChoice(3, ChoiceColumn, 7);
        QCOMPARE(Control<QComboBox>(3, ChoiceColumn)->currentIndex(), -1);
    }
};

QTEST_MAIN(RowControlGridTest)
#include "RowControlGridTest.moc"
