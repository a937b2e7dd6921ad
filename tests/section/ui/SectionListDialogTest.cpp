/*
 * Exercises the cross-section list through its own buttons, name fields and kind boxes, and
 * compares what it shows with what the Sections table stores. Each test starts with three valid
 * elastic sections and a cleared change flag, opens the list over a main window, acts on it and
 * then looks at the grid, the stored names, the recorded messages and the section counts. Text
 * typed in a row can differ from the stored name for a while, and several tests check when it is
 * written. Editors opened from the list are modal, so the code that inspects and closes them must
 * be queued before the click.
 */
#include "section/ui/SectionListDialog.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "model/SectionParams.h"
#include "platform/ProgramFolder.h"
#include "section/ui/ElasticSectionDialog.h"
#include "section/ui/SectionEditors.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/SteelShapeFixture.h"
#include "support/TempDir.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/LoadGridView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

namespace C = SectionColumn;
using Texts = std::vector<std::string>;

// The properties that let the elastic editor close.
void GoodProperties(TGridTable& sections, int row) {
    for (const auto& [field, value] : {std::pair{TElasticField::Area, 10.0},
                                       {TElasticField::Perimeter, 12.0},
                                       {TElasticField::Inertiazz, 5.0},
                                       {TElasticField::Inertiayy, 5.0},
                                       {TElasticField::GJ, 7.0}})
        sections.SetFloatValue(ElasticFieldDef(field).TopColumn, row, value);
}

// A nonlinear editor that records how it was opened and closes at once.
struct TOpenedEditor {
    // Counted from 1, as the list numbers its sections, so the table row is Number - 1.
    int Number = 0;
    std::string Name;
    std::string StoredName; // of its row, as the editor found it
    // Tells an editor opened once from one opened twice or not at all.
    int Count = 0;
};

} // namespace

