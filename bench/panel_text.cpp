// Reading and writing the panel text of an aircraft file: a panel of 400
// generic instruments in groups, each with its common and type lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "panel/generic_instruments.h"
#include "panel/ins_enum.h"
#include "utl/xmap.h"

namespace {

// Makes a panel in memory, writes it as text to a temporary folder and times the reader and the
// writer on it separately. Both benchmarks hold a panel_file, which creates the folder and the
// input text and removes the folder when it goes out of scope. The writer thus produces the text
// that the reader is measured on, so a change in its output also changes the read figures.
constexpr int panel_records = 400;
constexpr int records_per_group = 20;

std::vector<veh_panl_class> make_panel()
{
  const int types[] = {inst_gen_needle, inst_gen_rotary, inst_gen_LED, inst_gen_map_nav, inst_gen_trigger};
  std::vector<veh_panl_class> panel;
  int group = -1;
  for (int i = 0; static_cast<int>(panel.size()) < panel_records; ++i) {
    veh_panl_class r;
    // Each group is followed by 20 instruments, so groups fall at indexes 0, 21, 42 and on to 399.
    // That makes 20 groups and 380 instruments, and the last group stays empty.
    if (i % (records_per_group + 1) == 0) {
      r.ins_type = inst_ins_group;
      std::strcpy(r.name, "group");
      std::strcpy(r.dataref_hi, "sim/cockpit/electrical/battery_on");
      group = static_cast<int>(panel.size());
    } else {
      r.ins_type = types[i % 5];
      // The parent is the group's index plus one: instruments under the group at index 21 hold 22.
      r.parent = static_cast<std::int16_t>(group + 1);
      std::strcpy(r.name, "instrument");
      std::strcpy(r.pngfile, "needle.png");
      std::strcpy(r.dataref_use, "sim/cockpit2/gauges/indicators/airspeed_kts_pilot");
      std::strcpy(r.cmdstring, "sim/flight_controls/flaps_down");
      r.ins_x = 12.5f * static_cast<float>(i);
      r.ins_y = 300.25f;
      r.bus_src = 1;
      r.lighting_mode = 1;
      r.kf_count = 4;
      for (int k = 0; k < 4; ++k) {
        // The four keys map 0, 50, 100, 150 to 0, 90, 180, 270.
        r.kf_input[k] = 50.0f * static_cast<float>(k);
        r.kf_output[k] = 90.0f * static_cast<float>(k);
      }
      r.tooltip = "Airspeed";
      r.is_draggable = 1;
      r.map_layer = 261;
    }
    panel.push_back(r);
  }
  return panel;
}

// Owns its folder, so keep it uncopied: the first copy destroyed would delete the files under the
// other.
class panel_file {
 public:
  panel_file()
  {
    std::string pattern = (std::filesystem::temp_directory_path() / "zv_bench_XXXXXX").string();
    // mkdtemp writes the final name into pattern itself, which is why folder_ is set after it.
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    path_ = folder_ + "/panel.txt";
    std::ofstream out(path_, std::ios::binary);
    write_generic_instruments(out, make_panel());
  }
  ~panel_file() { std::filesystem::remove_all(folder_); }

  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_read_panel_text(benchmark::State& state)
{
  const panel_file file;
  std::vector<veh_panl_class> panel;
  for (auto _ : state) {
    // Opened inside the loop, so each pass pays for opening the file as well as parsing it.
    xmap_class f(file.path());
    read_generic_instruments(f, nullptr, panel);
    benchmark::DoNotOptimize(panel.data());
  }
  state.counters["records"] = static_cast<double>(panel.size());
  state.SetBytesProcessed(state.iterations() * static_cast<long>(std::filesystem::file_size(file.path())));
}
BENCHMARK(BM_read_panel_text)->Unit(benchmark::kMicrosecond);

void BM_write_panel_text(benchmark::State& state)
{
  const panel_file file;
  const std::vector<veh_panl_class> panel = make_panel();
  // Lies in the folder of file, whose destructor removes it too.
  const std::string out_path = file.folder() + "/out.txt";
  for (auto _ : state) {
    // Truncates the last pass's text; closing at the end of the pass puts the flush inside the
    // timing.
    std::ofstream out(out_path, std::ios::binary);
    write_generic_instruments(out, panel);
  }
}
BENCHMARK(BM_write_panel_text)->Unit(benchmark::kMicrosecond);

}  // namespace
