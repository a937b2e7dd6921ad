/*
 * Builds one load case with small pile and mesh tables by hand, runs the form's equivalent-load
 * operations and compares the results with values that can be worked out on paper. The steps share
 * one model and one set of tables, so their order matters.
 */
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"

#include <QTest>

// The main window's equivalent-load operations work on its own selection,
// model, pile queries and mesh.
class MainFormEquivalentLoadsTest : public TMainFormTestCase {
    Q_OBJECT

    // A nested load table of case 1 with one row, its count 1.
    static TGridTable& FirstCaseTable(TGridTable& cases, int countColumn, int tableColumn) {
        // The count column and the nested table's rows are set together so that they agree. The
        // nested table belongs to the cell of row 0.
        cases.SetIntValue(countColumn, 0, 1);
        TGridTable& table = *cases.GetDataValue(tableColumn, 0);
        table.SetRowCount(1);
        return table;
    }

private slots:
    void operationsUseTheWindowsSelectionModelAndMesh() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        QVERIFY(GroupData != nullptr);
        TMainTables& t = form.Tables();
        GroupData->SetSIUnits(true);
        GroupData->NLCASES = 1;
        t.LoadCases->SetRowCount(1);
        form.CurrentCaseComb = 1;
        form.CurrentLoadCase = 1;

        TGridTable& conc =
            FirstCaseTable(*t.LoadCases, CaseCol::ConcLoadNumber, CaseCol::ConcLoads);
        // The force of 5 goes to FV4 unchanged; its arm of 1 gives a moment of 5, which appears in
        // FV5 with a negative sign.
        conc.SetFloatValue(3, 0, 5.0); // Fz at X = 1
        conc.SetFloatValue(6, 0, 1.0);
        form.EquivConcLoadCaseComb();
        QCOMPARE(GroupData->FV4, 5.0);
        QCOMPARE(GroupData->FV5, -5.0);

        // Two piles of one property: 4 increments over 8 metres.
        GroupData->K2D3D = 3;
        GroupData->NPILEST = 2;
        t.PileGroup3D->SetRowCount(2);
        t.PileGroup3D->SetIntValue(2, 0, 1);
        t.PileGroup3D->SetIntValue(2, 1, 1);
        t.PileType->SetRowCount(1);
        // Four increments over 8 metres are steps of 2, so the stations lie at 0, 2, 4, 6 and 8:
        // five rows, the last at 8.
        t.PileType->SetIntValue(1, 0, 4);
        t.PileType->SetFloatValue(2, 0, 8.0);
        t.DistLoadDataSet->SetRowCount(1);
        TGridTable& set = *t.DistLoadDataSet->GetDataValue(0, 0);
        set.SetRowCount(2);
        set.SetFloatValue(0, 1, 8.0);
        // The load is 3 at both ends, so any depth between them, such as 4.0, must also give 3.
        set.SetFloatValue(1, 0, 3.0);
        set.SetFloatValue(1, 1, 3.0);
        TGridTable& dist =
            FirstCaseTable(*t.LoadCases, CaseCol::DistLoadNumber, CaseCol::DistLoads);
        // The load is on pile 2, so its stations are looked up in row 1 of the result.
        dist.SetStringValue(2, 0, "2");
        dist.SetIntValue(5, 0, 1);
        form.EquivDistLoadCaseComb2();
        QCOMPARE(t.DistLoadCasesDataSet->RowCount(), 2);
        TGridTable& stations = *t.DistLoadCasesDataSet->GetDataValue(0, 1);
        QCOMPARE(stations.RowCount(), 5);
        QCOMPARE(stations.GetFloatValue(0, 4), 8.0);
        QCOMPARE(stations.GetFloatValue(1, 4), 3.0);
        QCOMPARE(form.InterpolateDistLoadCaseSet(1, 4.0), 3.0);

        form.CapMesh.nnodes = 2;
        form.CapMesh.NodeIndex = {10, 20};
        TGridTable& nodal =
            FirstCaseTable(*t.LoadCases, CaseCol::NodalLoadNumber, CaseCol::NodalLoads);
        // Node 20 is the second entry of NodeIndex, so its load arrives in NodeLoads[1].
        nodal.SetStringValue(0, 0, "20");
        nodal.SetFloatValue(3, 0, 2.0);
        form.EquivLoadNodesCaseComb();
        QCOMPARE(form.CapLoads.NodeLoads.size(), size_t(2));
        QCOMPARE(form.CapLoads.NodeLoads[1][0], 2.0);
        QCOMPARE(form.CapLoads.ForceNodeMaxs, 2.0);
        // This variant adds to what is there: 2.0 + 0.5 * 2.0 = 3.0.
        form.EquivLoadNodesCaseComb2(1, 0.5);
        QCOMPARE(form.CapLoads.NodeLoads[1][0], 3.0);
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainFormEquivalentLoadsTest)
#include "MainFormEquivalentLoadsTest.moc"
