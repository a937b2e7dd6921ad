// Opening the editor window of a large table: only the rows in view get
// in-grid controls and only the cells in view are read, so a table of ten
// thousand rows opens about as fast as a small one.
#include "WindowBenchMain.h"
#include "tables/ColumnTypes.h"
#include "tables/ColumnTypesChart.h"
#include "tables/Table.h"
#include "tables/TableChart.h"
#include "tables/ui/TableFormFactory.h"

#include <QApplication>
#include <QMdiArea>
#include <benchmark/benchmark.h>

namespace {

// Choice, integer, two real and a text column.
void MakeTable(TGridTable& table, int rows) {
    table.SetCaption("Nodes");
    table.AddColumn(TEnumColumn::Class);
    static_cast<TEnumColumn&>(table.Columns(0)).SetNames({"Free", "Fixed", "Spring"});
    table.AddColumn(TIntColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TFloatColumn::Class);
    table.AddColumn(TStringColumn::Class);
    for (int c = 0; c < table.ColCount(); ++c)
        table.Columns(c).Heading() = {"Heading", "Line " + std::to_string(c)};
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        table.SetIntValue(1, r, r + 1);
        table.SetFloatValue(2, r, r * 0.25);
        table.SetFloatValue(3, r, 1.0 / (r + 1));
    }
}

void FreeLetGoWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Opens the table's window and lets it be laid out and painted, and again.
void OpenRepeatedly(benchmark::State& state, TGridTable& table) {
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    QtTableFormFactory().SetMdiArea(&area);
    for (auto _ : state) {
        table.Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        table.Hide();
        FreeLetGoWindows();
        state.ResumeTiming();
    }
    QtTableFormFactory().SetMdiArea(nullptr);
}

void BM_OpenTableEditor(benchmark::State& state) {
    TGridTable table;
    MakeTable(table, static_cast<int>(state.range(0)));
    OpenRepeatedly(state, table);
}
BENCHMARK(BM_OpenTableEditor)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

// A chart table with its preview of every row.
void BM_OpenChartTableEditor(benchmark::State& state) {
    TGridTableChart table;
    table.AddColumn(TFloatColumnChart::Class);
    table.AddColumn(TFloatColumnChart::Class);
    table.SetVisibleChart(true);
    table.SetYcolumn(1);
    table.SetGetDataFromFile(true);
    const int rows = static_cast<int>(state.range(0));
    table.SetRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        table.SetFloatValue(0, r, r);
        table.SetFloatValue(1, r, r * 0.5);
    }
    OpenRepeatedly(state, table);
}
BENCHMARK(BM_OpenChartTableEditor)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunWindowBenchmarks(argc, argv, "offscreen", [] {
        RegisterColumnTypes();
        InstallTableFormFactory();
    });
}
