#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "veh/veh.h"
#include "weapons/boat.h"

namespace {

// The shuttle track on the deck, carrier body axes (m): from its start to
// its end, 98.4 m further forward; a stroke takes three track lengths at
// the aircraft's landing stall speed.
constexpr float track_start[3] = {-8.8f, 20.2247f, -66.0f};
constexpr float track_end[3] = {-10.6f, 20.2247f, -164.4f};
constexpr float stroke_m = 295.24937f;
constexpr float ms_per_kt = 0.5144445f;
constexpr float launch_heading_offset = 2.0f;

// The fraction of the stroke travelled, 0 at rest.
float cat_rat = 0.0f;

}  // namespace

void boat_class::current_cat_loc_for_acf(int slot, double* cat_x, double* cat_y, double* cat_z, float* heading) const
{
  const veh_class* design =
      slot >= 0 && static_cast<std::size_t>(slot) < veh.size() ? &veh[static_cast<std::size_t>(slot)] : nullptr;
  if (ren.cat_launching != 0 && design != nullptr && design->acf_Vso_kts > 0.0f)
    cat_rat += xtim.frame_period / (stroke_m / (design->acf_Vso_kts * ms_per_kt));
  else if (ren.cat_launching == 0)
    cat_rat = 0.0f;

  float s[3], e[3], p[3];
  boat_body_to_local(phi, theta, psi, track_start, s);
  boat_body_to_local(phi, theta, psi, track_end, e);
  for (int i = 0; i < 3; ++i) p[i] = std::clamp(s[i] + (e[i] - s[i]) * cat_rat, std::min(s[i], e[i]), std::max(s[i], e[i]));

  // The foremost gear ahead of the centre of gravity stands on the shuttle.
  float offset_body[3] = {0.0f, 0.0f, 0.0f};
  if (design != nullptr) {
    bool found = false;
    float front = 0.0f;
    for (const veh_gear_class& g : design->gear)
      if (g.gear_type != 0 && g.gear_z < 0.0f && (!found || g.gear_z < front)) {
        front = g.gear_z;
        found = true;
      }
    if (found) {
      offset_body[1] = -design->acf_h_eqlbm;
      offset_body[2] = front;
    }
  }
  float offset[3];
  boat_body_to_local(phi, theta, psi + launch_heading_offset, offset_body, offset);
  *cat_x = static_cast<double>(x) + p[0] - offset[0];
  *cat_y = static_cast<double>(y) + p[1] - offset[1];
  *cat_z = static_cast<double>(z) + p[2] - offset[2];
  *heading = psi + launch_heading_offset;
}
