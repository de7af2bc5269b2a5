// The windshield overlay, in window points after the 3-D world: rain drops
// or snow flakes that appear with the precipitation and the airspeed and
// streak away from the nose, the marks of hail, insects and hits, the sun's
// glare on a scratched windshield, and window ice.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fm/fm_wind.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_draw.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "sky/ligt.h"
#include "sky/sky_colors.h"
#include "sound/soun.h"
#include "tex/tman.h"
#include "ui/wins.h"
#include "utl/utl_fast_list.h"
#include "veh/veh.h"
#include "views/zoom.h"
#include "world/colr.h"

namespace {

constexpr int ice_slot = 1013, scratch_slot = 1014, hail_slot = 1016, bug_slot = 1017;
constexpr int rain_slot = 1018, snow_slot = 1019;
constexpr int white_col = 0, sun_col = 117;
constexpr int drop_block = 1024;
constexpr int hail_sound = 107;
constexpr int smak_connections[] = {39, 40, 41};
constexpr float drop_half_width = 4.0f;
constexpr float bug_mark_max = 5.0f;

struct drop_struct_2d_linked_list {
  drop_struct_2d_linked_list* next = nullptr;
  std::int32_t row = 0;
  float age = 0.0f;
  float xy[8] = {};
};

// Steps are fractions of the texture: rain uses cells a sixteenth wide and a sixth high, snow the
// full width and a sixteenth of the height. half_length is in window points.
struct drop_kind {
  float half_length, column_step, row_step;
  int rows, slot;
};
constexpr drop_kind rain_drops{20.0f, 1.0f / 16.0f, 1.0f / 6.0f, 6, rain_slot};
constexpr drop_kind snow_flakes{4.0f, 1.0f, 1.0f / 16.0f, 16, snow_slot};

float rand_unit() { return static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f); }
float signed_root(float x) { return std::copysign(std::sqrt(std::fabs(x)), x); }

float wrap180(float a)
{
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}

// Lives across frames. time_in_bank is spawning time not yet spent on drops, stream is scratch
// space for one draw, and a negative dt means the ice texture height has not been worked out.
struct drop_store {
  UTL_fast_list<drop_struct_2d_linked_list> linked_drops{drop_block};
  float time_in_bank = 0.0f;
  std::vector<float> stream;  // x, y, s, t, r, g, b, a per vertex
  float dt = -1.0f;
};

drop_store& drops()
{
  static drop_store* d = new drop_store;
  return *d;
}

void spawn_drop(drop_store& d, const drop_kind& k, float W, float H, float tas)
{
  const float x = wins.log_l + rand_unit() * W, y = wins.log_b + rand_unit() * H;
  const float f = std::clamp(tas * 0.1f, 0.0f, 1.0f);
  const float c = wrap180(static_cast<float>(zoom.cock_phi));
  const float fov = zoom.FOVx != 0.0 ? static_cast<float>(zoom.FOVx) : 45.0f;
  // Screen position of the nose: looking 15 degrees aside with a 45 degree field of view in a 1200
  // point window puts it 400 points from the centre.
  const float xr = (wins.log_l + wins.log_r) / 2.0f - c * (wins.log_r - wins.log_l) / fov;
  const int th = ligt_drop_heading(x, xr, f);
  const float s = lookup_sin[th], cs = lookup_cos[th], L = k.half_length, w = drop_half_width;
  drop_struct_2d_linked_list* n = d.linked_drops.get_new();
  // The random value can round up to exactly 1, which would select a row past the last one without
  // the cap.
  n->row = std::min(static_cast<int>(rand_unit() * static_cast<float>(k.rows)), k.rows - 1);
  n->age = 0.0f;
  // The quad is turned to the heading, with the middle two corners at its leading end. draw_drops
  // assigns texture corners in this same order.
  const float corners[8] = {x - w * cs - L * s, y - L * cs + w * s, x - w * cs + L * s, y + L * cs + w * s,
                            x + w * cs + L * s, y + L * cs - w * s, x + w * cs - L * s, y - L * cs - w * s};
  std::copy(std::begin(corners), std::end(corners), n->xy);
}

void put_vertex(std::vector<float>& v, const float* xy, float s, float t, const float* rgb, float a)
{
  v.insert(v.end(), {xy[0], xy[1], s, t, rgb[0], rgb[1], rgb[2], a});
}

