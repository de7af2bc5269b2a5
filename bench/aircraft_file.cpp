// Loading and saving a text aircraft file of about 50,000 property lines.
// Loading reads the install folder's default airliner, a complete design
// that passes the design checks, into slot 1 with every step of a load
// but no drawing; saving writes a design whose light list is long enough
// to reach that size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "shell/shared_constants.h"
#include "shell/shell_globals.h"
#include "utl/io_pmap.h"
#include "veh/veh.h"

namespace {

constexpr std::size_t wanted_lines = 50000;
const std::string acf_file = "Aircraft/Bench/bench.acf";

std::size_t stored_values(veh_class& d)
{
  io_pmap_class m(IO_write);
  d.IO_pmap(m);
  return m.props.size();
}

struct bench_folder {
  bench_folder()
  {
    folder = std::filesystem::temp_directory_path() / ("zv_acf_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Aircraft/Bench");
    app_path = folder.string() + "/";
    const std::filesystem::path install(ZV_INSTALL_DIR);
    std::filesystem::create_directories((folder / acf_path_def).parent_path());
    std::filesystem::copy_file(install / acf_path_def, folder / acf_path_def);
    std::filesystem::copy(install / "Airfoils", folder / "Airfoils");
  }
  ~bench_folder() { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

// A design of about wanted_lines stored values, most of them lights.
std::unique_ptr<veh_class> big_design()
{
  auto d = std::make_unique<veh_class>();
  d->veh_clear(1);
  d->acf_path_rel = acf_file;
  const std::size_t base = stored_values(*d);
  d->lite.resize(1);
  const std::size_t per_light = stored_values(*d) - base;
  const std::size_t lights = per_light == 0 ? 1 : (wanted_lines - base) / per_light;
  d->lite.resize(std::min<std::size_t>(lights, io_pmap_class::io_vec_max_count));
  for (std::size_t i = 0; i < d->lite.size(); ++i) {
    veh_lite_class& l = d->lite[i];
    l.v10_att_x_acf_prt_ref = 0.5f * static_cast<float>(i % 40);
    l.v10_att_z_acf_prt_ref = -3.25f + 0.125f * static_cast<float>(i % 64);
    l.index = static_cast<int>(i % 16);
    l.dist = 100.0f + static_cast<float>(i);
  }
  return d;
}

std::size_t property_lines(const std::filesystem::path& p)
{
  std::ifstream in(p);
  std::size_t n = 0;
  for (std::string line; std::getline(in, line);) n += line.rfind("P ", 0) == 0;
  return n;
}

void BM_load_aircraft_file(benchmark::State& state)
{
  bench_folder f;
  auto d = std::make_unique<veh_class>();
  for (auto _ : state) {
    d->veh_clear(1);
    d->acf_path_rel = acf_path_def;
    if (d->IO_veh(0) != 1) state.SkipWithError("load failed");
  }
  state.counters["property_lines"] = static_cast<double>(property_lines(f.folder / acf_path_def));
}
BENCHMARK(BM_load_aircraft_file)->Unit(benchmark::kMillisecond);

void BM_save_aircraft_file(benchmark::State& state)
{
  bench_folder f;
  auto d = big_design();
  for (auto _ : state)
    if (!d->write_veh()) state.SkipWithError("save failed");
  state.counters["property_lines"] = static_cast<double>(property_lines(f.folder / acf_file));
}
BENCHMARK(BM_save_aircraft_file)->Unit(benchmark::kMillisecond);

}  // namespace
