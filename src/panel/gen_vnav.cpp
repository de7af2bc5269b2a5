/*
 * Draws the rest of the flight plan as a side view, with distance along the route to the right and
 * altitude upward. update_gen_vnav first gets the altitude span and the total leg length, turns
 * them into two scales, and then draws the route line, the selected-altitude dashes, the aircraft
 * marker and the labelled entries with those same scales. Line drawing and the symbol batch are
 * shared with the map.
 */
#include "panel/gen_vnav.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "panel/gen_map.h"
#include "panel/ins_overlay.h"
#include "panel/ins_prims_common.h"
#include "panel/inst_class.h"
#include "panel/map_symbols.h"
#include "panel/panel_app_hooks.h"
#include "sim/fms_plan.h"
#include "systems/indi.h"
#include "systems/otto.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/check_len.h"
#include "utl/geoid.h"
#include "utl/number_text.h"
#include "veh/veh.h"

namespace {

inline constexpr float m_per_ft = 0.3048f;
inline constexpr float flight_level_from_ft = 18000.0f;
inline constexpr int dash_slot = 2, label_slot = 1;
inline constexpr int last_leg_entry = fms_entry_count - 2;  // 498

bool empty_entry(int j) { return xfms[0].fms_type[j] == 0; }

// Plan altitudes are in feet while the geoid conversion takes metres. The height it returns is
// dropped, as only horizontal distance is wanted.
void entry_local(int j, float* x, float* z)
{
  const xfms_class& p = xfms[0];
  float y = 0.0f;
  geoid.lle_to_xyz(p.fms_lon[j], p.fms_lat[j], p.fms_alt[j] * m_per_ft, *x, y, *z);
}

// The horizontal length of the leg into entry j (from the aircraft for the
// destination entry).
float leg_length(int j)
{
  float x = 0, z = 0, px = 0, pz = 0;
  entry_local(j, &x, &z);
  if (j == xfms[0].dest_entry) {
    px = static_cast<float>(flt[0].local_x);
    pz = static_cast<float>(flt[0].local_z);
  } else if (j > 0) {
    entry_local(j - 1, &px, &pz);
  }
  return std::hypot(x - px, z - pz);
}

}  // namespace

std::string gen_vnav_altitude_text(float alt_ft)
{
  std::string number;
  const bool level = alt_ft >= flight_level_from_ft;
  // Truncation, not rounding: 17999.9 ft reads "17999" and 35050 ft, which is 350.5 hundreds,
  // reads "FL350".
  int_to_str(static_cast<int>(std::trunc(level ? alt_ft / 100.0f : alt_ft)), number, 0, sf_plain, 0);
  const std::string text = level ? "FL" + number : number;
  check_len(text.c_str());
  return text;
}

// Starting from at most 0 and at least 1 keeps the span at 1 ft or more, so the caller can divide
// by it. An aircraft at 5000 ft with the dial at 10000 and entries at 3000 gives 0 to 10000.
void gen_vnav_span(float aircraft_ft, float dial_ft, float* low, float* high)
{
  *low = std::min(0.0f, aircraft_ft);
  *high = std::max(1.0f, aircraft_ft);
  *low = std::min(*low, dial_ft);
  *high = std::max(*high, dial_ft);
  const xfms_class& p = xfms[0];
  for (int j = std::max(p.dest_entry, 0); j <= last_leg_entry; ++j) {
    if (empty_entry(j)) continue;
    *low = std::min(*low, p.fms_alt[j]);
    *high = std::max(*high, p.fms_alt[j]);
  }
}

