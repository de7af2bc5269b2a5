// The HUD's horizon element: conformal pitch ladder and heading marks, the
// boresight, flight-path marker, deviation bars, bank pointer and slip,
// stall-margin bracket and the air target's box or edge arrow.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "fm/flt.h"
#include "ogl/ogl_scissors.h"
#include "panel/hud_frame.h"
#include "panel/ins_enum.h"
#include "panel/ins_overlay.h"
#include "panel/inst_class.h"
#include "panel/inst_specs.h"
#include "panel/num_plot.h"
#include "systems/indi.h"
#include "systems/navi.h"
#include "ui/wins.h"
#include "veh/veh.h"
#include "views/zoom.h"

namespace {

constexpr int lit = 1;
// The 35 ladder frames are the pitch lines from +85 down to -85 degrees in steps of 5.
constexpr int ladder_frames = 35, symbol_frames = 11;
constexpr int f_boresight = 0, f_path = 1, f_lateral = 3, f_vertical = 4, f_bank = 5, f_slip = 6, f_stall = 7,
              f_box = 8, f_ahead = 9, f_behind = 10;
constexpr float deg = 3.14159265358979f / 180.0f;
constexpr float target_inset = 10.0f;

struct ladder_window {
  float l, b, w, h;
};

ladder_window window_of()
{
  const float c3 = cus_dat_3[inst_HUD_horizon], c4 = cus_dat_4[inst_HUD_horizon];
  const float w2 = inst.slot_w[2], h2 = inst.slot_h[2];
  // The window spans from the element's centre to the offset (c3, c4), widened by half a slot on
  // every side. With c3 at -100 and a slot 20 wide it runs from -110 to 10.
  return {std::min(c3, 0.0f) - w2 / 2.0f, std::min(c4, 0.0f) - h2 / 2.0f, std::fabs(c3) + w2, std::fabs(c4) + h2};
}

float wrap(float a, float half)
{
  // The result lies from -half up to, but not including, +half: 350 with half 180 becomes -10.
  return a - 2.0f * half * std::floor((a + half) / (2.0f * half));
}

void symbol(float x, float y, float angle, int frame)
{
  plot_ins_overlay(x, y, angle, static_cast<float>(frame), symbol_frames, lit, 1, 1);
}

void heading_marks(const ladder_window& lw, float heading, float P, float R)
{
  const float size = inst.ins_size;
  const float cr = std::cos(R * deg), sr = std::sin(R * deg);
  // The marks stand 5 units above the horizon line, which is drawn at -P from the boresight.
  const float u = hud_v(-P) + 5.0f;
  const float ox = wins.org_x, oy = wins.org_y;
  for (int k = 1; k <= 72; ++k) {
    const float m = 5.0f * static_cast<float>(k);
    const float h = hud_h(wrap(m - heading, 180.0f));
    const float x = (h * cr - u * sr) * size, y = (h * sr + u * cr) * size;
    // The HUD view sets no scissor for the ladder window, so there this test alone keeps marks
    // from spilling over.
    if (x < lw.l * size || x > (lw.l + lw.w) * size || y < lw.b * size || y > (lw.b + lw.h) * size) continue;
    glPushMatrix();
    glTranslatef(ox + x, oy + y, 0.0f);
    glRotatef(R, 0.0f, 0.0f, 1.0f);
    // The matrix now carries the position, so that the mark turns about its own foot. The origin
    // is zeroed so that it is not added twice, and it is restored before the next mark.
    wins.org_x = wins.org_y = 0.0f;
    // Every second mark has a number, in tens of degrees: k = 18 is 90 degrees and shows 9, and
    // north shows 36.
    if (k % 2 == 0) NUM_plot_number(-3.0f, 0.0f, m / 10.0f, 2, 0, 0, 1.0f, lit, 0.0f);
    NUM_plot_string(-1.0f, 0.0f, "|", 1.0f, lit);
    wins.org_x = ox;
    wins.org_y = oy;
    glPopMatrix();
  }
}

// The HSI source's deviation bars.
void deviation(int side)
{
  const int src = std::clamp(navi.hsi_selector[side], 0, navi_receivers - 1);
  const int type = navi.nav_type[src];
  // Source 0 reads deviation slot 0, sources 1 to 3 read slot 1, and those from 4 up read slot 2.
  const int dots = src >= 4 ? 2 : std::min(src, 1);
  if (type == 3 || type == 4 || type == 5 || type == 10 || type == navi_type_gps_course)
    symbol(10.0f * navi.hdef_dot[side][dots], 0.0f, 0.0f, f_lateral);
  const bool nav_gs = src <= 1 && (type == 6 || type == 10);
  const bool gps_gs = (src == 4 || src == 5) && type == navi_type_gps_course && navi.gps_has_glideslope != 0;
  if (nav_gs || gps_gs) symbol(0.0f, -10.0f * navi.vdef_dot[side][dots], 90.0f, f_vertical);
}

void target(const flt_class& f, const ladder_window& lw)
{
  double tx = 0.0, ty = 0.0, tz = 0.0;
  bool have = false;
  const int t = f.plane_target_index;
  // Index 0 is the aircraft itself, so zero, a negative index or one past the end means no target.
  if (t > 0 && static_cast<std::size_t>(t) < flt.size()) {
    tx = flt[static_cast<std::size_t>(t)].local_x;
    ty = flt[static_cast<std::size_t>(t)].local_y;
    tz = flt[static_cast<std::size_t>(t)].local_z;
    have = true;
  }
  if (!have) return;
  const double dx = tx - f.local_x, dy = ty - f.local_y, dz = tz - f.local_z;
  // A target at bearing 45 seen on heading 350 gives -305, which wraps to 55 degrees right.
  const float az = wrap(static_cast<float>(std::atan2(dx, -dz)) / deg - f.psi, 180.0f);
  const float el = wrap(static_cast<float>(std::atan2(dy, std::sqrt(dx * dx + dz * dz))) / deg - f.theta, 90.0f);
  const float h = hud_h(az), u = hud_v(el);
  const float cp = std::cos(f.phi * deg), sp = std::sin(f.phi * deg);
  const float x = h * cp - u * sp, y = h * sp + u * cp;
  // With a window 200 wide, 90 units are usable each way, so x = 180 gives 0.5. The floor of 1
  // avoids dividing by zero, and the cap at 1 leaves targets inside the window where they are.
  const float sx = std::clamp((lw.w / 2.0f - target_inset) / std::max(std::fabs(x), 1.0f), 0.0f, 1.0f);
  const float sy = std::clamp((lw.h / 2.0f - target_inset) / std::max(std::fabs(y), 1.0f), 0.0f, 1.0f);
  if (sx == 1.0f && sy == 1.0f) {
    symbol(x, y, 0.0f, f_box);
    return;
  }
  // One factor for both axes keeps the arrow on the line towards the target: (180, 45) scaled by
  // 0.5 becomes (90, 22.5).
  const float s = std::min(sx, sy);
  symbol(x * s, y * s, std::atan2(x, y) / deg, std::fabs(az) < 90.0f ? f_ahead : f_behind);
}

}  // namespace

