/*
 * Narrows the plain table code to the chart family. The accessors call the base method and cast
 * its result, with a check where a table of the plain family could turn up. The constructor hands
 * the chart registry to the base, and CopyOf routes the base's virtual copying to CreateCopy, so a
 * copy made through a plain TGridTable reference is still a chart table.
 */
#include "tables/TableChart.h"

namespace {

TGridTableChart* AsChartTable(TGridTable* table) {
    // Null passes through, so an empty cell is no error; only an existing table of another type
    // throws.
    if (!table)
        return nullptr;
    auto* chart = dynamic_cast<TGridTableChart*>(table);
    if (!chart)
        throw EInvalidCast("Data of wrong type");
    return chart;
}

} // namespace

TTableRegistry& TableChartRegistry() {
    // Never destroyed, like the plain registry.
    static TTableRegistry* registry = new TTableRegistry;
    return *registry;
}

TColumnTypeRegistry& ColumnChartTypeRegistry() {
    static TColumnTypeRegistry registry;
    return registry;
}

TGridTableChart* TDataChart::Data() const {
    return AsChartTable(TData::Data());
}

TGridTableChart* TGridTableListChart::GetElements(int index) const {
    // Only chart tables are registered in the chart registry.
    return static_cast<TGridTableChart*>(TGridTableList::GetElements(index));
}

TGridTableChart::TGridTableChart(TGridTable* AOwner) : TGridTable(AOwner, TableChartRegistry()) {}

std::unique_ptr<TGridTableChart>
TGridTableChart::CreateCopy(TGridTable* AOwner, const TGridTableChart& Source, int AID) {
    auto copy = std::make_unique<TGridTableChart>(AOwner);
    copy->CopyDefinitionFrom(Source, AID);
    // These fields belong to this class, so they are copied here one by one; a setting added
    // without a line here would fall back to its default in copies.
    copy->fChart = Source.fChart;
    copy->fGetDataFromFile = Source.fGetDataFromFile;
    copy->fOKCancelButtons = Source.fOKCancelButtons;
    copy->fInvertedXAxis = Source.fInvertedXAxis;
    copy->fInvertedYAxis = Source.fInvertedYAxis;
    // Comes last, so that the change is handled with the chart settings already in place.
    copy->DoMajorChange();
    return copy;
}

std::unique_ptr<TGridTable> TGridTableChart::CopyOf(TGridTable* AOwner, int AID) const {
    return CreateCopy(AOwner, *this, AID);
}

TGridTableChart* TGridTableChart::GetDataValue(int iCol, int iRow) const {
    return AsChartTable(TGridTable::GetDataValue(iCol, iRow));
}

const TColumnTypeRegistry& TGridTableChart::ColumnKinds() const {
    return ColumnChartTypeRegistry();
}

bool TGridTableChart::ReadProperty(const std::string& Name, TReader& Reader) {
    // A matching name takes one boolean from the reader; for other names the reader goes on to the
    // base untouched, and the base's answer is returned.
    if (Name == "GetDataFromFile")
        fGetDataFromFile = Reader.ReadBoolean();
    else if (Name == "OKCancelButtons")
        fOKCancelButtons = Reader.ReadBoolean();
    else if (Name == "InvertedXAxis")
        fInvertedXAxis = Reader.ReadBoolean();
    else if (Name == "InvertedYAxis")
        fInvertedYAxis = Reader.ReadBoolean();
    else
        return TGridTable::ReadProperty(Name, Reader);
    return true;
}