void update_gen_vnav(float)
{
  if (!APP_panel_follows_flight()) return;
  if (veh.empty() || flt.empty() || inst.ins_num < 0 || static_cast<std::size_t>(inst.ins_num) >= veh[0].panl.size())
    return;
  const veh_panl_class& rec = veh[0].panl[static_cast<std::size_t>(inst.ins_num)];
  const xfms_class& p = xfms[0];
  const int dest = std::clamp(p.dest_entry, 0, fms_entry_count - 1);
  const float W = rec.box_r - rec.box_l, H = rec.box_t - rec.box_b;
  const float PW = W - inst.slot_w[3] / 4.0f, PH = H - inst.slot_h[3] / 2.0f - 2.0f * inst.slot_h[1];
  const float x0 = -PW / 2.0f, y0 = -PH / 2.0f;
  const float A = otto.autopilot_source == 1 ? indi.altitude_ft_copilot : indi.altitude_ft_pilot;
  float low = 0, high = 1;
  gen_vnav_span(A, otto.altitude, &low, &high);
  // Starting at 1 m instead of 0 keeps the horizontal scale finite when no legs remain.
  float D = 1.0f;
  if (p.dest_entry < fms_entry_count - 1)
    for (int j = dest; j <= last_leg_entry; ++j)
      if (!empty_entry(j)) D += leg_length(j);
  // With PH 200 and a span of 0 to 10000 ft, v is 0.02 pixels per foot, so 5000 ft lies 100 pixels
  // above y0, at the middle of the plot.
  const float v = PH / (high - low), h = PW / D;
  const auto ya = [&](float a) { return (a - low) * v + y0; };
  const auto xs = [&](float s) { return s * h + x0; };
  inst.set_lit_col(1);

  if (inst.tex_draw[gen_line_slot] != 0) {
    OGL_setstate(1, 1, 1, 1, 1, 1);
    tman.bind_ref(inst.tex_draw[gen_line_slot], 0, 0);
    glColor4f(0.4f, 1.0f, 0.4f, 1.0f);  // colour 68, green
    glBegin(GL_QUADS);
    float s = 0.0f;
    for (int j = dest; j <= last_leg_entry; ++j) {
      if (empty_entry(j) || empty_entry(j > 0 ? j - 1 : 0)) continue;
      const float s0 = s;
      s += leg_length(j);
      // The first leg starts at the aircraft's indicated altitude, matching leg_length, which
      // measures that leg from the aircraft.
      const float a0 = j == dest ? A : p.fms_alt[j - 1];
      gen_line_quad(xs(s0), ya(a0), xs(s), ya(p.fms_alt[j]), inst.slot_w[gen_line_slot] / 4.0f);
    }
    glEnd();
  }

  const float tile = inst.slot_w[dash_slot];
  // A zero width would never advance x, so the loop needs this guard. Tiles are laid from the left
  // edge until one would start at or past the right edge; the last may stick out.
  if (tile > 0.0f)
    for (float x = x0 + tile / 2.0f; x - tile / 2.0f < PW / 2.0f; x += tile)
      plot_ins_overlay(x / inst.ins_size, ya(otto.altitude) / inst.ins_size, 0, 0, 1, 1, 0, dash_slot);

  OGL_setstate(1, 2, 1, 1, 1, 1);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The line and dash drawing above use other images, so the symbol code's record of what is bound
  // is cleared before the batch.
  map_symbols_reset_bound();
  HS_icon(map_sym_marker, 0, 0, x0, ya(A), label_slot, 0.0f);
  float s = 0.0f;
  for (int j = dest; j < fms_entry_count; ++j) {
    if (empty_entry(j)) continue;
    if (j <= last_leg_entry) s += leg_length(j);
    const float x = xs(s), y = ya(p.fms_alt[j]);
    HS_icon(map_sym_profile_entry, j, 0, x, y, label_slot, 0.0f);
    // Snaps the label to whole pixels in the record's coordinates, then returns to an offset: with
    // ins_x 100.3 and x 20.5 the sum 120.8 rounds to 121, and sx is 20.7.
    const float sx = std::round(x + rec.ins_x) - rec.ins_x, sy = std::round(y + rec.ins_y) - rec.ins_y;
    map_text(gen_vnav_altitude_text(p.fms_alt[j]), sx - 2.0f * inst.slot_w[label_slot] / 53.0f,
             sy - (inst.slot_h[3] / 4.0f + inst.slot_h[label_slot]), 0, 0, label_slot);
  }
  map_symbols_end_batch();
  map_symbols_reset_bound();
  OGL_setstate(1, 1, 1, 1, 1, 1);
}
