/*
 * Builds the copy lists of both section editors with one scan of the sections table, which differs
 * only in the column tested and the value wanted, and words the window caption.
 */
#include "section/SectionCopySources.h"

#include "model/SectionColumns.h"
#include "platform/Numbers.h"
#include "tables/MainTables.h"

namespace {

// The other sections whose column holds value.
std::vector<TSectionCopySource> SourcesWith(int pos, int column, int value) {
    const TGridTable& sections = *MainTables().Sections;
    std::vector<TSectionCopySource> sources;
    if (sections.RowCount() <= 1)
        return sources;
    // Section numbers start at 1 and table rows at 0, so section 3 is read from row 2. The section
    // being edited is skipped, and the list keeps the table's order.
    for (int number = 1; number <= sections.RowCount(); ++number) {
        const int row = number - 1;
        if (number == pos || sections.GetIntValue(column, row) != value)
            continue;
        sources.push_back({number, "Section " + IntToText(number) + "," +
                                       sections.GetStringValue(SectionColumn::Name, row)});
    }
    return sources;
}

} // namespace

std::vector<TSectionCopySource> SectionCopySources(int pos) {
    return SourcesWith(pos, SectionColumn::CodeElastoPlastic, 0);
}

std::vector<TSectionCopySource> NonlinearCopySources(int pos) {
    return SourcesWith(pos, SectionColumn::Nonlinear, 1);
}

std::string ElasticSectionCaption(int sectionnumber, const std::string& sectionname) {
    return "Section: " + IntToText(sectionnumber) + " (" + sectionname + ")";
}
