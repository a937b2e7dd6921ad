/*
 * Opens the element dialogs by name through the factory, works their controls by object name, and
 * checks the effect on the model's tables and on the 3D view's selection. Each test starts from a
 * model, main widget and view built afresh by init(). The dialogs share global state with the
 * tests (tables, mesh, dialog parent, section command), so cleanup() takes things down in a fixed
 * order.
 */
#include "cap/ui/NewElementDialogs.h"

#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "section/SectionListCommand.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/ui/WindowFocus.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

// The node, plate and beam dialogs opened as the main window's commands open
// them, over a shown main window and an open 3D view, on a cap of four nodes
// and two beams.
class ElementDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TRecordingMainServices> fServices;
    std::unique_ptr<TRecordingMessageSink> fMessages;
    std::unique_ptr<QWidget> fMain;
    std::unique_ptr<TNullGlWindow> fGL;
    std::unique_ptr<TDlg3DView> fView;
    std::unique_ptr<IDialogWindow> fWindow;

    // Rows count from 0. Column 0 holds the node number and columns 2 and 3 hold Y and Z; column 1
    // is left as it is.
    static void SetNode(int row, int number, double y, double z) {
        TGridTable& nodes = *MainTables().NodeCoordinates;
        nodes.SetIntValue(0, row, number);
        nodes.SetFloatValue(2, row, y);
        nodes.SetFloatValue(3, row, z);
    }

    // Fills the fields before Show(), as the commands do. In these tests kodeinsert 0 adds, 1
    // edits the selected nodes and 2 edits an existing element. The dialog belongs to fWindow, so
    // the returned reference ends with the next Open() or with cleanup().
    QDialog& Open(const char* name, int kodeinsert, int row, int number) {
        fWindow = CreateDialog(name);
        const bool nodes = std::string(name) == "TdlgNewNode";
        fWindow->SetField("kodeinsert", kodeinsert);
        fWindow->SetField(nodes ? "nodenumber" : "elemnumber", row);
        fWindow->SetField(nodes ? "nodeindex" : "elemindex", number);
        fWindow->Show();
        auto* dialog =
            static_cast<QDialog*>(static_cast<TQtDialogWindow*>(fWindow.get())->Dialog());
        // Missing focus only warns, so the test goes on.
        if (!HasFocus(*dialog))
            qWarning("the dialog did not get the focus");
        return *dialog;
    }

    // Both the object name and the type must match. A miss aborts the whole run through qFatal, so
    // callers may use the reference unchecked.
    template <class T> static T& Control(QDialog& dialog, const char* name) {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return *control;
    }

