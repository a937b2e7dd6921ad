/*
 * Checks the window that lists named sets of piles, plates or nodes, and the window that edits the
 * members of one set. Both are opened through the 3D view, as in the program, so the view's
 * selection, highlighting and display flags are tested with them. Input goes from the row editors
 * to the set tables, some of it at once and typed names when the window is left, refilled or
 * closed. Grid rows count from 1, with the fixed set "ALL" first, while table rows count from 0,
 * so set 2 is table row 1.
 */
#include "cap/ui/DefineSetsDialog.h"

#include "cap/CapModel.h"
#include "cap/ui/DefineSetDialog.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/NamedSets.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/WindowFocus.h"
#include "support/ui/WindowPicture.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/LoadGridView.h"
#include "tables/ui/TableFormFactory.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<int>;
using L = TNamedSetList;

} // namespace

// The named-sets window opened through the 3D view over a shown main window,
// on a model of six piles, with the model's messages recorded.
class DefineSetsDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TNullGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;
    // Bound once, when the test object is made, although each test creates its own model; the
    // table object itself must therefore stay the same throughout.
    TGridTable& PileSets = *MainTables().PIleSets2;

    TDlg3DView& View() { return *fView; }
    // Searches all levels below the main window, so it also finds the list while a dialog in
    // between is its parent. The result is null once the window has been freed.
    TDlgDefineSets* Sets() {
        return fMain->findChild<TDlgDefineSets*>();
    }
    // The type selects the table: 0 for piles, 1 for plates, 2 for the nodes of the cap.
    void Open(int settype = 0) {
        View().DefineSets(settype);
        QVERIFY(Sets());
        // The focus matters because leaving the window and moving between rows both trigger work
        // that the tests rely on.
        QVERIFY(HasFocus(*Sets()));
    }
    template <class T> static T& Control(QWidget& window, const char* name) {
        T* control = window.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    template <class T> T& Control(const char* name) { return Control<T>(*Sets(), name); }
    void Click(const char* button) {
        QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
    }
    // Gives the widget that edits one cell. Rows out of view have none, and a cell of another
    // widget type fails the assertion as well.
    template <class T> T& Editor(int col, int row) {
        T* editor = qobject_cast<T*>(Sets()->Grid()->Editor(col, row));
        Q_ASSERT(editor);
        return *editor;
    }
    // Replaces the whole name key by key and stops without Return, so the text is still in the
    // editor and not yet committed when the test goes on.
    void TypeName(int row, const QString& text) {
        auto& edit = Editor<QLineEdit>(L::NameColumn, row);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    QString Caption() { return Control<QGroupBox>("GroupBoxSets").title(); }
    // Opens the set window of set k.
    TDlgDefineSet& EditSet(int k) {
        // The button hides the list and opens the set window within the click, so the new window
        // can be fetched right after it.
        QTest::mouseClick(&Editor<QPushButton>(L::EditColumn, k), Qt::LeftButton);
        TDlgDefineSet* window = Sets()->SetWindow();
        Q_ASSERT(window);
        return *window;
    }
    // Puts the piles into the view's selection directly, as if they had been picked in the
    // picture. The count decides how many entries are valid; older ones behind it are left.
    void SelectPiles(const Numbers& piles) {
        for (std::size_t i = 0; i < piles.size(); ++i)
            View().Selection.selectedpile[i] = piles[i];
        View().Selection.numberselectedpiles = static_cast<int>(piles.size());
    }
    Numbers Highlighted() {
        // One flag for each of the six piles of the model: index 0 belongs to pile 1.
        return {View().Selection.highlightedpile.begin(),
                View().Selection.highlightedpile.begin() + 6};
    }

private slots:
    void initTestCase() {
        // Done once for all tests: the view creates the window by its registered name.
        RegisterDefineSetsDialog();
        InstallTableFormFactory();
    }

    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        GroupData->K2D3D = 3;
        MainTables().PileGroup3D->SetRowCount(6);
        MainTables().Pile3Dxyzt->SetRowCount(6);
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 700, 500);
        // Dialogs made from now on get the main window as parent, which is what lets the tests
        // find them below it.
        SetDialogParent(fMain.get());
        fMain->show();
        QVERIFY(HasFocus(*fMain));
        fGL = std::make_unique<TNullGlWindow>();
        fView = std::make_unique<TDlg3DView>(*fGL, T3DViewHost{});
        // Comes last, so that a change reported later was caused by the test and not by this
        // preparation.
        fServices->SetDataChanged(false);
    }

    void cleanup() {
        fView.reset(); // frees the window it owns
        // Windows that asked for deletion later are freed now; without a running event loop they
        // would otherwise live on into the steps below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The view was built on this window by reference, so it has to be gone first.
        fGL.reset();
        // Taken back before the main window is destroyed, so no dialog can be given a parent that
        // no longer exists.
        SetDialogParent(nullptr);
        fMain.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    void aFreshModelShowsTheSetAll() {
        Open();
        QCOMPARE(Sets()->windowTitle(), QStringLiteral("Pile Sets Definition"));
        QCOMPARE(Caption(), QStringLiteral("Sets Definition (1)"));
        QVERIFY(View().DefineSetsExists);
        QCOMPARE(Sets()->Grid()->rowCount(), 1);
        QCOMPARE(Editor<QPushButton>(L::EditColumn, 1).text(), QStringLiteral("Edit Set 1"));
        // Set 1 always holds everything, so its members, name and count cannot be edited, and it
        // cannot be deleted or have a set inserted before it.
        QVERIFY(!Editor<QPushButton>(L::EditColumn, 1).isEnabled());
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 1).text(), QStringLiteral("ALL"));
        QVERIFY(!Editor<QLineEdit>(L::NameColumn, 1).isEnabled());
        QVERIFY(!Editor<QWidget>(L::CountColumn, 1).isEnabled());
        QVERIFY(Control<QPushButton>("AddButton1").isEnabled());
        QVERIFY(!Control<QPushButton>("InsertButton1").isEnabled());
        QVERIFY(!Control<QPushButton>("DeleteButton1").isEnabled());
        QVERIFY(!Control<QCheckBox>("ConfirmDelCheckBox").isEnabled());
        QCOMPARE(Control<QCheckBox>("CheckBox1").text(), QStringLiteral("Show Piles"));
        QCOMPARE(Control<QCheckBox>("CheckBox2").text(), QStringLiteral("Show Pile Numbers"));
        QVERIFY(Control<QCheckBox>("CheckBox1").isChecked());
        QVERIFY(!Control<QCheckBox>("CheckBox2").isChecked());
        // Opened again, the same window is shown.
        TDlgDefineSets* first = Sets();
        View().DefineSets(0);
        QCOMPARE(Sets(), first);
    }

    void addInsertAndDeleteChangeTheTableAtOnce() {
        SetSets(PileSets, {{"S2", {1, 2}}, {"S3", {3}}});
        Open();
        Click("AddButton1");
        QCOMPARE(Caption(), QStringLiteral("Sets Definition (4)"));
        // A new set is named by its number in the list, here the fourth.
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 4).text(), QStringLiteral("S4"));
        QVERIFY(Editor<QPushButton>(L::EditColumn, 4).isEnabled());
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "S2", "S3", "S4"}));

        // Insert and delete act on the row that last had the focus, so it is set before the button
        // is clicked.
        Editor<QLineEdit>(L::NameColumn, 2).setFocus();
        Click("InsertButton1");
        // The new set goes in front of the focused row. With four sets present it is named S5,
        // which avoids the names in use.
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "S5", "S2", "S3", "S4"}));
        // Set S2 has moved from table row 1 to row 2 and must take its members along.
        QCOMPARE(SetMembers(PileSets, 2), (Numbers{1, 2}));
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 2).text(), QStringLiteral("S5"));

        // With the box off no question is asked, which the empty message list at the end confirms.
        Control<QCheckBox>("ConfirmDelCheckBox").setChecked(false);
        Editor<QLineEdit>(L::NameColumn, 5).setFocus();
        Click("DeleteButton1");
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "S5", "S2", "S3"}));
        // The last row was deleted, so the focus moves to the row that is now last.
        QCOMPARE(Sets()->List().FocusRow(), 4);
        QVERIFY(fServices->DataChanged());
        QVERIFY(fMessages->Texts().empty());
    }

    // Close, by its button or the title bar, refuses names the file cannot
    // store and keeps the window open.
    void closingChecksTheNames() {
        SetSets(PileSets, {{"S2", {}}, {"S3", {}}});
        Open();
        // Names that differ only in case count as the same.
        TypeName(3, "s2");
        Click("OKButton");
        QCOMPARE(fMessages->Texts(),
                 (Texts{"Names are the same for Sets 2 and 3\rPlease check!"}));
        QVERIFY(Sets()->isVisible());
        // A refused close returns false and gives the message a second time.
        QVERIFY(!Sets()->close()); // the title bar's close box
        QCOMPARE(fMessages->Texts().size(), std::size_t{2});
        QVERIFY(View().DefineSetsExists);

        TypeName(3, "EDGE");
        // Follows the window's lifetime: the pointer becomes null by itself when the window is
        // freed, which happens some time after the click.
        QPointer<TDlgDefineSets> sets = Sets();
        Click("OKButton");
        QTRY_VERIFY(sets.isNull()); // freed
        QVERIFY(!View().DefineSetsExists);
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "S2", "EDGE"}));
        QVERIFY(fServices->DataChanged());
        // The view makes a new window the next time.
        Open();
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 3).text(), QStringLiteral("EDGE"));
    }

    void namesGoBackWhenTheWindowIsLeft() {
        SetSets(PileSets, {{"S2", {}}});
        Open();
        TypeName(2, "CORNER");
        // Activating another window is enough to store the typed name; no button or Return is
        // needed.
        fMain->activateWindow();
        QVERIFY(HasFocus(*fMain));
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "CORNER"}));
    }

    void theFocusedSetIsHighlighted() {
        SetSets(PileSets, {{"S2", {2, 4}}, {"S3", {6}}});
        Open();
        Control<QCheckBox>("HighlightCheckBox").setChecked(true);
        QCOMPARE(View().Selection.i_highlightmode, 2);
        QCOMPARE(Highlighted(), (Numbers{1, 1, 1, 1, 1, 1})); // set 1, "ALL"
        // Moving the focus to another row changes the highlight at once: members 2 and 4 set the
        // second and fourth flags.
        Editor<QLineEdit>(L::NameColumn, 2).setFocus();
        QCOMPARE(Highlighted(), (Numbers{0, 1, 0, 1, 0, 0}));
        Editor<QLineEdit>(L::NameColumn, 3).setFocus();
        QCOMPARE(Highlighted(), (Numbers{0, 0, 0, 0, 0, 1}));
        Control<QCheckBox>("HighlightCheckBox").setChecked(false);
        QCOMPARE(View().Selection.i_highlightmode, 0);
        QCOMPARE(Highlighted(), (Numbers{0, 0, 0, 0, 0, 0}));
        // Closing while highlighting clears the highlight.
        Control<QCheckBox>("HighlightCheckBox").setChecked(true);
        // The highlight belongs to the view and would outlast the window, so closing has to clear
        // it.
        QVERIFY(Sets()->close());
        QCOMPARE(View().Selection.i_highlightmode, 0);
        QCOMPARE(Highlighted(), (Numbers{0, 0, 0, 0, 0, 0}));
    }

    void theDisplayBoxesSwitchTheView() {
        Open(2);
        auto& objects = Control<QCheckBox>("CheckBox1");
        auto& numbers = Control<QCheckBox>("CheckBox2");
        QCOMPARE(objects.text(), QStringLiteral("Show FEM Nodes"));
        QCOMPARE(numbers.text(), QStringLiteral("Show Node Numbers"));
        // The box starts from the view's current setting instead of a fixed one.
        QCOMPARE(objects.isChecked(), View().ShowPileCapFEMNodes);
        objects.setChecked(true);
        numbers.setChecked(true);
        QVERIFY(View().ShowPileCapFEMNodes && View().ShowPileCapNodeNumbers);
        objects.setChecked(false);
        QVERIFY(!View().ShowPileCapFEMNodes);
        // Numbers cannot be shown for hidden nodes, so their box is disabled with the first one.
        QVERIFY(!numbers.isEnabled());
    }

    // The Edit Set button hides the list behind the set window, which
    // writes its members at once and hands the count back as it closes.
    void theSetWindowEditsTheMembers() {
        // Member 9 lies beyond the six piles of the model and the members are not in order; both
        // are accepted.
        SetSets(PileSets, {{"S2", {9, 2}}, {"S3", {}}});
        Open();
        Control<QCheckBox>("HighlightCheckBox").setChecked(true);
        TDlgDefineSet& set = EditSet(2);
        QVERIFY(HasFocus(set));
        QVERIFY(!Sets()->isVisible());
        QVERIFY(Sets()->DefineSetExists);
        QCOMPARE(set.windowTitle(), QStringLiteral("Edit Pile Set 2 ( S2 ) "));
        QCOMPARE(Control<QLabel>(set, "Label2").text(), QStringLiteral("Objects in Set: 2"));
        // The box was ticked in the list and its state is carried over to the set window.
        QVERIFY(Control<QCheckBox>(set, "HighlightCheckBox").isChecked());
        QVERIFY(Control<QRadioButton>(set, "AppendButton").isChecked());
        SavePicture(set, "DefineSet");

        SelectPiles({5});
        QTest::mouseClick(&Control<QPushButton>(set, "Button1"), Qt::LeftButton);
        // Appending keeps the old members and leaves the set in ascending order: 9, 2 and the new
        // 5 become 2, 5, 9.
        QCOMPARE(SetMembers(PileSets, 1), (Numbers{2, 5, 9}));
        QCOMPARE(Control<QLabel>(set, "Label2").text(), QStringLiteral("Objects in Set: 3"));
        // Only piles 2 and 5 show, since pile 9 has no place among the six flags compared.
        QCOMPARE(Highlighted(), (Numbers{0, 1, 0, 0, 1, 0}));

        Control<QRadioButton>(set, "ReplaceButton").setChecked(true);
        // A range is written as first, last and step: 1:10:3 gives 1, 4, 7, 10, and the single
        // number 20 follows.
        Control<QLineEdit>(set, "Edit1").setText(QStringLiteral("1:10:3,20"));
        QTest::mouseClick(&Control<QPushButton>(set, "Button2"), Qt::LeftButton);
        QCOMPARE(SetMembers(PileSets, 1), (Numbers{1, 4, 7, 10, 20}));
        // Column 1 of the table holds the member count and must agree with the list.
        QCOMPARE(PileSets.GetIntValue(1, 1), 5);
        QVERIFY(fServices->DataChanged());

        // The boxes changed there are the list's when it comes back.
        Control<QCheckBox>(set, "HighlightCheckBox").setChecked(false);
        Control<QCheckBox>(set, "CheckBox2").setChecked(true);
        // Taken before the click, because the reference to the set window is no longer valid after
        // it has closed.
        QPointer<TDlgDefineSet> window = &set;
        QTest::mouseClick(&Control<QPushButton>(set, "Button4"), Qt::LeftButton);
        QTRY_VERIFY(window.isNull());
        QVERIFY(Sets()->isVisible());
        QVERIFY(!Sets()->DefineSetExists);
        // The count shown in the list is brought up to date as the set window closes: 1, 4, 7, 10
        // and 20 make 5.
        QCOMPARE(Editor<QWidget>(L::CountColumn, 2).property("text").toString(),
                 QStringLiteral("5"));
        QVERIFY(!Control<QCheckBox>("HighlightCheckBox").isChecked());
        QVERIFY(Control<QCheckBox>("CheckBox2").isChecked());
        QVERIFY(View().ShowPileNumbers);
        QCOMPARE(View().Selection.i_highlightmode, 0);
    }

    void clearAndEditTheMemberList() {
        SetSets(PileSets, {{"S2", {3, 4}}});
        Open();
        TDlgDefineSet& set = EditSet(2);
        // The click on the button below does not return until the member list is closed, so the
        // typing and closing are scheduled beforehand and run in the event loop of that modal
        // window.
        QTimer::singleShot(0, [] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            // Column 2 of a set's row holds its table of members; changing that table's second row
            // turns 3, 4 into 3, 6.
            MainTables().PIleSets2->GetDataValue(2, 1)->SetIntValue(0, 1, 6); // as typed
            modal->close();
        });
        QTest::mouseClick(&Control<QPushButton>(set, "Button3"), Qt::LeftButton);
        QCOMPARE(SetMembers(PileSets, 1), (Numbers{3, 6}));
        QVERIFY(fServices->DataChanged());
        QTest::mouseClick(&Control<QPushButton>(set, "Button5"), Qt::LeftButton);
        // Clearing empties the set but keeps it in the list, with the label and the stored count
        // both at 0.
        QCOMPARE(SetMembers(PileSets, 1), Numbers{});
        QCOMPARE(Control<QLabel>(set, "Label2").text(), QStringLiteral("Objects in Set: 0"));
        QCOMPARE(PileSets.GetIntValue(1, 1), 0);
    }

    void anotherTypeRefillsTheWindow() {
        SetSets(PileSets, {{"S2", {}}});
        SetSets(*MainTables().ElemSets2, {{"P2", {}}, {"P3", {}}});
        Open(0);
        // This name is still being typed when the type changes; it must go to the pile table
        // before the rows are filled with plates.
        TypeName(2, "PILES");
        TDlgDefineSets* window = Sets();
        View().DefineSets(1);
        // The view reuses the open window and fills it again instead of making a second one.
        QCOMPARE(Sets(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Plate Sets Definition"));
        QCOMPARE(Caption(), QStringLiteral("Sets Definition (3)"));
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 3).text(), QStringLiteral("P3"));
        QCOMPARE(Control<QCheckBox>("CheckBox1").text(), QStringLiteral("Show Plates"));
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "PILES"}));
    }

    // Opened from within a modal load editor, the window takes input while
    // the editor runs and stays open when it has finished.
    void openedFromAModalDialogItStaysUsable() {
        SetSets(PileSets, {{"S2", {}}});
        QPointer<QDialog> editor = new QDialog(fMain.get());
        // The editor is deleted when it closes, along with any children it still has, so the sets
        // window must have been moved away from it by then.
        editor->setAttribute(Qt::WA_DeleteOnClose);
        bool usable = false;
        // Runs once the modal loop below has started, which is the only time the window can be
        // opened from within it.
        QTimer::singleShot(0, [&] {
            View().DefineSets(0);
            // The window has to be a child of the modal dialog, because a modal dialog blocks
            // input to windows outside its own children.
            TDlgDefineSets* sets = editor->findChild<TDlgDefineSets*>();
            QVERIFY(sets);
            QVERIFY(HasFocus(*sets));
            TypeName(2, "MODAL");
            usable = Editor<QLineEdit>(L::NameColumn, 2).text() == QStringLiteral("MODAL");
            SavePicture(*sets, "DefineSets");
            editor->close();
        });
        // Returns when the scheduled function closes the editor; the flag then tells whether the
        // typing arrived.
        editor->exec();
        QVERIFY(usable);
        QTRY_VERIFY(editor.isNull());
        // Found below the main window although the editor is gone: the window has a new parent.
        QVERIFY(Sets());
        QVERIFY(Sets()->isVisible());
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 2).text(), QStringLiteral("MODAL"));
        QVERIFY(Sets()->close());
        QCOMPARE(SetNames(PileSets), (Texts{"ALL", "MODAL"}));
    }

    // A model may hold thousands of sets: editors are made for the rows in
    // view only, as the list scrolls.
    void aLongListHasEditorsForTheRowsInView() {
        std::vector<TSetRow> rows;
        // Starts at 2 because set 1 is "ALL", so 9999 rows added here make 10000 in the list.
        for (int k = 2; k <= 10000; ++k)
            rows.push_back({"S" + std::to_string(k), {1}});
        SetSets(PileSets, rows);
        Open();
        QCOMPARE(Sets()->Grid()->rowCount(), 10000);
        QVERIFY(!Editor<QPushButton>(L::EditColumn, 1).isEnabled());
        // Row 5000 is far from the rows in view and has no editor yet.
        QVERIFY(Sets()->Grid()->Editor(L::NameColumn, 5000) == nullptr);
        TypeName(2, "FIRST");
        Sets()->Grid()->scrollToBottom();
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 10000).text(), QStringLiteral("S10000"));
        QVERIFY(Editor<QPushButton>(L::EditColumn, 10000).isEnabled());
        // A bound well above what fits in the window but far below 10000, so it holds for
        // different screen and font sizes.
        QVERIFY(Sets()->Grid()->findChildren<QLineEdit*>().size() < 100);
        // The name being typed keeps its editor out of view.
        QCOMPARE(Editor<QLineEdit>(L::NameColumn, 2).text(), QStringLiteral("FIRST"));
        // Closing stores the name of row 2 even though that row has been scrolled out of view.
        QVERIFY(Sets()->close());
        QCOMPARE(PileSets.GetStringValue(0, 1), std::string("FIRST"));
        QCOMPARE(PileSets.GetStringValue(0, 9999), std::string("S10000"));
    }

    // The set window open as the modal dialog finishes stays open, and hands
    // its set back to the list.
    void theSetWindowOutlivesTheModalDialog() {
        SetSets(PileSets, {{"S2", {}}});
        QPointer<QDialog> editor = new QDialog(fMain.get());
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TDlgDefineSet> set;
        QTimer::singleShot(0, [&] {
            View().DefineSets(0);
            // The list is already hidden behind the set window when the modal dialog closes, so
            // two windows have to survive, one visible and one not.
            set = &EditSet(2);
            editor->close();
        });
        editor->exec();
        QTRY_VERIFY(editor.isNull());
        QVERIFY(set);
        QVERIFY(set->isVisible());
        QVERIFY(!Sets()->isVisible());
        // Adding a pile now shows that the set window still works with the view and the table
        // after the dialog has gone.
        SelectPiles({4});
        QTest::mouseClick(&Control<QPushButton>(*set, "Button1"), Qt::LeftButton);
        set->close();
        QTRY_VERIFY(set.isNull());
        // Only closing the set window brings the hidden list back, with its count raised from 0 to
        // 1.
        QVERIFY(Sets()->isVisible());
        QCOMPARE(Editor<QWidget>(L::CountColumn, 2).property("text").toString(),
                 QStringLiteral("1"));
    }

    void theViewSeesTheWindowWithItsFields() {
        std::unique_ptr<IDialogWindow> window = CreateDialog("TDlgDefineSets");
        QVERIFY(window);
        window->SetField("settype", 3);
        // The type is kept as a plain number and can be set before the window is shown.
        QCOMPARE(std::get<int>(window->Field("settype")), 3);
        QCOMPARE(std::get<bool>(window->Field("DefineSetExists")), false);
        // Field names must match exactly, including case: "settype" is known, "SetType" raises the
        // assertion.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, window->Field("SetType"));
        QVERIFY(!window->Closed());
    }
};

QTEST_MAIN(DefineSetsDialogTest)
#include "DefineSetsDialogTest.moc"
