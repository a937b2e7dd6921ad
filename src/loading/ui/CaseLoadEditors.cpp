#include "loading/ui/CaseLoadEditors.h"

#include "loading/CaseLoadCounts.h"
#include "loading/LoadTableColumns.h"
#include "loads/ui/CapLoadsDialog.h"
#include "loads/ui/DispLoadDialog.h"
#include "platform/ui/QtMessageSink.h"
#include "tables/MainTables.h"

#include <QWidget>

#include <array>

namespace {

// The case's nested table at column, captioned for the case, in its editor.
void ShowCaseTable(QWidget* owner, int casenumber, const std::string& casename, int column,
                   const std::string& title, bool& exists) {
    TGridTable& cases = *MainTables().LoadCases;
    if (casenumber < 1 || casenumber > cases.RowCount())
        return;
    TGridTable* table = cases.GetDataValue(column, casenumber - 1);
    if (!table)
        return;
    const TMessageOwner messages(owner);
    table->SetCaption(title + " for Load Case: " + std::to_string(casenumber) + " (" + casename +
                      ")");
    exists = true;
    table->ShowModal();
    exists = false;
}

int EditCaseTable(QWidget* owner, int casenumber, const std::string& casename, int countColumn,
                  int tableColumn, const std::string& title, bool& exists) {
    ShowCaseTable(owner, casenumber, casename, tableColumn, title, exists);
    return MatchCaseCount(*MainTables().LoadCases, casenumber, countColumn, tableColumn);
}

} // namespace

int EditConcLoadsAtCap(QWidget* owner, int casenumber, const std::string& casename,
                       bool& ConcLoadExists) {
    return EditCapLoads(owner, casenumber, casename, ConcLoadExists);
}

void EditDispLoadsAtCap(QWidget* owner, int casenumber, const std::string&,
                        bool& DispLoadExists) {
    EditDispLoads(owner, casenumber, DispLoadExists);
}

int EditNodalDisps(QWidget* owner, int casenumber, const std::string& casename,
                   bool& NodalDispExists) {
    return EditCaseTable(owner, casenumber, casename, CaseCol::NodalDispNumber, CaseCol::NodalDisps,
                         "Specified Displacements at Nodes", NodalDispExists);
}

int EditPlateLoads(QWidget* owner, int casenumber, const std::string& casename, int loadtype,
                   bool& DistPlateLoadExists) {
    static const std::array<const char*, 7> titles{
        "Distributed Loads on Plates", "Distributed Springs on Plates",
        "Concentrated Loads at Nodes", "Concentrated Springs at Nodes",
        "Distributed Loads on Beams",  "Distributed Springs on Beams",
        "Concentrated Loads on Beams",
    };
    if (loadtype < 0 || loadtype >= static_cast<int>(titles.size()))
        return 0;
    return EditCaseTable(owner, casenumber, casename, CaseCol::PlateLoadNumber + 2 * loadtype,
                         CaseCol::PlateLoads + 2 * loadtype, titles[loadtype], DistPlateLoadExists);
}
