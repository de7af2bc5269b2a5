// Birds hitting the user's aircraft: the kill, the impact sound, the splat
// on the windshield near the pilot's eye, and the failures a strike can
// cause. The bird-strike failure forces one strike on the windshield that
// sets an engine on fire.
#include "weapons/anim_strike.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>

#include "fm/flt.h"
#include "net/inet.h"
#include "ogl/ogl_draw.h"
#include "sim/stuf.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "utl/random_int.h"
#include "veh/veh.h"
#include "weapons/anim.h"

namespace {

constexpr int strike_sound = 61;
constexpr float strike_pitch = 3.0f, strike_gain = 2.0f;
constexpr int mark_slot = 1015;
constexpr int white_col = 0;
constexpr int external_stations[] = {39, 40, 41};
constexpr int first_engine_fire = 246;
constexpr int first_engine_fail = 262;
constexpr int first_random_failure = 6, last_random_failure = 333;
constexpr float min_hit_speed = 20.0f;
constexpr float ft_to_m = 0.3048f;
constexpr float eye_zone_m = 2.0f;

int strike_done = 0;
int program_old = 0;

// Where RAND_MAX is 2147483647 this spans 0 to 1, and 1 itself can occur because the largest
// values round up in float.
float fresh_ratio() { return static_cast<float>(std::rand()) / 2147483648.0f; }

// An index outside the failure table is ignored, so callers can add a random offset to a base
// without checking it.
void set_failed(flt_class& f, int i)
{
  if (i >= 0 && i < fail_count) f.fail.state[static_cast<std::size_t>(i)] = fail_state_failed;
}

bool any_station_enabled()
{
  for (const int c : external_stations)
    if (inet.is_active(c)) return true;
  return false;
}

void windshield_mark(int i)
{
  // Marks shrink as they gather. The count is taken before this bird's own flag is set: with two
  // marks present the scale is 0.7, giving a size of 140 to 280, and from five on it stays at
  // 0.25.
  int n = 0;
  for (int k = anim_first_bird; k <= anim_last_bird; ++k) n += anim.struck[k] != 0 ? 1 : 0;
  float scale = 1.0f - 0.15f * static_cast<float>(n);
  scale = scale < 0.25f ? 0.25f : (scale > 1.0f ? 1.0f : scale);
  anim.struck[i] = 1;
  anim.mark_size[i] = (200.0f + 200.0f * fresh_ratio()) * scale;
  anim.mark_x[i] = fresh_ratio() * (wins.log_r - wins.log_l);
  anim.mark_y[i] = fresh_ratio() * (wins.log_t - wins.log_b);
  if (any_station_enabled()) {
    if (anim.mark_x[i] < wins.log_l) anim.mark_x[i] = wins.log_l;
    if (anim.mark_x[i] > wins.log_r) anim.mark_x[i] = wins.log_r;
  }
  for (const int c : external_stations) inet.inet_send("SMAK", nullptr, 0, c);
}

}  // namespace

anim_strike_call anim_strike_onset()
{
  anim_strike_call c;
  if (flt.empty()) return c;
  flt_class& f = flt[0];
  c.broken = f.broken(1, anim_bird_strike_failure, 0) != 0;
  // Acts only on the step when the failure comes on, so each onset allows one forced strike. Later
  // steps see program_old set and leave the flock where it is.
  if (program_old == 0 && c.broken) {
    strike_done = 0;
    stuf.draw_deer_birds = 1;
    const float dpm = geoid.deg_per_mtr;
    // Aims at the point reached after three seconds at the present velocity, 15 m lower. Since -z
    // is north, a vz of -60 m/s moves the flock 180 m north; longitude is divided by the cosine of
    // latitude because meridians converge.
    const double lat = f.lat_deg - 3.0f * f.local_vz * dpm;
    const double lon = f.lon_deg + 3.0f * f.local_vx * dpm / std::cos(f.lat_deg * 0.017453293f);
    const double ele = f.ele_mtr + 3.0f * f.local_vy - 15.0f;
    anim.init_flock_lle(anim_birds, lat, lon, ele, 1, 1, 1, 1);
  }
  program_old = c.broken ? 1 : 0;
  const veh_class* v = f.veh_link;
  if (v == nullptr) return c;
  // Set only once both an aircraft and its vehicle are known; anim_strike_test relies on this
  // before it uses flt[0] and veh_link.
  c.testing = true;
  const float sx = std::fmax(v->acf_size_x, 0.01f), sy = std::fmax(v->acf_size_y, 0.01f),
              sz = std::fmax(v->acf_size_z, 0.01f);
  c.G = f.groundspeed * xtim.frame_period;
  c.ax = 0.75f * sx;
  c.ay = 0.75f * sy;
  c.az = 0.75f * sz;
  c.Rs = 0.5f * c.G + std::sqrt(sx * sx + sy * sy + sz * sz);
  return c;
}

