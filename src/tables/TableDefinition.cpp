// The table's side of its form object: the published properties and the
// "Col" definition of its columns.
#include "tables/Table.h"

#include "tables/Misc.h"

const TColumnTypeRegistry& TGridTable::ColumnKinds() const {
    return ColumnTypeRegistry();
}

void TGridTable::ReadCol(TReader& Reader) {
    ReadColumnDefinition(
        Reader, ColTrailer().has_value(),
        [&](int typeNumber) {
            const TColumnClass* kind = ColumnKinds().ColumnClassOf(typeNumber);
            Require<Exception>(kind != nullptr, kColumnClassNotDefined);
            // A column that fails to read or to attach is freed here, before
            // it is one of the table's columns.
            AppendColumn(kind->CreateFromStream(*this, Reader));
            UpdateTemplateCount();
        },
        [&](const TChartTrailer& trailer) { SetColTrailer(trailer); });
    DoMajorChange();
}

void TGridTable::WriteCol(TWriter& Writer) const {
    Writer.WriteInteger(ColCount());
    for (const auto& column : fColumns) {
        Writer.WriteInteger(ColumnKinds().ColumnTypeIdOf(column->ClassType()));
        column->WriteDefinition(Writer);
    }
    if (const std::optional<TChartTrailer> trailer = ColTrailer())
        WriteChartTrailer(Writer, *trailer);
}

bool TGridTable::ReadProperty(const std::string& Name, TReader& Reader) {
    if (Name == "Col")
        ReadCol(Reader);
    else if (Name == "Comments")
        SetComments(Reader.ReadString());
    else if (Name == "Identifier")
        SetIdentifier(Reader.ReadInteger());
    else if (Name == "Caption")
        SetCaption(Reader.ReadString());
    else if (Name == "MaxRows")
        SetMaxRows(Reader.ReadInteger());
    else if (Name == "MinRows")
        SetMinRows(Reader.ReadInteger());
    else if (Name == "HardwiredButton")
        SetHardwiredButton(Reader.ReadBoolean());
    else if (Name == "RowGroup")
        SetRowGroup(Reader.ReadInteger());
    else if (Name == "TopLeft")
        SetTopLeft(Reader.ReadString());
    else
        return false;
    return true;
}
