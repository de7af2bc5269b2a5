// The airspeed dials: printed non-linear faces, and adaptive faces (the
// instructor's dial among them) whose scale and speed rings are drawn from
// the aircraft's design speeds.
#include <algorithm>
#include <cmath>

#include "fm/flt.h"
#include "panel/dial_scale.h"
#include "panel/eng_gauges.h"
#include "panel/ins_enum.h"
#include "panel/inst_specs.h"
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

// A face is three joined speed ranges, each with its own curve; the ends must rise, as each range
// starts where the last one stopped.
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

// Null means the instrument is not a preset face, which lets asi_dial go on to the adaptive ones.
const preset_face* find_face(int type)
{
  for (const preset_face& f : preset_faces)
    if (f.type == type) return &f;
  return nullptr;
}

// The calibrated airspeed (knots) of Mach m at the aircraft's air; 0 from
// a negative result.
float mach_to_cas(float m, const flt_class& f)
{
  const float v = m * f.speed_sound_ms;
  const float t = f.temperature_ambient_c + 273.15f;
  // Written as a negated test so that a NaN temperature is refused too.
  if (!(t > 0.0f)) return 0.0f;
  // Speed becomes a pressure ratio here; the next step rescales it by the ambient pressure and
  // turns it back into a speed term. The powers 3.5 and 2/7 are reciprocals, so with a pressure
  // factor of 1 the second step would undo the first.
  const float x = std::pow(v * v / 2009.0f / t + 1.0f, 3.5f) - 1.0f;
  const float y = std::pow(x * f.pressure_pa * 0.00029528743f / 29.92f + 1.0f, 2.0f / 7.0f) - 1.0f;
  const float c = std::sqrt(578893.375f * y) * 1.9438444f;
  return std::isfinite(c) && c >= 0.0f ? c : 0.0f;
}

struct adaptive_face {
  int type;
  float drum_y;  // 0: no drum
};

constexpr adaptive_face adaptive_faces[] = {
    {inst_asi_adap_GA_nodig, 0}, {inst_asi_adap_GA_dig, -20}, {inst_asi_adap_BC_nodig, 0},
    {inst_asi_adap_BC_dig, -23}, {inst_asi_adap_HM_nodig, 0}, {inst_asi_adap_HM_dig, -21},
    {inst_IOS_asi, -10},
};

constexpr int col_white = 0, col_red = 1, col_yellow = 2, col_green = 10, col_blue = 15;
constexpr int asi_slot = 0;
constexpr int label_rows = 4;

// To the nearest ten, halves away from zero: 47 gives 50.
float ten_round(float v) { return 10.0f * std::round(v / 10.0f); }

