/*
 * Works out once a frame where the camera stands, which way it looks and how far it zooms in the
 * current view mode. The targets in the shared zoom record are first limited and smoothed into
 * their _now values. The watched aircraft's position and attitude are then copied into a
 * reference, and the placing step sets the camera from both. Position comes before direction,
 * because outside views aim from where the camera ended up. A camera written by data input or a
 * plug-in replaces the placing step. Geographic position, height over the ground and sounds follow
 * from the finished camera.
 */
#include <algorithm>
#include <cmath>

#include "apt/apt_geometry.h"
#include "apt/apt_tables.h"
#include "fm/flt.h"
#include "net/inet.h"
#include "placement/reset_flt.h"
#include "plugins/zvpm_host_calls.h"
#include "shell/shell_globals.h"
#include "shell/shell_records.h"
#include "sim/xtim.h"
#include "sound/soun.h"
#include "ui/wins.h"
#include "utl/geoid.h"
#include "veh/veh.h"
#include "views/view_effects.h"
#include "views/view_math.h"
#include "views/view_tunables.h"
#include "views/zoom.h"
#include "views/zoom_showoff.h"
#include "world/yter.h"

namespace {

constexpr double deg_to_rad = 0.017453292519943295;
constexpr double rad_to_deg = 57.29577951308232;
constexpr double least_orbit_sizes = 1.1;
constexpr double zoom_least = 1.0, zoom_most = 100000.0;
constexpr double outside_eye_height = 1.7;  // metres over the ground for the outside views
// A tower or beacon counts as given when either coordinate is farther than this from zero, so one
// on the equator at longitude 30 is still accepted, while a pair left at 0, 0 is not.
constexpr double tower_known_deg = 0.01;
constexpr double tower_beacon_height = 17.5, tower_runway_height = 1.8;

// The aircraft is heard from where this frame's camera stands, so its sounds
// follow the camera; sound switched off or a pause stops them all once.
void sound_upkeep()
{
  // Remembers the last frame's state, so the stop goes out once on the change from heard to silent
  // and not in each silent frame.
  static bool was_heard = false;
  const bool heard = soun.sound_on != 0 && xtim.sim_speed != 0.0f && !flt.empty();
  if (heard)
    soun.SOUND_maintain();
  else if (was_heard)
    soun.SOUND_stop_all();
  was_heard = heard;
}

// What the camera is placed around. It stays all zero for the free camera or with no aircraft, and
// the outside views that aim at the aircraft overwrite att with their look direction before the
// final angles are composed.
struct reference {
  view_vec p;
  view_attitude att;
  double alpha = 0.0, beta = 0.0;
};

// Null when there are no aircraft, so callers must test it. A slot past the end falls back to the
// last aircraft.
const flt_class* watched()
{
  if (flt.empty()) return nullptr;
  return &flt[std::min(static_cast<std::size_t>(view_watched_slot()), flt.size() - 1)];
}

reference take_reference(int mode)
{
  reference r;
  const flt_class* f = watched();
  if (mode == view_free_camera || !f) return r;
  r.p = {f->local_x, f->local_y, f->local_z};
  // Fades alpha and beta in with ground speed: nothing up to 10, half at 15, all from 20 on. At
  // rest the chase view therefore follows the attitude alone.
  const double s = std::clamp((f->groundspeed - 10.0) * 0.1, 0.0, 1.0);
  r.alpha = s * f->alpha;
  r.beta = s * f->beta;
  r.att = {f->psi, f->theta, f->phi};
  return r;
}

// The 2-D panel's scroll toward the step it is at.
void scroll_panel(double k)
{
  int i = zoom.return_cockpit_array();
  if (i == 9) i = 0;
  const float scale = wins.ui_scale > 0.0f ? wins.ui_scale : 1.0f;
  // The scroll range is the part of the panel that does not fit the window, in panel units: a
  // panel 1024 wide in a window of 1600 at scale 2 leaves 1024 - 800 = 224. A panel smaller than
  // the window gives 0.
  const double range_x = std::max(0.0, mnw.cockpit_dx[i] - wins.draw_dx / static_cast<double>(scale));
  const double range_y = std::max(0.0, mnw.cockpit_dy[i] - wins.draw_dy / static_cast<double>(scale));
  const double def_x = veh.empty() ? 0.0 : veh[static_cast<std::size_t>(view_watched_slot())].acf_scrolldef_x;
  double tx = 0.0, ty = 0.0;
  if (zoom.pan_ix == 1) tx = def_x < 0.0 ? 0.0 : std::min(std::floor(range_x), def_x);
  if (zoom.pan_ix == 2) tx = std::floor(range_x);
  if (zoom.pan_iy == 0) ty = std::floor(range_y);
  if (zoom.pan_iy == 1) ty = view_default_scroll_y();
  // Rounds in the direction of travel, so a small share still moves a whole pixel: from 9 toward
  // 10 with k at 0.1, 9.1 becomes 10. Rounding to the nearest would leave the scroll stuck at 9.
  auto move = [k](float& v, double target) {
    if (v == target) return;
    const double n = k * target + (1.0 - k) * v;
    v = static_cast<float>(n < v ? std::floor(n) : std::ceil(n));
  };
  move(zoom.pan_x, tx);
  move(zoom.pan_y, ty);
}

// Turns the smoothed orbit angles and distance into an offset, with f scaling the distance. Both
// angles at 0 put the camera on the +z side, and orb_psi_now at 90 puts it on the +x side.
view_vec orbit_offset(double f)
{
  const double D = f * zoom.orb_dis_now, p = zoom.orb_psi_now * deg_to_rad, t = zoom.orb_the_now * deg_to_rad;
  return {D * std::sin(p) * std::cos(t), D * std::sin(t), D * std::cos(p) * std::cos(t)};
}

void move_toward(const view_vec& target, double k)
{
  zoom.cam_x = view_smooth(target.x, zoom.cam_x, k);
  zoom.cam_y = view_smooth(target.y, zoom.cam_y, k);
  zoom.cam_z = view_smooth(target.z, zoom.cam_z, k);
}

void set_camera(const view_vec& p, const view_vec& d)
{
  zoom.cam_x = p.x + d.x;
  zoom.cam_y = p.y + d.y;
  zoom.cam_z = p.z + d.z;
}

// The tower of the airport of the flight's start, or failing that its
// beacon, or failing that the start of its first runway.
void place_tower(double k)
{
  // Without a valid airport, or with neither tower, beacon nor runway, the function returns early
  // and the camera keeps its place.
  const int a = reset_flt.apt;
  if (a < 0 || static_cast<std::size_t>(a) >= vec_apt.size()) return;
  const vec_apt_struct& apt = vec_apt[static_cast<std::size_t>(a)];
  auto known = [](double lat, double lon) { return std::fabs(lat) > tower_known_deg || std::fabs(lon) > tower_known_deg; };
  view_vec t;
  double h = 0.0;
  if (known(apt.tower_lat, apt.tower_lon) || known(apt.beacon_lat, apt.beacon_lon)) {
    const bool tower = known(apt.tower_lat, apt.tower_lon);
    h = tower ? apt.tower_height_mtr : tower_beacon_height;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    geoid.lle_to_xyz(tower ? apt.tower_lon : apt.beacon_lon, tower ? apt.tower_lat : apt.beacon_lat,
                     apt.elevation_mtr + h, x, y, z);
    t = {x, y, z};
  } else if (!apt.runways.empty()) {
    h = tower_runway_height;
    float x = 0.0f, z = 0.0f;
    get_rwy_end(a, 0, 0, &x, nullptr, &z, &geoid);
    t = {x, 0.0, z};
  } else {
    return;
  }
  // The height is taken afresh from the terrain under the point, replacing the y that came from
  // the airport's elevation, so the eye stands h above the drawn ground.
  t.y = yter.ret_ter_y_full(t.x, 0.0, t.z, 0) + h;
  move_toward(t, k);
}

void ground_limit(int mode)
{
  const double dx = geoid.x_max - geoid.x_min, dz = geoid.z_max - geoid.z_min;
  const double d = std::sqrt(dx * dx + dz * dz);
  const double h = yter.ret_ter_y_full(zoom.cam_x, zoom.cam_y, zoom.cam_z, 0);
  const double r = std::sqrt(zoom.cam_x * zoom.cam_x + zoom.cam_z * zoom.cam_z);
  double hp = h / 2.0;
  // The ground height counts in full up to d from the origin, then fades linearly to zero at twice
  // that. With h at 300 and d at 100 km, the limit uses 300 at 100 km, 150 at 150 km and 0 at 200
  // km. The min and max keep the bounds in order when the ground lies below zero.
  if (d != 0.0) hp = std::clamp(h + (-h / d) * (r - d), std::min(0.0, h), std::max(0.0, h));
  const double least = hp + outside_eye_height;
  // The runway view is pinned to eye height, while the other outside views are just lifted when
  // they come too low.
  if (mode == view_runway || zoom.cam_y < least) zoom.cam_y = least;
}

// Aims from the camera at the reference point, then adds the head angles. A camera due east of the
// aircraft has dx positive and dz 0, which gives -90, wrapped to 270: it looks west. With no
// offset at all, atan2 gives 0 and the view is level.
void look_at(reference& r)
{
  const double dx = zoom.cam_x - r.p.x, dy = zoom.cam_y - r.p.y, dz = zoom.cam_z - r.p.z;
  const double psi = view_wrap_360(-std::atan2(dx, dz) * rad_to_deg) + zoom.head_psi_now;
  const double the =
      std::clamp(-std::atan2(dy, std::sqrt(dx * dx + dz * dz)) * rad_to_deg, -90.0, 90.0) + zoom.head_the_now;
  r.att = {psi, the, 0.0};
}

// The fixed look direction of the 2-D views.
view_attitude panel_look(int mode)
{
  view_attitude a;
  switch (mode) {
    case view_left_45: case view_up_left: a.psi = -45.0; break;
    case view_left_90: a.psi = -90.0; break;
    case view_left_135: a.psi = -135.0; break;
    case view_right_45: case view_up_right: a.psi = 45.0; break;
    case view_right_90: a.psi = 90.0; break;
    case view_right_135: a.psi = 135.0; break;
    case view_back: a.psi = 180.0; break;
    default: break;
  }
  if (mode == view_up_left || mode == view_up_right) a.the = 30.0;
  if (mode == view_straight_down) a.the = -90.0;
  if (mode == view_straight_up) a.the = 90.0;
  if (view_is_3d_cockpit(mode)) a = {zoom.head_psi_now, zoom.head_the_now, 0.0};
  return a;
}

void place(int mode, reference& r, double dt_real)
{
  const flt_class* f = watched();
  // The mode comparison relies on the inside views being numbered up to
  // view_3d_cockpit_mouse_look. A new inside view placed after it would miss both this branch and
  // the matching one for the angles.
  if (mode <= view_3d_cockpit_mouse_look) {
    set_camera(r.p, view_rotate(r.att.psi, r.att.the, r.att.phi, {zoom.eye_x_now, zoom.eye_y_now, zoom.eye_z_now}));
  } else if (mode == view_ridealong) {
    set_camera(r.p, view_rotate(r.att.psi, r.att.the, r.att.phi, orbit_offset(0.5)));
  } else if (mode == view_chase) {
    // Splits alpha and beta between heading and pitch by bank, so the camera trails the flight
    // path and not the nose. Wings level, beta shifts the heading and alpha the pitch; at 90
    // degrees of bank alpha shifts the heading instead.
    const double cp = std::cos(r.att.phi * deg_to_rad), sp = std::sin(r.att.phi * deg_to_rad);
    set_camera(r.p, view_rotate(r.att.psi - r.beta * cp - r.alpha * sp, r.att.the - r.alpha * cp + r.beta * sp,
                                r.att.phi, orbit_offset(1.0)));
  } else if (mode == view_circle || mode == view_track_weapon) {
    set_camera(r.p, orbit_offset(1.0));
  } else if (mode == view_still_spot || mode == view_runway || mode == view_free_camera) {
    // The approach quickens with zoom: at 0.02 s a frame, zoom 1 closes 0.08 of the gap and zoom
    // 10 closes 0.8. The cap keeps a little of the gap at high zoom, here 0.02 of it.
    const double k = std::clamp(4.0 * dt_real * zoom.zoom_rat_now, 0.0, 1.0 - dt_real);
    move_toward({zoom.spot_x, zoom.spot_y, zoom.spot_z}, k);
  } else if (mode == view_linear_spot) {
    zoom.cam_x += zoom.spot_vx * xtim.frame_period;
    zoom.cam_y += zoom.spot_vy * xtim.frame_period;
    zoom.cam_z += zoom.spot_vz * xtim.frame_period;
  } else if (mode == view_tower) {
    place_tower(5.0 * dt_real);
  }
  // Has to come before the angles, since look_at measures from the camera's final height.
  if (view_is_external(mode)) ground_limit(mode);

  if (mode <= view_3d_cockpit_mouse_look) {
    const view_attitude look = panel_look(mode);
    const view_attitude b = view_body_response(mode);
    back_euler_with_eulers(0.0, look.psi, b.psi, &zoom.cock_psi, 0.0, look.the, b.the, &zoom.cock_the, 0.0, 0.0,
                           b.phi, &zoom.cock_phi);
  } else if (mode == view_ridealong) {
    // Subtracting the orbit angles turns the view back toward the aircraft from wherever the
    // camera sits around it.
    zoom.cock_psi = zoom.head_psi_now - zoom.orb_psi_now;
    zoom.cock_the = zoom.head_the_now - zoom.orb_the_now;
    zoom.cock_phi = 0.0;
  } else if (mode == view_chase) {
    const double P = f ? f->Prad * rad_to_deg : 0.0;
    // The lean from the roll rate depends on the side the camera is on: with orb_the_now at 0 it
    // is full from behind, gone abeam and reversed from ahead, as the cosines 1, 0 and -1 give.
    const double roll = -10.0 * P * std::cos(zoom.orb_psi_now * deg_to_rad) * std::cos(zoom.orb_the_now * deg_to_rad);
    back_euler_with_eulers(0.0, zoom.head_psi_now, -zoom.orb_psi_now - r.beta, &zoom.cock_psi, 0.0,
                           zoom.head_the_now, -zoom.orb_the_now - r.alpha, &zoom.cock_the, 0.0, 0.0, roll,
                           &zoom.cock_phi);
  } else {
    zoom.cock_psi = zoom.cock_the = zoom.cock_phi = 0.0;
    if (mode == view_free_camera)
      r.att = {zoom.head_psi_now, zoom.head_the_now, 0.0};
    else
      look_at(r);
  }
}

void geographic_position()
{
  const double R = geoid.radius, s0 = geoid.sin_lat, c0 = geoid.cos_lat;
  const double x = zoom.cam_x, y = zoom.cam_y, z = zoom.cam_z;
  // Rotates the local position into axes through the centre of the sphere, so curvature is
  // counted: on a sphere of 6,370 km radius, a point 100 km out at y 0 is about 780 m up.
  const double Y = c0 * R + s0 * z + c0 * y;
  const double Z = c0 * z - s0 * y - s0 * R;
  const double d = std::sqrt(Z * Z + Y * Y + x * x);
  // Written as a negation so that a distance that is not a number also returns, keeping the
  // previous position.
  if (!(d > 0.0)) return;
  zoom.cam_ele = d - R;
  zoom.cam_lat = std::asin(-Z / d) * rad_to_deg;
  zoom.cam_lon = view_wrap_180(std::atan2(x, Y) * rad_to_deg + geoid.lon_rad * rad_to_deg);
}

// Holds position, camera angles and cockpit angles in that order. The save and the two lists in
// keep_finite must agree on it, or a restore would put values in the wrong fields.
struct camera_copy {
  double v[9];
};

// A plug-in may place the camera, angles and zoom included: false then,
// and the view neither places it nor composes its angles this frame.
bool camera_left_to_the_view()
{
  double zoom_factor = zoom.zoom_rat_now;
  if (ZVPCameraHook(&zoom.cam_x, &zoom.cam_y, &zoom.cam_z, &zoom.cam_the, &zoom.cam_psi, &zoom.cam_phi,
                    &zoom_factor) != 0)
    return true;
  // Sets the target along with the smoothed value; otherwise the smoothing would pull the zoom
  // back to the old target in the next frames.
  zoom.zoom_rat = zoom.zoom_rat_now = zoom_factor;
  return false;
}

camera_copy save_camera()
{
  return {{zoom.cam_x, zoom.cam_y, zoom.cam_z, zoom.cam_psi, zoom.cam_the, zoom.cam_phi, zoom.cock_psi,
           zoom.cock_the, zoom.cock_phi}};
}

// A zero-length offset or a division by a zero distance upstream must not
// leave the world drawn from nowhere: the last good camera stays.
void keep_finite(const camera_copy& c)
{
  const double now[9] = {zoom.cam_x, zoom.cam_y, zoom.cam_z, zoom.cam_psi, zoom.cam_the, zoom.cam_phi,
                         zoom.cock_psi, zoom.cock_the, zoom.cock_phi};
  for (double v : now)
    if (!std::isfinite(v)) {
      double* out[9] = {&zoom.cam_x, &zoom.cam_y, &zoom.cam_z, &zoom.cam_psi, &zoom.cam_the,
                        &zoom.cam_phi, &zoom.cock_psi, &zoom.cock_the, &zoom.cock_phi};
      // Puts back all nine values even if one is bad, so position and angles come from the same
      // frame.
      for (int i = 0; i < 9; ++i) *out[i] = c.v[i];
      return;
    }
}

}  // namespace

