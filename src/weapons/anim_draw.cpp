// The birds and deer as objects: near birds flap, farther ones glide, far
// ones are a small shape; deer are bucks and does. Each object reads its
// animation values from the record just before it is drawn.
#include <cmath>
#include <string>

#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "obj/obj_common_state.h"
#include "obj/obj_draw.h"
#include "obj/obj_library.h"
#include "obj/obj_registry.h"
#include "ogl/ogl_camera.h"
#include "shaders/terrain_switch.h"
#include "shell/shell_globals.h"
#include "sim/xtim.h"
#include "utl/stats.h"
#include "views/zoom.h"
#include "weapons/anim.h"
#include "weapons/anim_draw.h"
#include "weapons/anim_maths.h"
#include "world/yter.h"

namespace {

constexpr std::int32_t object_flags = 2;
constexpr float skip_group_m = 2000.0f;
constexpr float near_m = 50.0f, mid_m = 75.0f;
constexpr float wing_beat_deg_per_s = 750.0f;
constexpr float deer_runway_limit_m = 2500.0f;
// The last buck's slot: 501 and 502 are bucks, 503 to 510 does.
constexpr int bucks_end = 502;

int inited = 0;
bool objects_ok = false;

UTL_stat g_anim_plot("bird/num_draw", stat_per_frame, 0.0f);

bool load_objects()
{
  // Loading is tried once and the result kept, so a missing object is logged once and not in each
  // pass. The loop goes on after a failure, so each missing object gets its own line.
  if (inited != 0) return objects_ok;
  inited = 1;
  objects_ok = true;
  for (int k = 0; k < anim_objects; ++k) {
    if (anim_obj[k] == nullptr) anim_obj[k] = build_obs_lib(anim_object_path[k], 0, object_flags);
    if (anim_obj[k] == nullptr) {
      xer_write(std::string("Could not open object! ") + anim_object_path[k] + " is missing, so there are no birds or deer.\n");
      objects_ok = false;
    }
  }
  return objects_ok;
}

obj_lod_struct* first_level(obj_mod_struct* o)
{
  for (obj_lod_struct* l = o->lods; l != nullptr; l = l->next)
    if (l->far_sqr > 0.0f) return l;
  return o->lods;  // every level reaches nowhere: draw the first one anyway
}

// The eye in the local frame: minus the transposed rotation applied to the
// modelview's translation.
void eye_of(const xcam_class& c, float e[3])
{
  const float* m = c.modelview;
  // With no rotation and a translation of -5 in x, this gives an eye at +5.
  for (int k = 0; k < 3; ++k) e[k] = -(m[4 * k] * m[12] + m[4 * k + 1] * m[13] + m[4 * k + 2] * m[14]);
}

// Deer show up just at airports whose first runway is shorter than 2500 m.
bool deer_airport()
{
  const int a = stg.current_apt;
  if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size() || vec_apt[static_cast<std::size_t>(a)].runways.empty())
    return true;  // no runway to measure: the deer stay
  return vec_apt[static_cast<std::size_t>(a)].runways.front().length_mtr < deer_runway_limit_m;
}