// The list opened on three elastic sections over a shown main window, with
// the model's messages recorded.
class SectionListDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<TTempDir> fProgramFolder; // with the test's steel-shape database
    std::unique_ptr<QWidget> fMain;
    // Becomes null by itself when the dialog is freed on closing, so a test can wait for that and
    // cleanup can delete it either way.
    QPointer<TdlgSectDef> fDialog;
    TGridTable& Sections = *MainTables().Sections;

    // Makes the table and the model's count agree, with the names S1, S2 and so on. Needs
    // GroupData and fServices, so init creates both before calling it.
    void SetSections(int count) {
        Sections.SetRowCount(count);
        for (int row = 0; row < count; ++row) {
            // Comes first, so that the name and the properties set next are not replaced by the
            // initial values.
            InitSectionValues(Sections, row);
            Sections.SetStringValue(C::Name, row, "S" + std::to_string(row + 1));
            GoodProperties(Sections, row);
        }
        GroupData->NSECTPR = count;
        // Cleared last, after all the writing above, so that a flag found set later comes from
        // what the test did.
        fServices->SetDataChanged(false);
    }

    void Open() {
        // The main window is the parent, so cleanup has to delete the list before it.
        fDialog = new TdlgSectDef(fMain.get());
        fDialog->show();
        QVERIFY(HasFocus(*fDialog));
    }

    template <class T> T& Control(const char* name) {
        T* control = fDialog->findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(control);
        return *control;
    }
    void Click(const char* button) {
        QTest::mouseClick(&Control<QPushButton>(button), Qt::LeftButton);
    }
    // Columns count from 0 but rows from 1: Editor(1, 2) is the name field of the second section,
    // whose table row is 1. A cell with another kind of widget ends at the assertion.
    template <class T> T& Editor(int col, int row) {
        T* editor = qobject_cast<T*>(fDialog->Grid()->Editor(col, row));
        Q_ASSERT(editor);
        return *editor;
    }
    QString Caption() { return Control<QGroupBox>("GroupBox1").title(); }
    // Selecting everything first makes the keys replace the old name. The field keeps the focus
    // afterwards, so the text is typed but not yet left, which is the state several tests depend
    // on.
    void TypeName(int row, const QString& text) {
        auto& edit = Editor<QLineEdit>(TSectionList::NameColumn, row);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    void ChooseKind(int row, int index) {
        auto& list = Editor<QComboBox>(TSectionList::KindColumn, row);
        list.setCurrentIndex(index);
        // Setting the index from code does not emit activated(), which Qt keeps for a choice by
        // the user, so it is emitted by hand.
        emit list.activated(index);
    }
    void ClickEdit(int row) {
        QTest::mouseClick(&Editor<QPushButton>(TSectionList::EditColumn, row), Qt::LeftButton);
    }
    // Runs check on the modal window that the next action opens, then closes it.
    void OnNextModal(std::function<void(QWidget&)> check) {
        // Call this before the action that opens the window. That action blocks in the modal event
        // loop, and the zero timer fires inside it, while the window is active.
        QTimer::singleShot(0, [check = std::move(check)] {
            QWidget* modal = QApplication::activeModalWidget();
            // Nothing opened, so check does not run. A test that must have an editor therefore
            // needs a flag of its own that check sets.
            if (!modal)
                return;
            check(*modal);
            // Lets the blocked click return. It is reached even when a comparison inside check
            // fails, because that leaves only check.
            modal->close();
        });
    }
    // Reads the table and not the name fields, so the tests can tell a stored name from one that
    // is only typed.
    Texts StoredNames() const {
        Texts names;
        for (int row = 0; row < Sections.RowCount(); ++row)
            names.push_back(Sections.GetStringValue(C::Name, row));
        return names;
    }

private slots:
    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        SetSections(3);
        fProgramFolder = std::make_unique<TTempDir>();
        // The database is written before the program folder is set to this directory, so it is in
        // place for anything that looks there.
        WriteTestShapeDatabase(fProgramFolder->File(SteelShapeDatabaseName));
        SetProgramFolder(fProgramFolder->Path().string());
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 700, 500);
        fMain->show();
        QVERIFY(HasFocus(*fMain));
    }

    // The list goes before its parent, and the program folder setting is withdrawn before the
    // temporary folder it names is released. Services and messages go last, as the objects before
    // them may still use them.
    void cleanup() {
        delete fDialog;
        fMain.reset();
        SetProgramFolder("");
        fProgramFolder.reset();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    void showsOneLinePerSection() {
        // Table row 1 is the second line of the list, which is why the kind is expected in grid
        // row 2.
        Sections.SetIntValue(C::Nonlinear, 1, 1);
        Open();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Cross Sections Definition"));
        QCOMPARE(Caption(), QStringLiteral("Cross Sections Definition (3)"));
        QCOMPARE(fDialog->Grid()->rowCount(), 3);
        QCOMPARE(Editor<QPushButton>(0, 3).text(), QStringLiteral("Edit Section 3"));
        QCOMPARE(Editor<QLineEdit>(1, 2).text(), QStringLiteral("S2"));
        QCOMPARE(Editor<QComboBox>(2, 1).currentText(), QStringLiteral("Elastic"));
        QCOMPARE(Editor<QComboBox>(2, 2).currentText(), QStringLiteral("NonLinear"));
        QCOMPARE(Editor<QComboBox>(2, 2).count(), 2);
        QCOMPARE(fDialog->Grid()->columnWidth(0), 120);
        QCOMPARE(fDialog->Grid()->columnWidth(1), 215);
        QCOMPARE(fDialog->Grid()->columnWidth(2), 100);
        // The list must not open with its upper edge above that of the main window.
        QVERIFY(fDialog->frameGeometry().top() >= fMain->frameGeometry().top());
    }

    void anEmptyModelOnlyAdds() {
        // Replaces the three sections from init before the list is opened, since the list reads
        // the table when it is built.
        SetSections(0);
        Open();
        QCOMPARE(Caption(), QStringLiteral("Cross Sections Definition (0)"));
        QVERIFY(Control<QPushButton>("AddButton").isEnabled());
        QVERIFY(!Control<QPushButton>("InsertButton").isEnabled());
        QVERIFY(!Control<QPushButton>("DeleteButton").isEnabled());
        QVERIFY(!Control<QCheckBox>("ConfirmDelCheckBox").isEnabled());
        Click("AddButton");
        QCOMPARE(Caption(), QStringLiteral("Cross Sections Definition (1)"));
        QCOMPARE(Editor<QLineEdit>(1, 1).text(), QStringLiteral("Section 1"));
        QCOMPARE(Editor<QComboBox>(2, 1).currentIndex(), 0);
        QVERIFY(Control<QPushButton>("DeleteButton").isEnabled());
        QCOMPARE(StoredNames(), (Texts{"Section 1"}));
        // SetSections cleared the flag, so adding the section is what set it.
        QVERIFY(fServices->DataChanged());
    }

    void insertAndDeleteActOnTheRowLastUsed() {
        Open();
        TypeName(2, "Second");
        // Typing made row 2 the row last used, so the new section goes in there and takes the name
        // "Section 2i"; the old row 2 becomes row 3 and S3 becomes row 4.
        Click("InsertButton"); // the typed name goes with its row
        QCOMPARE(Editor<QLineEdit>(1, 2).text(), QStringLiteral("Section 2i"));
        QCOMPARE(Editor<QLineEdit>(1, 3).text(), QStringLiteral("Second"));
        QCOMPARE(Editor<QPushButton>(0, 4).text(), QStringLiteral("Edit Section 4"));
        QCOMPARE(Caption(), QStringLiteral("Cross Sections Definition (4)"));

        // Focus alone makes a row the one last used, and the row is still remembered when the
        // button is clicked.
        Editor<QLineEdit>(1, 4).setFocus();
        Click("DeleteButton");
        QCOMPARE(fMessages->Texts(), (Texts{"Do you want to delete section in row 4"}));
        QCOMPARE(fDialog->Grid()->rowCount(), 3);
        // The list shows "Second" in row 3, but the table still has S2 there: the typed name moved
        // with its row without being stored. It is written when the list closes, as the last check
        // shows.
        QCOMPARE(StoredNames(), (Texts{"S1", "Section 2i", "S2"}));

        Control<QCheckBox>("ConfirmDelCheckBox").setChecked(false);
        Editor<QLineEdit>(1, 1).setFocus();
        Click("DeleteButton");
        // Still the one question from before: with the box unchecked, row 1 was deleted without
        // asking.
        QCOMPARE(fMessages->Texts().size(), size_t{1});
        QVERIFY(fDialog->close());
        QCOMPARE(StoredNames(), (Texts{"Section 2i", "Second"}));
    }

    void atTheLimitAddAndInsertAreDisabled() {
        // One hundred sections is the most the list accepts; deleting must remain possible there.
        SetSections(100);
        Open();
        QCOMPARE(Caption(), QStringLiteral("Cross Sections Definition (100)"));
        QVERIFY(!Control<QPushButton>("AddButton").isEnabled());
        QVERIFY(!Control<QPushButton>("InsertButton").isEnabled());
        QVERIFY(Control<QPushButton>("DeleteButton").isEnabled());
    }

    // The name typed reaches Sections before the editor reads the row, and
    // the list shows the row again when the editor has closed.
    void editOpensTheElasticEditorOnTheRow() {
        Open();
        TypeName(2, "Pipe");
        QString title;
        // Starts as false and is set only inside the check, so the test also fails if no editor
        // opened at all.
        bool exists = false;
        OnNextModal([&](QWidget& modal) {
            auto* editor = qobject_cast<Tdlgsections*>(&modal);
            QVERIFY(editor);
            QCOMPARE(editor->sectionnumber, 2);
            QCOMPARE(editor->sectionname, std::string("Pipe"));
            title = editor->windowTitle();
            // The flag holds only while the editor is open, so it is read here and compared after
            // the editor has closed.
            exists = fDialog->SectionExists;
            QCOMPARE(Sections.GetStringValue(C::Name, 1), std::string("Pipe"));
            Sections.SetStringValue(C::Name, 1, "Renamed"); // as an editor might
        });
        // Returns only after the editor has been inspected and closed, so the lines below see the
        // list after its update.
        ClickEdit(2);
        QCOMPARE(title, QStringLiteral("Section: 2 (Pipe)"));
        QVERIFY(exists);
        QVERIFY(!fDialog->SectionExists);
        QCOMPARE(fDialog->SectionNumber, 2);
        QCOMPARE(Editor<QLineEdit>(1, 2).text(), QStringLiteral("Renamed"));
        QCOMPARE(fDialog->List().FocusRow(), 2);
        QVERIFY(fServices->DataChanged());
    }

    void aNonlinearSectionOpensTheRegisteredEditor() {
        Open();
        ChooseKind(3, 1);
        // No nonlinear editor yet: nothing opens.
        bool opens = false;
        OnNextModal([&](QWidget&) { opens = true; });
        ClickEdit(3);
        // With no modal loop to run it, the queued check may still be waiting. Letting it run now
        // keeps it from firing later, on the editor opened by the second click.
        QCoreApplication::processEvents();
        QVERIFY(!opens);
        // The kind was stored even though there was no editor to open.
        QCOMPARE(Sections.GetIntValue(C::Nonlinear, 2), 1);

        TOpenedEditor opened;
        // Registering returns the factory that was there before, which is kept so that it can be
        // put back.
        const TSectionEditorFactory previous = RegisterNonlinearSectionEditor(
            [&](QWidget* owner, int number, const std::string& name) {
                auto* editor = new QDialog(owner);
                // The editor frees itself when it is closed, so the test keeps no pointer to it
                // and copies what it needs into opened.
                editor->setAttribute(Qt::WA_DeleteOnClose);
                opened.Number = number;
                opened.Name = name;
                opened.StoredName = Sections.GetStringValue(C::Name, number - 1);
                ++opened.Count;
                return editor;
            });
        bool exists = false;
        OnNextModal([&](QWidget& modal) {
            QCOMPARE(modal.parentWidget(), fDialog.data());
            exists = fDialog->NLSectionExists;
        });
        ClickEdit(3);
        // Put back before the first comparison. The factory refers to local variables, and a
        // failing comparison returns from the test at once, which would leave it registered after
        // they are gone.
        RegisterNonlinearSectionEditor(previous);
        QCOMPARE(opened.Count, 1);
        QCOMPARE(opened.Number, 3);
        QCOMPARE(opened.Name, std::string("S3"));
        QVERIFY(exists);
        QVERIFY(!fDialog->NLSectionExists);
        QCOMPARE(fDialog->SectionNumber, 3);
    }

    void closingSetsTheCountOfSections() {
        Open();
        // Set up before the closing, so that the signal is not missed; the count is read after the
        // dialog has been freed.
        QSignalSpy closed(fDialog.data(), &TdlgSectDef::Closed);
        Click("AddButton");
        TypeName(4, "Last");
        Click("OKButton");
        // The dialog is freed from the event loop and not within the click, so the test keeps
        // processing events until the pointer is null.
        QTRY_VERIFY(fDialog.isNull()); // freed
        QCOMPARE(closed.count(), 1);
        QCOMPARE(GroupData->NSECTPR, 4);
        // The cap model keeps its own count of sections, which must follow the one in GroupData.
        QCOMPARE(CapModel().Mesh().nsectpr, 4);
        QCOMPARE(StoredNames(), (Texts{"S1", "S2", "S3", "Last"}));
    }

    // A name typed and not yet left is kept however the list is closed.
    void closingByTheFrameKeepsTheNameTyped() {
        Open();
        TypeName(1, "Typed");
        // Closes without the OK button and without leaving the field, so the name can only have
        // been stored by the closing itself.
        QVERIFY(fDialog->close());
        QCOMPARE(StoredNames(), (Texts{"Typed", "S2", "S3"}));
        QVERIFY(fServices->DataChanged());
    }

    void openingAndClosingMarksNothing() {
        Open();
        QVERIFY(fDialog->close());
        // Closing writes the names and the count back, but with nothing edited it must not mark
        // the model as changed.
        QVERIFY(!fServices->DataChanged());
        QCOMPARE(GroupData->NSECTPR, 3);
    }

    // The commands reach the list by its name, with its fields.
    void theCommandsSeeTheListWithItsFields() {
        RegisterSectionListDialog();
        std::unique_ptr<IDialogWindow> window = CreateDialog("TdlgSectDef");
        // Both registrations are cleared before the first check, so a failure cannot leave them
        // behind for other tests. The window already created is not affected.
        RegisterDialogFactory("TdlgSectDef", nullptr);
        RegisterNonlinearSectionEditor(nullptr);
        QVERIFY(window);
        QCOMPARE(std::get<int>(window->Field("SectionNumber")), 1);
        window->SetField("SectionNumber", 2);
        QCOMPARE(std::get<int>(window->Field("SectionNumber")), 2);
        QCOMPARE(std::get<bool>(window->Field("NLSectionExists")), false);
        // Field names are matched with their case: "SectionNumber" works above, while the same
        // word in small letters throws.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, window->Field("sectionnumber"));
        // Queued first because ShowModal() blocks until the window is closed; without it the test
        // would wait for a user.
        QTimer::singleShot(0, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        window->ShowModal();
        QVERIFY(window->Closed());
    }
};

// The class above uses Q_OBJECT in this source file, so its generated code is included after it.
QTEST_MAIN(SectionListDialogTest)
#include "SectionListDialogTest.moc"
