/*
 * Draws a glass heading display, as a tape or a round card, and an airspeed trend strip for the
 * instrument in inst. The heading entry point takes one side's heading, turns track, bug and
 * course into offsets from it, and hands them with the chosen source to the tape or the round
 * drawing. Both entry points must pass current_ok before they read the side, because the helpers
 * index the vehicle's panel unchecked. Numbers read from shared state are made finite before they
 * reach the geometry.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_scissors.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "panel/tapes.h"
#include "panel/update_hsi_glass.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "systems/otto.h"
#include "ui/wins.h"
#include "veh/veh.h"

namespace {

constexpr float deg_to_rad = 0.017453294f;
constexpr float kts_per_msc = 1.9438444f;
constexpr float tape_degrees = 430.0f;  // the width of layer 0 of a heading tape
constexpr int tape_marks = 3;           // track marker, heading bug, course marker
constexpr int rose_frames = 9;
constexpr int trend_frames = 4;
constexpr float trend_seconds = 5.0f, trend_limit = 60.0f, trend_hidden = 5.0f;
constexpr float hud_open_clip = 9999.0f;  // the head-up display keeps its scissor test on
constexpr int lit_sel = 1;
constexpr int gps1 = 4;
constexpr int hsi_sources = 6;  // NAV 1, NAV 2, ADF 1, ADF 2, GPS 1, GPS 2

enum rose_frame {
  r_course, r_dev_bar, r_dev_scale, r_to, r_from, r_course_gps, r_dev_bar_gps, r_track, r_bug
};

float finite_or_0(float v) { return std::isfinite(v) ? v : 0.0f; }

// Modulo wraps: a peer may write any value, and a loop would spin on it.
float wrap180(float a) { return std::remainder(a, 360.0f); }
// fmod keeps the sign of its input, so negatives are lifted by a turn: -10 gives 350 and 370 gives
// 10.
float wrap360(float a)
{
  const float r = std::fmod(a, 360.0f);
  return r < 0.0f ? r + 360.0f : r;
}

// Source codes for which the round form adds the deviation bar; with other codes the course
// pointer stands alone.
bool shows_deviation(int code) { return code == 3 || code == 4 || code == 5 || code == 10 || code == 21; }

// Guards the later indexing: ins_num into the panel list and ins_type into the cus_dat tables.
bool current_ok()
{
  return !veh.empty() && inst.ins_num >= 0 && static_cast<std::size_t>(inst.ins_num) < veh[0].panl.size() &&
         inst.ins_type >= 0 && inst.ins_type < ins_enum_count;
}

int side_of_current() { return (veh[0].panl[static_cast<std::size_t>(inst.ins_num)].ins_specs & 2) != 0 ? 1 : 0; }

// Takes the layer n before rotate, the reverse of plot_ins_overlay's order.
void strip(float x, float y, float angle, int frame, int frames, int n, int rotate)
{
  plot_ins_overlay(x, y, angle, static_cast<float>(frame), static_cast<float>(frames), lit_sel, rotate, n);
}

// What the display shows of the side's HSI source; receiver -1 when the
// source is out of range, which counts as none.
struct source_view {
  int receiver = -1;
  int code = 0;
  int flag = 0;
  float obs = 0.0f, hdef = 0.0f;
};

// An out-of-range selector returns the defaults, whose receiver of -1 makes both forms leave out
// the course.
source_view source_of(int side)
{
  source_view v;
  const int s = navi.hsi_selector[side];
  if (s < 0 || s >= hsi_sources) return v;
  v.receiver = s;
  v.code = navi.nav_type[s];
  v.flag = navi.nav1_fromto[s][side];
  v.obs = finite_or_0(navi.nav1_obs_degm[s][side]);
  v.hdef = finite_or_0(navi.nav1_hdef_dot[s][side]);
  return v;
}

void tape_form(float H, const glass_hsi_offsets& o, const source_view& src)
{
  strip(0.0f, 0.0f, 0.0f, 0, 1, 2, 0);
  plot_solid_tape_horz(0.0f, 0.0f, H, -1, 1, lit_sel);
  // k is pixels per degree: a layer 0 of 860 pixels gives 2, so a bug 20 degrees off lands at 40.
  // W is half the window, and a mark whose position lies beyond it is dropped.
  const float k = inst.slot_w[0] / tape_degrees, W = inst.slot_w[2] / 2.0f;
  // The order must match the image, since the index m is also the frame number, and index 2 is the
  // course.
  const float marks[tape_marks] = {o.track, o.bug, o.course};
  for (int m = 0; m < tape_marks; ++m) {
    if (m == 2 && src.receiver < 0) continue;
    const float x = glass_hsi_tape_x(marks[m], k);
    if (x >= -W && x <= W) strip(x, 0.0f, 0.0f, m, tape_marks, 1, 0);
  }
}

void round_form(float H, const glass_hsi_offsets& o, const source_view& src)
{
  const int type = inst.ins_type;
  const auto t = static_cast<std::size_t>(type);
  const bool semi = type != inst_EFIS_hsi_fullround;
  const float s = inst.ins_size, w2 = inst.slot_w[2], h2 = inst.slot_h[2];
  const float dx = semi ? cus_dat_1[t] : 0.0f, dy = semi ? cus_dat_2[t] : 0.0f;
  if (semi) {
    // The clip is set before the origin moves, so it stays centred on the image. The origin then
    // remains shifted, which is why later positions subtract dy.
    OGL_scissors(-w2 * s / 2.0f, -h2 * s / 2.0f, w2 * s, h2 * s);
    // The card turns about the centre of the arc, not of the image.
    wins.org_x += dx;
    wins.org_y += dy;
    strip(0.0f, -dy, 0.0f, 0, 1, 2, 0);
  }
  // The card turns by -H while the pointers take offsets already relative to H, so both agree. The
  // offsets need no wrapping here, as a whole turn changes nothing.
  strip(0.0f, 0.0f, -H, 0, 1, 0, 1);
  const float C = o.course;
  const bool gps = src.receiver == gps1;
  if (src.receiver >= 0) {
    strip(0.0f, 0.0f, C + 90.0f, r_dev_scale, rose_frames, 1, 1);
    if (src.flag == 1) strip(0.0f, 0.0f, C, r_to, rose_frames, 1, 1);
    if (src.flag == 2) strip(0.0f, 0.0f, C, r_from, rose_frames, 1, 1);
  }
  strip(0.0f, 0.0f, o.track, r_track, rose_frames, 1, 1);
  strip(0.0f, 0.0f, o.bug, r_bug, rose_frames, 1, 1);
  if (src.receiver >= 0) {
    strip(0.0f, 0.0f, C, gps ? r_course_gps : r_course, rose_frames, 1, 1);
    if (shows_deviation(src.code)) {
      // The bar slides square to the course: at C = 0 it moves along x by r, at C = 90 it moves to
      // (0, -r).
      const float r = src.hdef * cus_dat_7[t], a = -C * deg_to_rad;
      strip(r * std::cos(a), r * std::sin(a), C, gps ? r_dev_bar_gps : r_dev_bar, rose_frames, 1, 1);
    }
  }
  // The full round form draws layer 2 here, after the pointers; the semi forms drew it before the
  // card.
  if (!semi) {
    strip(0.0f, 0.0f, 0.0f, 0, 1, 2, 0);
  } else if (type == inst_HUD_hsi_semiround) {
    OGL_scissors(-hud_open_clip * s, -hud_open_clip * s, 2.0f * hud_open_clip * s, 2.0f * hud_open_clip * s);
  } else {
    OGL_scissors_end();
  }
  const float u = inst.slot_w[3] / num_glyph_columns;
  // Rounding can reach a full turn: 359.6 becomes 360, which the next line shows as 0.
  float shown = std::round(wrap360(H));
  if (shown >= 360.0f) shown -= 360.0f;
  NUM_plot_number(-1.5f * u, h2 / 2.0f - dy + 3.0f, shown, 3, 0, 0, 3.0f, lit_sel, 0.0f);
}

}  // namespace

// The track pointer fades from heading to track between 1 and 2 knots, since track means little at
// rest. With h = 350, a magnetic track of 10 and 1.5 knots, d is 20 and w is 0.5, so the pointer
// shows 0 and its offset is -350. Offsets may thus lie outside -180 to 180.
glass_hsi_offsets glass_hsi_offsets_of(float h, float hpath_true, float mag_var, float ground_speed_kt, float dial,
                                       float obs)
{
  h = finite_or_0(h);
  const float w = std::clamp(finite_or_0(ground_speed_kt) - 1.0f, 0.0f, 1.0f);
  const float d = wrap180(finite_or_0(hpath_true) + finite_or_0(mag_var) - h);
  return {wrap360(d * w + h) - h, finite_or_0(dial) - h, finite_or_0(obs) - h};
}

// Wraps to the short way round, so an offset of -350 is drawn 10 degrees to the right.
float glass_hsi_tape_x(float offset_deg, float k) { return wrap180(finite_or_0(offset_deg)) * k; }

// Speed change expected in five seconds, limited before scaling: 3 knots per second at s = 2 gives
// 30, and 20 per second stops at 120.
float glass_asi_trend_length(float accel_kts_s, float s)
{
  return std::clamp(trend_seconds * finite_or_0(accel_kts_s), -trend_limit, trend_limit) * s;
}

void update_glass_HSI()
{
  if (flt.empty() || !current_ok()) return;
  const int side = side_of_current();
  const flt_class& f = flt[0];
  const float H = finite_or_0(indi.attitude[side][0]);
  const source_view src = source_of(side);
  const float gs = std::hypot(f.local_vx, f.local_vz) * kts_per_msc;
  const glass_hsi_offsets o =
      glass_hsi_offsets_of(H, f.hpath, magv.value, gs, side == 0 ? otto.heading_mag : otto.heading_mag2, src.obs);
  const int type = inst.ins_type;
  if (type == inst_EFIS_hsi_tape || type == inst_HUD_hsi_tape)
    tape_form(H, o, src);
  else
    round_form(H, o, src);
}

void update_glass_ASI_trend()
{
  if (!current_ok()) return;
  const int side = side_of_current();
  const float s = inst.ins_size;
  const float L = glass_asi_trend_length(
      side == 0 ? indi.airspeed_acceleration_kts_sec_pilot : indi.airspeed_acceleration_kts_sec_copilot, s);
  // L already includes the instrument scale. Past this exit it exceeds 5 in size, so exactly one
  // of the two end frames below is drawn.
  if (std::fabs(L) <= trend_hidden) return;
  strip(0.0f, 0.0f, 0.0f, 0, trend_frames, 0, 0);
  if (L < -1.0f) strip(0.0f, L, 0.0f, 2, trend_frames, 0, 0);
  if (L > 1.0f) strip(0.0f, L, 0.0f, 3, trend_frames, 0, 0);
  // A falling trend mirrors the quad, which culling would drop.
  const float W = inst.slot_w[0] * 0.125f * s;
  OGL_set_two_sided(1);
  // The body uses texture columns 0.25 to 0.5, which is frame 1 of the four, and stretches a thin
  // slice of it from zero to L.
  ins_quad(0, 1.0f, -W, 0.0f, 0.25f, 0.49f, W, L, 0.5f, 0.51f, lit_sel);
  OGL_set_two_sided(0);
}
