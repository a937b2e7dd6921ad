/*
 * Drives the Load Combinations dialog through its real widgets: typing, clicking, closing and
 * reopening it, and reading and writing combination files. Open builds a fresh model and a dialog
 * over it, Show makes the dialog active, and the tests then compare the grid with the model.
 * Values are changed on the model between Open and Show where the dialog should pick them up.
 * Questions to the user are replaced by functions, and messages go to a recording sink.
 */
#include "loading/ui/CombLoadDialog.h"

#include "loading/LoadCombFixture.h"
#include "loading/ui/EnvelopeOptionsBox.h"
#include "loading/ui/LoadCombDialog.h"
#include "loading/ui/RowControlGrid.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/ui/DialogInput.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The Load Combinations dialog over a model of three cases and the
// combinations A, B, C (run yes, no, yes), shown without blocking.
class CombLoadDialogTest : public QObject {
    Q_OBJECT

    using D = TdlgCombLoad;
    std::unique_ptr<TLoadCombModel> fModel;
    std::unique_ptr<TdlgCombLoad> fDialog;
    std::unique_ptr<TRecordingMessageSink> fMessages;

    // Takes the first combs entries of a list of three, so it may be 0 to 3. The dialog goes first
    // because it refers to the model, and the old model is destroyed before the new one is made; a
    // plain assignment would build the new one while the old still lived.
    void Open(int combs = 3, int FLEXCAP = 0) {
        fDialog.reset();
        fModel.reset();
        fModel = std::make_unique<TLoadCombModel>();
        fModel->MakeCases(3);
        // Each entry is a name, a run flag and pairs of case number and factor. The run flag is
        // reversed: 0 shows as "yes" and 1 as "no", so B is the one not run.
        const std::vector<TLoadCombModel::TComb> abc{
            {"A", 0, {{1, 1.0}}}, {"B", 1, {{2, 2.0}}}, {"C", 0, {{3, 3.0}}}};
        fModel->MakeCombinations({abc.begin(), abc.begin() + combs});
        fModel->Model->FLEXCAP = FLEXCAP;
        fDialog = std::make_unique<TdlgCombLoad>(MainTables(), *fModel->Model, fModel->Window);
    }
    // The tests set focus and send keys, which need an active window, so this waits until the
    // dialog really is one.
    void Show() {
        fDialog->show();
        fDialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fDialog.get()));
    }
    TRowControlGrid& Grid() { return *fDialog->LoadCombGrid(); }
    // m counts from 1, the grid from 0. The type has to fit the column: for another kind of widget
    // the cast gives null, which Name and Run would then dereference.
    template <class T> T* Control(int m, int column) {
        return qobject_cast<T*>(Grid().Control(m - 1, column));
    }
    QString Name(int m) { return Control<QLineEdit>(m, D::NameColumn)->text(); }
    QString Run(int m) { return Control<QCheckBox>(m, D::RunColumn)->text(); }

