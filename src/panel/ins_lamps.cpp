// Small lamps and level bars that show a state by a frame of their strip:
// the water-quantity bar, the APU and ground-power lamps, the stall and
// low-suction lamps, the HSI source annunciator and the marker lamps.
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_lamps.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "veh/veh.h"

namespace {

constexpr int water_segments = 10;
// The tenth segment, k = 9, sits at -26 + 6 * 9 = 28.
constexpr float water_first_y = -26.0f, water_step_y = 6.0f;
constexpr float apu_running_n1 = 90.0f;
constexpr int fail_marker_beacons = 67;
constexpr int hsi_source_gps = 4;
constexpr float marker_dx = 11.0f;

const flt_class* user() { return flt.empty() ? nullptr : &flt[0]; }

}  // namespace

// A load of 26 in a capacity of 100 gives 2.6 and lights three segments. A load of 2 gives 0.2 and
// lights none, so an empty bar need not mean an empty tank.
int water_segments_lit(float load_kg, float capacity_kg)
{
  // Checked before the division, which would otherwise be by zero for an aircraft without a water
  // capacity.
  if (capacity_kg <= 0.0f) return 0;
  const long n = std::lround(load_kg / capacity_kg * static_cast<float>(water_segments));
  // The clamp keeps an overfull load from lighting segments above the tenth, and a negative one
  // from giving a negative count.
  return static_cast<int>(n < 0 ? 0 : (n > water_segments ? water_segments : n));
}

void update_water_quan()
{
  const flt_class* f = user();
  if (f == nullptr || veh.empty()) return;
  for (int k = 0; k < water_segments; ++k)
    plot_ins_overlay(0.0f, water_first_y + water_step_y * static_cast<float>(k), 0.0f, 0.0f, 2.0f, 0, 0, 0);
  // The unlit segments are already drawn for the whole bar, so the lit ones must come after to
  // cover them. Without instrument power the bar stays dark.
  if (inst.pwr_ins != 0) {
    const int n = water_segments_lit(f->m_jettison, veh[0].acf_m_jett);
    for (int k = 0; k < n; ++k)
      plot_ins_overlay(0.0f, water_first_y + water_step_y * static_cast<float>(k), 0.0f, 1.0f, 2.0f, 1, 0, 0);
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 2);
}

void update_apu_pwr()
{
  const flt_class* f = user();
  if (f == nullptr) return;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, f->APU_N1 > apu_running_n1 ? 1.0f : 0.0f, 2.0f, 0, 0, 0);
}

void update_gpu_con()
{
  const flt_class* f = user();
  if (f == nullptr) return;
  plot_ins_overlay(0.0f, 0.0f, 0.0f, f->gpu_on != 0 ? 1.0f : 0.0f, 2.0f, 0, 0, 0);
}

// Unlike the APU and ground-power lamps, this one has no unlit frame: nothing is drawn until the
// warning is on.
void update_stall()
{
  const flt_class* f = user();
  if (f != nullptr && f->stallwarning != 0) plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1, 0, 0);
}

void update_suction_lo(int source)
{
  if (inst.pwr_ins == 0 || veh.empty()) return;
  // A source other than 1 reads the first entry, so the index stays 0 or 1.
  const float suction = indi.suction_ratio[source == 1 ? 1 : 0];
  plot_ins_overlay(0.0f, 0.0f, 0.0f, suction < veh[0].acf_red_lo_vac ? 1.0f : 0.0f, 2.0f, 1, 0, 0);
}

void update_HSI_src_disp()
{
  const int side = navi.instrument_side == 0 ? 0 : 1;
  const bool gps = navi.hsi_selector[side] == hsi_source_gps;
  // The strip holds four frames, so this is the width of one. Centres half a frame either side of
  // the middle make the two halves meet.
  const float w = inst.slot_w[0] / 4.0f;
  // With GPS the left half is unlit frame 0 and the right half lit frame 3; otherwise the left is
  // lit frame 2 and the right unlit frame 1. One half is lit at a time.
  plot_ins_overlay(-w / 2.0f, 0.0f, 0.0f, gps ? 0.0f : 2.0f, 4.0f, gps ? 0 : 1, 0, 0);
  plot_ins_overlay(w / 2.0f, 0.0f, 0.0f, gps ? 3.0f : 1.0f, 4.0f, gps ? 1 : 0, 0, 0);
}

void update_markers()
{
  const flt_class* f = user();
  if (f == nullptr || f->fail.broken(fail_marker_beacons)) return;
  for (int k = 0; k < 3; ++k)
    if (navi.marker_lit[k] != 0)
      plot_ins_overlay(marker_dx * static_cast<float>(k - 1), 0.0f, 0.0f, static_cast<float>(k), 3.0f, 1, 0, 1);
}
