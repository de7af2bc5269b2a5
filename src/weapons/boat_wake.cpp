/*
 * Keeps a ring of drop points per wake and draws it as fading quads on the water. plot_wake is the
 * per-frame entry: it clears a ring whose source has jumped, drops a new slot once the source has
 * moved far enough, ages the slots, then draws them if the texture exists and the source is near
 * the view. Ageing happens there too, so a wake that is not plotted stands still. boat_wake_shift
 * moves the same stored points when the local frame moves.
 */
#include "weapons/boat_wake.h"

#include <GL/gl.h>

#include <cmath>

#include "fm/flt.h"
#include "ogl/gl_state.h"
#include "ogl/ogl_camera.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "tex/tman.h"
#include "utl/geoid.h"
#include "weapons/ogl_poly_offset.h"
#include "world/colr.h"
#include "world/yter.h"

std::array<boat_wake_ring, boat_wakes> boat_wake{};

namespace {

constexpr int wake_texture = 845;
constexpr int wake_offset = 2;
constexpr float wake_cull_m = 5556.0f;
constexpr float deg = 0.017453293f;

// Lengths in metres. life is a length too: plot_wake divides it by the speed, so the carrier's
// 1500 at 10 m/s lasts 150 s.
struct wake_shape {
  float spacing, reset, life, bow, stern, bow_half, stern_half;
};
constexpr wake_shape carrier{30.0f, 300.0f, 1500.0f, 140.0f, 120.0f, 15.0f, 25.0f};
constexpr wake_shape frigate{15.0f, 150.0f, 750.0f, 50.0f, 40.0f, 10.0f, 9.0f};
constexpr wake_shape user{4.0f, 40.0f, 200.0f, 1.0f, 1.0f, 2.0f, 3.0f};
constexpr wake_shape sail{4.0f, 40.0f, 200.0f, 2.0f, 2.0f, 1.0f, 1.0f};

const wake_shape& shape_of(int w)
{
  if (w == 0) return carrier;
  if (w == 1) return frigate;
  if (w == boat_wake_user) return user;
  return sail;
}

bool may_drop(int w)
{
  if (w != boat_wake_user) return true;
  if (flt.empty()) return false;
  return flt[0].onground_any != 0 && yter.wheels_are_wet(yter_checker_acf + 0) != 0;
}

void drop(boat_wake_ring& r, const wake_shape& k, float x, float z, float v, float heading)
{
  // Advancing first overwrites the oldest slot once the ring is full; slot 49 is followed by slot
  // 0.
  r.wake_newest = (r.wake_newest + 1) % boat_wake_slots;
  r.wake_last_x = x;
  r.wake_last_z = z;
  const float s = std::sin(heading * deg), c = std::cos(heading * deg);
  // Forward is (sin, -cos), so heading 0 puts the bow at smaller z and heading 90 at larger x.
  const float bx = x + k.bow * s, bz = z - k.bow * c;
  // For the carrier the bow points start 0.3 * 30 = 9 m off the track; at 10 m/s they drift at 3.5
  // m/s.
  const float o = 0.3f * k.spacing, q = 0.35f * v;
  wake_slot& d = r.wake[static_cast<std::size_t>(r.wake_newest)];
  d.pt[0] = {bx + o * c, bz + o * s, -q * c, -q * s, k.bow_half * s, k.bow_half * c, 0.0f};
  // The stern point's drift is not written and stays zero; age() moves points 0 and 2 alone.
  d.pt[1].x = x - k.stern * s;
  d.pt[1].z = z + k.stern * c;
  d.pt[1].half_z = k.stern_half * s;
  d.pt[1].half_x = k.stern_half * c;
  d.pt[1].age = 0.0f;
  d.pt[2] = {bx - o * c, bz - o * s, q * c, q * s, k.bow_half * s, k.bow_half * c, 0.0f};
  r.wake_on[static_cast<std::size_t>(r.wake_newest)] = 1;
}

void age(boat_wake_ring& r, float dt)
{
  for (wake_slot& d : r.wake) {
    for (const int p : {0, 2}) {
      d.pt[p].x += d.pt[p].drift_x * dt;
      d.pt[p].z += d.pt[p].drift_z * dt;
    }
    for (wake_point& p : d.pt) p.age += dt;
  }
}

void strips(const boat_wake_ring& r, float y, float T)
{
  const float u_range[3][2] = {{1.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 1.0f}};
  for (int p = 0; p < 3; ++p) {
    const float u0 = u_range[p][0], u1 = u_range[p][1];
    // Bow waves fade out in a quarter of the stern wave's time.
    const float life = p == 1 ? T : 0.25f * T;
    // k runs to 50 so that the last quad joins slot 49 to slot 0.
    for (int k = 1; k <= boat_wake_slots; ++k) {
      const int prev = k - 1, next = k % boat_wake_slots;
      // The slot after the newest is the oldest, so a quad from the newest would join the two ends
      // of the wake.
      if (prev == r.wake_newest || r.wake_on[static_cast<std::size_t>(prev)] == 0) continue;
      const wake_point& a = r.wake[static_cast<std::size_t>(prev)].pt[p];
      const wake_point& b = r.wake[static_cast<std::size_t>(next)].pt[p];
      // The older end sets the alpha of the whole quad: at a quarter of its life it is 1 -
      // sqrt(0.25) = 0.5. Past its life the value turns negative and is clamped to 0.
      float alpha = 1.0f - std::sqrt(a.age / life);
      alpha = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
      if (alpha == 0.0f) continue;
      colr.set_index(0, alpha);
      glTexCoord2f(u0, 0.0f);
      glVertex3f(a.x - a.half_x, y, a.z - a.half_z);
      glTexCoord2f(u0, 1.0f);
      glVertex3f(b.x - b.half_x, y, b.z - b.half_z);
      glTexCoord2f(u1, 1.0f);
      glVertex3f(b.x + b.half_x, y, b.z + b.half_z);
      glTexCoord2f(u1, 0.0f);
      glVertex3f(a.x + a.half_x, y, a.z + a.half_z);
    }
  }
}

}  // namespace