private slots:
    void initTestCase() { RegisterElementDialogs(); }

    void init() {
        fServices = std::make_unique<TRecordingMainServices>();
        fMessages = std::make_unique<TRecordingMessageSink>();
        GroupData = TGroupData::Create();
        // The rows must exist before SetNode() writes into them.
        MainTables().NodeCoordinates->SetRowCount(4);
        SetNode(0, 1, 0.0, 0.0);
        SetNode(1, 2, 1.0, 0.0);
        SetNode(2, 3, 0.0, 1.0);
        // The fourth node is numbered 12, so a test can tell a node's position from its number.
        SetNode(3, 12, 1.0, 1.0);
        GroupData->NNODESC = 4;
        GroupData->KodeNnodes = true;
        TGridTable& beams = *MainTables().BeamConnect;
        beams.SetRowCount(2);
        // Gives beam 1 on nodes 1 and 2, and beam 2 on nodes 2 and 3, both with section 2 in
        // column 1.
        for (int row = 0; row < 2; ++row) {
            beams.SetIntValue(0, row, row + 1);
            beams.SetIntValue(1, row, 2);
            beams.SetIntValue(2, row, row + 1);
            beams.SetIntValue(3, row, row + 2);
        }
        GroupData->NBEAMS = 2;
        GroupData->KodeNbeams = true;
        // The mesh is built from the tables, so this follows the filling of the nodes, beams and
        // their counts.
        CapModel().AutoFEM();
        CapModel().Mesh().nsectpr = 2;
        fMain = std::make_unique<QWidget>();
        fMain->setGeometry(100, 100, 700, 500);
        SetDialogParent(fMain.get());
        fMain->show();
        QVERIFY(HasFocus(*fMain));
        fGL = std::make_unique<TNullGlWindow>();
        fView = std::make_unique<TDlg3DView>(*fGL, T3DViewHost{});
    }

    void cleanup() {
        // The dialog goes first, while the view, tables and main widget it works with still exist.
        fWindow.reset();
        // Carries out pending deleteLater() calls now, before the objects below are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fView.reset();
        fGL.reset();
        // Cleared before fMain is destroyed, so the dialog parent never points to a deleted
        // widget.
        SetDialogParent(nullptr);
        fMain.reset();
        CapModel().ResetFEM();
        GroupData.reset();
        fMessages.reset();
        fServices.reset();
    }

    void addingANodeThroughTheWindow() {
        QDialog& dialog = Open("TdlgNewNode", 0, 5, 13);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Adding a new Node"));
        QCOMPARE(Control<QLineEdit>(dialog, "EditHighlightPile").text(), QStringLiteral("13"));
        QVERIFY(!Control<QComboBox>(dialog, "ComboPileNumber").isVisible());
        auto& save = Control<QPushButton>(dialog, "AddNewPile");
        QCOMPARE(save.text(), QStringLiteral("Save and Add New Node"));
        Control<TDataEdit>(dialog, "ReferY").setText(QStringLiteral("3"));
        QTest::mouseClick(&save, Qt::LeftButton);
        // Saving appends row 4 with number 13, and the dialog moves on to 14.
        QCOMPARE(MainTables().NodeCoordinates->RowCount(), 5);
        QCOMPARE(MainTables().NodeCoordinates->GetIntValue(0, 4), 13);
        QCOMPARE(Control<QLineEdit>(dialog, "EditHighlightPile").text(), QStringLiteral("14"));
        // Saving is off until a value changes again. The Z typed next turns it on, but Cancel
        // drops that edit and the table stays at 5 rows.
        QVERIFY(!save.isEnabled());
        Control<TDataEdit>(dialog, "ReferZ").setText(QStringLiteral("3"));
        QVERIFY(save.isEnabled());
        QTest::mouseClick(&Control<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
        QVERIFY(fWindow->Closed());
        QCOMPARE(MainTables().NodeCoordinates->RowCount(), 5);
    }

    void selectedNodesAreSilverWhereTheyDifferAndFollowPicks() {
        // Nodes 2 and 12 at the same Y, at Z 0 and 1.
        MainTables().NodeCoordinates->SetFloatValue(1, 3, 0.5);
        // Rebuilds the mesh after the change to the table.
        CapModel().AutoFEM();
        // The selection holds positions counted from 1: 2 and 4 mean rows 1 and 3, which are nodes
        // 2 and 12.
        fView->Selection.numberselectedFEMNodes = 2;
        fView->Selection.selectedFEMnodes[0] = 2;
        fView->Selection.selectedFEMnodes[1] = 4;
        QDialog& dialog = Open("TdlgNewNode", 1, 0, 1);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Editing Selected Nodes"));
        QCOMPARE(Control<QLineEdit>(dialog, "EditHighlightPile").text(),
                 QStringLiteral("2 ... 12"));
        QVERIFY(!Control<QPushButton>(dialog, "AddNewPile").isVisible());
        auto& z = Control<TDataEdit>(dialog, "ReferZ");
        // Z is 0 and 1 on the two nodes, so the field shows the value midway, on silver. Y is the
        // same on both and keeps its normal colour.
        QCOMPARE(z.Number(), 0.5);
        QCOMPARE(z.palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(Control<TDataEdit>(dialog, "ReferY").palette().color(QPalette::Base) !=
                QColor(0xC0, 0xC0, 0xC0));
        // The pick callback is set only while the dialog is open; the last check finds it empty
        // again.
        QVERIFY(fView->Selection.FEMNodePicked);
        fView->Selection.FEMNodePicked(3);
        z.setText(QStringLiteral("2"));
        QTest::mouseClick(&Control<QPushButton>(dialog, "OKButton"), Qt::LeftButton);
        QVERIFY(fWindow->Closed());
        const TGridTable& nodes = *MainTables().NodeCoordinates;
        // Only the selected rows take the new Z. Row 2 keeps 1, and the untouched 0.5 in column 1
        // survives the save.
        QCOMPARE(nodes.GetFloatValue(3, 1), 2.0);
        QCOMPARE(nodes.GetFloatValue(3, 3), 2.0);
        QCOMPARE(nodes.GetFloatValue(3, 2), 1.0);
        QCOMPARE(nodes.GetFloatValue(1, 3), 0.5);
        QVERIFY(fMessages->Texts().empty());
        QVERIFY(!fView->Selection.FEMNodePicked);
    }

    void theSectionListGrowsAndKeepsItsChoice() {
        QDialog& dialog = Open("TdlgNewBeam", 2, 1, 2);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Editing an Existing Beam"));
        auto& sections = Control<QComboBox>(dialog, "ComboBox3");
        QCOMPARE(sections.count(), 2);
        QCOMPARE(sections.currentIndex(), 1);
        QCOMPARE(Control<QComboBox>(dialog, "ComboPileNumber").currentText(), QStringLiteral("2"));
        // The command plays the part of the section editor by adding a third section. It is
        // emptied after the click so that it does not reach later tests.
        SetPileSectionsCommand([] { CapModel().Mesh().nsectpr = 3; });
        QTest::mouseClick(&Control<QPushButton>(dialog, "SectionsButton"), Qt::LeftButton);
        SetPileSectionsCommand({});
        QCOMPARE(sections.count(), 3);
        QCOMPARE(sections.currentIndex(), 1);
        // The list counts from 0 and the table from 1, so index 2 is stored as section 3. The
        // other beam keeps section 2.
        sections.setCurrentIndex(2);
        QTest::mouseClick(&Control<QPushButton>(dialog, "AddNewPile"), Qt::LeftButton);
        QCOMPARE(MainTables().BeamConnect->GetIntValue(1, 1), 3);
        QCOMPARE(MainTables().BeamConnect->GetIntValue(1, 0), 2);
        dialog.close();
        QVERIFY(fWindow->Closed());
        // Closing the dialog also takes the beam's highlight off the view.
        QCOMPARE(fView->Selection.i_highlightFEMBeam, -1);
    }

    void thePlateWindowTakesThePickedNode() {
        QDialog& dialog = Open("TdlgNewPlate", 0, 1, 1);
        QVERIFY(Control<QPushButton>(dialog, "GetSelected1").isVisible());
        // Position 4 is the node numbered 12; the field and addedelemnode1 both receive the
        // number, not the position.
        fView->Selection.selectedFEMNode = 4;
        QTest::mouseClick(&Control<QPushButton>(dialog, "GetSelected1"), Qt::LeftButton);
        QCOMPARE(Control<TDataEdit>(dialog, "Refer1").Number(), 12.0);
        QCOMPARE(fView->Selection.addedelemnode1, 12);
        QVERIFY(fView->Selection.addingelemns);
        QTest::mouseClick(&Control<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
        QVERIFY(!fView->Selection.addingelemns);
    }

    // Fields can be set and read without showing the window. A name that belongs to another
    // dialog, here the node dialog's nodeindex, raises EAssertionFailed.
    void theCommandsSeeTheFields() {
        std::unique_ptr<IDialogWindow> window = CreateDialog("TdlgNewPlate");
        window->SetField("elemindex", 7);
        QCOMPARE(std::get<int>(window->Field("elemindex")), 7);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, window->Field("nodeindex"));
    }
};

QTEST_MAIN(ElementDialogsTest)
#include "ElementDialogsTest.moc"
