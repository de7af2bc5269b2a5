// Growing a tile-wide dense forest: one polygon over the whole tile at full
// density, grown cell by cell as the build jobs do, here for the build cell
// under the middle of the tile, with the default forest's definition over
// a flat mesh. Reports trees placed per second for each tree kind.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/support/ground_mesh.h"
#include "scenery/forest_read.h"
#include "scenery/ren_extrude_sinks.h"
#include "scenery/ren_forest_extrude.h"
#include "scenery/ren_inflatable.h"
#include "shell/fixed_tables.h"
#include "utl/geoid.h"
#include "world/yter_sphere.h"

namespace {

// A build cell is a 32nd of the tile: about 3.5 km at the equator.
constexpr float cell_half = 1737.0f;

struct counting_sink : REN_extrude_patch {
  long long quads = 0;
  void extrude_patch(int type, int count, float*, float*, float*, float*, float*, int, float, float) override
  {
    if (type == patch_quads) quads += count / 4;
  }
  void extrude_patch_indexed(int, int, const float*, float**, float**, float**, float**, float**, int**, int*, int*,
                             float, float) override
  {
  }
  void extrude_patch_surface(int, int, const float*, const int*, int, int, int) override {}
};

struct forest_fixture {
  ground_mesh mesh{cell_half + 100.0, 9};
  forest_info_struct info;
  UTL_geoid frame;
  bool ok = false;

  forest_fixture()
  {
    MACIBM_fill_randrat();
    mesh.shape(0, 3);
    frame.radius = yter_sphere_radius();
    frame.width = frame.height = 1;
    frame.set_center(0.5f, 0.5f);
    std::ifstream in(std::string(ZV_INSTALL_DIR) + "/Resources/default scenery/airport objects/forests/mixed_forest.for");
    std::stringstream text;
    // The sheet is not needed to place trees.
    for (std::string line; std::getline(in, line);)
      if (line.rfind("TEXTURE", 0) != 0) text << line << "\n";
    const std::string path = "/tmp/zv_bench_forest.for";
    std::ofstream(path) << text.str();
    ok = io_read_forest(path, info, nullptr);
  }
};

forest_fixture& fixture()
{
  static forest_fixture* f = new forest_fixture;
  return *f;
}

void BM_extrude_forest_tile_wide(benchmark::State& state)
{
  forest_fixture& f = fixture();
  if (!f.ok) {
    state.SkipWithError("no generated forest in the install folder");
    return;
  }
  const int kind = static_cast<int>(state.range(0));
  const std::vector<std::vector<std::uint32_t>> rings = {{0, 0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0xFFFFFFFFu}};
  long long trees = 0;
  for (auto _ : state) {
    counting_sink sink;
    trees += extrude_forest(f.info, rings, {}, kind, 1.0f, 0, -cell_half, -cell_half, cell_half, cell_half, &sink,
                            nullptr, &f.mesh.tile, &f.frame, inflate_probe_slot(0));
    benchmark::DoNotOptimize(sink.quads);
  }
  state.SetItemsProcessed(trees);
  state.counters["trees_per_cell"] = benchmark::Counter(static_cast<double>(trees) / state.iterations());
}
BENCHMARK(BM_extrude_forest_tile_wide)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