void plot_birds(anim_class& a, xcam_class* cam, const float eye[3])
{
  // The wing angle in degrees, advancing 750 a second, or about two beats. Ten degrees more per
  // slot keep neighbouring birds out of step, and the reduction to 0 to 359 happens at the table
  // lookup.
  const auto frame = static_cast<long long>(xtim.total_running_time * wing_beat_deg_per_s);
  const auto zf = static_cast<float>(zoom.zoom_rat_now);
  // The distances grow with zoom, because a magnified bird shows more detail: at zoom 4, birds
  // flap out to 200 m and glide out to 300 m. Squares are compared to spare a root per bird.
  const float near_sq = near_m * zf * near_m * zf, mid_sq = mid_m * zf * mid_m * zf;
  // The gliding bird's bounding sphere serves for the visibility test of all three shapes, since
  // the test comes before the shape is chosen.
  const float* s = anim_obj[anim_bird_glide]->sphere;
  set_obj_common_state(anim_obj[anim_bird_flap], 0.0f);
  for (int i = anim_first_bird; i <= anim_last_bird; ++i) {
    if (a.dead[i] != 0) continue;
    if (!cam->SphereVisible(a.x[i] + s[0], a.y[i] + s[1], a.z[i] + s[2], s[3])) continue;
    const float dx = a.x[i] - eye[0], dy = a.y[i] - eye[1], dz = a.z[i] - eye[2];
    const float d2 = dx * dx + dy * dy + dz * dz;
    obj_mod_struct* o = anim_obj[anim_bird_far];
    if (d2 < near_sq) {
      o = anim_obj[anim_bird_flap];
      a.wing_flap_deg = lookup_sin[(frame + 10LL * i) % 360] * a.flap_amp[i];
    } else if (d2 < mid_sq) {
      o = anim_obj[anim_bird_glide];
    }
    obj_lod_struct* level = first_level(o);
    if (level == nullptr) continue;
    plot_obj_inloop(o, level, a.x[i], a.y[i], a.z[i], a.psi[i], a.theta[i], a.phi[i], 0.0f, cam, 1.0f);
    g_anim_plot.value += 1.0f;
  }
  reset_obj_common_state(0);
}

void plot_deer(anim_class& a, xcam_class* cam)
{
  const flt_class& f = flt[0];
  set_obj_common_state(anim_obj[anim_deer_buck], 0.0f);
  for (int i = anim_first_deer; i <= anim_last_deer; ++i) {
    // Compass bearing from the deer to the aircraft. North is -z, so the z difference is taken the
    // other way round.
    const float bearing = std::atan2(static_cast<float>(f.local_x) - a.x[i], a.z[i] - static_cast<float>(f.local_z));
    const float rel = anim_wrap_180(bearing * 57.29577951f - a.psi[i]);
    a.deer_run_cycle = a.phase[i];
    // An aircraft 45 degrees to the deer's right gives -0.5, and from 90 degrees on the value
    // stays at its limit.
    a.deer_turn_cycle = anim_limit(-rel / 90.0f, -1.0f, 1.0f);
    obj_mod_struct* o = i <= bucks_end ? anim_obj[anim_deer_buck] : anim_obj[anim_deer_doe];
    obj_lod_struct* level = first_level(o);
    // Deer standing on water are left out.
    if (level == nullptr || yter.terrain_is_wet(a.x[i], a.z[i], yter_checker_deer) != 0) continue;
    plot_obj_inloop(o, level, a.x[i], a.y[i], a.z[i], a.psi[i], a.theta[i], a.phi[i], 0.0f, cam, 1.0f);
  }
  reset_obj_common_state(0);
}

}  // namespace

obj_mod_struct* anim_obj[anim_objects] = {};
// Paths pair with anim_obj by index, so their order must match the anim_bird and anim_deer indices
// used when drawing.
const char* const anim_object_path[anim_objects] = {
    "lib/dynamic/seagull_far.obj", "lib/dynamic/seagull_glide.obj", "lib/dynamic/seagull_flap.obj",
    "lib/dynamic/deer_buck.obj", "lib/dynamic/deer_doe.obj"};

void anim_class::anim_per_render(xcam_class* cam)
{
  // The tests run from cheap to costly, so objects are not loaded until animals are first wanted.
  // The check for an aircraft also covers the deer drawing, which reads flt[0].
  if (cam == nullptr || flt.empty() || !anim_active() || !load_objects()) return;
  float eye[3];
  eye_of(*cam, eye);
  const float dx = x[0] - eye[0], dy = y[0] - eye[1], dz = z[0] - eye[2];
  // The lead bird stands for both groups: when it is over 2000 m from the eye, the deer are
  // skipped as well.
  if (dx * dx + dy * dy + dz * dz > skip_group_m * skip_group_m) return;
  plot_birds(*this, cam, eye);
  if (deer_airport()) plot_deer(*this, cam);
  OGL_terrain_shader_clean();
}
