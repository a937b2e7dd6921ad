/*
 * Turns the object tree of a form resource into grid tables and hands them out by name or by
 * family. The constructor registers the column kinds, reads the tree, makes one table per child
 * object and feeds it the stored properties, then checks the finished set for templates that lead
 * back to themselves. The name-and-table list owns the tables; the two family lists only point at
 * them. The cycle check comes last because it follows templates as they resolve at that moment, so
 * the whole form must exist.
 */
#include "tables/FormTables.h"

#include "tables/ColumnTypesChart.h"
#include "tables/Misc.h"
#include "tables/TableColumn.h"
#include "tables/TableForm.h"

#include <algorithm>
#include <set>

namespace {

std::unique_ptr<TGridTable> NewTable(const TFormObject& object) {
    if (object.ClassName == kGridTableChartClass)
        return std::make_unique<TGridTableChart>();
    if (object.ClassName == kGridTableClass)
        return std::make_unique<TGridTable>();
    throw EReadError(Format("Class %s not found", object.ClassName));
}

bool IsDesignerPosition(const TFormProperty& property) {
    return property.Name == "Left" || property.Name == "Top";
}

std::unique_ptr<TGridTable> CreateTable(const TFormObject& object) {
    std::unique_ptr<TGridTable> table = NewTable(object);
    table->SetLoading(true);
    for (const TFormProperty& property : object.Properties) {
        // Skipped before any decoding, so these two can never raise the unknown-property error
        // below.
        if (IsDesignerPosition(property))
            continue;
        TReader reader(property.Data);
        const bool known = table->ReadProperty(property.Name, reader);
        RaiseIfFmt<EReadError>(!known, "Error reading %s.%s: Property %s does not exist",
                               object.Name, property.Name, property.Name);
        // The reader spans just this property's bytes, so anything left over means the data was
        // longer than the value the property took.
        RaiseIfFmt<EReadError>(!reader.AtEnd(), "Error reading %s.%s: Invalid property value",
                               object.Name, property.Name);
    }
    table->SetLoading(false);
    return table;
}

// The templates of a table, as they resolve now.
std::vector<const TGridTable*> TemplatesOf(const TGridTable& Table) {
    std::vector<const TGridTable*> templates;
    for (int col = 0; col < Table.ColCount(); ++col) {
        const auto* column = dynamic_cast<const TTableColumn*>(&Table.Columns(col));
        if (!column)
            continue;
        for (int entry = 0; entry < column->Templates().Count(); ++entry)
            if (const TGridTable* table = column->Templates().Elements(entry))
                templates.push_back(table);
    }
    return templates;
}

// Depth-first through the templates: true when the walk from Table meets a
// table on its own path, which Path then ends with.
bool LeadsBack(const TGridTable* Table, std::set<const TGridTable*>& Done,
               std::vector<const TGridTable*>& Path) {
    // Must come before the Done test: a table on the path is in Done as well, so the other order
    // would answer false and miss the cycle.
    if (std::find(Path.begin(), Path.end(), Table) != Path.end()) {
        Path.push_back(Table);
        return true;
    }
    // Walked before without finding a cycle, so a table shared by several templates is expanded
    // only once.
    if (!Done.insert(Table).second)
        return false;
    Path.push_back(Table);
    for (const TGridTable* next : TemplatesOf(*Table))
        if (LeadsBack(next, Done, Path))
            return true;
    // Path holds only the ancestors of the current table; a success skips this step and leaves the
    // cycle in Path for the caller.
    Path.pop_back();
    return false;
}

} // namespace

TFormTables::TFormTables(std::span<const std::uint8_t> resource) {
    RegisterColumnTypes();
    RegisterColumnChartTypes();
    const TFormObject form = ReadTableForm(resource);
    fTables.reserve(form.Children.size());
    for (const TFormObject& object : form.Children) {
        // If this throws, the destructor body does not run, but the vector member still frees the
        // tables made so far.
        fTables.emplace_back(object.Name, CreateTable(object));
        TGridTable* table = fTables.back().second.get();
        if (auto* chart = dynamic_cast<TGridTableChart*>(table))
            fChartTables.push_back(chart);
        else
            fGridTables.push_back(table);
    }
    RefuseTemplateCycles();
}

// A table whose templates lead back to itself would make copies of itself
// without end as soon as it has a row.
void TFormTables::RefuseTemplateCycles() const {
    std::set<const TGridTable*> done;
    for (const auto& entry : fTables) {
        std::vector<const TGridTable*> path;
        if (!LeadsBack(entry.second.get(), done, path))
            continue;
        std::string cycle;
        // Drops the tables that merely lead into the cycle: a path A, B, C, B is reported as "B ->
        // C -> B".
        for (auto table = std::find(path.begin(), path.end(), path.back()); table != path.end();
             ++table)
            cycle += (cycle.empty() ? "" : " -> ") + NameOf(**table);
        throw EReadError(
            Format("The templates of table %s lead back to it (%s)", NameOf(*path.back()), cycle));
    }
}

std::string TFormTables::NameOf(const TGridTable& Table) const {
    for (const auto& [name, table] : fTables)
        if (table.get() == &Table)
            return name;
    return Table.Caption();
}

// Pops one by one because the standard leaves the order in which a vector destroys its elements
// open.
TFormTables::~TFormTables() {
    // Newest first: the registries find late tables fastest.
    while (!fTables.empty())
        fTables.pop_back();
}

std::vector<TGridTable*> TFormTables::AllTables() const {
    std::vector<TGridTable*> tables = fGridTables;
    tables.insert(tables.end(), fChartTables.begin(), fChartTables.end());
    return tables;
}

// The match is exact, case included, and the first table in form order wins when names repeat.
TGridTable* TFormTables::FindTable(std::string_view name) const {
    for (const auto& [tableName, table] : fTables)
        if (tableName == name)
            return table.get();
    return nullptr;
}

void TFormTables::RaiseNoSuchTable(std::string_view name) {
    throw Exception(Format("The form has no table %s of that class", name));
}
