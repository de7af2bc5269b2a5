// The lightning detector: a heading-up plan view on which every bolt of the
// lightning effect within 50 km leaves a dot for two minutes. It records a
// strike on the first frame of each bolt, so a bolt that lasts several
// frames is one strike; the strikes are shared by every detector.
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "sim/xtim.h"
#include "sky/ligt.h"

namespace {

constexpr int strike_count = 30;
constexpr float strike_life_sec = 120.0f;
constexpr float display_range_m = 50000.0f;
constexpr float display_radius = 44.0f;
constexpr float rad_per_deg = 0.017453292f;
constexpr int dot_layer = 0, cover_layer = 2;

}  // namespace

void update_stormscope()
{
  static float strike_X[strike_count] = {};
  static float strike_Z[strike_count] = {};
  static float strike_t_exp[strike_count] = {};
  static int next_strike = 0;
  static int o_inprog = 0;

  if (inst.pwr_avio != 0 && !flt.empty()) {
    const float now = xtim.total_running_time;
    const int inprog = ligt.flash_timer > 0.0f ? 1 : 0;
    if (inprog != 0 && o_inprog == 0) {
      next_strike = (next_strike + 1) % strike_count;
      strike_X[next_strike] = ligt.bolt[0][0][0];
      strike_Z[next_strike] = ligt.bolt[0][0][2];
      strike_t_exp[next_strike] = now + strike_life_sec;
    }
    o_inprog = inprog;
    const flt_class& f = flt[0];
    for (int i = 0; i < strike_count; ++i) {
      if (strike_t_exp[i] <= now) continue;
      const double dx = static_cast<double>(strike_X[i]) - f.local_x;
      const double dz = f.local_z - static_cast<double>(strike_Z[i]);  // north
      const float r = static_cast<float>(std::sqrt(dx * dx + dz * dz) / display_range_m);
      if (r >= 1.0f) continue;
      const float b = static_cast<float>(std::atan2(dx, dz)) - f.psi * rad_per_deg;
      plot_ins_overlay(display_radius * r * std::sin(b), display_radius * r * std::cos(b), 0.0f, 0.0f, 1.0f, 1, 0,
                       dot_layer);
    }
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, cover_layer);
}