private slots:
    // Qt Test runs this before each test and cleanup after it, so every test starts with an empty
    // list of messages.
    void init() { fMessages = std::make_unique<TRecordingMessageSink>(); }
    void cleanup() {
        // The dialog is destroyed while the model it refers to still exists, and the sink goes
        // last so that it outlives both.
        fDialog.reset();
        fModel.reset();
        fMessages.reset();
    }

    void showsTheCombinationsOfTheModel() {
        Open();
        Show();
        QCOMPARE(fDialog->windowTitle(), QStringLiteral("Load Combinations"));
        QCOMPARE(fDialog->GroupBoxLoadComb()->title(),
                 QStringLiteral("Load Combinations Definition (3)"));
        QCOMPARE(Control<QPushButton>(2, D::EditColumn)->text(), QStringLiteral("Edit Load Comb 2"));
        QCOMPARE(Name(3), QStringLiteral("C"));
        QCOMPARE(Run(2), QStringLiteral("no"));
        QVERIFY(fDialog->Envelopes()->CalculateBox()->isEnabled());
        // No file is named yet, so there is nothing to read.
        QVERIFY(!fDialog->BtnRead()->isEnabled());
    }

    void anEmptyListOffersOnlyAdd() {
        Open(0);
        Show();
        QCOMPARE(fDialog->GroupBoxLoadComb()->title(),
                 QStringLiteral("Load Combinations Definition (0)"));
        QVERIFY(fDialog->AddButton()->isEnabled());
        QVERIFY(!fDialog->InsertButton()->isEnabled());
        QVERIFY(!fDialog->DeleteButton()->isEnabled());
        // Without combinations the envelopes are not just locked but also unchecked, so no request
        // for them is left behind.
        QVERIFY(!fDialog->Envelopes()->CalculateBox()->isEnabled());
        QVERIFY(!fDialog->Envelopes()->CalculateBox()->isChecked());
    }

    void insertAtTheSecondRowMovesTheCombinationsDown() {
        Open();
        Show();
        // The focused row decides where the insertion happens. With the focus in row 2 the new
        // combination becomes number 2, and B and C move to 3 and 4.
        Control<QLineEdit>(2, D::NameColumn)->setFocus();
        QTest::mouseClick(fDialog->InsertButton(), Qt::LeftButton);
        QCOMPARE(Grid().Rows(), 4);
        const QStringList names{"A", "Load Comb 2i", "B", "C"};
        const QStringList runs{"yes", "yes", "no", "yes"};
        for (int m = 1; m <= 4; ++m) {
            QCOMPARE(Name(m), names[m - 1]);
            QCOMPARE(Run(m), runs[m - 1]);
        }
        // Up to here only the grid was checked; after accepting, the model must show that the
        // name, the run flag and the factors moved together.
        fDialog->accept();
        QCOMPARE(fModel->Name(3), std::string("B"));
        QCOMPARE(fModel->RunFlag(3), 1);
        QVERIFY((fModel->Entries(4) == TCombEntries{{3, 3.0}}));
        QCOMPARE(fModel->Window.EquivalentLoads, 1);
    }

    void envelopePrintCodeOfAFlexibleCapRoundTrips() {
        Open(3, 1);
        // Set after Open has already built the dialog, so these codes can only appear if the
        // dialog reads the model when it is shown.
        fModel->Model->KodeCOMBSEnv = 1;
        fModel->Model->KodeCOMBSEnvPrint = 1111;
        Show();
        TEnvelopeOptionsBox& env = *fDialog->Envelopes();
        for (QCheckBox* box :
             {env.CapBox(), env.CapElementsBox(), env.PileHeadsBox(), env.AlongPilesBox()})
            QVERIFY(box->isChecked());
        QVERIFY(env.CalculateBox()->isChecked());
        fDialog->accept();
        QCOMPARE(fModel->Model->KodeCOMBSEnvPrint, 1111);

        // The same dialog object is shown a second time after it was accepted.
        Show();
        fDialog->ConfirmDelCheckBox()->setChecked(false);
        QTest::mouseClick(fDialog->DeleteButton(), Qt::LeftButton);
        QVERIFY(env.CalculateBox()->isChecked());
        // The first deletion leaves two combinations and the envelopes remain. This one leaves a
        // single combination, which turns the box off and locks it, and accepting then stores the
        // code 0.
        QTest::mouseClick(fDialog->DeleteButton(), Qt::LeftButton);
        QVERIFY(!env.CalculateBox()->isEnabled());
        QVERIFY(!env.CalculateBox()->isChecked());
        fDialog->accept();
        QCOMPARE(fModel->Model->KodeCOMBSEnv, 0);
        QCOMPARE(fModel->Model->NLCOMBS, 1);
    }

    void theEditButtonOpensTheCombinationAfterCommitting() {
        Open();
        Show();
        // The name is only typed, not accepted. The edit button must commit the grid first, or the
        // second dialog would still be titled with "B".
        TypeInto(Control<QLineEdit>(2, D::NameColumn), "Wind");
        bool seen = false;
        // Has to be prepared before the click, because the click returns only after the modal
        // dialog has closed.
        WhenModal([&](QWidget* modal) {
            auto* comb = qobject_cast<TDlgLoadComb*>(modal);
            QVERIFY(comb);
            QCOMPARE(comb->windowTitle(), QStringLiteral("Load Factors for Load Comb: 2 (Wind)"));
            QVERIFY(fDialog->LoadCombExists);
            QCOMPARE(fModel->Name(2), std::string("Wind"));
            // Changes the name behind the open dialog, in row 1 for combination 2. The grid
            // showing "Copied" afterwards proves that it is filled again from the table.
            fModel->Combs.SetStringValue(CombCol::Name, 1, "Copied");
            // A failing QVERIFY leaves this function early, so the mark is set only if the checks
            // above passed.
            seen = true;
            comb->accept();
        });
        QTest::mouseClick(Control<QPushButton>(2, D::EditColumn), Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!fDialog->LoadCombExists);
        QCOMPARE(Name(2), QStringLiteral("Copied"));
    }

    void filesAreWrittenAndReadBack() {
        Open();
        TTempDir dir;
        const QString path = QString::fromStdString(dir.File("combs.Comb"));
        QString asked;
        // Stands in for the file question and notes the suffix and filter it was asked with, so
        // that no dialog waits for an answer.
        fDialog->SetSaveFileQuestion([&](QWidget*, const QString& suffix, const QString& filter) {
            asked = suffix + " " + filter;
            return path;
        });
        Show();
        fDialog->RadioButton2()->click();
        QCOMPARE(fDialog->BtnWrite()->text(),
                 QStringLiteral("Generate Comb. File from Load Combinations"));
        QCOMPARE(fDialog->ReadGroup()->title(),
                 QStringLiteral("Get Load Factors from a Load Combination File"));
        TypeInto(fDialog->TopComments(), "Bridge pier");
        QTest::mouseClick(fDialog->BtnWrite(), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Comb CombFiles (*.Comb)"));
        const std::vector<std::string> lines = SplitLines(ReadTextFile(path.toStdString()));
        // Three lines come before the combinations, and one line follows for each of the three: 3
        // + 3 = 6. Combination 2 is therefore at index 4.
        QCOMPARE(lines.size(), size_t(6));
        QCOMPARE(lines[0], std::string("Bridge pier"));
        // The line begins with a factor for each of the three cases, B having 2.0 for case 2 only,
        // and ends with the name.
        QCOMPARE(lines[4], std::string("0.0000 2.0000 0.0000 1.0000 1.0000 B"));

        fDialog->FileNameEdit()->setText(path);
        QVERIFY(fDialog->BtnRead()->isEnabled());
        QVERIFY(fDialog->BtnEdit()->isEnabled());
        QTest::mouseClick(fDialog->BtnRead(), Qt::LeftButton);
        // B stood at "no" when the file was written. Reading gives "yes", so the run choice does
        // not come back from the file, while the name does.
        QCOMPARE(Run(2), QStringLiteral("yes"));
        QCOMPARE(Name(2), QStringLiteral("B"));
        QVERIFY(fModel->Services.DataChanged());

        // A file of 250 combinations changes nothing.
        std::string big = "c\r\nh\r\n250  1\r\n";
        // Each line has the layout of the written file, here with a single case, so it is the
        // number of combinations that is put to the test.
        for (int k = 1; k <= 250; ++k)
            big += "1 1 1 Big\r\n";
        const std::string bigPath = dir.File("big.Comb");
        WriteFileBytesAtomically(bigPath, big);
        fDialog->FileNameEdit()->setText(QString::fromStdString(bigPath));
        QTest::mouseClick(fDialog->BtnRead(), Qt::LeftButton);
        // Exactly one message in the whole test: the earlier reading of the small file reported
        // nothing, and the refused one reported once.
        QCOMPARE(fMessages->Texts().size(), size_t(1));
        QCOMPARE(Grid().Rows(), 3);
        QCOMPARE(fModel->Model->NLCOMBS, 3);

        // The other kind clears the name.
        fDialog->RadioButton1()->click();
        QVERIFY(fDialog->FileNameEdit()->text().isEmpty());
        QVERIFY(!fDialog->BtnRead()->isEnabled());
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(CombLoadDialogTest)
#include "CombLoadDialogTest.moc"