// Rejects far birds by distance first, then turns the offset into the aircraft's axes and tests it
// against the hit box.
void anim_strike_test(const anim_strike_call& c, int i)
{
  if (!c.testing || anim.dead[i] != 0) return;
  flt_class& f = flt[0];
  const veh_class& v = *f.veh_link;
  const float dx = anim.x[i] - static_cast<float>(f.local_x);
  const float dy = anim.y[i] - static_cast<float>(f.local_y);
  const float dz = anim.z[i] - static_cast<float>(f.local_z);
  // While the failure stays active, its one forced strike is the only hit allowed.
  if (c.broken && strike_done != 0) return;
  const bool forced = c.broken && strike_done == 0;
  if (!forced && (dx * dx + dy * dy + dz * dz >= c.Rs * c.Rs || f.groundspeed <= min_hit_speed)) return;
  const float eye_x = v.acf_pe_xyz[0] * ft_to_m, eye_y = v.acf_pe_xyz[1] * ft_to_m;
  // Heading is taken out first, then pitch, then roll, leaving x right, y up and z aft. In level
  // flight with ch 0 and sh 1, a bird 10 m east gives bz -10, straight ahead.
  const float t1 = f.ch * dz - f.sh * dx;
  const float t2 = f.ch * dx + f.sh * dz;
  const float t3 = f.cp * dy + f.sp * t1;
  float bx = f.cr * t2 - f.sr * t3;
  float by = f.sr * t2 + f.cr * t3;
  const float bz = f.cp * t1 - f.sp * dy;
  // A forced strike replaces only the sideways and vertical offsets, so it still waits until the
  // bird falls within the box's fore-and-aft range.
  if (forced) {
    bx = eye_x;
    by = eye_y;
  }
  // The box reaches further aft by the distance flown this frame, which catches a bird passed
  // between two frames: at 60 m/s and 0.05 s that is 3 m.
  if (bx < -c.ax || bx > c.ax || by < -c.ay || by > c.ay || bz < -c.az || bz > c.az + c.G) return;
  anim.dead[i] = 1;
  soun.SOUND_set(strike_sound, strike_pitch, strike_gain);
  if (std::fabs(bx - eye_x) <= eye_zone_m && std::fabs(by - eye_y) <= eye_zone_m) windshield_mark(i);
  if (forced) {
    strike_done = 1;
    if (v.acf_num_engn > 0) set_failed(f, first_engine_fire + int_rand(0, v.acf_num_engn - 1));
    return;
  }
  const float r = fresh_ratio();
  if (r < 0.2f) set_failed(f, first_engine_fail + int_rand(0, 7));
  // The random threshold makes damage likelier with speed: at 60 m/s an even draw exceeds it half
  // the time, and above 100 m/s it is always exceeded. This is separate from the engine failure
  // above, so one hit can cause both.
  if (std::fabs(bx) <= eye_zone_m && std::fabs(by) <= eye_zone_m && f.groundspeed > 20.0f + 80.0f * fresh_ratio())
    set_failed(f, int_rand(first_random_failure, last_random_failure));
}

void anim_receive_smak() { soun.SOUND_set(strike_sound, strike_pitch, strike_gain); }

void anim_class::strike_plot()
{
  for (int i = 0; i < anim_slots; ++i) {
    if (struck[i] == 0) continue;
    const float s = mark_size[i];
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(mark_x[i], mark_y[i], 0.0f);
    glRotatef(360.0f * anim_ratio(i, 0), 0.0f, 0.0f, 1.0f);
    // The size is a half-width, so the quad is 2 * s across, centred on the mark so that the
    // rotation turns it in place.
    OGL_2dquad(mark_slot, white_col, 1.0f, -s, -s, 0, 0, -s, s, 0, 1, s, s, 1, 1, s, -s, 1, 0, 1, 1, 0);
    glPopMatrix();
  }
}

// Clears the marks only; dead birds stay dead. The next mark starts again at full scale.
void anim_class::strike_reset()
{
  for (int i = 0; i < anim_slots; ++i) {
    struck[i] = 0;
    mark_size[i] = mark_x[i] = mark_y[i] = 0.0f;
  }
}
