// A form whose table templates lead back to a table is refused before any row
// exists: its first row would copy the table into itself without end.
#include "tables/FormTables.h"
#include "tables/TableForm.h"

#include <gtest/gtest.h>

namespace {

// Identifiers that no table of the program's forms holds.
constexpr std::int32_t kFirstIdentifier = 60001;

TColumnRecord NestedColumn(std::vector<std::int32_t> templates) {
    TColumnRecord column;
    column.Heading = {"Nested"};
    column.Kind = TTablePart{std::move(templates), false, -1};
    return column;
}

// A form of plain tables, table i with identifier kFirstIdentifier + i and one
// nested-table column whose single template is the given identifier (-1: none).
std::vector<std::uint8_t> FormOf(const std::vector<std::int32_t>& templates) {
    TFormObject form{"TSampleForm", "SampleForm", {}, {}};
    for (std::size_t i = 0; i < templates.size(); ++i) {
        TFormObject table{std::string(kGridTableClass), "Table" + std::to_string(i + 1), {}, {}};
        table.AddProperty("Identifier", [&](TWriter& writer) {
            writer.WriteInteger(kFirstIdentifier + static_cast<std::int32_t>(i));
        });
        table.AddProperty("Col", [&](TWriter& writer) {
            WriteColumnDefinition(writer, {{NestedColumn({templates[i]})}, std::nullopt});
        });
        form.Children.push_back(std::move(table));
    }
    return WriteFormStream(form);
}

TEST(FormTables, TemplatesThatLeadBackToTheirTableAreRefused) {
    const struct {
        std::vector<std::int32_t> Templates;
        const char* Message; // empty: accepted
    } cases[] = {
        {{kFirstIdentifier + 1, -1}, ""},
        {{kFirstIdentifier}, "The templates of table Table1 lead back to it (Table1 -> Table1)"},
        {{kFirstIdentifier + 1, kFirstIdentifier + 2, kFirstIdentifier + 1},
         "The templates of table Table2 lead back to it (Table2 -> Table3 -> Table2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        const std::vector<std::uint8_t> bytes = FormOf(c.Templates);
        try {
            TFormTables tables(bytes);
            EXPECT_STREQ(c.Message, "");
            tables.GridTables().front()->SetRowCount(1);
            EXPECT_EQ(tables.GridTables().front()->GetDataValue(0, 0)->ColCount(), 1);
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
}

} // namespace