// Removes expired drops, collects the rest into one vertex stream and draws them in a single call.
// Returns the number drawn.
int draw_drops(drop_store& d, const drop_kind& k, bool rain, float lifetime)
{
  const float* rgb = colr.cockpit_light_level;
  int drawn = 0;
  drop_struct_2d_linked_list* prev = nullptr;
  for (drop_struct_2d_linked_list* n = d.linked_drops.head(); n != nullptr;) {
    if (n->age >= lifetime) {
      // Unlinking needs the predecessor, so prev stays put here and advances only past drops that
      // remain.
      n = d.linked_drops.remove(prev, n);
      continue;
    }
    // Rain steps through 15 texture columns with age: a third of the way through its life a drop
    // shows column 5. Snow keeps one column.
    const float column = rain ? std::trunc(15.0f * n->age / lifetime) : 7.0f;
    const float s0 = column * k.column_step, t0 = static_cast<float>(n->row) * k.row_step;
    const float a = 1.0f - n->age / lifetime;
    put_vertex(d.stream, n->xy + 0, s0, t0 + k.row_step, rgb, a);
    put_vertex(d.stream, n->xy + 2, s0, t0, rgb, a);
    put_vertex(d.stream, n->xy + 4, s0 + k.column_step, t0, rgb, a);
    put_vertex(d.stream, n->xy + 6, s0 + k.column_step, t0 + k.row_step, rgb, a);
    // Ageing comes after the vertices are stored, so a new drop is first shown at full alpha. A
    // pause freezes the ages.
    if (xtim.sim_speed != 0.0f) n->age += xtim.frame_period;
    ++drawn;
    prev = n;
    n = n->next;
  }
  if (d.stream.empty()) return drawn;
  OGL_setstate(1, 1, 1, 1, 1, 1);
  if (tman.tex_exists(k.slot)) tman.bind_ref(k.slot, 0, 0);
  OGL_bind_vbo(0);
  OGL_setclientstate(0, 1, 1);
  constexpr GLsizei stride = 8 * sizeof(float);
  glVertexPointer(2, GL_FLOAT, stride, d.stream.data());
  glTexCoordPointer(2, GL_FLOAT, stride, d.stream.data() + 2);
  glColorPointer(4, GL_FLOAT, stride, d.stream.data() + 4);
  glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(d.stream.size() / 8));
  OGL_setclientstate(0, 0, 0);
  // Only after the draw call, which reads straight from this memory. Clearing keeps the capacity
  // for the next frame.
  d.stream.clear();
  return drawn;
}

void draw_marks(const ligt_class& l, float W, float H)
{
  for (int i = 0; i < l.hailhit_count; ++i) {
    const ligt_class::hailhit& m = l.hits[i];
    const float s = m.size;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Marks are stored as window fractions, so they keep their relative place when the window is
    // resized.
    glTranslatef(wins.log_l + m.x * W, wins.log_b + m.y * H, 0.0f);
    if (s <= bug_mark_max) {
      // Every other mark is mirrored left to right for variety; the small ones ignore the stored
      // rotation.
      const float s0 = i % 2 == 0 ? 0.0f : 1.0f, s1 = 1.0f - s0;
      OGL_2dquad(bug_slot, white_col, 1.0f, -s, -2 * s, s0, 0, -s, 2 * s, s0, 1, s, 2 * s, s1, 1, s, -2 * s, s1, 0, 1,
                 1, 0);
    } else {
      glRotatef(m.rot_deg, 0.0f, 0.0f, 1.0f);
      OGL_2dquad(hail_slot, white_col, 1.0f, -s, -s, 0, 0, -s, s, 0, 1, s, s, 1, 1, s, -s, 1, 0, 1, 1, 0);
    }
    glPopMatrix();
  }
}

}  // namespace

int ligt_drop_heading(float x, float x_ref, float f)
{
  const float a = std::clamp(std::trunc((x - x_ref) * 0.05f), -90.0f, 90.0f);
  // Blends from 180 at rest to the angle a at full swirl, the short way round. For 400 points
  // right of x_ref, a is 20 and the result goes 180, 100, 20 for f of 0, 0.5, 1; the same distance
  // to the left gives 180, 260, 340.
  float th = wrap180(a - 180.0f) * f + 180.0f;
  while (th >= 360.0f) th -= 360.0f;
  while (th < 0.0f) th += 360.0f;
  return static_cast<int>(th);
}

void ligt_class::add_hailhit(float scale)
{
  if (hailhit_count >= ligt_max_hailhits) return;
  hailhit& h = hits[hailhit_count++];
  h.x = rand_unit();
  h.y = rand_unit();
  h.size = (rand_unit() * 30.0f + 10.0f) * scale;
  h.rot_deg = rand_unit() * 360.0f;
  // Copies of the simulator on these connections play their impact sound.
  if (scale > 0.5f)
    for (int c : smak_connections) inet.inet_send("SMAK", nullptr, 0, c);
}