// False means only that the type is not in the table. A known type with nothing to draw still
// returns true. The range has to be settled before anything is drawn, since the rings, scale and
// pointers all take their angles from it.
bool adaptive_dial(int eng)
{
  const adaptive_face* face = nullptr;
  for (const adaptive_face& a : adaptive_faces)
    if (a.type == inst.ins_type) face = &a;
  if (face == nullptr) return false;
  if (inst.draw_base == 0 || veh.empty() || flt.empty()) return true;
  const veh_class& v = veh[0];
  const flt_class& f = flt[0];
  const float unit = v.acf_asi_is_kts != 0 ? 1.0f : mph_per_knot;
  const float ias = asi_shown_speed();
  ins_val(0) = ias;

  // A thrust-vectoring aircraft can hover, so its dial starts at 0.
  float lo = v.acf_vect_EQ != 0 ? 0.0f : std::clamp(ten_round(v.acf_Vso_kts * unit - 20.0f), 0.0f, 9999.0f);
  // With a Vso of 48 and a Vne of 163 knots on a knots dial, 28 and 183 round to a scale from 30
  // to 180.
  float hi = std::clamp(ten_round(v.acf_Vne_kts * unit + 20.0f), 0.0f, 9999.0f);
  float lo_ang = 0.0f, hi_ang = 330.0f;
  // A custom range replaces both the speeds and the angles, but its low end is still moved to a
  // labelled step below.
  if (v.acf_cus_rnd_use[asi_slot] != 0) {
    lo = v.acf_cus_rnd_lo_val[asi_slot], hi = v.acf_cus_rnd_hi_val[asi_slot];
    lo_ang = v.acf_cus_rnd_lo_ang[asi_slot], hi_ang = v.acf_cus_rnd_hi_ang[asi_slot];
  }
  const auto t = static_cast<std::size_t>(inst.ins_type);
  const float px = cus_dat_1[t], py = cus_dat_2[t], arc_r = cus_dat_3[t], label_r = cus_dat_4[t];
  // The scale starts on a labelled step, and the needle and rings follow it.
  if (!(arc_r < 1.0f && label_r < 1.0f)) {
    // The sweep is held to one turn, and the absolute value allows scales that run backwards.
    const float sweep = std::fabs(std::min(hi_ang, lo_ang + 360.0f) - lo_ang);
    // Half the usual sweep at a label radius of 30 gives 0.5, so the steps are chosen as for a
    // range twice as wide, leaving the labels room.
    const float den = (sweep / 330.0f) * std::sqrt(std::max(label_r, 1.0f) / 30.0f);
    if (den > 0.0f) {
      const dial_steps st = dial_steps_for((hi - lo) / den);
      // With labels every 20, a low end of 30 becomes 40.
      lo = st.labelled * std::round(lo / st.labelled);
    }
  }
  // Takes speeds in the dial's unit and captures by reference, so it uses the adjusted low end.
  const auto angle = [&](float speed) { return val_to_ang(asi_slot, lo, lo_ang, hi, hi_ang, 0, speed); };
  const float r1 = 0.94f * arc_r, r2 = 1.12f * arc_r;
  const auto band = [&](int col, float a, float b) {
    // Design speeds are in knots and converted here. A speed of 0 or less counts as not given and
    // drops the whole band.
    if (a > 0.0f && b > 0.0f) dial_ring(col, px, py, r1, r2, angle(a * unit), angle(b * unit));
  };
  const auto line = [&](int col, float a) {
    // A single speed is marked by a short piece of ring, 5.73 degrees wide, centred on it.
    if (a > 0.0f) dial_ring(col, px, py, r1, r2, angle(a * unit) - 2.865f, angle(a * unit) + 2.865f);
  };
  if (arc_r >= 1.0f) {
    // The bands share the same radii and can overlap, as white and green do above Vs, so their
    // order matters; the single-speed marks follow them.
    band(col_yellow, v.acf_Vno_kts, v.acf_Vne_kts);
    band(col_green, v.acf_Vs_kts, v.acf_Vno_kts);
    band(col_white, v.acf_Vso_kts, v.acf_Vfem_kts);
    line(col_red, v.acf_Vne_kts);
    line(col_red, v.acf_Vmca_kts);
    line(col_blue, v.acf_Vyse_kts);
  }
  // The gear marker stands at the gear-extension speed in the dial's unit.
  if (v.acf_gear_retract != 0 && v.acf_Vle_kts > 0.0f)
    asi_gear_marker(px, py, arc_r, angle(v.acf_Vle_kts * unit), label_rows);
  dial_scale(px, py, arc_r, label_r, lo, hi, lo_ang, hi_ang, 0, label_rows, angle);

  if (face->drum_y != 0.0f) plot_solid_0_10_vert(0.0f, face->drum_y, ias, 3, 0, 1, 0);
  const float needle = val_to_ang(asi_slot, lo, lo_ang, hi, hi_ang, eng, ias);
  if (v.acf_show_ott_asi != 0) {
    // The target is a Mach number or knots; both end up in knots, and the unit is applied once,
    // below.
    const float bug = otto.airspeed_is_mach != 0 ? mach_to_cas(otto.airspeed, f) : otto.airspeed;
    plot_ins_overlay(px, py, val_to_ang(asi_slot, lo, lo_ang, hi, hi_ang, eng, bug * unit), 2, 3, 0, 1, 1);
  }
  if (v.acf_Mmo > 0.0f) {
    const float c = mach_to_cas(v.acf_Mmo, f);
    // The limit pointer stands at whichever limit comes first: a Vne of 340 knots and a Mach limit
    // worth 290 give 290. It moves with the air around the aircraft.
    const float x = std::min(v.acf_Vne_kts, c) * unit;
    plot_ins_overlay(px, py, val_to_ang(asi_slot, lo, lo_ang, hi, hi_ang, eng, x), 1, 3, 0, 1, 1);
  }
  plot_ins_overlay(px, py, needle, 0, 3, 0, 1, 1);
  return true;
}

}  // namespace

// The preset faces are tried first; false means that neither kind knows the instrument.
bool asi_dial(int eng) { return asi_preset_dial() || adaptive_dial(eng); }

// The result is already in the dial's unit, so callers must not convert it again. Without an
// aircraft the dial is taken to be in knots.
float asi_shown_speed()
{
  const float unit = veh.empty() || veh[0].acf_asi_is_kts != 0 ? 1.0f : mph_per_knot;
  return (navi.instrument_side == 0 ? indi.airspeed_kts_pilot : indi.airspeed_kts_copilot) * unit;
}

void asi_gear_marker(float px, float py, float arc_r, float angle, int rows)
{
  // Half of one sheet row's height inside the arc, so the marker's outer edge meets it; rows must
  // not be 0.
  const float r = arc_r - 0.5f * inst.slot_h[3] / static_cast<float>(rows);
  const float rad = angle * 0.017453292f;
  // Sine goes to x and cosine to y because dial angles start at the top and grow clockwise.
  dial_sheet_cell(11, 0, rows, px + r * std::sin(rad), py + r * std::cos(rad), angle);
}

// Adds up the degrees of each range the speed has reached. On the first face, 80 gives 30 for the
// full first range plus half of 176, so 118. Above the last end the needle stays put.
float asi_to_ang(int type, float speed)
{
  const preset_face* f = find_face(type);
  if (f == nullptr) return 0.0f;
  float sum = f->start, from = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float to = f->s[i];
    if (speed >= from) {
      // An empty range would divide by zero; its share is 0 anyway, as it is multiplied by the
      // width.
      const float frac = to == from ? 0.5f : std::clamp((speed - from) / (to - from), 0.0f, 1.0f);
      sum += std::pow(frac, f->e[i]) * (to - from) * f->k[i];
    }
    from = to;
  }
  // This also holds back faces with a negative start: from -8, the first range adds about 8 by 60,
  // so the needle rests at 0 until then.
  return std::clamp(sum, 0.0f, 360.0f);
}

bool asi_preset_dial()
{
  const preset_face* f = find_face(inst.ins_type);
  if (f == nullptr) return false;
  const bool knots = veh.empty() || veh[0].acf_asi_is_kts != 0;
  const float unit = knots ? 1.0f : mph_per_knot;
  const float ias = asi_shown_speed();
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
  // The speed is already in the dial's unit, unlike the bug's, which is converted above. Drawing
  // the needle last puts it over the bug.
  plot_ins_overlay(0.0f, 0.0f, asi_to_ang(f->type, ias), 0.0f, 3.0f, 0, 1, 1);
  return true;
}
