#pragma once

#include "tables/TableChart.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

// The tables of one window's form resource, built as the class library
// builds a form: each table object, in form order, is created (drawing an
// identifier from its family's counter and registering there), then takes its
// published properties in stream order (its stored Identifier through the
// exchange rule) and its columns from "Col" last, all while loading (a MinRows
// below 1 becomes 1) and before any row exists. The holder owns the tables.
class TFormTables {
public:
    // Registers the plain and chart column kinds first. Raises what reading
    // the stream and the tables' "Col" definitions raises, and EReadError for
    // an object or a property that no table has; the tables made before the
    // error are freed again.
    explicit TFormTables(std::span<const std::uint8_t> resource);
    virtual ~TFormTables();
    TFormTables(const TFormTables&) = delete;
    TFormTables& operator=(const TFormTables&) = delete;

    // The tables of each family in form order.
    const std::vector<TGridTable*>& GridTables() const { return fGridTables; }
    const std::vector<TGridTableChart*>& ChartTables() const { return fChartTables; }
    // Every plain table, then every chart table, each family in form order.
    std::vector<TGridTable*> AllTables() const;
    // The table of that name, nullptr when the form has none.
    TGridTable* FindTable(std::string_view name) const;

protected:
    // The table of that name, which must be of exactly class T (TGridTable or
    // TGridTableChart): what a holder's field of that name refers to.
    template <class T> T* Bind(std::string_view name) const {
        TGridTable* table = FindTable(name);
        if (!table || typeid(*table) != typeid(T))
            RaiseNoSuchTable(name);
        return static_cast<T*>(table);
    }

private:
    [[noreturn]] static void RaiseNoSuchTable(std::string_view name);
    // Raises EReadError for a table whose templates lead back to itself.
    void RefuseTemplateCycles() const;
    // The table's name in the form, its caption for a table of another form.
    std::string NameOf(const TGridTable& Table) const;

    std::vector<std::pair<std::string, std::unique_ptr<TGridTable>>> fTables; // form order
    std::vector<TGridTable*> fGridTables;
    std::vector<TGridTableChart*> fChartTables;
};