// Draws back to front: drops, marks, sun glare, then ice over everything. New drops and marks are
// added on the way, so they show in the same frame.
void ligt_class::wind_plot()
{
  drop_store& d = drops();
  const bool have_plane = !flt.empty();
  const float tas = have_plane ? flt[0].true_airspeed : 0.0f;
  const float W = wins.log_r - wins.log_l, H = wins.log_t - wins.log_b;
  // Faster flight means more drops with shorter lives: at rest 10 s and 50 per second, at 100 m/s
  // about 0.2 s and 2550 per second. The 0.1 keeps the division finite at rest.
  const float k = 0.5f * signed_root(tas) + 0.1f;
  const float lifetime = 1.0f / k, rate = 500.0f * k;

  const float rain = zoom.cam_wxr_rats[2], snow = zoom.cam_wxr_rats[3];
  const float P = std::max(rain, snow);
  // Drops do not store their kind, so those already on the glass are drawn in whichever kind leads
  // now.
  const bool is_rain = rain > snow;
  const drop_kind& kind = is_rain ? rain_drops : snow_flakes;

  d.time_in_bank += xtim.frame_period;
  // Guards the division below against a zero rate, and empties the bank so that a dry spell does
  // not end in a burst of saved-up drops.
  if (rate * P < 0.1f) {
    d.time_in_bank = 0.0f;
  } else if (W > 0.0f && H > 0.0f) {
    while (d.time_in_bank > 0.0f) {
      // Each drop costs its share of time: at 500 per second a 0.02 s frame pays for about 10. An
      // overdraft carries into the next frame, which keeps the average right.
      d.time_in_bank -= 1.0f / (rate * P);
      spawn_drop(d, kind, W, H, tas);
    }
  }
  drops_drawn = draw_drops(d, kind, is_rain, lifetime);

  const float hail = have_plane ? flt[0].wind.wxr_rats[wind_rat_hail] : 0.0f;
  if (hail > 0.1f) {
    // One random number serves both tests, so a frame that adds a mark also plays the sound, while
    // about half of the sounds leave no mark.
    const float u = rand_unit();
    if (u < 2.0f * xtim.frame_period * hail) soun.SOUND_set(hail_sound, 1.0f, 1.0f);
    if (u < xtim.frame_period * hail && tas > 50.0f) add_hailhit(1.0f);
  }
  if (xtim.real_tick[tick_10s] != 0) {
    const float h = have_plane ? flt[0].ele_mtr : 0.0f;
    // Insects get rarer with height and end at 2000 m. At ground level the test passes about one
    // time in eleven.
    const bool low = rand_unit() * 9.9f + 0.1f < std::clamp(1.0f - 0.0005f * h, 0.0f, 1.0f);
    // The speed factor runs from 0 at 10 m/s to 1 at 200 m/s. The small scale yields insect-sized
    // marks and stays below the one that sends the impact message.
    if (low && rand_unit() * 9.9f + 0.1f < std::clamp((tas - 10.0f) * 0.005263158f, 0.0f, 1.0f)) add_hailhit(0.05f);
  }
  draw_marks(*this, W, H);

  const float g = std::clamp(skyc.glare_rat[0] + 0.1f * skyc.glare_rat[1], 0.0f, 1.0f);
  const float scratch = !veh.empty() && veh[0].acf_windshield_scratchy != 0 ? 0.25f : 0.05f;
  if (scratch * g > 0.01f && W > 0.0f) {
    // The quad takes its colour by slot number, so the sun's present colour must be in the slot
    // before the draw.
    for (int c = 0; c < 3; ++c) colr.slots[sun_col][c] = skyc.sun_dir[c];
    // Ten repeats across and 10 * H / W upward keep the texture's proportions: a 1600 by 900
    // window gets 5.625.
    const float l = wins.log_l, b = wins.log_b, tt = 10.0f * H / W;
    OGL_2dquad(scratch_slot, sun_col, scratch * g, l, b, 0, 0, l, b + H, 0, tt, l + W, b + H, 10, tt, l + W, b, 10, 0,
               1, 1, 0);
  }
  const float ice = have_plane ? flt[0].window_ice : 0.0f;
  if (ice > 0.0f && W > 0.0f) {
    // The root makes thin ice visible early: 0.125 gives an alpha of 0.5, and 0.5 or more is fully
    // opaque.
    const float a = std::clamp(std::sqrt(2.0f * ice), 0.0f, 1.0f);
    if (d.dt < 0.0f) d.dt = 3.0f * H / W;
    const float l = wins.log_l, b = wins.log_b;
    OGL_2dquad(ice_slot, white_col, a, l, b, 0, 0, l, b + H, 0, d.dt, l + W, b + H, 3, d.dt, l + W, b, 3, 0, 1, 1, 0);
  }
}
