// Borders and fills: the border processing of tables from 10 x 10 to 400 x 100 cells
// (its time per cell should stay flat: the work is linear), and a 200 x 50 table
// with every border and fill placed as a table cell, with the peak memory.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "host/mselmdscr.h"
#include "host/msmodel.h"
#include "model/BorderProcessing.h"
#include "model/CQuorvelle.h"
#include "automation/ExcelEnumerations.h"
#include "output/CQVUtiMStation.h"

namespace {

// A rows x columns table of 48 x 15 point cells, every edge thin, every cell filled.
void FillBorderedTable(CQuorvelle& table, int rows, int columns) {
  // The same table object is refilled on each iteration, so it is reset before new rows are
  // appended.
  table.Reset();
  CAutoBorder thin;
  thin.LineStyle = xlContinuous;
  thin.Weight = xlThin;
  // The style is derived after LineStyle and Weight are set, so it reflects those two values.
  thin.DeriveStyle(table.Setup);
  for (int r = 0; r < rows; ++r) {
    CQuorvelleRow row;
    for (int c = 0; c < columns; ++c) {
      CAutoCell cell;
      // Address and MergeAddress are equal, so each cell is its own unmerged area; r = 0, c = 0
      // gives AbsoluteAddress(1, 1), because addresses are one-based.
      cell.Address = cell.MergeAddress = bench::AbsoluteAddress(r + 1, c + 1);
      // Cells abut with no gaps: column 3 starts at 144 points, and row 2 at 30.
      cell.Left = c * 48.0;
      cell.Top = r * 15.0;
      cell.Width = cell.LayoutWidth = 48;
      cell.Height = cell.LayoutHeight = 15;
      cell.Interior.ColorIndex = 6;
      cell.Interior.Color = 0x00FFFF;
      // Every cell carries all four edges, so each edge between two neighbouring cells is given
      // twice.
      for (int side : {kEdgeTop, kEdgeBottom, kEdgeLeft, kEdgeRight}) cell.Borders.Edges[side] = thin;
      row.Cells.push_back(cell);
    }
    table.Rows.push_back(row);
  }
}

// Only ProcessBorders is timed; filling the table and creating the line vector run while timing is
// paused.
void BM_ProcessBorders(benchmark::State& state) {
  bench::HostWorld world;
  const int rows = static_cast<int>(state.range(0)), columns = static_cast<int>(state.range(1));
  CQuorvelle table;
  size_t segments = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillBorderedTable(table, rows, columns);
    std::vector<CAutoLine> lines;
    state.ResumeTiming();
    ProcessBorders(table, lines, nullptr);
    // The count from the last iteration is kept; each iteration processes the same table.
    segments = lines.size();
    benchmark::DoNotOptimize(lines.data());
  }
  // rows × columns cells per iteration, for example 400 × 100 = 40 000.
  const double cells = static_cast<double>(state.range(0) * state.range(1));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * cells));
  state.counters["segments"] = static_cast<double>(segments);
  // The cells-per-second rate is inverted, which gives the time per cell; this figure should stay
  // the same across the sizes.
  state.counters["ns_per_cell"] =
      benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Each pair is (rows, columns).
BENCHMARK(BM_ProcessBorders)
    ->Args({10, 10})
    ->Args({50, 20})
    ->Args({100, 50})
    ->Args({200, 50})
    ->Args({400, 100})
    ->Unit(benchmark::kMillisecond);

// Only OutputTableToDgn is timed. The option set must point at the table's setup while the table
// is placed, and it is cleared afterwards.
void BM_PlaceBorderedTable(benchmark::State& state) {
  bench::HostWorld world;
  CQuorvelle table;
  for (auto _ : state) {
    state.PauseTiming();
    FillBorderedTable(table, 200, 50);
    currentOptionSet = &table.Setup;
    MSElement header;
    // A named cell header is created first, and the element descriptor is then built around it.
    mdlCell_create(&header, u"Cell_Quorvelle", nullptr, 0);
    MSElementDescr* cell = nullptr;
    mdlElmdscr_new(&cell, nullptr, &header);
    state.ResumeTiming();
    const DPoint3d origin{0, 0, 0};
    // A return value of 1 means the table was placed; anything else marks the run with an error.
    if (CQVUtiMStation::OutputTableToDgn(table, cell, &origin, kFuncCreate) != 1) state.SkipWithError("the table was not placed");
    state.PauseTiming();
    mdlElmdscr_freeAll(&cell);
    currentOptionSet = nullptr;
    // Clearing the design file makes each iteration place its table into an empty file.
    world.ClearDesignFile();
    state.ResumeTiming();
  }
  // The peak is read after all three iterations have run.
  state.counters["peak_MiB"] = bench::PeakMemoryMiB();
}
BENCHMARK(BM_PlaceBorderedTable)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