// The shown angle of attack fades in between 1 and 2 m/s of airspeed, so a
// standing aircraft shows none.
float hud_shown_alpha(const flt_class& f)
{
  // At 1.5 m/s an alpha of 4 shows as 2. Below 1 m/s the factor is negative and the clamp gives 0;
  // above 2 m/s it gives alpha itself. Ordering the bounds by sign makes negative angles work too.
  const float a = f.alpha, k = f.true_airspeed - 1.0f;
  return std::clamp(k * a, std::min(0.0f, a), std::max(0.0f, a));
}

void hud_horizon()
{
  const flt_class& f = flt[0];
  const int side = hud_side();
  const float* att = indi.attitude[side];
  const float heading = att[0], P = att[1], R = att[2];
  const ladder_window lw = window_of();
  const float size = inst.ins_size;
  if (zoom.view_type != hud_view_forward_hud) OGL_scissors(lw.l * size, lw.b * size, lw.w * size, lw.h * size);
  for (int k = 0; k < ladder_frames; ++k) {
    // The angle is measured from the boresight: with 5 degrees of pitch the +5 line, k = 16, gives
    // 0 and lies in the centre.
    const float d = 85.0f - 5.0f * static_cast<float>(k) - P;
    plot_ins_overlay(-hud_h(d) * std::sin(R * deg), hud_v(d) * std::cos(R * deg), 90.0f - R, static_cast<float>(k),
                     ladder_frames, lit, 1, 0);
  }
  heading_marks(lw, heading, P, R);
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0.0f, 1.0f, lit, 0, 2);
  symbol(0.0f, 0.0f, 90.0f, f_boresight);
  // Without clear forward motion the flight-path angles mean little, so the marker is left out at
  // 1 m/s or less. The offsets were already converted by element_pass.
  if (hud_now.vz < -1.0f) symbol(hud_now.fx, hud_now.fy, 90.0f, f_path);
  deviation(side);
  const float c1 = cus_dat_1[inst_HUD_horizon], c2 = cus_dat_2[inst_HUD_horizon];
  symbol(c1, c2, -R, f_bank);
  // The slip mark starts at the bank pointer and slides along the banked wing line.
  symbol(c1 - hud_h(indi.slip_deg) * std::cos(R * deg), c2 - hud_v(indi.slip_deg) * std::sin(R * deg), -R, f_slip);
  // The bracket stands above the boresight by the angle left before the stall warning: a warning
  // at 14 with 4 shown puts it 10 degrees up, and it reaches the boresight when nothing is left.
  const float margin = veh[0].acf_stall_warn_aoa - hud_shown_alpha(f);
  symbol(0.0f, hud_v(margin), 90.0f, f_stall);
  target(f, lw);
}
