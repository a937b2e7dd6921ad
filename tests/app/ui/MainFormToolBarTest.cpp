#include "app/ToolBarRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

namespace {

// A copy of a model fixture in a folder of its own.
struct TModelFile {
    TTempDir Dir;
    std::string Path;
    TModelFile(const char* fixture, const std::string& name) : Path(Dir.File(name)) {
        WriteFileBytesAtomically(
            Path, ReadFileBytes(FixturePath(std::string("model/fixtures/") + fixture)));
    }
};

QToolButton& Button(TMainForm& form, const char* name) {
    QToolButton* button = form.GeneralToolBar()->Button(QString::fromLatin1(name));
    if (!button)
        qFatal("No tool button %s", name);
    return *button;
}

bool Enabled(TMainForm& form, const char* name) {
    return Button(form, name).isEnabled();
}

bool Shown(TMainForm& form, const char* name) {
    return !Button(form, name).isHidden();
}

// The six menu items of the 3D view are shown.
bool ViewMenusShown(TMainForm& form) {
    for (const std::string& name : ViewMenuItemNames())
        if (!form.MenuItem(ToQString(name))->isVisible())
            return false;
    return true;
}

// A sample of the buttons that need the 3D view, one or two of each group.
const char* const ViewButtons[] = {"SaveBitmapToolButton", "XYViewToolButton",
                                   "ZoomInToolButton",     "PanViewToolButton",
                                   "AddPileToolButton",    "SelectpilesToolButton"};

bool ViewButtonsEnabled(TMainForm& form) {
    for (const char* name : ViewButtons)
        if (!Enabled(form, name))
            return false;
    return true;
}

bool ViewButtonsDisabled(TMainForm& form) {
    for (const char* name : ViewButtons)
        if (Enabled(form, name))
            return false;
    return true;
}

const char* const SelectionButtons[] = {"LoadCaseCombToolButton", "LoadCaseToolButton",
                                        "LoadCombToolButton",     "LoadEnveToolButton",
                                        "LoadPrevToolButton",     "LoadNextToolButton"};

// A child window in front of the others.
QMdiSubWindow* ShowChild(TMainForm& form, const QString& caption) {
    auto* widget = new QWidget;
    widget->setWindowTitle(caption);
    widget->resize(200, 100);
    QMdiSubWindow* child = form.MdiArea()->addSubWindow(widget);
    child->setAttribute(Qt::WA_DeleteOnClose);
    child->show();
    form.MdiArea()->setActiveSubWindow(child);
    return child;
}

} // namespace

class MainFormToolBarTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void aNewModelHasARigidCapAndNoView() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        QVERIFY(!form.V3DExists);
        for (const char* name : {"SelectModeToolButton", "SelectNodesToolButton",
                                 "SelectPlatesToolButton", "SelectBeamsToolButton"})
            QVERIFY2(!Shown(form, name), name);
        QVERIFY(Shown(form, "SelectpilesToolButton"));
        QVERIFY(Enabled(form, "PileCapOptionsToolButton"));
        QVERIFY(!Enabled(form, "NodeCoordinatesToolButton"));
        QVERIFY(!Enabled(form, "BeamRotationToolButton"));
        QCOMPARE(Button(form, "PileSectionsToolButton").toolTip(),
                 QStringLiteral("Pile Cross Sections"));
        // Without a view its buttons and menus wait; the 3D View button opens it.
        QVERIFY(ViewButtonsDisabled(form));
        QVERIFY(Enabled(form, "View3DToolButton"));
        for (const std::string& name : ViewMenuItemNames())
            QVERIFY2(!form.MenuItem(ToQString(name))->isVisible(), name.c_str());
        QVERIFY(!Shown(form, "LoadIncrToolButton"));
        // One load case and no results: nothing to step through.
        QVERIFY(!Enabled(form, "LoadCaseCombToolButton"));
        QVERIFY(!Enabled(form, "LoadPrevToolButton"));
        QVERIFY(!Enabled(form, "LoadNextToolButton"));
        QVERIFY(form.GeneralToolBar()->Down(QStringLiteral("LoadCaseToolButton")));
        // No input file yet.
        QVERIFY(!Enabled(form, "InputTextToolButton"));

        // The units of a new model are pressed.
        form.Settings.DefSIUnits = 2;
        form.FileNewClick();
        QVERIFY(form.GeneralToolBar()->Down(QStringLiteral("UnitsSIToolButton")));
        QVERIFY(!form.GeneralToolBar()->Down(QStringLiteral("UnitsENToolButton")));
    }

    void theViewsButtonsFollowTheViewInFront() {
        TModelFile file("FlexibleCap3D.tv12d", "pier.tv12d");
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.OpenFileName(file.Path, false);
        QVERIFY(form.V3DExists);
        QTRY_VERIFY(Dlg3DView() && Dlg3DView()->FormActive);
        QVERIFY(ViewButtonsEnabled(form));
        QVERIFY(ViewMenusShown(form));
        // The flexible cap's tables and mesh selection.
        QVERIFY(Shown(form, "SelectModeToolButton"));
        QVERIFY(Enabled(form, "NodeCoordinatesToolButton"));
        QVERIFY(!Enabled(form, "PileCapOptionsToolButton"));
        QCOMPARE(Button(form, "PileSectionsToolButton").toolTip(),
                 QStringLiteral("Pile/Beam Cross Sections"));
        // The input file exists, the output does not.
        QVERIFY(Enabled(form, "InputTextToolButton"));
        QVERIFY(!Enabled(form, "OutputTextToolButton"));

        // A dialog in front of the view leaves its buttons usable.
        form.DrawGraph = false;
        QMdiSubWindow* dialog = ShowChild(form, QStringLiteral("A dialog"));
        QCOMPARE(form.MdiArea()->activeSubWindow(), dialog);
        QVERIFY(Dlg3DView()->FormActive);
        QVERIFY(ViewButtonsEnabled(form));
        dialog->close();

        // A plot window in front of it does not.
        form.DrawGraph = true;
        QMdiSubWindow* plot = ShowChild(form, QStringLiteral("A plot"));
        QTRY_VERIFY(!Dlg3DView()->FormActive);
        QVERIFY(ViewButtonsDisabled(form));
        QVERIFY(!ViewMenusShown(form));
        QVERIFY(Enabled(form, "View3DToolButton"));

        // Back to the view, then closed.
        plot->close();
        form.Open3DView(false);
        QTRY_VERIFY(Dlg3DView()->FormActive);
        QVERIFY(ViewButtonsEnabled(form));
        // Closed after a dialog command: its closing alone disables them.
        form.DrawGraph = false;
        for (QMdiSubWindow* child : form.MdiArea()->subWindowList())
            child->close();
        QTRY_VERIFY(!form.V3DExists);
        QVERIFY(ViewButtonsDisabled(form));
        for (const std::string& name : ViewMenuItemNames())
            QVERIFY2(!form.MenuItem(ToQString(name))->isVisible(), name.c_str());
    }

    void aVersion7ModelHasNoSelectionButtons() {
        TModelFile file("Version7Bent.tvd", "bent.tvd");
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.OpenFileName(file.Path, false);
        QVERIFY(GroupData && !GroupData->VersionGT7());
        for (const char* name : SelectionButtons)
            QVERIFY2(!Enabled(form, name), name);
    }

    void theSelectionStepMakesTheCaseOrCombinationCurrent() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TMainTables& t = form.Tables();
        GroupData->NLCASES = 3;
        t.LoadCases->SetRowCount(3);
        for (int row = 0; row < 3; ++row)
            form.InitLoadCaseValues(row);
        t.LoadCases->SetIntValue(CaseCol::Status, 2, 2);
        // Case 3 carries a load along X at the cap.
        t.LoadCases->SetIntValue(CaseCol::ConcLoadNumber, 2, 1);
        TGridTable& conc = *t.LoadCases->GetDataValue(CaseCol::ConcLoads, 2);
        conc.SetRowCount(1);
        conc.SetFloatValue(0, 0, 7.0);
        form.EnableAllButtons();
        QVERIFY(Enabled(form, "LoadNextToolButton"));

        // Case 7 after the combinations: the last case.
        form.CurrentCaseComb = 1;
        form.CurrentLoadCaseComb = 7;
        form.UpdateLoadCaseCombButtons();
        QCOMPARE(form.CurrentLoadCase, 3);
        QCOMPARE(form.CurrentLoadCaseComb, 3);
        QCOMPARE(form.CurrentEnvelope, 0);
        // Its equivalent loads are those drawn.
        QCOMPARE(GroupData->FV1, 7.0);
        QVERIFY(form.GeneralToolBar()->Down(QStringLiteral("LoadCaseToolButton")));

        // A combination takes no push-over code or step.
        GroupData->NLCOMBS = 1;
        t.LoadComb->SetRowCount(1);
        form.InitLoadCombValues(0);
        form.PushOverKode = 4;
        form.CurrentStepPush = 2;
        form.CurrentCaseComb = 2;
        form.UpdateLoadCaseCombButtons();
        QCOMPARE(form.CurrentLoadComb, 1);
        QCOMPARE(form.CurrentLoadCaseComb, 1);
        QCOMPARE(form.PushOverKode, 0);
        QCOMPARE(form.CurrentStepPush, 0);
        QVERIFY(form.GeneralToolBar()->Down(QStringLiteral("LoadCombToolButton")));
        QVERIFY(!form.GeneralToolBar()->Down(QStringLiteral("LoadCaseToolButton")));

        // The envelopes of the cases, pressed with results of them.
        GroupData->KodeCASESEnv = 1;
        form.ShowResults = true;
        form.CurrentCaseComb = 1;
        form.EnableAllButtons();
        QVERIFY(Enabled(form, "LoadEnveToolButton"));
        Button(form, "LoadEnveToolButton").setChecked(true);
        form.CurrentLoadCaseComb = 5;
        form.UpdateLoadCaseCombButtons();
        QCOMPARE(form.CurrentEnvelope, 1);
        QCOMPARE(form.CurrentLoadCase, 2);

        // Nothing to select: nothing changes.
        Button(form, "LoadEnveToolButton").setChecked(false);
        GroupData->NLCASES = 0;
        form.CurrentLoadCaseComb = 1;
        form.UpdateLoadCaseCombButtons();
        QCOMPARE(form.CurrentLoadCase, 2);
        QCOMPARE(form.CurrentEnvelope, 1);
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainFormToolBarTest)
#include "MainFormToolBarTest.moc"
