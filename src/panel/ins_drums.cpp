// Drum windows: one number on rolling digit drums behind a cover, for the
// barometer setting, the hour meter, the Mach window and the autopilot's
// mechanical setting windows.
#include "panel/ins_drums.h"

#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/ins_families.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"

namespace {

constexpr float hpa_per_in_hg = 33.86531f;
constexpr float sec_per_tenth_hour = 360.0f;
constexpr int obs_nav1 = 0, obs_nav2 = 1;  // places in navi.obs_course

float whole_degrees(float deg) { return std::round(deg); }  // halves away from zero

int side() { return navi.instrument_side == 0 ? 0 : 1; }

void draw_drums(float cover_frame)
{
  float value = 0.0f;
  int drums = 0;
  if (!drum_readout(inst.ins_type, &value, &drums)) return;
  plot_solid_0_10_vert(0.0f, 0.0f, value, drums, static_cast<int>(cover_frame), 1, 0);
}

}  // namespace

bool drum_readout(int type, float* value, int* drums)
{
  float v = 0.0f;
  int n = 3;
  switch (type) {
    case inst_baro_pressure_disp: {
      const float in_hg = side() == 0 ? indi.baro_set_in_hg_pilot : indi.baro_set_in_hg_copilot;
      v = in_hg * (stg.metric_press != 0 ? hpa_per_in_hg : 100.0f);
      n = 4;
      break;
    }
    case inst_ins_hobbs:
      // Tenths of hours, quantised to a hundredth of an hour so the tenths
      // drum moves in visible steps.
      v = std::round(xtim.hobbs_time / sec_per_tenth_hour / 0.1f) * 0.1f;
      n = 4;
      break;
    case inst_mach_tape_hm:
    case inst_mach_tape_bc: v = flt.empty() ? 0.0f : flt[0].machno * 100.0f; break;
    case inst_ott_spd_disp:
      v = otto.airspeed * (otto.airspeed_is_mach != 0 ? 100.0f : 1.0f);
      n = 4;
      break;
    case inst_ott_hdg_disp: v = whole_degrees(otto.heading_mag); break;
    case inst_ott_alt_disp: v = otto.altitude * 0.01f; break;
    case inst_ott_vvi_disp: {
      // Tens of feet per minute; a descent shows 1 on the leftmost drum.
      const float tens = std::fabs(std::trunc(otto.vertical_velocity / 10.0f));
      v = tens + (otto.vertical_velocity < 0.0f ? 1000.0f : 0.0f);
      n = 4;
      break;
    }
    case inst_ott_OBS1_disp: v = whole_degrees(navi.obs_course[side()][obs_nav1]); break;
    case inst_ott_OBS2_disp: v = whole_degrees(navi.obs_course[side()][obs_nav2]); break;
    default: return false;
  }
  *value = v;
  *drums = n;
  return true;
}

void update_baro_pressdisp() { draw_drums(0.0f); }

// The hour meter's cover is a single frame; asking for frame 1 of 1 shows it.
void update_hobbs() { draw_drums(1.0f); }

void update_mach_disp() { draw_drums(0.0f); }

void update_otto_mec()
{
  const int type = inst.ins_type;
  if (type < inst_ott_spd_disp || type > inst_ott_OBS2_disp) {
    std_ins_bad_type("Bad update_otto_mec value!", __LINE__);
    return;
  }
  draw_drums(0.0f);
}
