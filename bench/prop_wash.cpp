// The airflow correction of one aircraft-frame: a four-engine propeller
// aircraft whose 40 wing elements (two wings of 12, two stabilisers of 5
// and a fin of 6) each ask for the wash at their mid-span point.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "fm/flt.h"
#include "veh/veh.h"

namespace {

// Sets up one aircraft with four propellers and five lifting surfaces, then times the wash call at
// the middle of every wing element. Each row of the surface table is expanded into ribs, and each
// pair of neighbouring ribs gives one query point, 10 + 10 + 6 + 6 + 8 = 40 in all. The part
// number indexes both the part and wing arrays, where 0 to 3 already belong to the propellers.
struct surface {
  int part, els;
  float x0, dx, y, z, chord;
};

// Right and left wing, stabilisers and the fin.
constexpr surface surfaces[] = {
    {9, 10, 0.5f, 1.6f, 1.0f, 0.0f, 3.0f},  {8, 10, -0.5f, -1.6f, 1.0f, 0.0f, 3.0f},
    {17, 6, 0.3f, 0.8f, 1.5f, 14.0f, 1.8f}, {16, 6, -0.3f, -0.8f, 1.5f, 14.0f, 1.8f},
    {18, 8, 0.0f, 0.0f, 1.8f, 13.0f, 2.2f}};

struct four_prop_aircraft {
  // Declared before f, so it is destroyed after it and the raw veh_link never outlives its target.
  std::unique_ptr<veh_class> v = std::make_unique<veh_class>();
  std::unique_ptr<flt_class> f = std::make_unique<flt_class>();
  std::vector<float> px, py, pz;

  four_prop_aircraft()
  {
    v->veh_clear(0);
    f->veh_link = v.get();
    f->speed_sound_ms = 340.0f;
    v->acf_num_prop = 4;
    const float engine_x[4] = {-9.0f, -4.5f, 4.5f, 9.0f};
    for (int i = 0; i < 4; ++i) {
      // The two propellers at negative x turn one way and the two at positive x the other.
      v->prop[static_cast<std::size_t>(i)].prop_dir = i < 2 ? 1.0f : -1.0f;
      v->wing[static_cast<std::size_t>(i)].semilen_SEG = 2.0f;
      flt_engn_class& e = f->engn[static_cast<std::size_t>(i)];
      e.location_x_mtr = engine_x[i];
      e.location_y_mtr = 0.5f;
      e.location_z_mtr = -3.0f;
      e.DVinc = 15.0f;
      e.POINT_side_wash = 3.0f;
    }
    for (const surface& s : surfaces) {
      const std::size_t j = static_cast<std::size_t>(s.part);
      v->part[j].part_specs_eq = 1;
      v->part[j].part_z = s.z;
      veh_wing_class& w = v->wing[j];
      w.els = s.els;
      w.base_wash_subsonic = 4.0f;
      // An element lies between two ribs, so there is one rib more than there are elements; the
      // loop below reads rib k + 1.
      for (int r = 0; r <= s.els; ++r) {
        // A dx of zero marks the fin, whose ribs climb 0.45 each instead of moving sideways.
        const float fin_up = s.dx == 0.0f ? 0.45f * static_cast<float>(r) : 0.0f;
        w.crib_x_arm[r] = s.x0 + s.dx * static_cast<float>(r);
        w.crib_y_arm[r] = s.y + fin_up;
        w.crib_z_arm[r] = s.z;
        w.chord_for_RIB[r] = s.chord;
      }
      flt_wing_class& fw = f->wing[j];
      fw.wash_grndeffect = 1.0f;
      for (int k = 0; k < s.els; ++k) {
        w.cos_dihed_el[k] = s.dx == 0.0f ? 0.0f : 1.0f;
        fw.cl_el_raw[k][0] = 0.6f;
        fw.cd_el_profile[k] = 0.012f;
        // The first right wing element has ribs at 0.5 and 2.1, so its point is at x 1.3.
        px.push_back(0.5f * (w.crib_x_arm[k] + w.crib_x_arm[k + 1]));
        py.push_back(0.5f * (w.crib_y_arm[k] + w.crib_y_arm[k + 1]));
        pz.push_back(s.z);
      }
    }
  }
};

void BM_add_prop_down_wash(benchmark::State& state)
{
  four_prop_aircraft a;
  for (auto _ : state) {
    for (std::size_t i = 0; i < a.px.size(); ++i) {
      // Set anew for each point, so the wash from one call does not carry into the next.
      float ux = 0.5f, uy = 2.0f, uz = 80.0f;
      a.f->add_prop_down_wash(a.px[i], a.py[i], a.pz[i], &ux, &uy, &uz);
      benchmark::DoNotOptimize(ux);
      benchmark::DoNotOptimize(uy);
      benchmark::DoNotOptimize(uz);
    }
  }
  // A pass covers all the points, so divide its time by this count for the cost of one call.
  state.counters["points"] = static_cast<double>(a.px.size());
}
BENCHMARK(BM_add_prop_down_wash)->Unit(benchmark::kMicrosecond);

}  // namespace
