// The airspeed dials with printed faces. The other airspeed kinds that
// share update_eng_asi draw nothing yet.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/ins_enum.h"
#include "panel/eng_gauges.h"
#include "panel/ins_families.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/std_ins.h"
#include "panel/tapes.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "systems/otto_laws.h"
#include "veh/veh.h"

namespace {

constexpr float mph_per_knot = 1.1507794f;

struct preset_face {
  int type;
  float start;
  float s[3], e[3], k[3];  // segment ends, exponents and degrees per unit
  float drum_y;            // 0: no speed drum
};

constexpr preset_face preset_faces[] = {
    {inst_asi_preset_GA_200, 0, {40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0},
    {inst_asi_preset_GA_300, 0, {60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0},
    {inst_asi_preset_BC_nodig, 0, {60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0},
    {inst_asi_preset_BC_dig, 0, {60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, -22},
    {inst_asi_preset_HM_nodig, -8, {60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, 0},
    {inst_asi_preset_HM_dig, -8, {60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -20},
    {inst_asi_preset_small, -8, {60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, 0},
    {inst_asi_preset_HM_smalldig, -8, {60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -15},
};

const preset_face* find_face(int type)
{
  for (const preset_face& f : preset_faces)
    if (f.type == type) return &f;
  return nullptr;
}

}  // namespace

float asi_to_ang(int type, float speed)
{
  const preset_face* f = find_face(type);
  if (f == nullptr) return 0.0f;
  float sum = f->start, from = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float to = f->s[i];
    if (speed >= from) {
      const float frac = to == from ? 0.5f : std::clamp((speed - from) / (to - from), 0.0f, 1.0f);
      sum += std::pow(frac, f->e[i]) * (to - from) * f->k[i];
    }
    from = to;
  }
  return std::clamp(sum, 0.0f, 360.0f);
}

bool asi_preset_dial()
{
  const preset_face* f = find_face(inst.ins_type);
  if (f == nullptr) return false;
  const bool knots = veh.empty() || veh[0].acf_asi_is_kts != 0;
  const float unit = knots ? 1.0f : mph_per_knot;
  const float ias = (navi.instrument_side == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot) * unit;
  ins_val(0) = ias;
  if (f->drum_y != 0.0f) plot_solid_0_10_vert(0.0f, f->drum_y, ias, 3, 0, 1, 0);
  // A speed bug set as a Mach number stands at that Mach number's indicated
  // airspeed in the air around the aircraft.
  if (!veh.empty() && veh[0].acf_show_ott_asi != 0) {
    float bug_kts = otto.airspeed;
    if (otto.airspeed_is_mach != 0)
      bug_kts = flt.empty() ? 0.0f
                            : otto_mach_to_ias_kts(otto.airspeed, flt[0].speed_sound_ms, flt[0].temperature_ambient_c,
                                                   flt[0].pressure_pa);
    plot_ins_overlay(0.0f, 0.0f, asi_to_ang(f->type, bug_kts * unit), 2.0f, 3.0f, 0, 1, 1);
  }
  plot_ins_overlay(0.0f, 0.0f, asi_to_ang(f->type, ias), 0.0f, 3.0f, 0, 1, 1);
  return true;
}