void zoom_class::update_per_frame()
{
  const camera_copy last = save_camera();
  if (mnw.prefs_found == 0) zoom_showoff();
  wpn_to_watch = -1;
  if (manage_zoom(view_keep) == view_track_weapon) set_view_type(view_forward_with_panel);
  const int mode = manage_zoom(view_keep);
  reference r = take_reference(mode);

  // Limits go on the targets before smoothing, so the smoothed values settle inside them.
  orb_dis = std::max(orb_dis, least_orbit_sizes * view_watched_size());
  zoom_rat = std::clamp(zoom_rat, zoom_least, zoom_most);
  const double dt_real = xtim.smoothed_frame_period;
  // The share of the remaining gap closed this frame: 0.1 at 0.02 s. From 0.2 s on it is capped at
  // 1, so a slow frame lands on the target without overshooting.
  const double k = std::min(5.0 * dt_real, 1.0);
  orb_psi_now = view_smooth_angle(orb_psi, orb_psi_now, k);
  head_psi_now = view_smooth_angle(head_psi, head_psi_now, k);
  orb_the_now = view_smooth(orb_the, orb_the_now, k);
  orb_dis_now = view_smooth(orb_dis, orb_dis_now, k);
  head_the_now = view_smooth(head_the, head_the_now, k);
  zoom_rat_now = view_smooth(zoom_rat, zoom_rat_now, k);
  eye_x_now = view_smooth(eye_x, eye_x_now, k);
  eye_y_now = view_smooth(eye_y, eye_y_now, k);
  eye_z_now = view_smooth(eye_z, eye_z_now, k);
  scroll_panel(k);

  // A camera written from outside (data input) stays where it was put, and
  // only its angles are rebuilt.
  bool compose = true;
  if (!inet.override_camera) {
    compose = camera_left_to_the_view();
    if (compose) place(mode, r, dt_real);
  }
  view_eject_per_frame(r.att);
  view_shake_per_frame(mode);
  const double vertigo = view_vertigo_per_frame();
  const double z = zoom_rat_now > 0.0 ? zoom_rat_now : 1.0;
  // The sideways and vertical offsets are divided by the zoom, so they shift the picture by a
  // similar amount at any zoom: 30 degrees at zoom 3 turns the view by 10. The roll offset is not
  // scaled.
  if (compose)
    back_euler_with_eulers(off_lat_deg / z + vertigo, cock_psi, r.att.psi, &cam_psi, off_vrt_deg / z, cock_the,
                           r.att.the, &cam_the, off_phi_deg, cock_phi, r.att.phi, &cam_phi);
  keep_finite(last);

  geographic_position();
  cam_agl = cam_y - yter.ret_ter_y_full(cam_x, cam_y, cam_z, 0);
  if (view_is_3d_cockpit(mode) && cam_agl < g_min_height_3d.value) {
    // Raises the eye target and its smoothed value along with the camera. If the camera alone were
    // lifted, the next frame would place it from the old eye and have to lift it again.
    const double raise = g_min_height_3d.value - cam_agl;
    cam_y += raise;
    eye_y += raise;
    eye_y_now += raise;
    cam_agl = g_min_height_3d.value;
  }
  sound_upkeep();
}
