// ATC start-up over a world's airports and controller file, and the
// per-frame check that keeps the controllers near the aircraft alive.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "apt/apt_tables.h"
#include "atc/atc_controller.h"
#include "atc/atc_controller_db.h"
#include "atc/atc_controller_defs.h"
#include "atc/atc_geometry.h"
#include "atc/atc_init.h"
#include "atc/atc_utils.h"
#include "files/scenery_packages.h"
#include "shell/shell_globals.h"
#include "utl/debug_log.h"
#include "utl/geoid.h"

namespace {

constexpr int airports = 35000;
constexpr int towered = 6000;       // delivery, ground and tower each
constexpr int file_blocks = 2000;   // half airport positions, half radar

// Three base-36 digits give 46656 different codes, enough for all 35000 airports; from 46656 on
// they would repeat. For example 6000 is 4 x 1296 + 22 x 36 + 24, which gives "X4MO".
std::string icao_of(int i)
{
  // "X" and three base-36 characters.
  static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return std::string{'X', digits[i / 1296 % 36], digits[i / 36 % 36], digits[i % 36]};
}

std::uint16_t channel(std::mt19937& rng)
{
  // A random 25 kHz step from 118.000 to 136.975 MHz, stored in units of 10 kHz because the value
  // in kHz would not fit 16 bits. The division drops the odd 5 kHz: 118025 becomes 11802.
  return static_cast<std::uint16_t>((118000 + 25 * std::uniform_int_distribution<int>(0, 759)(rng)) / 10);
}

// The world: airports spread over the land latitudes, a controller file in
// one package of a temporary install folder.
struct world {
  std::filesystem::path dir;
  world()
  {
    geoid.radius = 6378145.0;
    geoid.width = geoid.height = 1;
    geoid.set_center(-122.3f, 47.45f);
    zarvex_log_start();
    // The fixed seed gives the same airports and the same controller file on every run, so timings
    // can be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> lon(-180.0, 180.0), lat(-55.0, 70.0);
    vec_apt.clear();
    for (int i = 0; i < airports; ++i) {
      vec_apt_struct a;
      a.apt_type = apt_type_land;
      std::snprintf(a.icao, sizeof a.icao, "%s", icao_of(i).c_str());
      vec_rwy_struct r;
      const double y = lat(rng), x = lon(rng);
      r.init_from_ctr(y, x, 0.0, 2000.0);
      a.runways.push_back(r);
      a.add_to_bounds(y - 0.02, x - 0.02);
      a.add_to_bounds(y + 0.02, x + 0.02);
      // The three lists run in parallel, one entry in each per frequency, so they must grow
      // together. Only the first 6000 airports get any.
      if (i < towered)
        for (std::uint16_t code : {52, 53, 54}) {
          a.freq_codes.push_back(code);
          a.freqs.push_back(channel(rng));
          a.freq_names.push_back("");
        }
      vec_apt.push_back(a);
    }
    char tmpl[] = "/tmp/zv_atc_benchXXXXXX";
    // mkdtemp writes the final name over the X characters, so the template has to be a writable
    // array and not a string literal.
    dir = mkdtemp(tmpl);
    // This path has to agree with app_path and the package name set below, which together lead to
    // the same folder.
    const std::filesystem::path file = dir / "Custom Scenery/World/Earth nav data/atc.dat";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a local, so the file is flushed and closed when the constructor ends, before a
    // benchmark can read it.
    std::ofstream out(file);
    out << "I\n900 Version\nATCFILE\n\n";
    for (int b = 0; b < file_blocks; ++b) {
      out << "CONTROLLER\nNAME C" << b << "\nFACILITY_ID F" << b << "\n";
      if (b % 2 == 0) {
        // With b even this names airports 6000 to 7998, which lie past the towered ones and so
        // have no frequencies in the table.
        out << "ICAO " << icao_of(towered + b) << "\nROLE twr\nFREQ " << channel(rng) << "\n";
      } else {
        const double y = lat(rng), x = lon(rng);
        out << "ROLE tracon\nFREQ " << channel(rng) << "\nFREQ " << channel(rng) << "\nAIRSPACE_POLYGON_BEGIN 0 10000\n";
        // The four corners go round a box one degree on a side, latitude first; the first corner
        // is not repeated at the end.
        out << "POINT " << y - 0.5 << " " << x - 0.5 << "\nPOINT " << y - 0.5 << " " << x + 0.5 << "\nPOINT " << y + 0.5
            << " " << x + 0.5 << "\nPOINT " << y + 0.5 << " " << x - 0.5 << "\nAIRSPACE_POLYGON_END\n";
      }
      out << "CONTROLLER_END\n\n";
    }
    app_path = dir.string() + "/";
    scenery_packages = {"Custom Scenery/World/"};
    package_is_custom = {1};
    package_problems = {0};
  }
  ~world() { std::filesystem::remove_all(dir); }
};

// Built on the first call and shared by both benchmarks. Each calls it before its loop, so the
// set-up is not timed, and the temporary folder is removed at program exit.
world& the_world()
{
  static world w;
  return w;
}

void BM_atc_start(benchmark::State& state)
{
  the_world();
  for (auto _ : state) {
    // Emptied on each pass, so that definitions from the pass before do not add up. The clearing
    // and the life of db are part of the measured time.
    vec_atc.clear();
    ATCControllerDb db;
    db.Initialize();
    benchmark::DoNotOptimize(vec_atc.size());
  }
  state.counters["definitions"] = static_cast<double>(vec_atc.size());
}
BENCHMARK(BM_atc_start)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_atc_controller_check(benchmark::State& state)
{
  the_world();
  vec_atc.clear();
  gControllerDb = new ATCControllerDb;
  gControllerDb->Initialize();
  const Point2 here = ATCUtilsAptRefPoint(vec_apt[0]);
  // The 60 nm boxes the spawner checks every frame.
  const std::vector<Bbox2> boxes = ATCGeomCreatePoleSafeBBoxes(here, 60.0);
  // One call before the timing, so the loop measures the repeated check and not the first one,
  // which finds no controllers made for these boxes yet.
  ATCCheckControllersIn(boxes);
  for (auto _ : state) ATCCheckControllersIn(boxes);
  state.counters["definitions"] = static_cast<double>(vec_atc.size());
  // Read before the shutdown below, while the controllers are still there to count.
  state.counters["alive"] = static_cast<double>(gControllers.size());
  gControllerDb->DeInitialize();
  delete gControllerDb;
  gControllerDb = nullptr;
}
BENCHMARK(BM_atc_controller_check)->Unit(benchmark::kMicrosecond);

}  // namespace