bool boat_in_view(float x, float y, float z, float margin)
{
  const float* m = xcam.modelview;
  const float ex = m[0] * x + m[4] * y + m[8] * z + m[12];
  const float ey = m[1] * x + m[5] * y + m[9] * z + m[13];
  const float ez = m[2] * x + m[6] * y + m[10] * z + m[14];
  // Eye-space depths are negative ahead of the camera, so near_z is the larger of the two limits.
  if (ez - margin > xcam.near_z || ez + margin < xcam.far_z) return false;
  if (xcam.ortho)
    return !(ex < xcam.ortho_left - margin || ex > xcam.ortho_right + margin || ey < xcam.ortho_bottom - margin ||
             ey > xcam.ortho_top + margin);
  // The side planes pass through the eye with normals pointing into the view; a point may lie up
  // to margin outside.
  for (const float* n : {xcam.bottom_plane, xcam.left_plane, xcam.right_plane, xcam.top_plane})
    if (n[0] * ex + n[1] * ey + n[2] * ez <= -margin) return false;
  return true;
}

void plot_wake(int w, float x, float y, float z, float speed, float heading)
{
  if (w < 0 || w >= boat_wakes) return;
  boat_wake_ring& r = boat_wake[static_cast<std::size_t>(w)];
  const wake_shape& k = shape_of(w);
  // The floor of 1 m/s avoids a division by zero and bounds the life, to 200 s for the user's
  // wake.
  const float v = speed <= 1.0f ? 1.0f : speed;
  const float T = k.life / v;
  const float d = std::hypot(x - r.wake_last_x, z - r.wake_last_z);
  // reset exceeds spacing in all four shapes, so a jump also starts a new drop below if one is
  // allowed, and no quad stretches back to the old place.
  if (d > k.reset) r.wake_on.fill(0);
  // Switching off the newest slot leaves a gap: no quad starts there when dropping resumes.
  if (!may_drop(w))
    r.wake_on[static_cast<std::size_t>(r.wake_newest)] = 0;
  else if (d > k.spacing)
    drop(r, k, x, z, v, heading);
  age(r, xtim.frame_period);
  if (tman.tex_exists(wake_texture) == 0) return;  // the picture is missing: the wake still moves on
  OGL_setstate(0, 1, 1, 1, 0, 1);  // fog, one texture, unlit, blended, depth-tested, no depth writes
  tman.bind_ref(wake_texture, 0, 0);
  OGL_poly_offset(wake_offset);
  glBegin(GL_QUADS);
  // The test is on the source alone, so the wide margin keeps a wake visible after its source has
  // left the view.
  if (boat_in_view(x, y, z, wake_cull_m)) strips(r, y, T);
  glEnd();
  OGL_poly_offset(0);
}

void boat_wake_shift(const float q[4])
{
  for (boat_wake_ring& r : boat_wake) {
    for (wake_slot& d : r.wake)
      for (wake_point& p : d.pt) {
        float py = 0.0f;
        geoid.shift_xyz_quat(q, &p.x, &py, &p.z, 0);
      }
    // The last drop must move as well, or the next call would take the frame shift for travel and
    // could clear the wake.
    float py = 0.0f;
    geoid.shift_xyz_quat(q, &r.wake_last_x, &py, &r.wake_last_z, 0);
  }
}
