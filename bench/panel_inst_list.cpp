// The panel editor's instrument list over a large panel: one frame's worth
// of the content calls that the table makes for 40 visible rows.
#include <benchmark/benchmark.h>

#include "panel_editor/zav_panel_globals.h"
#include "panel_editor/zav_panel_inst_list.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr int k_records = 3000;
constexpr int k_visible_rows = 40;

void BM_InstrumentListFrame(benchmark::State& state)
{
  veh.assign(1, veh_class{});
  wins.cur_win = pnl_window_2d;
  auto& v = veh[0].panl;
  v.assign(k_records, veh_panl_class{});
  // Groups of ten, each group open, so every record is listed.
  for (int i = 0; i < k_records; ++i) {
    v[i].ins_type = i % 10 == 0 ? pnl_group_type : 1;
    v[i].parent = static_cast<std::int16_t>(i % 10 == 0 ? 0 : i - i % 10 + 1);
    v[i].edit_flags = i % 10 == 0 ? GROUP_OPEN : 0;
    v[i].name[0] = 'x';
  }
  veh[0].panel_inst_3d = k_records;
  pnl_set_sel({5, 17});
  pnl_instrument_list list;
  pnl_cell_content cell;
  for (auto _ : state) {
    const int cols = list.get_num_columns();
    const int rows = list.get_num_rows();
    for (int c = 0; c < cols; ++c)
      for (int r = rows - k_visible_rows; r < rows; ++r) {
        cell.text.clear();
        list.get_nth_cell(c, r, cell);
      }
    benchmark::DoNotOptimize(cell);
  }
  pnl_clr_sel();
  veh.clear();
}
BENCHMARK(BM_InstrumentListFrame)->Unit(benchmark::kMillisecond);

}  // namespace
