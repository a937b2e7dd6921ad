/*
 * Brings the main window tables, which are shared by the whole program, to a known starting state
 * together with a fresh group model, overwriting whatever they held.
 */
#include "support/FileModel.h"

#include "tables/MainTables.h"

void RaiseTablesToMinRowsForTest() {
    for (TGridTable* table : MainTables().AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void EmptyTablesForTest() {
    for (TGridTable* table : MainTables().AllTables())
        table->SetRowCount(0);
}

std::unique_ptr<TGroupData> NewFileModel() {
    auto model = TGroupData::Create();
    // Emptying must come first, since the raise only adds rows: a table of 9 rows with a MinRows
    // of 3 would otherwise keep its 9 old rows.
    EmptyTablesForTest();
    RaiseTablesToMinRowsForTest();
    TMainTables& t = MainTables();
    for (TGridTable* sets :
         std::initializer_list<TGridTable*>{t.PileSets, t.NOdeSets, t.ElemSets, t.BeamSets,
                                            t.PIleSets2, t.NOdeSets2, t.ElemSets2, t.BeamSets2}) {
        // Done after the raise, so a set table ends with one row whatever its MinRows.
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
    return model;
}

std::unique_ptr<TGroupData> NewFileModel(const std::string& fileName) {
    auto model = NewFileModel();
    model->FileName = fileName;
    return model;
}
