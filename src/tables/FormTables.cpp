#include "tables/FormTables.h"

#include "tables/ColumnTypesChart.h"
#include "tables/Misc.h"
#include "tables/TableForm.h"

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
        if (IsDesignerPosition(property))
            continue;
        TReader reader(property.Data);
        const bool known = table->ReadProperty(property.Name, reader);
        RaiseIfFmt<EReadError>(!known, "Error reading %s.%s: Property %s does not exist",
                               object.Name, property.Name, property.Name);
        RaiseIfFmt<EReadError>(!reader.AtEnd(), "Error reading %s.%s: Invalid property value",
                               object.Name, property.Name);
    }
    table->SetLoading(false);
    return table;
}

} // namespace

TFormTables::TFormTables(std::span<const std::uint8_t> resource) {
    RegisterColumnTypes();
    RegisterColumnChartTypes();
    const TFormObject form = ReadTableForm(resource);
    fTables.reserve(form.Children.size());
    for (const TFormObject& object : form.Children) {
        fTables.emplace_back(object.Name, CreateTable(object));
        TGridTable* table = fTables.back().second.get();
        if (auto* chart = dynamic_cast<TGridTableChart*>(table))
            fChartTables.push_back(chart);
        else
            fGridTables.push_back(table);
    }
}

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

TGridTable* TFormTables::FindTable(std::string_view name) const {
    for (const auto& [tableName, table] : fTables)
        if (tableName == name)
            return table.get();
    return nullptr;
}

void TFormTables::RaiseNoSuchTable(std::string_view name) {
    throw Exception(Format("The form has no table %s of that class", name));
}
